#include "game/scenes/scenes.h"

#include "engine/camera.h"
#include "engine/ui.h"
#include "game/game.h"

namespace slidelab::scenes {
namespace {

// A scene whose content comes with a later part of the game: a camera and a title.
void BuildPlaceholder(engine::Engine& engine, const char* title) {
  MakeCamera(engine);
  auto& canvas = MakeCanvas(engine, "Canvas");
  auto* label = engine.CreateObject("Title", &canvas);
  auto* text = label->AddComponent<engine::TextLabel>();
  text->text = title;
  text->fontSize = 48;
  text->alignment = engine::TextAlignment::MiddleCenter;
}

}  // namespace

engine::SceneObject& MakeCamera(engine::Engine& engine) {
  auto* object = engine.CreateObject("Main Camera");
  object->tag = engine::Camera::kMainCameraTag;
  object->localPosition = {0, 0, -10};
  object->AddComponent<engine::Camera>()->orthographicSize = 6.4f;
  return *object;
}

engine::SceneObject& MakeCanvas(engine::Engine& engine, const char* name) {
  auto* object = engine.CreateObject(name);
  object->AddComponent<engine::RectTransform>();
  object->AddComponent<engine::Canvas>();
  auto* scaler = object->AddComponent<engine::CanvasScaler>();
  scaler->referenceResolution = {1080, 1920};
  scaler->matchWidthOrHeight = 0.5f;
  return *object;
}

engine::Button& MakeButton(engine::Engine& engine, engine::SceneObject& parent, const char* name,
                           engine::Vec3 position, const char* label) {
  auto* object = engine.CreateObject(name, &parent);
  object->localPosition = position;
  object->AddComponent<engine::RectTransform>()->sizeDelta = {220, 120};
  object->AddComponent<engine::Image>()->color = engine::Color::FromRGBA8(40, 120, 200);
  auto* text = engine.CreateObject("Label", object)->AddComponent<engine::TextLabel>();
  text->text = label;
  text->fontSize = 40;
  text->color = engine::Color::White();
  text->alignment = engine::TextAlignment::MiddleCenter;
  return *object->AddComponent<engine::Button>();
}

void RegisterTemplates(engine::Engine& engine) {
  RegisterPieceTemplates(engine);
  RegisterPopupTemplates(engine);
  RegisterGuideTemplates(engine);
}

void RegisterScenes(engine::Engine& engine, Game& game) {
  auto& scenes = engine.scenes();
  scenes.Add("Consent", [](engine::Engine& e) { BuildPlaceholder(e, "Slide Lab"); });
  scenes.Add("MainMenu", [](engine::Engine& e) { BuildPlaceholder(e, "Main menu"); });
  scenes.Add("Lab", LabScene(engine, game));
  scenes.Add("LevelBook", LevelBookScene(engine, game));
  scenes.Add("Game", [&game](engine::Engine& e) { BuildBoardScene(e, game); });
  scenes.Add("Splash", [](engine::Engine& e) { BuildPlaceholder(e, "Slide Lab"); });
}

}  // namespace slidelab::scenes
