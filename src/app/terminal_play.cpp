#include "app/terminal_play.h"

#include <array>
#include <iostream>
#include <set>
#include <string>

#include "engine/ui.h"
#include "game/game.h"

namespace app {
namespace {

using slidelab::CellPair;
using slidelab::GameEntity;

constexpr int kColumns = 9;
constexpr int kRows = 16;

char ElementLetter(int code) {
  static const char letters[] = "CHNOS";
  return code >= 1 && code <= 5 ? letters[code - 1] : '?';
}

// Two characters a cell: floor ". ", obstacle "# " or its corner number, a character in
// capitals, an end cell in lower case, a character on an end cell of its kind with a "*".
void DrawBoard(slidelab::Contexts& contexts, std::ostream& out) {
  std::array<std::array<std::string, kColumns>, kRows> cells;
  for (auto& row : cells) row.fill("  ");
  for (GameEntity* e : contexts.game.GetEntities()) {
    if (!e->isPiece() || !e->hasTile()) continue;
    const CellPair t = e->tile().value;
    if (t.x < 0 || t.x >= kColumns || t.y < 0 || t.y >= kRows) continue;
    std::string& cell = cells[static_cast<std::size_t>(t.y)][static_cast<std::size_t>(t.x)];
    if (e->hasPlayer()) {
      const bool home = cell.size() == 2 &&
                        cell[0] == static_cast<char>(std::tolower(ElementLetter(e->player().type)));
      cell = std::string(1, ElementLetter(e->player().type)) + (home ? "*" : " ");
    } else if (e->hasPlayerEnd()) {
      if (cell[0] == ' ' || cell[0] == '.')
        cell =
            std::string(1, static_cast<char>(std::tolower(ElementLetter(-e->playerEnd().type)))) +
            " ";
    } else if (e->hasObstacle()) {
      cell = e->obstacle().value == 9 ? "# " : std::to_string(e->obstacle().value) + " ";
    } else if (cell == "  ") {
      cell = ". ";
    }
  }
  out << "    0 1 2 3 4 5 6 7 8\n";
  for (int y = kRows - 1; y >= 0; --y) {
    out << (y < 10 ? "  " : " ") << y << ' ';
    for (const std::string& cell : cells[static_cast<std::size_t>(y)]) out << cell;
    out << '\n';
  }
}

void DrawStatus(replay::Replay& game, std::ostream& out) {
  const auto dump = game.Dump();
  out << "scene " << dump["scene"] << "  music " << dump["audio"]["music"];
  if (game.contexts().game.hasBoard()) {
    out << "  level " << dump["level"] << "  moves " << dump["score"] << "  board "
        << dump["boardStatus"];
  }
  out << "\n";
  // What the scene says and which buttons `click` can press; a button's own label is
  // printed with it.
  std::set<std::string> buttons;
  for (const auto& entry : dump["ui"]) {
    if (entry["button"].get<bool>()) buttons.insert(entry["path"].get<std::string>());
  }
  for (const auto& entry : dump["ui"]) {
    const std::string text = entry["text"].is_string() ? entry["text"].get<std::string>() : "";
    if (entry["button"].get<bool>()) {
      out << "  [" << entry["path"].get<std::string>() << "]"
          << (entry["pressable"].get<bool>() ? "" : " (off)") << (text.empty() ? "" : " " + text)
          << "\n";
      continue;
    }
    const std::string path = entry["path"].get<std::string>();
    const std::string parent = path.substr(0, path.rfind('/'));
    if (!text.empty() && !buttons.contains(parent)) out << "  " << path << ": " << text << "\n";
  }
}

}  // namespace

int PlayInTerminal(replay::ReplayOptions options, std::istream& in, std::ostream& out) {
  out << "Slide Lab in the terminal\n"
         "Commands: click PATH, back, swipe X Y up|down|left|right, tap X Y, wait S, "
         "frames N, quit\n";
  // A level of its own goes straight to the board, as before the other scenes existed.
  if (options.level && options.scene == slidelab::Game::kConsentScene) {
    options.scene = slidelab::Game::kBoardScene;
  }
  replay::Replay game(options);
  if (!game.startError().empty()) {
    out << game.startError() << "\n";
    return 2;
  }
  if (!game.platform().preferencesDeclined().empty()) {
    out << game.platform().preferencesDeclined() << "\n";
  }
  game.runner().RunFrames(2);
  for (;;) {
    if (game.contexts().game.hasBoard()) DrawBoard(game.contexts(), out);
    DrawStatus(game, out);
    out << "> " << std::flush;
    std::string line;
    if (!std::getline(in, line) || line == "quit" || line == "q") break;
    auto script = replay::ParseScript(line);
    if (!script) {
      out << script.error() << "\n";
      continue;
    }
    if (auto status = game.Run(*script); !status) out << status.error() << "\n";
    // Let the slide animations settle before drawing, and the splash play out.
    game.runner().RunFrames(15);
    for (int i = 0;
         i < 600 && game.engine().scenes().activeSceneIndex() == slidelab::Game::kSplashScene;
         ++i) {
      game.runner().RunFrames(1);
    }
    // The first frames of a scene just loaded link its views.
    game.runner().RunFrames(2);
    if (game.platform().quitCalled()) break;
  }
  return 0;
}

}  // namespace app
