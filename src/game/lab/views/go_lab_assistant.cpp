/*
 * Logs the number and name of the selected dex monster when the next button is clicked, reading
 * the selection from the shared GoLab context.
 */
#include "game/lab/views/go_lab_assistant.h"

#include <string>

#include "engine/engine.h"

namespace slidelab {

void GoLabAssistant::Start() {
  if (!btnNext) return;
  // The lambda holds its own share of the flag, so the flag stays readable after the assistant is
  // gone.
  btnNext->onClick.AddListener([this, alive = _alive] {
    if (*alive) OnNextClicked();
  });
}

void GoLabAssistant::OnNextClicked() {
  for (GoLabEntity* e : Contexts::sharedInstance().goLab.GetGroup(GoLabMatcher::ItemSelect())) {
    const std::string name = e->hasMonsterCard() ? e->monsterCard().name : std::string();
    engine().log().Info("Monster dex selected on number " +
                        std::to_string(e->itemSelect().selected) + " and name " + name);
    // One report per click: only the first entity with ItemSelect is logged, and with no selection
    // nothing is.
    return;
  }
}

}  // namespace slidelab
