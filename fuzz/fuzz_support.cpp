/*
 * Writes and reads whole files in binary mode, so bytes are not translated; failing to open stops
 * the run when writing but gives empty text when reading.
 */
#include "fuzz_support.h"

#include <fstream>
#include <sstream>

namespace fuzz {

void WriteFile(const std::filesystem::path& file, std::string_view text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!out) Fail("WriteFile", "cannot write " + file.string());
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace fuzz
