/*
 * Picks the language, loads its phrases and steps to the next one. Chosen and Next return views
 * into the constant kOffered list, so their results stay valid however preferences or phrases
 * change. LoadPhrases puts English underneath the wanted language, and SwitchToNext stores the new
 * choice, reloads the phrases and then the scene.
 */
#include "game/text_language.h"

#include <algorithm>

#include "engine/system_locale.h"

namespace slidelab::TextLanguage {
namespace {

bool Offered(std::string_view language) {
  return std::find(kOffered.begin(), kOffered.end(), language) != kOffered.end();
}

// False when the table could not be used (the reason is logged).
bool Load(engine::Engine& engine, std::string_view language, bool fallback) {
  const std::string path = "text/" + std::string(language);
  auto text = engine.resources().LoadText(path);
  if (!text) {
    engine.log().Error(text.error());
    return false;
  }
  engine::Localization& phrases = engine.localization();
  auto loaded = fallback ? phrases.LoadFallbackJson(*text) : phrases.LoadJson(*text);
  if (!loaded) {
    engine.log().Error(path + ": " + loaded.error());
    return false;
  }
  return true;
}

}  // namespace

std::string_view Chosen(engine::Engine& engine) {
  const std::string stored = engine.prefs().GetString(kPreferenceKey);
  if (!stored.empty()) {
    const auto it = std::find(kOffered.begin(), kOffered.end(), stored);
    // Returns the list's entry, since a view of the local string would dangle.
    if (it != kOffered.end()) return *it;
    engine.log().Warning("The preferences' language \"" + stored +
                         "\" is none the game has; the system's serves");
  }
  return engine::LanguageOfLocale(engine.platform().SystemLocale(), kOffered);
}

std::string_view Next(std::string_view language) {
  const auto it = std::find(kOffered.begin(), kOffered.end(), language);
  // The last language and an unknown one both lead to the first: "en" gives "de", "de" gives "en",
  // and "fr" gives "en".
  return it == kOffered.end() || it + 1 == kOffered.end() ? kOffered.front() : *(it + 1);
}

void LoadPhrases(engine::Engine& engine, std::string_view language) {
  engine::Localization& phrases = engine.localization();
  phrases.Clear();
  const std::string_view english = kOffered.front();
  // Set before loading, so that English remains the current language if the wanted table fails.
  phrases.SetLanguage(std::string(english));
  if (language == english || !Offered(language)) {
    Load(engine, english, false);
    return;
  }
  const bool fallback = Load(engine, english, true);
  // Leaving here keeps English current, with its phrases held as the fallback.
  if (!Load(engine, language, false)) return;
  phrases.SetLanguage(std::string(language));
  // Without the English table there is nothing to compare the keys with.
  if (!fallback) return;
  const std::vector<std::string> missing = phrases.MissingFromFallback();
  if (missing.empty()) return;
  std::string names;
  for (const std::string& key : missing) names += (names.empty() ? "" : ", ") + key;
  engine.log().Warning("text/" + std::string(language) + " has no phrase for " +
                       std::to_string(missing.size()) + " keys, shown in English: " + names);
}

void SwitchToNext(engine::Engine& engine) {
  const std::string_view next = Next(engine.localization().language());
  engine.prefs().SetString(kPreferenceKey, next);
  LoadPhrases(engine, next);
  engine.log().Info("Language: " + std::string(next));
  // Comes last because the rebuilt scene should find the new phrases already loaded.
  engine.scenes().LoadScene(engine.scenes().activeSceneIndex());
}

}  // namespace slidelab::TextLanguage
