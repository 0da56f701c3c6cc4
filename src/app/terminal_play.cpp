#include "app/terminal_play.h"

#include <array>
#include <cstdio>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/ui.h"
#include "game/frame/scene/splash_animator.h"
#include "game/game.h"
#include "game/levelbook/views/level_book_view.h"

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

std::string Cell(const nlohmann::ordered_json& cell) {
  return "(" + cell[0].dump() + "," + cell[1].dump() + ")";
}

void DrawStatus(replay::Replay& game, std::ostream& out) {
  const auto dump = game.Dump();
  out << "scene " << dump["scene"] << "  music " << dump["audio"]["music"];
  if (game.contexts().game.hasBoard()) {
    out << "  level " << dump["level"] << "  moves " << dump["score"] << "  board "
        << dump["boardStatus"];
  }
  out << "\n";
  // The board's text has no room for the hint's mark: it is told in words.
  if (const auto& hint = dump["hint"]; hint.is_object()) {
    const std::string asset = hint["character"].is_string() ? hint["character"] : "";
    out << "  hint: slide the " << (asset.empty() ? '?' : asset.back()) << " on "
        << Cell(hint["cell"]) << " " << hint["direction"].get<std::string>() << ", to "
        << Cell(hint["to"]) << "\n";
  }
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

// The replay numbers the lines of a one-line script from 1; the player is told the line of
// the session instead.
std::string OnLine(std::string_view error, int number) {
  constexpr std::string_view kFirstLine = "script line 1: ";
  if (error.starts_with(kFirstLine)) error.remove_prefix(kFirstLine.size());
  return "line " + std::to_string(number) + ": " + std::string(error);
}

// A quick drag from right to left across the level book's front card, the flick that turns
// it, and the time the turn takes; none when no book is on the screen. It runs along the
// card's header, clear of the rows' buttons (a touch that begins on one leaves the card).
std::optional<std::string> FlipScript(replay::Replay& game) {
  const auto* book = game.engine().FindObjectOfType<slidelab::LevelBookView>();
  const auto* rect = book ? book->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return std::nullopt;
  engine::Vec3 corners[4];
  rect->GetWorldCorners(corners);
  const float width = corners[2].x - corners[0].x;
  const float y = corners[1].y - 0.1f * (corners[1].y - corners[0].y);
  float x = corners[0].x + 0.9f * width;
  // For a moment after the scene starts the pop-up overlay takes the touches; an open window
  // keeps them, as it would a finger's.
  for (int i = 0; i < 60 && game.engine().ButtonAt({x, y}); ++i) game.runner().RunFrames(1);
  auto touch = [&](const char* phase) {
    return std::string("touch ") + phase + " " + std::to_string(x) + " " + std::to_string(y) + "\n";
  };
  std::string script = touch("began");
  for (int step = 0; step < 4; ++step) {
    x -= 0.175f * width;
    script += touch("moved");
  }
  return script + touch("ended") + "wait 0.35\n";
}

// The splash takes no commands: it is announced and played out, so that the next command
// finds the main menu. Whether there was a splash.
bool PlayOutSplash(replay::Replay& game, std::ostream& out) {
  auto isSplash = [&] {
    return game.engine().scenes().activeSceneIndex() == slidelab::Game::kSplashScene;
  };
  if (!isSplash()) return false;
  if (const auto* splash = game.engine().FindObjectOfType<slidelab::SplashAnimator>()) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", static_cast<double>(splash->secondsLeft()));
    out << "The splash is running; it ends in " << seconds << " s.\n";
  }
  for (int i = 0; i < 600 && isSplash(); ++i) game.runner().RunFrames(1);
  out << (isSplash() ? "The splash is still running.\n" : "The splash has ended.\n");
  return true;
}

}  // namespace

int PlayInTerminal(replay::ReplayOptions options, std::istream& in, std::ostream& out) {
  out << "Slide Lab in the terminal\n"
         "Commands: click PATH, back, swipe X Y up|down|left|right, tap X Y, flip (the level "
         "book's card), wait S, frames N, quit\n";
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
  // The first frames of a scene just loaded link its views.
  if (PlayOutSplash(game, out)) game.runner().RunFrames(2);
  for (int number = 1;; ++number) {
    if (game.contexts().game.hasBoard()) DrawBoard(game.contexts(), out);
    DrawStatus(game, out);
    out << "> " << std::flush;
    std::string line;
    if (!std::getline(in, line) || line == "quit" || line == "q") break;
    std::string text = line;
    if (line == "flip") {
      const auto flip = FlipScript(game);
      if (!flip) {
        out << OnLine("flip turns the level book's card; there is no book on the screen", number)
            << "\n";
        continue;
      }
      text = *flip;
    }
    auto script = replay::ParseScript(text);
    if (!script) {
      out << OnLine(script.error(), number) << "\n";
      continue;
    }
    if (auto status = game.Run(*script); !status) out << OnLine(status.error(), number) << "\n";
    // Let the slide animations settle before drawing.
    game.runner().RunFrames(15);
    PlayOutSplash(game, out);
    // The first frames of a scene just loaded link its views.
    game.runner().RunFrames(2);
    if (game.platform().quitCalled()) break;
  }
  return 0;
}

}  // namespace app
