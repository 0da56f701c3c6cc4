// The splash: the emblem zooms and fades, then the main menu opens.

#include "game/frame/scene/splash_animator.h"
#include "game/scenes/scenes.h"

namespace slidelab::scenes {

void BuildSplashScene(engine::Engine& engine) {
  MakeCamera(engine);
  auto& canvas = MakeCanvas(engine, "Canvas");
  MakeBackground(canvas, "bg-lab");
  auto& splash = MakeImage(SafeArea(canvas), "Splash", {}, {600, 600}, "splash").gameObject();
  auto* animator = splash.AddComponent<SplashAnimator>();
  animator->_secondsToDestroy = 2.5f;
  animator->_secondsOfFading = 0.5f;
  animator->_zoomFactor = 1.25f;
  animator->nextSceneName = "MainMenu";
}

}  // namespace slidelab::scenes
