#include "game/board/make_level_system.h"

#include <string>
#include <string_view>

#include "levels/generated_level_text.h"
#include "levels/level_workshop.h"

namespace slidelab {

namespace {

constexpr std::string_view kLevelWorker = "levels";
constexpr std::string_view kWorkerFailed = "failed: ";
constexpr std::string_view kNoLevel = "error: ";

// Each system is a visit of its own: the worker starts an empty history for it.
int g_visits = 0;
// Request ids, unique across visits: an answer to an abandoned request is never taken.
int g_works = 0;

}  // namespace

MakeLevelSystem::MakeLevelSystem(Contexts& contexts, engine::Engine& engine)
    : _contexts(contexts), _engine(engine), _visit(++g_visits) {}

bool MakeLevelSystem::Same(const levels::GeneratorRequest& a, const levels::GeneratorRequest& b) {
  return a.seed == b.seed && a.band == b.band && a.molecule == b.molecule;
}

levels::GeneratorRequest MakeLevelSystem::NextEndless(const levels::GeneratedLevel& level) {
  levels::GeneratorRequest next;
  next.seed = level.seed + 1;
  next.band = level.band;
  next.molecule = (level.molecule + 1) % static_cast<int>(levels::BookMolecules().size());
  return next;
}

MakeLevelSystem::Making MakeLevelSystem::Start(const levels::GeneratorRequest& request) {
  Making making{request, nullptr, 0, std::nullopt};
  if (!_workerFailed) {
    const int id = ++g_works;
    if (_engine.platform().PostWork(kLevelWorker, id, levels::LevelRequestText(_visit, request))) {
      making.work = id;
      return making;
    }
  }
  making.maker = std::make_unique<levels::LevelMaker>(request, &_made);
  return making;
}

void MakeLevelSystem::WorkerFailed(const std::string& why) {
  if (_workerFailed) return;
  _workerFailed = true;
  _engine.log().Warning("The level worker failed (" + why + "): levels are made on the frame");
}

const std::optional<MakeLevelSystem::Result>& MakeLevelSystem::Advance(Making& making) {
  if (!making.result) making.result = Find(making);
  return making.result;
}

std::optional<MakeLevelSystem::Result> MakeLevelSystem::Find(Making& making) {
  if (making.work != 0) {
    const auto answer = _engine.platform().TakeWork(making.work);
    if (!answer) return std::nullopt;
    making.work = 0;
    const std::string_view text = *answer;
    if (text.starts_with(kNoLevel))
      return Result(levels::Unexpected{std::string(text.substr(kNoLevel.size()))});
    if (text.starts_with(kWorkerFailed)) {
      WorkerFailed(std::string(text.substr(kWorkerFailed.size())));
    } else {
      auto level = levels::ParseGeneratedLevel(text);
      if (level) {
        // The history the frame's way would have kept, should the worker fail later.
        _made.Add(level->map, level->block, level->setup);
        return Result(std::move(level).value());
      }
      WorkerFailed("line " + std::to_string(level.error().line) +
                   " of its answer: " + level.error().reason);
    }
    making.maker = std::make_unique<levels::LevelMaker>(making.request, &_made);
  }
  if (!making.maker->StepFor(levels::kFrameShare)) return std::nullopt;
  return making.maker->result();
}

void MakeLevelSystem::Execute() {
  GameContext& game = _contexts.game;
  if (game.hasMakeLevel()) {
    const MakeLevelComponent wanted = game.makeLevel();
    if (!_current || !Same(_current->request, wanted.request)) {
      if (_upcoming && Same(_upcoming->request, wanted.request)) {
        _current = std::move(_upcoming);
        _upcoming.reset();
      } else {
        _current = Start(wanted.request);
      }
    }
    const std::optional<Result> result = Advance(*_current);
    if (!result) return;
    _current.reset();
    GameEntity* entity = game.makeLevelEntity();
    entity->RemoveMakeLevel();
    if (!*result) {
      // No board to play: back to the menu rather than an empty board.
      _engine.log().Error("The level could not be made: " + result->error());
      _contexts.scene.ReplaceScene(SceneType::MENU);
      return;
    }
    _engine.log().Info("Level made: " + std::to_string((*result)->moves) +
                       " moves, proven optimal");
    entity->ReplaceGenerated(result->value(), wanted.day);
    if (!wanted.day) _upcoming = Start(NextEndless(result->value()));
    return;
  }
  // Nothing asked for: the endless lab's next level takes the frame's share (or the worker's
  // answer is taken), kept until asked for.
  if (_upcoming) Advance(*_upcoming);
}

}  // namespace slidelab
