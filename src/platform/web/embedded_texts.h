#pragma once

#include "engine/resources.h"

namespace web {

// Registers every text resource of the assets (levels, configuration, phrases) under its
// path, as "Map/M1" or "text/en". The build writes the definition (tools/web/embed_texts.py).
void RegisterEmbeddedTexts(engine::Resources& resources);

}  // namespace web
