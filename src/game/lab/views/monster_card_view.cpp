/*
 * Keeps one card's widgets in step with its GoLab entity. Link ties the two together and registers
 * the listeners; later component changes arrive through OnMonsterCard and are drawn by
 * UpdateState. A click only adds ItemSelect to the card's own entity, and the frame is drawn when
 * the selection comes back as OnAnyItemSelect. The entity's destroyed event removes the scene
 * object, and OnBeforeDestroy takes the listeners off an entity that lives on.
 */
#include "game/lab/views/monster_card_view.h"

#include <cstdio>

#include "game/frame/views/entity_link.h"
#include "game/lab/go_lab_contexts_extension.h"

namespace slidelab {

void MonsterCardView::Link(ecs::Entity& entity) {
  EntityLink::Link(gameObject(), entity);
  if (button) {
    button->onClick.AddListener([this, alive = _alive] {
      if (*alive) OnClicked();
    });
  }
  auto* card = dynamic_cast<GoLabEntity*>(&entity);
  if (card) {
    card->AddGoLabDestroyedListener(static_cast<IGoLabDestroyedListener*>(this));
    card->AddMonsterCardListener(this);
    card->AddAnyItemSelectListener(this);
  }
  // UpdateState touches neither the frame nor the remark, so both get their starting state here.
  SetSelected(false);
  ShowAlert(false);
  // The listener reports later changes only, so the values already on the entity are drawn now.
  if (card) UpdateState(*card);
}

GoLabEntity* MonsterCardView::goLabEntity() const {
  EntityLink* link = EntityLink::Of(gameObject());
  return link ? dynamic_cast<GoLabEntity*>(link->entity()) : nullptr;
}

void MonsterCardView::OnClicked() {
  GoLabEntity* entity = goLabEntity();
  // A card that is already selected ignores further clicks, so ItemSelect is not added twice.
  if (!entity || entity->hasItemSelect() || !entity->hasMonsterCard()) return;
  entity->AddItemSelect(entity->monsterCard().numOfDex);
}

void MonsterCardView::UpdateState(GoLabEntity& entity) {
  if (!entity.hasMonsterCard()) return;
  const MonsterCardComponent& card = entity.monsterCard();
  // Completed wins over locked: a card with both flags set becomes COMPLETED and shows no lock.
  state = card.completed ? State::COMPLETED : card.locked ? State::LOCKED : State::UNLOCKED;
  switch (state) {
    case State::COMPLETED:
      ShowLocker(false);
      if (button) button->interactable = false;
      if (chemical && monsterAssetConfig) {
        // A picture the resources lack (logged when the table was read) keeps the card's
        // own silhouette rather than a blank.
        if (const engine::Sprite* picture = monsterAssetConfig->GetSprite(card.chemicalType)) {
          chemical->sprite = picture;
        }
      }
      break;
    case State::UNLOCKED:
      ShowLocker(false);
      if (button) button->interactable = true;
      break;
    case State::LOCKED:
      ShowLocker(true);
      if (button) button->interactable = false;
      break;
  }
  if (monsterName) monsterName->text = GoLabContextsExtension::ToMonsterName(card.chemicalType);
  if (monsterDexNumber) {
    char number[16];
    // Pads to two digits: 7 gives "07" and 20 gives "20".
    std::snprintf(number, sizeof number, "%02d", card.numOfDex);
    monsterDexNumber->text = number;
  }
}

void MonsterCardView::SetSelected(bool selected) {
  if (frame) frame->SetActive(selected);
}

void MonsterCardView::ShowAlert(bool show) {
  if (remark) remark->SetActive(show);
}

void MonsterCardView::ShowLocker(bool show) {
  if (locker) locker->SetActive(show);
}

void MonsterCardView::OnDestroyed(GoLabEntity&) {
  gameObject().Destroy();
}

void MonsterCardView::OnMonsterCard(GoLabEntity& entity, bool, int, const std::string&,
                                    ChemicalType, bool) {
  // Reads the component from the entity instead of the arguments, so Link and this event share one
  // drawing path.
  UpdateState(entity);
}

void MonsterCardView::OnAnyItemSelect(GoLabEntity& entity, int) {
  GoLabEntity* own = goLabEntity();
  if (!own || !own->hasMonsterCard() || !entity.hasMonsterCard()) return;
  // Each card compares its own dex number with the selected one. If card 3 was selected and card 5
  // is clicked, card 5 gains the frame, while card 3 loses it and drops its ItemSelect, which
  // makes it clickable again.
  if (own->monsterCard().numOfDex == entity.monsterCard().numOfDex) {
    SetSelected(true);
  } else {
    SetSelected(false);
    if (own->hasItemSelect()) own->RemoveItemSelect();
  }
}

void MonsterCardView::OnBeforeDestroy() {
  *_alive = false;
  // A card that goes while its entity stays (a scene torn down without the lab's own
  // teardown) leaves no listener behind.
  GoLabEntity* card = goLabEntity();
  if (!card || !card->isEnabled()) return;
  if (card->hasGoLabDestroyedListener()) {
    card->RemoveGoLabDestroyedListener(static_cast<IGoLabDestroyedListener*>(this), true);
  }
  if (card->hasMonsterCardListener()) card->RemoveMonsterCardListener(this, true);
  if (card->hasAnyItemSelectListener()) card->RemoveAnyItemSelectListener(this, true);
}

}  // namespace slidelab
