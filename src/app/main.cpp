#include <cstdio>

int main() {
  std::puts("Slide Lab");
  return 0;
}
