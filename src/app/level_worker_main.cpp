// The level generator alone, for the site's level worker (level_worker.js): the page's thread
// posts a request and this makes the level off it. Only the generator is linked, so the
// worker's wasm stays small and starts fast.
#include <emscripten/emscripten.h>

#include <string>

#include "levels/level_workshop.h"

namespace {

levels::LevelWorkshop g_workshop;
std::string g_reply;

}  // namespace

extern "C" {

// The answer to a request of levels::LevelRequestText, valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* slidelab_answer_level_request(const char* request) {
  g_reply = g_workshop.Answer(request);
  return g_reply.c_str();
}

}  // extern "C"

int main() {
  return 0;
}
