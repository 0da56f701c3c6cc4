/*
 * Drives the engine frame by frame on the headless platform and checks what game code sees and
 * what the platform is asked to do. Tests queue touches, swipes and back keys with a delay in
 * frames, then run frames; a recorder behaviour notes the input visible in each Update. Delays
 * count from the next frame to run, so delay 0 lands in the first frame after queueing. Later
 * tests cover scaled time, buttons, modal windows, audio and stored mute settings.
 */
#include <gmock/gmock.h>

#include "engine/audio.h"
#include "engine/ui.h"
#include "engine_fixture.h"

namespace enginetest {
namespace {

using engine::Touch;
using engine::TouchPhase;
using engine::Vec2;
using ::testing::ElementsAre;

// What one frame's input looked like.
struct Seen {
  std::int64_t frame;
  std::vector<Touch> touches;
  bool back;
};

// Copies the frame's touches and back key into the caller's list on each update. It holds a
// reference, so the list must outlive the last frame run.
class InputRecorder : public engine::Behaviour {
 public:
  explicit InputRecorder(std::vector<Seen>& seen) : seen_(seen) {}

 protected:
  void Update() override {
    const auto& input = engine().input();
    std::vector<Touch> touches;
    for (int i = 0; i < input.touchCount(); ++i) touches.push_back(input.GetTouch(i));
    seen_.push_back({engine().time().frameCount(), touches, input.GetKeyDown(engine::Key::Back)});
  }

 private:
  std::vector<Seen>& seen_;
};

class HeadlessTest : public EngineTest {
 protected:
  // seen_ belongs to the derived fixture and is destroyed before the engine in the base class, so
  // the recorder must not write to it from a hook such as OnDestroy.
  HeadlessTest() { engine().CreateObject("Recorder")->AddComponent<InputRecorder>(seen_); }

  std::vector<Seen> seen_;
};

MATCHER_P3(IsTouch, finger, phase, position, "") {
  return arg.fingerId == finger && arg.phase == phase && arg.position == position;
}

TEST_F(HeadlessTest, ScriptedTouchesArriveInTheirFrames) {
  // The last two arguments are the finger and the delay, both 0 here. The move with delay 2
  // therefore shows up in seen_[2], and the back key with delay 1 in seen_[1].
  platform_.QueueTouch(TouchPhase::Began, {100, 200});
  platform_.QueueTouch(TouchPhase::Moved, {130, 200}, 0, 2);
  platform_.QueueTouch(TouchPhase::Began, {500, 500}, 1, 2);
  platform_.QueueTouch(TouchPhase::Ended, {140, 210}, 0, 3);
  platform_.QueueBackKey(1);
  RunFrames(5);

  ASSERT_EQ(seen_.size(), 5u);
  EXPECT_THAT(seen_[0].touches, ElementsAre(IsTouch(0, TouchPhase::Began, Vec2{100, 200})));
  // A finger held still is reported as stationary.
  EXPECT_THAT(seen_[1].touches, ElementsAre(IsTouch(0, TouchPhase::Stationary, Vec2{100, 200})));
  EXPECT_THAT(seen_[2].touches, ElementsAre(IsTouch(0, TouchPhase::Moved, Vec2{130, 200}),
                                            IsTouch(1, TouchPhase::Began, Vec2{500, 500})));
  // The finger was at x = 100 in the frame before, so the move to 130 gives a delta of 30.
  EXPECT_EQ(seen_[2].touches[0].deltaPosition, (Vec2{30, 0}));
  EXPECT_THAT(seen_[3].touches, ElementsAre(IsTouch(0, TouchPhase::Ended, Vec2{140, 210}),
                                            IsTouch(1, TouchPhase::Stationary, Vec2{500, 500})));
  // Finger 0 ended in the previous frame and is no longer listed, while finger 1 was never lifted
  // and goes on as stationary.
  EXPECT_THAT(seen_[4].touches, ElementsAre(IsTouch(1, TouchPhase::Stationary, Vec2{500, 500})));
  std::vector<bool> back;
  for (const auto& s : seen_) back.push_back(s.back);
  EXPECT_THAT(back, ElementsAre(false, true, false, false, false));
  EXPECT_EQ(seen_[0].frame, 1);
}

TEST_F(HeadlessTest, SwipeHelperMovesInAStraightLine) {
  // Three steps over {90, 30} move {30, 10} apiece. With the frame that begins the touch this
  // takes four frames, and the last step arrives as Ended, not Moved.
  platform_.QueueSwipe({0, 0}, {90, 30}, 3);
  RunFrames(4);
  ASSERT_EQ(seen_.size(), 4u);
  EXPECT_THAT(seen_[1].touches, ElementsAre(IsTouch(0, TouchPhase::Moved, Vec2{30, 10})));
  EXPECT_THAT(seen_[2].touches, ElementsAre(IsTouch(0, TouchPhase::Moved, Vec2{60, 20})));
  EXPECT_THAT(seen_[3].touches, ElementsAre(IsTouch(0, TouchPhase::Ended, Vec2{90, 30})));
}

TEST_F(HeadlessTest, RunSecondsFollowsScaledTime) {
  // A second is 60 frames at normal speed. At half speed a scaled second needs 120.
  EXPECT_EQ(runner_.RunSeconds(1), 60);
  engine().time().SetTimeScale(0.5f);
  EXPECT_EQ(runner_.RunSeconds(1), 120);
  engine().time().SetTimeScale(0);
  // With time stopped, scaled time would never reach the goal, so the run falls back to the
  // unscaled length: half a second is 30 frames. The clock then reads 1 + 1 + 0 = 2 seconds.
  EXPECT_EQ(runner_.RunSeconds(0.5f), 30);
  EXPECT_NEAR(engine().time().time(), 2, 1e-4f);
}

TEST_F(HeadlessTest, ATapOnAButtonClicksItAndASlideOffItDoesNot) {
  auto* canvas = engine().CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto* object = engine().CreateObject("btnPlay", canvas);
  object->AddComponent<engine::RectTransform>()->sizeDelta = {200, 100};
  auto* button = object->AddComponent<engine::Button>();
  std::vector<std::string> clicks;
  button->onClick.AddListener([&] { clicks.push_back("first"); });
  button->onClick.AddListener([&] { clicks.push_back("second"); });

  const Vec2 centre{540, 960};
  EXPECT_EQ(engine().ButtonAt(centre), button);
  // The button is 200 wide about x = 540 and so ends at 640; 700 lies outside it.
  EXPECT_EQ(engine().ButtonAt({700, 960}), nullptr);
  platform_.QueueTap(centre);
  RunFrames(2);
  EXPECT_THAT(clicks, ElementsAre("first", "second"));

  // The swipe begins on the button and lifts at x = 900, off it, while finger 1 taps empty space.
  // Neither may click, so the count stays at the two listeners' earlier calls.
  platform_.QueueSwipe(centre, {900, 960}, 2);
  platform_.QueueTap({10, 10}, 1);
  RunFrames(3);
  EXPECT_EQ(clicks.size(), 2u);

  button->interactable = false;
  // Called directly, without a touch: a button that is not interactable must ignore that too.
  button->Click();
  EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(HeadlessTest, AModalCanvasHoldsEveryTouchAndTheBackKeyUntilItsFingersLift) {
  // A full-screen button of the game, and above it a modal window with a small close button.
  auto* game = engine().CreateObject("Game");
  game->AddComponent<engine::Canvas>();
  auto* below = engine().CreateObject("Below", game);
  auto* belowRect = below->AddComponent<engine::RectTransform>();
  // Anchors at opposite corners with no extra size stretch the button over its whole parent, so
  // any point not covered by the window would hit it.
  belowRect->anchorMin = {0, 0};
  belowRect->anchorMax = {1, 1};
  belowRect->sizeDelta = {0, 0};
  int belowClicks = 0;
  below->AddComponent<engine::Button>()->onClick.AddListener([&] { ++belowClicks; });

  const Vec2 centre{540, 960};
  const Vec2 corner{1000, 1800};
  platform_.QueueTouch(TouchPhase::Began, {100, 100}, 0);  // down before the window
  RunFrames(1);
  auto* window = engine().CreateObject("Window");
  auto* canvas = window->AddComponent<engine::Canvas>();
  canvas->sortingOrder = 10;
  canvas->modal = true;
  int backs = 0;
  canvas->onBack = [&] { ++backs; };
  auto* close = engine().CreateObject("BtnClose", window);
  // An offset from the centre: 540 + 460 and 960 + 840 give the corner point {1000, 1800}.
  close->localPosition = {460, 840, 0};
  close->AddComponent<engine::RectTransform>()->sizeDelta = {100, 100};
  close->AddComponent<engine::Button>()->onClick.AddListener([window] { window->Destroy(); });
  EXPECT_EQ(engine().ButtonAt(centre), nullptr) << "the game's button is out of reach";
  ASSERT_NE(engine().ButtonAt(corner), nullptr);

  // Drops frame 1, so that seen_[0] is frame 2, seen_[3] is frame 5, in which the window closes,
  // and seen_[5] is frame 7.
  seen_.clear();
  platform_.QueueTap(centre, 1);  // frames 2 and 3: on the game's button, under the window
  platform_.QueueBackKey(1);      // frame 3
  platform_.QueueTouch(TouchPhase::Began, corner, 2, 2);  // frames 4 and 5: closes it
  platform_.QueueTouch(TouchPhase::Ended, corner, 2, 3);
  platform_.QueueTouch(TouchPhase::Ended, {100, 100}, 0, 4);  // frame 6
  platform_.QueueTouch(TouchPhase::Began, centre, 3, 4);      // frames 6 and 7, the window gone
  platform_.QueueTouch(TouchPhase::Ended, centre, 3, 5);
  platform_.QueueBackKey(5);  // frame 7
  RunFrames(6);

  ASSERT_EQ(seen_.size(), 6u);
  // Frames 2 to 5: the fingers and the back key are in use, yet the game sees nothing of them, not
  // even in the frame that closes the window.
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_THAT(seen_[i].touches, ::testing::IsEmpty());
    EXPECT_FALSE(seen_[i].back);
  }
  // The back key of frame 3 went to the window's onBack; the one of frame 7 comes after the window
  // has gone and reaches the game.
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(engine().Find("Window"), nullptr);
  // Finger 0 was down before the window: held until it lifts, even after the window went.
  EXPECT_THAT(seen_[4].touches, ElementsAre(IsTouch(3, TouchPhase::Began, centre)));
  EXPECT_THAT(seen_[5].touches, ElementsAre(IsTouch(3, TouchPhase::Ended, centre)));
  EXPECT_TRUE(seen_[5].back);
  // Only finger 3's tap counts. Finger 1 tapped under the window, and finger 0, which went down on
  // this button before the window opened, lifts without a click.
  EXPECT_EQ(belowClicks, 1);
}

TEST_F(HeadlessTest, RecordsWhatTheGameAskedOfThePlatform) {
  engine().audio().PlaySound("click2-sfx");
  engine().audio().PlayMusic("menu-bgm-loop");
  engine().audio().PlayMusic("menu-bgm-loop");  // already playing: no restart
  engine().OpenURL("https://example.org/terms");
  engine().screen().SetSleepTimeout(engine::Screen::NeverSleep);
  engine().Quit();

  EXPECT_THAT(platform_.playedSounds(), ElementsAre("click2-sfx"));
  EXPECT_THAT(platform_.musicHistory(), ElementsAre("menu-bgm-loop"));
  EXPECT_TRUE(engine().audio().IsMusicPlaying("menu-bgm-loop"));
  EXPECT_THAT(platform_.openedUrls(), ElementsAre("https://example.org/terms"));
  // NeverSleep reaches the platform as -1.
  EXPECT_EQ(platform_.sleepTimeout(), -1);
  EXPECT_TRUE(platform_.quitCalled());
}

TEST_F(HeadlessTest, MuteSettingsAreStoredAppliedAndReadBackOnRestart) {
  auto& audio = engine().audio();
  // No value means that the player has not chosen yet, which differs from a stored false.
  EXPECT_EQ(audio.musicMuted(), std::nullopt);
  EXPECT_EQ(audio.mixerMuted(), std::nullopt);

  audio.PlayMusic("game-bgm-loop");
  audio.SetMusicMuted(true);
  audio.SetMixerMuted(true);
  audio.PlaySound("sliding-sfx");
  EXPECT_TRUE(platform_.playedSounds().empty());
  EXPECT_TRUE(platform_.musicMuted());
  // Muting silences the music but does not stop it, so it still counts as playing.
  EXPECT_TRUE(audio.IsMusicPlaying("game-bgm-loop"));
  EXPECT_EQ(engine().prefs().GetInt("audio_music_muted"), 1);

  // The first engine must be gone before the second starts on the same platform, which keeps the
  // preferences. From here on neither audio nor engine() may be used, as both lead to the
  // destroyed engine.
  engine_.reset();
  engine::Engine restarted(platform_, QuietOptions());
  EXPECT_EQ(restarted.audio().musicMuted(), true);
  EXPECT_EQ(restarted.audio().mixerMuted(), true);
  restarted.audio().SetMixerMuted(false);
  // The music is still muted here, so this also shows that the music setting does not silence
  // sounds.
  restarted.audio().PlaySound("sliding-sfx");
  EXPECT_THAT(platform_.playedSounds(), ElementsAre("sliding-sfx"));
  // The default of -1 tells a stored 0 from a missing entry.
  EXPECT_EQ(platform_.memoryPreferences()->GetInt("audio_mixer_muted", -1), 0);
}

}  // namespace
}  // namespace enginetest
