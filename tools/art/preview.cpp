// Contact sheets of the sprites as SDL2_image rasterises them (the game's own SVG path).
//   preview sheet OUT.png CELL FILE...   every file fitted into a CELL-pixel square
//   preview board OUT.png CELL DIR       a small mock board assembled from the sprites in DIR
// Build: g++ -std=c++20 preview.cpp $(pkg-config --cflags --libs SDL2_image) -o preview
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Design size from the root element's width and height.
bool DesignSize(const std::string& file, int& w, int& h) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  std::smatch m;
  const std::string s = text.str();
  if (!std::regex_search(s, m, std::regex(R"re(width="([\d.]+)" height="([\d.]+)")re"))) {
    return false;
  }
  w = static_cast<int>(std::stod(m[1]));
  h = static_cast<int>(std::stod(m[2]));
  return true;
}

SDL_Surface* Rasterise(const std::string& file, int w, int h) {
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return nullptr;
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  if (!s) std::fprintf(stderr, "%s: %s\n", file.c_str(), IMG_GetError());
  return s;
}

void Draw(SDL_Surface* target, const std::string& file, int x, int y, int w, int h) {
  SDL_Surface* s = Rasterise(file, w, h);
  if (!s) return;
  SDL_Rect dst{x + (w - s->w) / 2, y + (h - s->h) / 2, s->w, s->h};
  SDL_BlitSurface(s, nullptr, target, &dst);
  SDL_FreeSurface(s);
}

// Mid-grey checks, so that transparent parts show as such.
void Checker(SDL_Surface* target, int step) {
  for (int y = 0; y < target->h; y += step) {
    for (int x = 0; x < target->w; x += step) {
      const bool dark = ((x / step) + (y / step)) % 2;
      SDL_Rect r{x, y, step, step};
      SDL_FillRect(target, &r,
                   dark ? SDL_MapRGB(target->format, 96, 104, 116)
                        : SDL_MapRGB(target->format, 124, 132, 144));
    }
  }
}

int Sheet(const char* out, int cell, const std::vector<std::string>& files) {
  const int cols = std::max(1, std::min<int>(10, static_cast<int>(files.size())));
  const int rows = (static_cast<int>(files.size()) + cols - 1) / cols;
  const int pad = 8;
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(
      0, cols * (cell + pad) + pad, rows * (cell + pad) + pad, 32, SDL_PIXELFORMAT_RGBA32);
  Checker(sheet, 16);
  for (size_t i = 0; i < files.size(); ++i) {
    int w = 0, h = 0;
    if (!DesignSize(files[i], w, h)) continue;
    const double k = std::min(static_cast<double>(cell) / w, static_cast<double>(cell) / h);
    const int x = pad + static_cast<int>(i % cols) * (cell + pad);
    const int y = pad + static_cast<int>(i / cols) * (cell + pad);
    Draw(sheet, files[i], x, y, static_cast<int>(w * k), static_cast<int>(h * k));
  }
  const int rc = IMG_SavePNG(sheet, out);
  SDL_FreeSurface(sheet);
  return rc == 0 ? 0 : 1;
}

// Floor digits, then the piece on each cell: obstacles 1-4 and 9, characters c h n o s,
// end cells C H N O S, '.' for nothing.
const char* kFloor[] = {"1234123", "2113412", "1412311", "3121241", "1231412"};
const char* kPieces[] = {"c..C1.h", ".9.2..H", "n.N.o.O", "3.4.s.S", "9..1c.."};

int Board(const char* out, int cell, const std::string& dir) {
  const int cols = 7, rows = 5;
  SDL_Surface* board =
      SDL_CreateRGBSurfaceWithFormat(0, cols * cell, rows * cell, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(board, nullptr, SDL_MapRGB(board->format, 0x24, 0x38, 0x5A));
  auto file = [&](const std::string& name) { return dir + "/" + name + ".svg"; };
  const std::string floors[] = {"decocube-1", "decocube-2", "decocube-curve", "decocube-curve-2"};
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      Draw(board, file(floors[kFloor[r][c] - '1']), c * cell, r * cell, cell, cell);
    }
  }
  // end cells and obstacles first, characters above them
  for (int pass = 0; pass < 2; ++pass) {
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < cols; ++c) {
        const char p = kPieces[r][c];
        std::string name;
        if (pass == 0 && p >= '1' && p <= '4') name = std::string("obstacle-l") + p;
        if (pass == 0 && p == '9') name = "obstacle-single";
        if (pass == 0 && p >= 'A' && p <= 'Z') name = std::string("end-") + char(p - 'A' + 'a');
        if (pass == 1 && p >= 'a' && p <= 'z') name = std::string("player-") + p;
        if (!name.empty()) Draw(board, file(name), c * cell, r * cell, cell, cell);
      }
    }
  }
  // the character on a corner obstacle and on its own end cell
  Draw(board, file("end-n"), 4 * cell, 0, cell, cell);
  Draw(board, file("player-n"), 4 * cell, 0, cell, cell);
  Draw(board, file("player-o"), 6 * cell, 2 * cell, cell, cell);
  const int rc = IMG_SavePNG(board, out);
  SDL_FreeSurface(board);
  return rc == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: preview sheet OUT.png CELL FILE... | board OUT.png CELL DIR\n");
    return 2;
  }
  const std::string mode = argv[1];
  const int cell = std::atoi(argv[3]);
  if (mode == "board") return Board(argv[2], cell, argv[4]);
  return Sheet(argv[2], cell, std::vector<std::string>(argv + 4, argv + argc));
}
