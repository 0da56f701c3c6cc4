#include "engine/sprite_lookup.h"

#include <string>

namespace engine {

const Sprite* FindSprite(Engine& engine, std::string_view name) {
  auto sprite = engine.resources().LoadSprite(name);
  if (sprite) return (*sprite)->name.empty() ? nullptr : *sprite;
  engine.log().Error("Missing sprite: " + std::string(name));
  // Remembered as a sprite without a name, so that the next look-up is quiet.
  engine.resources().RegisterSprite(name, Sprite{});
  return nullptr;
}

}  // namespace engine
