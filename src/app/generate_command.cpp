/*
 * Makes one level from four text arguments and prints it; arguments that do not parse give status
 * 2, a generator that fails gives 1.
 */
#include "app/generate_command.h"

#include <charconv>

#include "levels/generated_level_text.h"
#include "levels/generator.h"
#include "levels/molecules.h"

namespace app {
namespace {

// Text left over, as in "7x", fails, and so does a number outside T's range.
template <typename T>
bool Read(const std::string& text, T& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

int RunGenerate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  levels::GeneratorRequest request;
  // The count is tested first: with any other count molecule stays empty, and the || chain below
  // stops before it reads args[1].
  const auto molecule = args.size() == 4 ? levels::MoleculeIndex(args[0]) : std::nullopt;
  if (!molecule || !Read(args[1], request.band.min_moves) ||
      !Read(args[2], request.band.max_moves) || !Read(args[3], request.seed)) {
    err << "usage: slidelab generate MOLECULE MIN MAX SEED\n";
    return 2;
  }
  request.molecule = *molecule;
  const auto level = levels::GenerateLevel(request);
  if (!level) {
    err << "slidelab: " << level.error() << "\n";
    return 1;
  }
  out << levels::FormatGeneratedLevel(*level);
  return 0;
}

}  // namespace app
