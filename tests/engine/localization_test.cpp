#include "engine/localization.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/system_locale.h"

namespace enginetest {
namespace {

TEST(Localization, TheLanguageFirstThenTheFallbackThenTheKey) {
  engine::Localization phrases;
  ASSERT_TRUE(phrases.LoadFallbackJson(R"({"a": "A", "b": "B", "c": "C"})"));
  ASSERT_TRUE(phrases.LoadJson(R"({"a": "Ä", "extra": "E"})"));
  auto sink = std::make_shared<engine::MemoryLogSink>();
  engine::Log log;
  log.AddSink(sink);
  EXPECT_EQ(phrases.Lookup("a", log), "Ä");
  // Falling back is silent: an entry for b would raise the sink's count below to 2.
  EXPECT_EQ(phrases.Lookup("b", log), "B");
  EXPECT_EQ(phrases.Lookup("none", log), "none");
  EXPECT_EQ(phrases.Lookup("none", log), "none");
  EXPECT_EQ(sink->entries().size(), 1u) << "a missing key is reported once";
  // Names the fallback's keys that the language lacks; "extra", which only the language has, is
  // left out.
  EXPECT_EQ(phrases.MissingFromFallback(), (std::vector<std::string>{"b", "c"}));
  phrases.Clear();
  EXPECT_FALSE(phrases.Has("a"));
  EXPECT_FALSE(phrases.Has("b"));
}

TEST(Localization, PlaceholdersAreFilledByNumber) {
  struct Case {
    const char* text;
    const char* filled;
  };
  const Case cases[] = {
      {"{0} moves", "3 moves"},
      {"{1} before {0}", "H before 3"},
      {"{2} has no value", "{2} has no value"},
      {"{} {x} { 0} {", "{} {x} { 0} {"},
      {"no placeholder", "no placeholder"},
  };
  for (const Case& c : cases) {
    // Two values are given, so index 2 is out of range and {2} stays as written, as do braces
    // without a plain number.
    EXPECT_EQ(engine::FillPlaceholders(c.text, {"3", "H"}), c.filled) << c.text;
  }
}

TEST(SystemLocale, TheLanguageALocaleAsksFor) {
  constexpr std::string_view kOffered[] = {"en", "de"};
  struct Case {
    const char* locale;
    const char* language;
  };
  const Case cases[] = {
      {"de_DE.UTF-8", "de"}, {"de-AT", "de"},       {"DE", "de"},
      {"de_CH@euro", "de"},  {"en_GB.UTF-8", "en"}, {"fr_FR", "en"},
      {"C", "en"},           {"POSIX", "en"},       {"", "en"},
      {"d", "en"},           {"deu_DE", "en"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::LanguageOfLocale(c.locale, kOffered), c.language) << c.locale;
  }
}

TEST(SystemLocale, LcAllThenLcMessagesThenLang) {
  struct Case {
    const char* all;
    const char* messages;
    const char* lang;
    const char* locale;
  };
  const Case cases[] = {
      {"de_DE", "fr_FR", "en_US", "de_DE"},
      {"", "fr_FR", "en_US", "fr_FR"},
      {nullptr, nullptr, "de_AT.UTF-8", "de_AT.UTF-8"},
      {nullptr, "", "", ""},
  };
  for (const Case& c : cases) {
    // Plays the part of getenv, with null for an unset variable. An empty one is passed over like
    // an unset one, as the second row shows.
    const std::string locale = engine::DesktopLocale([&c](const char* name) -> const char* {
      const std::string n = name;
      return n == "LC_ALL" ? c.all : n == "LC_MESSAGES" ? c.messages : c.lang;
    });
    EXPECT_EQ(locale, c.locale);
  }
}

}  // namespace
}  // namespace enginetest
