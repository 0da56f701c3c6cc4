#pragma once

#include <string_view>

namespace audiogen {

// The frequency of a note named in scientific pitch ("C5", "F#3", "Bb4"), equal
// temperament with A4 at 440 Hz. Throws std::invalid_argument for anything else.
double NoteFrequency(std::string_view name);

}  // namespace audiogen
