/*
 * Marks pop-up entities for removal and leaves their destruction to the clean-up systems.
 */
#include "game/frame/contexts/popup_contexts_extension.h"

namespace slidelab {

void PopupContextsExtension::Clear(PopupContext& popup) {
  // Only a flag is added, so the group keeps its members while the loop walks it.
  for (PopupEntity* e : popup.GetGroup(PopupMatcher::PopupWindow())) e->isDestroyed(true);
}

}  // namespace slidelab
