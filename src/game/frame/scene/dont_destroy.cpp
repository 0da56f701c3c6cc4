/*
 * Destroys its own object when more than one object carries the tag.
 */
#include "game/frame/scene/dont_destroy.h"

#include "engine/engine.h"

namespace slidelab {

void DontDestroy::Awake() {
  if (engine().FindObjectsWithTag(tag).size() > 1) gameObject().Destroy();
  gameObject().DontDestroyOnLoad();
}

}  // namespace slidelab
