// The German phrase table beside the English one: the same keys, each text with the same
// placeholders, so that no text falls back to English nor loses a figure.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/json_text.h"

namespace slidelab {
namespace {

// A file that cannot be read gives empty text, which is not a JSON object. That is reported, and
// an empty object is returned so that callers can go on. EXPECT is used because gtest's fatal
// checks need a void function.
nlohmann::json Table(const char* language) {
  const auto file =
      std::filesystem::path(SLIDELAB_ASSETS_DIR) / "text" / (std::string(language) + ".json");
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  auto parsed = engine::ParseJson(text.str());
  EXPECT_TRUE(parsed && parsed->is_object()) << file;
  return parsed && parsed->is_object() ? *parsed : nlohmann::json::object();
}

// A multiset counts repeats but ignores order: "{1} {0}" matches "{0} {1}", as German word order
// may need, while "{0} {0}" does not match "{0}".
std::multiset<std::string> Placeholders(const std::string& text) {
  static const std::regex placeholder(R"(\{\d+\})");
  std::multiset<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
       it != std::sregex_iterator(); ++it) {
    found.insert(it->str());
  }
  return found;
}

TEST(PhraseTables, GermanHasEveryEnglishKeyWithItsPlaceholdersAndNoOther) {
  const nlohmann::json english = Table("en");
  const nlohmann::json german = Table("de");
  ASSERT_FALSE(english.empty());
  for (const auto& [key, text] : english.items()) {
    // Checked first because indexing a const JSON object with a missing key is undefined.
    if (!german.contains(key)) {
      ADD_FAILURE() << "de.json has no " << key;
      continue;
    }
    ASSERT_TRUE(text.is_string() && german[key].is_string()) << key;
    const std::string translated = german[key].get<std::string>();
    EXPECT_FALSE(translated.empty()) << key;
    EXPECT_EQ(Placeholders(translated), Placeholders(text.get<std::string>())) << key;
  }
  // The other direction, for keys that only the German table has.
  for (const auto& [key, text] : german.items()) {
    EXPECT_TRUE(english.contains(key)) << "de.json has " << key << ", which en.json has not";
  }
}

}  // namespace
}  // namespace slidelab
