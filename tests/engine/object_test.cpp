/*
 * Checks the life of scene objects and their behaviours: lookup, deferred destruction, failing
 * hooks, placement, activity and components found by type. Many tests build a small hierarchy, run
 * frames and compare a journal in which the hooks leave a line each, so the order of the lines is
 * the order of the calls. Awake comes as soon as a component is added to an active object, Start
 * and Update follow in the next frame, and OnDestroy comes at the end of a frame.
 */
#include <gmock/gmock.h>

#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "engine/animator.h"
#include "engine_fixture.h"

namespace enginetest {
namespace {

using engine::LogLevel;
using engine::SceneObject;
using engine::Vec3;
using ::testing::ElementsAre;

class ObjectTest : public EngineTest {};

// ---------------------------------------------------------------------------------------
// Finding

class Marker {
 public:
  virtual ~Marker() = default;
};

// Marker is unrelated to Behaviour, so finding this component as a Marker takes a cast across to
// the other base.
class Marked : public engine::Behaviour, public Marker {};

TEST_F(ObjectTest, FindsByTagNamePathAndType) {
  auto* root = engine().CreateObject("Root");
  auto* panel = engine().CreateObject("Panel", root);
  auto* title = engine().CreateObject("Title", panel);
  auto* hidden = engine().CreateObject("Hidden", root);
  hidden->SetActive(false);
  // Active by its own flag but under an inactive parent, which is enough to hide it from the
  // searches below.
  auto* hiddenChild = engine().CreateObject("Title", hidden);
  auto* player = engine().CreateObject("Player");
  player->tag = "Player";
  hiddenChild->tag = "Player";
  // A second root of the same name without the path: the search goes on past it.
  auto* decoy = engine().CreateObject("Other");
  decoy->name = "Root";
  engine().CreateObject("Panel", decoy);
  auto* marked = hiddenChild->AddComponent<Marked>();

  EXPECT_EQ(engine().Find("Title"), title);
  EXPECT_EQ(engine().Find("Hidden"), nullptr);
  EXPECT_EQ(engine().FindWithTag("Player"), player);
  // The hidden child carries the same tag but is left out while inactive.
  EXPECT_THAT(engine().FindObjectsWithTag("Player"), ElementsAre(player));
  EXPECT_EQ(engine().FindByPath("Root/Panel/Title"), title);
  EXPECT_EQ(engine().FindByPath("Root/Hidden/Title"), nullptr);
  EXPECT_EQ(engine().FindByPath("Root/Nothing"), nullptr);
  // Unlike the engine's searches, FindChild also walks through inactive objects.
  EXPECT_EQ(root->FindChild("Hidden/Title"), hiddenChild);

  // By type: inactive only when asked; interfaces are found too.
  EXPECT_EQ(engine().FindObjectOfType<Marked>(), nullptr);
  EXPECT_EQ(engine().FindObjectOfType<Marker>(true), marked);
  // Asking the object itself works while it is inactive; the search through children wants the
  // extra argument.
  EXPECT_EQ(hiddenChild->GetComponent<Marker>(), marked);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(true), marked);
  EXPECT_EQ(hiddenChild->GetComponentInParent<Marked>(), marked);

  hidden->SetActive(true);
  EXPECT_EQ(engine().FindObjectOfType<Marked>(), marked);
  EXPECT_EQ(engine().FindObjectsWithTag("Player").size(), 2u);

  title->Destroy();
  // No frame has run since Destroy: a marked object drops out of the searches at once, though it
  // is removed later.
  EXPECT_EQ(engine().FindByPath("Root/Panel/Title"), nullptr);
  // The other Title has been active since its parent was shown, so it is the one found now.
  EXPECT_EQ(engine().Find("Title"), hiddenChild);
}

// ---------------------------------------------------------------------------------------
// Destruction

// Destroys its own object in Update and keeps using it in the same call.
class SelfDestroyer : public engine::Behaviour {
 public:
  explicit SelfDestroyer(std::vector<std::string>& journal) : journal_(journal) {}

 protected:
  void Update() override {
    gameObject().Destroy();
    // A second call must change nothing: OnDestroy is still expected just once.
    gameObject().Destroy();
    // The object stays valid until the end of the frame, so writing to it and reading its name are
    // allowed here.
    gameObject().localPosition = {1, 2, 3};
    journal_.push_back(gameObject().name +
                       " destroyed: " + (gameObject().isDestroyed() ? "yes" : "no"));
  }
  void OnDestroy() override { journal_.push_back(gameObject().name + ".OnDestroy"); }

 private:
  std::vector<std::string>& journal_;
};

TEST_F(ObjectTest, DestroyIsDeferredToTheEndOfTheFrameParentFirst) {
  auto* parent = engine().CreateObject("Parent");
  parent->AddComponent<SelfDestroyer>(journal_);
  auto* child = engine().CreateObject("Child", parent);
  child->AddComponent<Probe>(journal_, "child");
  auto* other = engine().CreateObject("Other");
  other->AddComponent<Probe>(journal_, "other");

  // The destroyer's Update runs first; the child is destroyed with it and no longer
  // updated, the other object goes on.
  RunFrames(1);
  EXPECT_THAT(journal_, ElementsAre("child.Awake", "other.Awake", "child.Start", "other.Start",
                                    "Parent destroyed: yes", "other.Update", "Parent.OnDestroy",
                                    "child.OnDestroy"));
  // The child has gone with its parent and was not left behind as a root.
  EXPECT_THAT(engine().roots(), ElementsAre(other));
  EXPECT_EQ(engine().Find("Child"), nullptr);
}

// On its destruction, takes another object with it.
class TakesAlong : public engine::Behaviour {
 public:
  SceneObject* other = nullptr;

 protected:
  // Expects other to be set; there is no check for null.
  void OnDestroy() override { other->Destroy(); }
};

TEST_F(ObjectTest, ObjectsDestroyedByOnDestroyGoInTheSameFrame) {
  auto* first = engine().CreateObject("First");
  auto* second = engine().CreateObject("Second");
  second->AddComponent<Probe>(journal_, "second");
  first->AddComponent<TakesAlong>()->other = second;

  first->Destroy();
  // A single frame has to do: the removal at its end goes on until objects marked along the way
  // are gone too.
  RunFrames(1);
  // The second object is only marked during the flush, after its own Update.
  EXPECT_THAT(journal_,
              ElementsAre("second.Awake", "second.Start", "second.Update", "second.OnDestroy"));
  EXPECT_TRUE(engine().roots().empty());
}

// ---------------------------------------------------------------------------------------
// Failures

class Thrower : public engine::Behaviour {
 public:
  bool throwInStart = false;
  int updateFailures = 0;

 protected:
  void Start() override {
    if (throwInStart) throw std::runtime_error("start failed");
  }
  void Update() override {
    // Counts down on each call, so a value of 1 throws in the first Update and not again.
    if (updateFailures-- > 0) throw std::runtime_error("update failed");
  }
};

// Lets a posted task, a Start, an Update and a tween callback each throw in one frame, and expects
// the rest of that frame to run all the same.
TEST_F(ObjectTest, FailuresAreLoggedAndTheFrameGoesOn) {
  auto* a = engine().CreateObject("A");
  // Two components on one object, so that a failure in one does not keep the other from running.
  a->AddComponent<Thrower>()->throwInStart = true;
  a->AddComponent<Thrower>()->updateFailures = 1;
  engine().CreateObject("B")->AddComponent<Probe>(journal_, "b");
  engine().tweens().Delay(0, [] { throw std::runtime_error("callback failed"); });
  engine().Post([] { throw std::runtime_error("task failed"); });
  engine().Post([&] { journal_.push_back("task"); });

  RunFrames(1);
  // The order of the entries is also the order of the frame: posted tasks, then Start, then
  // Update, then tweens.
  const std::vector<engine::LogEntry> expected = {{LogLevel::Error, "task failed"},
                                                  {LogLevel::Error, "start failed"},
                                                  {LogLevel::Error, "update failed"},
                                                  {LogLevel::Error, "callback failed"}};
  EXPECT_EQ(logSink_->entries(), expected);
  // The task posted after the failing one still runs, and so do the hooks of the other object.
  EXPECT_THAT(journal_, ElementsAre("b.Awake", "task", "b.Start", "b.Update"));
  EXPECT_EQ(platform_.framesPresented(), 1);

  logSink_->Clear();
  RunFrames(1);
  // A quiet second frame: the failed Start is not tried again, nor is the failed task.
  EXPECT_TRUE(logSink_->entries().empty());
  EXPECT_EQ(journal_.back(), "b.Update");
}

TEST_F(ObjectTest, TasksPostedFromAnotherThreadRunAtTheStartOfTheNextFrame) {
  engine().CreateObject("B")->AddComponent<Probe>(journal_, "b");
  std::thread worker([&] { engine().Post([&] { journal_.push_back("posted"); }); });
  // Joined before the frame, so the task is surely queued by then and the journal is not touched
  // by two threads at once.
  worker.join();
  // Posting alone runs nothing; the task waits for the frame.
  EXPECT_THAT(journal_, ElementsAre("b.Awake"));
  RunFrames(1);
  EXPECT_THAT(journal_, ElementsAre("b.Awake", "posted", "b.Start", "b.Update"));
}

// ---------------------------------------------------------------------------------------
// Placement

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(ObjectTest, TransformsPointsThroughTheHierarchy) {
  auto* parent = engine().CreateObject("Parent");
  parent->localPosition = {1, 2, 0};
  parent->localEulerAngles = {0, 0, 90};
  parent->localScale = {2, 2, 1};
  auto* child = engine().CreateObject("Child", parent);
  child->localPosition = {1, 0, 0};

  // (1, 0) scaled to (2, 0), turned a quarter to (0, 2), moved by (1, 2).
  ExpectNear(child->position(), {1, 4, 0});
  // (0, 1) scaled to (0, 2), turned to (-2, 0), moved by (1, 2).
  ExpectNear(parent->TransformPoint({0, 1, 0}), {-1, 2, 0});

  child->localEulerAngles = {30, 40, 50};
  child->localScale = {0.5f, 3, 1};
  // There and back must give the same point, with turns on three axes and uneven scales in the
  // way.
  for (const Vec3 p : {Vec3{0, 0, 0}, Vec3{1, -2, 3}, Vec3{-4, 5, 0.5f}}) {
    ExpectNear(child->InverseTransformPoint(child->TransformPoint(p)), p);
  }

  // Takes a world position, which has to be converted through the turned and scaled parent.
  child->SetPosition({7, 8, 9});
  ExpectNear(child->position(), {7, 8, 9});
}

TEST_F(ObjectTest, ReparentingKeepsLocalOrWorldPlacementAndSiblingOrder) {
  auto* a = engine().CreateObject("A");
  a->localPosition = {10, 0, 0};
  a->localEulerAngles = {0, 0, 90};
  auto* b = engine().CreateObject("B");
  b->localPosition = {1, 1, 0};
  auto* c = engine().CreateObject("C");
  c->localPosition = {1, 1, 0};

  b->SetParent(a);
  // The local (1, 1) is kept: turned a quarter to (-1, 1) and moved by (10, 0), it becomes (9, 1).
  ExpectNear(b->position(), {9, 1, 0});
  // With true the world placement is kept instead and the local one is worked out anew.
  c->SetParent(a, true);
  ExpectNear(c->position(), {1, 1, 0});
  // To stay unturned under a parent turned by 90, c needs -90, which is given as 270.
  EXPECT_NEAR(c->localEulerAngles.z, 270, 1e-3f);
  EXPECT_THAT(a->children(), ElementsAre(b, c));

  c->SetSiblingIndex(0);
  EXPECT_THAT(a->children(), ElementsAre(c, b));
  EXPECT_EQ(b->GetSiblingIndex(), 1);
  b->SetAsFirstSibling();
  EXPECT_THAT(a->children(), ElementsAre(b, c));

  a->SetParent(c);  // a loop: refused
  // c is a child of a. The refusal leaves a where it was and is reported through the log, not by
  // an exception.
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_TRUE(logSink_->Contains(LogLevel::Error, "cannot parent A"));

  b->SetParent(nullptr);
  // Without a parent b becomes a root again, placed after those already there.
  EXPECT_THAT(engine().roots(), ElementsAre(a, b));
}

// ---------------------------------------------------------------------------------------
// Activity and hooks

TEST_F(ObjectTest, ActivityFollowsEveryAncestorThroughMovesAndToggles) {
  auto* root = engine().CreateObject("Root");
  auto* middle = engine().CreateObject("Middle", root);
  auto* leaf = engine().CreateObject("Leaf", middle);
  leaf->AddComponent<Probe>(journal_, "leaf");
  auto* other = engine().CreateObject("Other");
  RunFrames(1);
  // Drops the Awake, Start and Update of the first frame, leaving what the toggles bring about.
  journal_.clear();

  root->SetActive(false);
  EXPECT_FALSE(leaf->activeInHierarchy());
  middle->SetActive(false);
  root->SetActive(true);  // middle is still off
  EXPECT_FALSE(leaf->activeInHierarchy());
  RunFrames(1);
  // An object hidden by an ancestor gets no Update.
  EXPECT_TRUE(journal_.empty());

  leaf->SetParent(other);  // out from under the inactive middle
  EXPECT_TRUE(leaf->activeInHierarchy());
  other->SetActive(false);
  EXPECT_FALSE(leaf->activeInHierarchy());
  leaf->SetParent(root);
  EXPECT_TRUE(leaf->activeInHierarchy());
  RunFrames(1);
  // Start does not run a second time after the object was hidden and shown again.
  EXPECT_THAT(journal_, ElementsAre("leaf.Update"));

  // Made under an inactive parent: inactive, and awake only once the parent shows.
  auto* late = engine().CreateObject("Late", middle);
  late->AddComponent<Probe>(journal_, "late");
  EXPECT_FALSE(late->activeInHierarchy());
  EXPECT_EQ(engine().Find("Late"), nullptr);
  // Nothing is thrown away here that the check below needs: late has not been woken yet.
  journal_.clear();
  middle->SetActive(true);
  EXPECT_TRUE(late->activeInHierarchy());
  EXPECT_EQ(engine().Find("Late"), late);
  // SetActive calls Awake itself, with no frame run in between.
  EXPECT_THAT(journal_, ElementsAre("late.Awake"));
}

// Update comes from a base class that is not Behaviour.
class CountsUpdates : public engine::Behaviour {
 public:
  int updates = 0;

 protected:
  void Update() override { ++updates; }
};
// Declares no Update of its own, so looking at this class alone would miss the one it inherits.
class InheritsUpdate : public CountsUpdates {};

// Access is checked against the type a call is made through, so a virtual call through Behaviour
// reaches a private override.
class PrivateUpdate : public engine::Behaviour {
 public:
  int updates = 0;

 private:
  void Update() override { ++updates; }
};

TEST_F(ObjectTest, UpdatesInheritedOrHiddenStillRun) {
  auto* object = engine().CreateObject("Object");
  auto* inherited = object->AddComponent<InheritsUpdate>();
  auto* hidden = object->AddComponent<PrivateUpdate>();
  RunFrames(3);
  EXPECT_EQ(inherited->updates, 3);
  EXPECT_EQ(hidden->updates, 3);
}

// ---------------------------------------------------------------------------------------
// Components by type

class Tag {
 public:
  virtual ~Tag() = default;
  virtual int number() const = 0;
};

// Behaviour sits after another base and the interface after both, so that every cast
// moves the pointer; many kinds, more than any small cache of casts holds.
struct Ballast {
  virtual ~Ballast() = default;
  // Takes up room, so that the bases after it lie at an offset other than zero.
  double weight[3] = {1, 2, 3};
};
// Each N makes a separate type with the same layout, and so a separate case for any lookup by
// type.
template <int N>
class Tagged : public Ballast, public engine::Behaviour, public Tag {
 public:
  int number() const override { return N; }
};

TEST_F(ObjectTest, ComponentsAreFoundByInterfaceAtAnyOffsetAmongManyKinds) {
  constexpr int kKinds = 24;
  std::vector<SceneObject*> objects;
  std::vector<Tag*> tags;
  // Object N holds a plain behaviour, then a Tagged<N>.
  [&]<int... N>(std::integer_sequence<int, N...>) {
    ((objects.push_back(engine().CreateObject("Object")),
      objects.back()->AddComponent<CountsUpdates>(),
      tags.push_back(objects.back()->AddComponent<Tagged<N>>())),
     ...);
  }
  (std::make_integer_sequence<int, kKinds>{});

  for (int pass = 0; pass < 2; ++pass) {  // the second time the casts are remembered
    for (int n = 0; n < kKinds; ++n) {
      const SceneObject& object = *objects[static_cast<size_t>(n)];
      Tag* found = object.GetComponent<Tag>();
      // Compares the addresses of the Tag parts, so a cast with the wrong offset fails before
      // number() is called through it.
      ASSERT_EQ(found, tags[static_cast<size_t>(n)]);
      EXPECT_EQ(found->number(), n);
      // The cast goes sideways from one base to another, which works because both have virtual
      // functions.
      EXPECT_EQ(object.GetComponent<Ballast>(), dynamic_cast<Ballast*>(found));
      EXPECT_EQ(object.GetComponents<Tag>().size(), 1u);
    }
    // Object 3 holds a Tagged<3>, and a sibling made from the same template must not pass for it.
    // Run in both passes, so a remembered miss is checked as well as a remembered hit.
    EXPECT_EQ(objects[3]->GetComponent<Tagged<4>>(), nullptr);
    EXPECT_EQ(objects[4]->GetComponent<Tagged<4>>()->number(), 4);
    // Equal as vectors, so the results also have to come in the order the objects were created.
    EXPECT_EQ(engine().FindObjectsOfType<Tag>(), tags);
  }
}

// ---------------------------------------------------------------------------------------
// Animation controllers

TEST_F(ObjectTest, AnimatorKeepsABoundedRecordOfItsLatestTriggers) {
  auto* animator = engine().CreateObject("Mascot")->AddComponent<engine::Animator>();
  for (int i = 0; i < 1000; ++i) animator->SetTrigger("Blink" + std::to_string(i));
  const auto& record = animator->triggers();
  // The record may grow beyond the history it promises but stays under twice that, which leaves
  // room to drop old entries in batches.
  EXPECT_GE(record.size(), engine::Animator::kTriggerHistory);
  EXPECT_LT(record.size(), 2 * engine::Animator::kTriggerHistory);
  EXPECT_EQ(record.back(), "Blink999");
  // Counted from the end, so it holds whatever the present size: with a history of 100, say, the
  // entry 100 from the end would be Blink900.
  EXPECT_EQ(record[record.size() - engine::Animator::kTriggerHistory],
            "Blink" + std::to_string(1000 - engine::Animator::kTriggerHistory));
  // The first trigger is still set after 999 others, however much of the record has been dropped.
  EXPECT_TRUE(animator->IsTriggerSet("Blink0"));
}

}  // namespace
}  // namespace enginetest
