// Every scene and window on seven screens, against the committed list of the layout faults
// the game still has: a new fault fails, and so does a listed one that is gone (remove its
// line: `slidelab-layout --write-known tools/layout/known_faults.txt`).

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "known_faults.h"
#include "sweep.h"

namespace layout {
namespace {

TEST(LayoutSweep, EveryScreenHasOnlyTheKnownFaults) {
  std::ifstream in(SLIDELAB_KNOWN_LAYOUT_FAULTS, std::ios::binary);
  ASSERT_TRUE(in) << SLIDELAB_KNOWN_LAYOUT_FAULTS;
  std::ostringstream text;
  text << in.rdbuf();
  const auto known = ParseKnownFaults(text.str());

  const SweepReport report = RunSweep();
  EXPECT_EQ(report.errors, std::vector<std::string>{});
  std::vector<std::string> found;
  for (const SweepFault& fault : report.faults) found.push_back(fault.Line());
  const auto diff = CompareWithKnown(found, known);
  for (const SweepFault& fault : report.faults) {
    if (std::find(diff.unexpected.begin(), diff.unexpected.end(), fault.Line()) !=
        diff.unexpected.end()) {
      ADD_FAILURE() << "new layout fault: " << fault.Line() << "  (" << fault.detail << ")";
    }
  }
  for (const std::string& line : diff.gone) {
    ADD_FAILURE() << "mended, remove its line from the list: " << line;
  }
}

}  // namespace
}  // namespace layout
