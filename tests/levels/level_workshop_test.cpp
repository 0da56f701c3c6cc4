#include "levels/level_workshop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/generated_level_text.h"

namespace levels {
namespace {

std::string Expected(const GeneratorRequest& request, LevelHistory* made) {
  const auto level = GenerateLevel(request, made);
  return level ? FormatGeneratedLevel(level.value()) : "error: " + level.error();
}

GeneratorRequest Request(std::uint64_t seed, int molecule) {
  GeneratorRequest request;
  request.seed = seed;
  request.molecule = molecule;
  return request;
}

// The worker's answers are the levels the game's own maker gives: a visit's history carries
// from one request to the next, a new visit starts empty, and a seed past 32 bits survives
// the trip through the text.
TEST(LevelWorkshopTest, AnswersTheLevelsOfTheGamesOwnMaker) {
  const std::vector<GeneratorRequest> requests = {Request(5, 0), Request(6, 1),
                                                  Request((std::uint64_t{3} << 32) | 9, 2)};
  LevelWorkshop workshop;
  LevelHistory made;
  for (const GeneratorRequest& request : requests) {
    EXPECT_EQ(workshop.Answer(LevelRequestText(1, request)), Expected(request, &made))
        << request.seed;
  }
  LevelHistory fresh;
  EXPECT_EQ(workshop.Answer(LevelRequestText(2, requests[1])), Expected(requests[1], &fresh));
}

TEST(LevelWorkshopTest, ABadRequestIsNamedAndMakesNothing) {
  const std::vector<std::string> bad = {
      "",
      "1 0 5 8 12",
      "1 0 5 8 12 0 7",
      "1 0 5 8 12 99",
      "1 0 5 12 8 0",
      "1 0 x 8 12 0",
      "1 4294967296 5 8 12 0",
      "1 0 5 8 12 0 ",
  };
  LevelWorkshop workshop;
  for (const std::string& request : bad) {
    EXPECT_EQ(workshop.Answer(request), "error: not a level request: " + request) << request;
  }
}

}  // namespace
}  // namespace levels
