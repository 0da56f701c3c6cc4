#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/engine.h"

// The language the game's texts are shown in: the player's choice in the settings, kept in
// the preferences, else the one the system's locale asks for; English when neither says.
namespace slidelab::TextLanguage {

// The preference key of the player's choice; a value that is no language offered is
// ignored.
inline constexpr const char* kPreferenceKey = "language";
// English first: the default, and the phrases shown for keys another language lacks.
inline constexpr std::array<std::string_view, 2> kOffered = {"en", "de"};

// The player's choice, else the language of the platform's locale.
std::string_view Chosen(engine::Engine& engine);
// The language after this one in the settings' cycle.
std::string_view Next(std::string_view language);

// Reads the phrases of the language from "text/<language>" over those of English; a broken
// or missing table is logged and English serves. One warning names the keys the language
// lacks.
void LoadPhrases(engine::Engine& engine, std::string_view language);

// The settings' button: the next language becomes the player's choice, its phrases are
// read, and the scene is built again in it.
void SwitchToNext(engine::Engine& engine);

}  // namespace slidelab::TextLanguage
