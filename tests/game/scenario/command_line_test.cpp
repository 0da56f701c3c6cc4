// The program's command line and its terminal play, run as a player runs them: arguments,
// files and typed lines in, what it prints and its exit status out.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/services_fixture.h"
#include "run_command.h"

namespace slidelab::scenario {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// The build supplies the path. It has to be absolute, because some commands change folder before
// they run it, and free of spaces, because it goes into the shell line unquoted.
const std::string kProgram = SLIDELAB_PROGRAM;
const std::string kUsageOfStats = "usage: slidelab stats --data-dir DIR [--json]";

// A refusal has three parts: exit status 2, the reason as the first line printed, and no file or
// folder left behind.
TEST(CommandLine, BadArgumentsAreRefusedSayingWhatWasGiven) {
  struct Case {
    const char* args;
    const char* firstLine;
  };
  // 4294967295 is 2^32 - 1 and would turn into -1 if it were squeezed into a 32-bit int. 2027 is
  // no leap year, so 02-29 does not exist, and 2027-1-4 lacks its leading zeros. The quotes in ''
  // make the shell pass an empty argument instead of none. The generate row has all four arguments
  // and still gets the usage line, so their number is not what is refused.
  const Case cases[] = {
      {"--headless --scene 4294967295", "slidelab: --scene 4294967295 is out of range"},
      {"--headless --level 4294967295", "slidelab: --level 4294967295 is out of range"},
      {"--headless --scene 9", "slidelab: scene 9 is not in the build list (0 to 5)"},
      {"--headless --data-dir ''", "slidelab: --data-dir needs a folder"},
      {"--headless --assets ''", "slidelab: --assets needs a folder"},
      {"--headless --server ''",
       "slidelab: --server needs an address such as http://localhost:8080"},
      {"--headless --server lab.example:8080",
       "slidelab: server address \"lab.example:8080\" does not start with http:// or https://"},
      {"--terminal --script moves.txt",
       "slidelab: --terminal reads its commands from standard input; --script and --dump are "
       "for --headless"},
      {"--terminal --dump -",
       "slidelab: --terminal reads its commands from standard input; --script and --dump are "
       "for --headless"},
      {"stats", "slidelab stats: --data-dir DIR is needed (the game's data folder)"},
      {"--headless --date 2027-02-29", "slidelab: --date needs a date YYYY-MM-DD"},
      {"--headless --date 2027-1-4", "slidelab: --date needs a date YYYY-MM-DD"},
      {"generate CH4 8 12 1", "usage: slidelab generate MOLECULE MIN MAX SEED"},
  };
  for (const Case& c : cases) {
    // In a folder of its own, which nothing may be written into.
    ::servicestest::DataFolder cwd;
    // Input comes from /dev/null, so a case that wrongly starts terminal play meets the end of its
    // input instead of waiting for a player.
    const Output out = RunCommand("cd '" + cwd.path().string() + "' && " + kProgram + " " + c.args +
                                  " </dev/null");
    EXPECT_EQ(out.status, 2) << c.args;
    ASSERT_FALSE(out.lines.empty()) << c.args;
    EXPECT_EQ(out.lines[0], c.firstLine) << c.args;
    EXPECT_TRUE(std::filesystem::is_empty(cwd.path())) << c.args;
  }
  // The reason is the first line, as in the table above; the usage follows somewhere after it,
  // hence Contains.
  EXPECT_THAT(RunCommand(kProgram + " stats").lines, Contains(kUsageOfStats));
  const Output help = RunCommand(kProgram + " --help");
  EXPECT_EQ(help.status, 0);
  // The seven spaces are as wide as "usage: ", which lines the commands up under each other.
  EXPECT_THAT(help.lines, Contains("       slidelab stats --data-dir DIR [--json]"));
}

TEST(CommandLine, AScriptsErrorShowsItsControlBytesEscaped) {
  ::servicestest::DataFolder folder;
  // The NUL byte is appended as a string of its own, because a literal converted to std::string
  // would end there. ESC [2J clears a real terminal, so printing the script's bytes raw would let
  // a file act on the player's screen.
  const auto script = folder.path() / "binary.txt";
  ::servicestest::WriteFile(script, "frames 1\nfoo" + std::string(1, '\0') + "\x9b\x1b[2J\n");
  const Output out = RunCommand(kProgram + " --headless --script '" + script.string() + "'");
  EXPECT_EQ(out.status, 2);
  EXPECT_THAT(out.lines,
              Contains("slidelab: " + script.string() +
                       ": script line 2: unknown command 'foo\\u0000\xEF\xBF\xBD\\u001b[2J'"));
  ::servicestest::WriteFile(script, "frames 1\nclick A\x07\x1b[2J\n");
  EXPECT_THAT(RunCommand(kProgram + " --headless --script '" + script.string() + "'").lines,
              Contains("slidelab: " + script.string() +
                       ": script line 2: no active button at 'A\\u0007\\u001b[2J'"));
}

// The terminal fed typed lines: what it printed before the first prompt, then its answer to
// each line.
std::vector<std::string> PlayInTerminal(const std::string& args, const std::string& typed,
                                        int* status = nullptr) {
  ::servicestest::DataFolder folder;
  const auto input = folder.path() / "typed.txt";
  ::servicestest::WriteFile(input, typed);
  // Typed text read from a file is not echoed, so the output holds just the prompts and the
  // answers.
  const Output out = RunCommand(kProgram + " --terminal " + args + " <'" + input.string() + "'");
  if (status) *status = out.status;
  // The first element takes what is printed before any prompt, which makes answers[n] the answer
  // to typed line n, counted from 1.
  std::vector<std::string> answers(1);
  for (std::string line : out.lines) {
    // A prompt ends without a line break, so an answer starts on the prompt's line, and prompts
    // with empty answers pile up: "> > text" gives one empty answer and then "text". An answer
    // line that itself began with "> " would be taken for a prompt.
    while (line.starts_with("> ")) {
      answers.emplace_back();
      line.erase(0, 2);
    }
    answers.back() += line + "\n";
  }
  return answers;
}

TEST(Terminal, AnErrorNamesTheLineItCameFrom) {
  int status = -1;
  const auto answers = PlayInTerminal("--scene 1", "frames 1\n\njump\nclick Nope\x1b\n", &status);
  EXPECT_EQ(status, 0);
  ASSERT_GE(answers.size(), 5u);
  EXPECT_THAT(answers[3], HasSubstr("line 3: unknown command 'jump'\n"));
  EXPECT_THAT(answers[4], HasSubstr("line 4: no active button at 'Nope\\u001b'\n"));
  for (const std::string& answer : answers)
    EXPECT_THAT(answer, ::testing::Not(HasSubstr("script line")));
}

TEST(Terminal, AStartAfterConsentPlaysTheSplashOutAndFlipTurnsTheBook) {
  ::servicestest::DataFolder data;
  ::servicestest::WriteFile(data.path() / "prefs.json", R"({"personalised_ads": 1})");
  const std::string front = "Canvas/SafeArea/LevelBookView/FrontCard/PaperCard/TvChemicalName: ";
  // No --scene is given, so the game starts as it does for a player. The stored preference answers
  // the consent question beforehand; the data folder belongs to the test and outlives the call.
  const auto answers = PlayInTerminal("--data-dir '" + data.path().string() + "'",
                                      "click Canvas/SafeArea/UiView/BtnPlay\nflip\nflip\n"
                                      "click Canvas/SafeArea/GameLevelUiView/BtnBack\nflip\n");
  // The opening text, five answers and the prompt that meets the end of the input make 7.
  ASSERT_EQ(answers.size(), 7u);
  EXPECT_THAT(answers[0], HasSubstr("flip (the level book's card)"));
  EXPECT_THAT(answers[0], HasSubstr("The splash is running; it ends in 2.5 s.\n"
                                    "The splash has ended.\n"
                                    "scene \"MENU\""));
  // The click opens the book at Oxygen, and each flip brings the next card to the front. The flip
  // after BtnBack has no card to turn and is answered with an error.
  EXPECT_THAT(answers[1], HasSubstr("scene \"LEVEL\""));
  EXPECT_THAT(answers[1], HasSubstr(front + "Oxygen\n"));
  EXPECT_THAT(answers[2], HasSubstr(front + "Hydrogen\n"));
  EXPECT_THAT(answers[3], HasSubstr(front + "Carbon monoxide\n"));
  EXPECT_THAT(answers[4], HasSubstr("scene \"MENU\""));
  EXPECT_THAT(answers[5], HasSubstr("line 5: flip turns the level book's card; there is no book "
                                    "on the screen\n"));
}

TEST(Terminal, TellsTheHintsMarkInWordsUntilTheNextMove) {
  // Cells are written (column,row), so the O moves two columns left along row 6.
  const std::string hint = "  hint: slide the O on (5,6) left, to (3,6)\n";
  const auto answers =
      PlayInTerminal("--level 101",
                     "click Canvas/SafeArea/GameUiView/BtnTips\nwait 0.5\n"
                     "click PopupCanvas/PopupMain/PopupTipsBuy/Panel/BtnClose\nwait 0.5\n"
                     "swipe 5 6 left\n");
  // What it printed first, an answer to each line, and the prompt that meets the end.
  ASSERT_EQ(answers.size(), 7u);
  EXPECT_THAT(answers[0], ::testing::Not(HasSubstr("hint:")));
  // While the popup is open its own text gives the hint; the line with the cells appears once the
  // popup has closed, and the swipe removes it.
  EXPECT_THAT(answers[2], HasSubstr("TextHint: Slide the marked O left."));
  EXPECT_THAT(answers[4], HasSubstr(hint));
  EXPECT_THAT(answers[4], ::testing::Not(HasSubstr("TextHint")));
  EXPECT_THAT(answers[5], ::testing::Not(HasSubstr("hint:")));
}

}  // namespace
}  // namespace slidelab::scenario
