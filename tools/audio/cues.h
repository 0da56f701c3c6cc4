#pragma once

#include "clip.h"

namespace audiogen {

// The interface and board cues, unmastered: each starts and ends on silence.

Clip SlidingCue();  // a soft glassy whoosh, rising, 200 ms
Clip SwipeCue();    // a paper page flipping, 120 ms
Clip ClickCue();    // a short wooden tick, 35 ms
Clip Click2Cue();   // the ordinary button: a softer, rounder tick, 30 ms
Clip SuccessCue();  // C-E-G upward on bell and marimba, 0.9 s
Clip RetryCue();    // two soft marimba notes downward, 0.7 s

}  // namespace audiogen
