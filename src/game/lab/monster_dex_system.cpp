/*
 * Fills the lab's scroll view with monster cards. Initialize walks the fixed dex table, makes one
 * GoLab entity per row and has InstantiateView place a card under the scroll view's container and
 * link it to that entity. A missing scroll view, container, template or card view raises an
 * exception.
 */
#include "game/lab/monster_dex_system.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "game/lab/go_lab_contexts_extension.h"
#include "game/lab/views/monster_card_view.h"
#include "game/lab/views/monster_dex_scroll_view.h"

namespace slidelab {

const std::vector<MonsterDexSystem::DexEntry>& MonsterDexSystem::DexTable() {
  using C = ChemicalType;
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. Row order is display order, since each new card becomes the last sibling.
  static const std::vector<DexEntry> table = {
      {1, C::O2, false, true},     {2, C::O4, false, false},    {3, C::H2, false, false},
      {4, C::H2O, false, false},   {5, C::HNCO, true, false},   {6, C::CO, true, false},
      {7, C::CO2, true, false},    {8, C::CH4, true, false},    {9, C::C2H6, true, false},
      {10, C::N2, true, false},    {11, C::N2O, true, false},   {12, C::H4O, true, false},
      {13, C::NH3, true, false},   {14, C::HNO3, true, false},  {15, C::SO3, true, false},
      {16, C::H2S, true, false},   {17, C::S4N4, true, false},  {18, C::C2H6O, true, false},
      {19, C::H3NO4, true, false}, {20, C::H2SO4, true, false},
  };
  return table;
}

MonsterDexSystem::MonsterDexSystem(Contexts& contexts, engine::Engine& engine)
    : ReactiveSystem(contexts.goLab,
                     {ecs::Trigger{GoLabMatcher::AllOf({GoLabMatcher::MonsterCard()}),
                                   ecs::GroupEvent::Added}}),
      _contexts(contexts),
      _engine(engine),
      _scrollView(engine.FindObjectOfType<MonsterDexScrollView>(true)) {}

void MonsterDexSystem::Initialize() {
  if (!_scrollView || !_scrollView->contentContainer) {
    throw std::runtime_error("The lab scene has no MonsterDexScrollView with a contentContainer");
  }
  // Without a scene entity the scroll view stays unlinked, but the cards are still made.
  if (SceneEntity* scene = _contexts.scene.sceneEntity()) _scrollView->Link(*scene);
  for (const DexEntry& row : DexTable()) {
    GoLabEntity& entity = _contexts.goLab.CreateEntity();
    // The name is looked up by chemical and not by dex number: row 2 holds O4 and so gets "04".
    // The component must be on the entity before InstantiateView, which reads the number from it.
    entity.AddMonsterCard(row.locked, row.numOfDex,
                          std::string(GoLabContextsExtension::ToMonsterName(row.chemicalType)),
                          row.chemicalType, row.completed);
    InstantiateView(entity, *_scrollView->contentContainer);
  }
}

// Never returns null: a failed instantiation or a template without a MonsterCardView throws.
MonsterCardView* MonsterDexSystem::InstantiateView(GoLabEntity& entity,
                                                   engine::SceneObject& parent) {
  auto instance = _engine.resources().Instantiate(CARD_TEMPLATE, &parent);
  if (!instance) throw std::runtime_error(instance.error());
  (*instance)->SetAsLastSibling();
  // Numbered, so that each card has a path of its own: "MonsterCard01" .. "MonsterCard20".
  if (entity.hasMonsterCard()) {
    char name[32];
    // Pads to two digits, so number 7 gives "MonsterCard07". The prefix has 11 characters and a
    // 32-bit int takes at most 11 more, which fits the 32-byte buffer with its terminator.
    std::snprintf(name, sizeof name, "MonsterCard%02d", entity.monsterCard().numOfDex);
    (*instance)->name = name;
  }
  auto* view = (*instance)->GetComponent<MonsterCardView>();
  if (!view) throw std::runtime_error(std::string(CARD_TEMPLATE) + " has no MonsterCardView");
  view->Link(entity);
  return view;
}

}  // namespace slidelab
