#include <gtest/gtest.h>

#include <string>

#include "game/config/scriptable_game_config.h"

namespace slidelab {
namespace {

std::string Deep(int depth) {
  return std::string(static_cast<std::size_t>(depth), '[') +
         std::string(static_cast<std::size_t>(depth), ']');
}

struct Case {
  const char* name;
  std::string text;
  const char* error;
};

TEST(Configuration, BadBoardSettingsAreRefusedWithWhatIsWrong) {
  const Case cases[] = {
      {"too deep", R"({"userId": "", "extra": )" + Deep(10000) + "}",
       "game config: nested deeper than 32 levels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ScriptableGameConfig::FromJson(c.text).error(), c.error);
  }
}

TEST(Configuration, BadLevelCataloguesAreRefusedWithWhatIsWrong) {
  const Case cases[] = {
      {"too deep", R"({"gameLevels": [], "extra": )" + Deep(100000) + "}",
       "level config: nested deeper than 32 levels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ScriptableGameLevelConfig::FromJson(c.text).error(), c.error);
  }
}

}  // namespace
}  // namespace slidelab
