// The two configuration assets. Whatever one accepts is within the ranges the game relies on.

#include "fuzz_support.h"
#include "game/config/scriptable_game_config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Both parsers get the same bytes and are judged separately, so an input refused as one asset is
  // still checked as the other.
  const std::string_view text = fuzz::AsText(data, size);

  const auto game = slidelab::ScriptableGameConfig::FromJson(text);
  if (game) {
    const slidelab::CellPair board = game->BoardSize();
    // Both ends are allowed: a 9x16 board passes, while a width of 0 or 10 stops the run.
    FUZZ_CHECK(board.x >= 1 && board.x <= 9 && board.y >= 1 && board.y <= 16,
               "board " + std::to_string(board.x) + "x" + std::to_string(board.y));
    FUZZ_CHECK(slidelab::IsGameLevel(slidelab::ToInt(game->GameLevel())), "a level outside");
  } else {
    FUZZ_CHECK(!game.error().empty(), "an error without a reason");
  }

  const auto catalogue = slidelab::ScriptableGameLevelConfig::FromJson(text);
  if (catalogue) {
    // A catalogue without settings, or a setting without levels, passes, as the loops then have
    // nothing to check.
    for (const slidelab::GameSetting& setting : catalogue->GameLevels()) {
      // An empty name is taken to mean that the type is not a known one.
      FUZZ_CHECK(!slidelab::ChemicalTypeName(setting.chemicalType).empty(), "unknown chemical");
      for (const slidelab::LevelSetting& level : setting.levels) {
        FUZZ_CHECK(slidelab::IsGameLevel(slidelab::ToInt(level.level)), "a level outside");
      }
    }
  } else {
    FUZZ_CHECK(!catalogue.error().empty(), "an error without a reason");
  }
  return 0;
}
