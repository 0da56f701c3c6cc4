// The stored progress text. What parses is written back and read again to the same records,
// and the text written is the compact stored form.

#include "fuzz_support.h"
#include "game/progress/saved_progress_format.h"

namespace {

using slidelab::LevelSavedEntity;

// Compares field by field and in order, so records that merely swapped places count as a
// difference.
bool SameRecords(const std::vector<LevelSavedEntity>& a, const std::vector<LevelSavedEntity>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].move != b[i].move || a[i].level != b[i].level ||
        a[i].isBestMoved != b[i].isBestMoved) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto records = slidelab::SavedProgressFormat::Parse(fuzz::AsText(data, size));
  if (!records) {
    FUZZ_CHECK(!records.error().empty(), "an error without a reason");
    return 0;
  }
  slidelab::LevelSavedComponent component;
  // The component holds its records through shared pointers, so each parsed record is copied into
  // one of its own.
  for (const LevelSavedEntity& r : *records) {
    component.value.push_back(std::make_shared<LevelSavedEntity>(r));
  }
  const std::string text = slidelab::SavedProgressFormat::Serialize(component);
  // A single space or line break anywhere in the text fails this.
  FUZZ_CHECK(text.find_first_of(" \n") == std::string::npos, "not compact: " + text);
  const auto again = slidelab::SavedProgressFormat::Parse(text);
  FUZZ_CHECK(again.ok(), "the written progress does not read: " + again.error());
  // The comparison is between the two sets of records, not the two texts, because an accepted
  // input may be spaced differently from what Serialize writes.
  FUZZ_CHECK(SameRecords(*records, *again), "the written progress reads differently: " + text);
  return 0;
}
