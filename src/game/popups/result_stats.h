#pragma once

#include <memory>

#include "engine/engine.h"
#include "engine/ui.h"
#include "game/frame/contexts/contexts.h"

namespace slidelab {

// The figures both result windows show under their title: the moves of this win, the
// level's target and the lowest count the player has reached on it, this win included; for a
// made level its proven optimum and, on the day's experiment, the streak of days.
// With a server, a line under them tells how the player's best compares with everyone's,
// once the server has answered; without an answer it stays empty.
struct ResultStats {
  // The phrase of the standing line: {0} the player's best, {1} the share of players who
  // needed more moves, in whole per cent.
  static constexpr const char* kStandingPhrase = "result/standing";

  // Set on the template; any may be missing (the standing line is made only with a server).
  engine::TextLabel* txtMoves = nullptr;
  engine::TextLabel* txtTarget = nullptr;
  engine::TextLabel* txtBest = nullptr;
  engine::TextLabel* txtStanding = nullptr;

  void Show(Contexts& contexts, engine::Engine& engine) const;
  // Asks the server for the standing line of the level played.
  void AskStanding(engine::Engine& engine, Contexts& contexts);

 private:
  // Cleared when the window goes, so that an answer after that touches nothing. A copy has
  // its own.
  class Alive {
   public:
    Alive() = default;
    Alive(const Alive&) : Alive() {}
    Alive& operator=(const Alive&) { return *this; }
    ~Alive() { *flag_ = false; }
    std::shared_ptr<const bool> flag() const { return flag_; }

   private:
    std::shared_ptr<bool> flag_ = std::make_shared<bool>(true);
  };
  Alive alive_;
};

// The standing line in the phrase's words; percentages round to the nearest whole one.
std::string StandingLine(const std::string& phrase, const engine::LeaderboardStanding& standing);

}  // namespace slidelab
