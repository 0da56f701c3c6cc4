/*
 * Drives the lab scene and its twenty monster cards: their fixed states, the single selection, the
 * assistant's report and the way out and back. Lab starts the scene and waits until it takes
 * touches; its helpers address a card by its number from 1. A click on an unlocked card puts the
 * selection on that card's entity, and the view's frame follows it. The tests therefore check both
 * sides, the entities through Selections and the views through Framed.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "game/lab/views/monster_card_view.h"
#include "scene_scenario.h"

namespace slidelab::scenario {
namespace {

// The number is padded to two digits to match the object names: 3 gives MonsterCard03.
std::string Card(int number) {
  char path[96];
  std::snprintf(path, sizeof path, "Canvas/SafeArea/MonsterDexScrollView/Content/MonsterCard%02d",
                number);
  return path;
}

class Lab : public SceneScenario {
 public:
  // Until the pop-up overlay has faded out at the start, it takes the touches.
  explicit Lab(const LevelFolder* folder = nullptr) : SceneScenario(kLabScene, "", folder) {
    Play("wait 0.4");
  }

  MonsterCardView& View(int number) { return Get<MonsterCardView>(Card(number)); }
  bool Framed(int number) { return View(number).frame->activeSelf(); }
  // Counts over the entities, so it finds a selection left behind on a card even when its frame is
  // already hidden.
  int Selections() {
    int n = 0;
    for (GoLabEntity* e : contexts().goLab.GetEntities()) n += e->hasItemSelect();
    return n;
  }
  // The extra frame lets the systems move the selection and update the frames before the test
  // looks.
  void Click(int number) { Play("click " + Card(number) + "\nframes 1"); }
};

TEST(Lab, ShowsTheTwentyCardsInDexOrderWithTheirFixedStates) {
  Lab lab;
  // Children come in sibling order, which is the order on screen, so index i - 1 must carry dex
  // number i.
  const auto& cards = lab.Object("Canvas/SafeArea/MonsterDexScrollView/Content").children();
  ASSERT_EQ(cards.size(), 20u);
  const char* names[] = {"O2",  "04",   "H2",   "H2O",   "H3O",   "CO",   "CO3",
                         "CH4", "C2H6", "N2",   "N2O",   "NO3",   "NH3",  "NH4",
                         "SO3", "H2S",  "S4N4", "C2H6O", "H3NO4", "H2SO4"};
  for (int i = 1; i <= 20; ++i) {
    MonsterCardView& view =
        *cards[static_cast<std::size_t>(i - 1)]->GetComponent<MonsterCardView>();
    char number[8];
    std::snprintf(number, sizeof number, "%02d", i);
    EXPECT_EQ(view.monsterDexNumber->text, number);
    EXPECT_EQ(view.monsterName->text, names[i - 1]) << "card " << i;
    // The states are the same for any player's progress here: card 1 is completed, 2 to 4 are
    // unlocked, 5 to 20 are locked.
    const auto expected = i == 1   ? MonsterCardView::State::COMPLETED
                          : i <= 4 ? MonsterCardView::State::UNLOCKED
                                   : MonsterCardView::State::LOCKED;
    EXPECT_EQ(view.state, expected) << "card " << i;
    // A completed card is as unpressable as a locked one; only the locked one shows its locker.
    EXPECT_EQ(view.button->interactable, expected == MonsterCardView::State::UNLOCKED) << i;
    EXPECT_EQ(view.locker->activeSelf(), expected == MonsterCardView::State::LOCKED) << i;
    EXPECT_FALSE(view.frame->activeSelf());
    EXPECT_FALSE(view.remark->activeSelf());
    ASSERT_NE(view.chemical->sprite, nullptr);
    EXPECT_EQ(view.chemical->sprite->name, i == 1 ? "monster-o2" : "monster-unknown") << i;
  }
}

TEST(Lab, TheSelectionFollowsTheLastClickedCard) {
  Lab lab;
  lab.Click(3);
  EXPECT_TRUE(lab.Framed(3));
  lab.Click(2);
  EXPECT_TRUE(lab.Framed(2));
  EXPECT_FALSE(lab.Framed(3));
  EXPECT_EQ(lab.Selections(), 1);
  // A second click on the selected card keeps it selected; it is no toggle.
  lab.Click(2);
  EXPECT_TRUE(lab.Framed(2));
  EXPECT_EQ(lab.Selections(), 1);
  // Completed and locked cards cannot be pressed.
  lab.Click(1);
  lab.Click(5);
  EXPECT_TRUE(lab.Framed(2));
  EXPECT_FALSE(lab.Framed(1));
  EXPECT_FALSE(lab.Framed(5));
}

TEST(Lab, TheAssistantReportsTheSelectionOnlyWhenThereIsOne) {
  Lab lab;
  const std::string next = "click Canvas/SafeArea/GoLabAssistant/BtnNext\nframes 1";
  // Pressed first with nothing selected, so the zero count isn't the effect of an earlier report.
  lab.Play(next);
  EXPECT_EQ(lab.LogCount("Monster dex selected"), 0);
  // A touch on the card, as a finger presses it.
  const engine::Vec2 at = lab.ScreenCenter(Card(2));
  lab.Play(Touch("began", at.x, at.y) + Touch("ended", at.x, at.y));
  lab.Play(next);
  EXPECT_TRUE(lab.Logged(engine::LogLevel::Info, "Monster dex selected on number 2 and name 04"));
}

TEST(Lab, ItsTipsButtonOpensTheTipsShopAndLeavingRemovesTheCards) {
  Lab lab;
  lab.Play("click Canvas/SafeArea/GoLabUiView/BtnSetting\nframes 1");
  ASSERT_FALSE(lab.contexts().popup.GetEntities().empty());
  EXPECT_EQ(lab.contexts().popup.GetEntities().front()->popupWindow().value,
            PopupWindowComponent::Window::BUY_TIPS);
  // Leaves a selection behind on purpose, to show that it doesn't come back with the scene.
  lab.Click(3);
  lab.Play("click Canvas/SafeArea/GoLabUiView/BtnBack\nframes 1");
  EXPECT_EQ(lab.contexts().goLab.count(), 0);
  EXPECT_EQ(lab.contexts().scene.scene().sceneType, SceneType::MENU);
  // Coming back builds every card afresh, with no selection.
  lab.engine().scenes().LoadScene(kLabScene);
  // Loading and building the cards takes more than the frame of the request, so several are
  // played.
  lab.Play("frames 3");
  EXPECT_EQ(lab.contexts().goLab.count(), 20);
  EXPECT_EQ(lab.Selections(), 0);
  EXPECT_FALSE(lab.Framed(3));
}

TEST(Lab, AMissingPictureIsLoggedOnceAndTheCardKeepsItsSilhouette) {
  LevelFolder folder;
  // Replaces the shipped table with two entries. The sprite for O2 doesn't exist, and card 1 is
  // the one completed card and so the one that asks for its own picture.
  folder.Write("config/MonsterAssetConfig",
               R"({"types": ["O2", "H2"], "sprites": ["monster-gone", "monster-h2"]})");
  Lab lab(&folder);
  EXPECT_EQ(lab.LogCount("monster-gone"), 1);
  EXPECT_EQ(lab.View(1).state, MonsterCardView::State::COMPLETED);
  EXPECT_EQ(lab.View(1).chemical->sprite->name, "monster-unknown");
  EXPECT_EQ(lab.contexts().goLab.count(), 20);
}

}  // namespace
}  // namespace slidelab::scenario
