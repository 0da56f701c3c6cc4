/*
 * Follows objects through scene changes by reading the journal, to which Probe components append a
 * line such as "menu.Awake" for each callback. Scenes are registered as builder functions and
 * numbered in order of registration. LoadSceneNow builds at once, while LoadScene only asks for a
 * change that happens at the end of the next frame. The tests clear the journal between steps, so
 * each expectation lists only the callbacks since the last clear, and their order is part of what
 * is checked.
 */
#include <gmock/gmock.h>

#include "engine_fixture.h"

namespace enginetest {
namespace {

using engine::Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SceneTest : public EngineTest {};

TEST_F(SceneTest, LoadTakesEffectBetweenFramesAndOnlySurvivorsStay) {
  engine().scenes().Add("Menu", [&](Engine& e) {
    auto* menu = e.CreateObject("Menu");
    menu->AddComponent<Probe>(journal_, "menu");
    e.CreateObject("Item", menu)->AddComponent<Probe>(journal_, "item");
    auto* keeper = e.CreateObject("Keeper");
    keeper->AddComponent<Probe>(journal_, "keeper");
    // Marks a root object to outlive the scene. It is the only one of the three that gets no
    // OnDestroy when Board loads.
    keeper->DontDestroyOnLoad();
  });
  engine().scenes().Add(
      "Board", [&](Engine& e) { e.CreateObject("Board")->AddComponent<Probe>(journal_, "board"); });

  // No frame has run yet, so only Awake is in the journal; Start waits for the first frame.
  engine().scenes().LoadSceneNow(0);
  EXPECT_THAT(journal_, ElementsAre("menu.Awake", "item.Awake", "keeper.Awake"));
  EXPECT_EQ(engine().scenes().activeSceneName(), "Menu");

  journal_.clear();
  RunFrames(1);
  EXPECT_THAT(journal_, ElementsAre("menu.Start", "item.Start", "keeper.Start", "menu.Update",
                                    "item.Update", "keeper.Update"));

  journal_.clear();
  engine().scenes().LoadScene("Board");
  // The request alone changes nothing: the index stays 0 until the frame has finished.
  EXPECT_EQ(engine().scenes().activeSceneIndex(), 0);
  RunFrames(1);
  // The whole frame runs in the old scene; the old objects go (parent first), then the new
  // scene is built.
  EXPECT_THAT(journal_, ElementsAre("menu.Update", "item.Update", "keeper.Update", "menu.OnDestroy",
                                    "item.OnDestroy", "board.Awake"));
  EXPECT_EQ(engine().scenes().activeSceneIndex(), 1);
  EXPECT_EQ(engine().scenes().activeSceneName(), "Board");

  journal_.clear();
  RunFrames(1);
  // New objects get Start before any Update of that frame, even the Update of the older keeper.
  // The keeper does not start a second time.
  EXPECT_THAT(journal_, ElementsAre("board.Start", "keeper.Update", "board.Update"));
  EXPECT_EQ(engine().Find("Menu"), nullptr);
  ASSERT_EQ(engine().roots().size(), 2u);
  EXPECT_EQ(engine().roots()[0]->name, "Keeper");
}

TEST_F(SceneTest, ReloadingTheSameSceneRebuildsIt) {
  engine().scenes().Add(
      "Menu", [&](Engine& e) { e.CreateObject("Menu")->AddComponent<Probe>(journal_, "menu"); });
  engine().scenes().LoadSceneNow("Menu");
  RunFrames(1);
  journal_.clear();

  engine().scenes().LoadScene(0);
  // The first frame updates the old object and then swaps it for a new one, which starts and
  // updates in the second.
  RunFrames(2);
  EXPECT_THAT(journal_, ElementsAre("menu.Update", "menu.OnDestroy", "menu.Awake", "menu.Start",
                                    "menu.Update"));
  EXPECT_EQ(engine().roots().size(), 1u);
}

TEST_F(SceneTest, UnknownSceneIsAnErrorAndNothingHappens) {
  engine().scenes().Add("Menu", [&](Engine& e) { e.CreateObject("Menu"); });
  engine().scenes().LoadSceneNow(0);

  // An unknown index or name is logged as an error instead of thrown, and the current scene goes
  // on.
  engine().scenes().LoadScene(7);
  engine().scenes().LoadScene("Nowhere");
  RunFrames(1);

  EXPECT_TRUE(logSink_->Contains(engine::LogLevel::Error, "scene not found: build index 7"));
  EXPECT_TRUE(logSink_->Contains(engine::LogLevel::Error, "scene not found: Nowhere"));
  EXPECT_EQ(engine().scenes().activeSceneName(), "Menu");
  EXPECT_NE(engine().Find("Menu"), nullptr);
}

TEST_F(SceneTest, DontDestroyOnLoadOnAChildIsRefused) {
  engine().scenes().Add("A", [&](Engine& e) {
    auto* root = e.CreateObject("Root");
    e.CreateObject("Child", root)->DontDestroyOnLoad();
  });
  engine().scenes().LoadSceneNow(0);
  // The warning gives the full path of the object, which tells apart children that share a name.
  EXPECT_TRUE(logSink_->Contains(engine::LogLevel::Warning, "Root/Child"));

  engine().scenes().LoadScene(0);
  RunFrames(1);
  // The reload removed the old root together with its child, so the single root left is the
  // rebuilt one.
  EXPECT_EQ(engine().roots().size(), 1u);
}

// Looks, in Awake, for an object that its build makes after it.
class FindsLater : public engine::Behaviour {
 public:
  bool sawLater = false;

 protected:
  // With Awake held back until the builder returns, Find reaches objects created after this one.
  void Awake() override { sawLater = engine().Find("Later") != nullptr; }
};

TEST_F(SceneTest, AwakeWaitsForTheWholeBuildButIsImmediateOutsideOne) {
  FindsLater* finder = nullptr;
  engine().scenes().Add("A", [&](Engine& e) {
    finder = e.CreateObject("First")->AddComponent<FindsLater>();
    e.CreateObject("Later");
    auto* hidden = e.CreateObject("Hidden");
    // Switched off before the component is added, so the end of the build finds it inactive and
    // does not wake it.
    hidden->SetActive(false);
    hidden->AddComponent<Probe>(journal_, "hidden");
  });
  engine().scenes().LoadSceneNow(0);
  EXPECT_TRUE(finder->sawLater);
  // Inactive objects wake when they first show.
  EXPECT_THAT(journal_, IsEmpty());
  RunFrames(1);
  EXPECT_THAT(journal_, IsEmpty());

  engine().Find("First")->AddComponent<Probe>(journal_, "runtime");
  EXPECT_THAT(journal_, ElementsAre("runtime.Awake"));

  journal_.clear();
  // Passing true includes inactive objects in the search. The hidden probe has to be the one
  // found, as activating the object that is already active would add nothing to the journal.
  engine().FindObjectOfType<Probe>(true)->gameObject().SetActive(true);
  EXPECT_THAT(journal_, ElementsAre("hidden.Awake"));
  journal_.clear();
  RunFrames(1);
  // Callbacks follow the order in which the components were added, not the order of their objects:
  // First was created before Hidden, but its probe came later.
  EXPECT_THAT(journal_,
              ElementsAre("hidden.Start", "runtime.Start", "hidden.Update", "runtime.Update"));
}

TEST_F(SceneTest, BehavioursStartOnlyWhenEnabledOnAnActiveObject) {
  auto* object = engine().CreateObject("Object");
  auto* probe = object->AddComponent<Probe>(journal_, "p");
  // Awake has already run inside AddComponent, so disabling holds back only Start and Update. Both
  // the component's flag and the object's active state must be on before those run, and turning on
  // one of them is not enough.
  probe->enabled = false;
  RunFrames(2);
  EXPECT_THAT(journal_, ElementsAre("p.Awake"));

  probe->enabled = true;
  object->SetActive(false);
  RunFrames(1);
  EXPECT_THAT(journal_, ElementsAre("p.Awake"));

  object->SetActive(true);
  RunFrames(1);
  EXPECT_THAT(journal_, ElementsAre("p.Awake", "p.Start", "p.Update"));
}

}  // namespace
}  // namespace enginetest
