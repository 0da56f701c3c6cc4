#include "platform/services/house_ad.h"

#include <algorithm>
#include <array>

#include "engine/aspect_ratio_fitter.h"
#include "engine/ui.h"
#include "engine/window_kit.h"
#include "platform/services/overlay_ui.h"

namespace services {

namespace {

constexpr int kHouseAdOrder = 1000;
// The outer colour of the backdrop, for a screen without the picture.
constexpr engine::Color kEdge = engine::Color::FromRGBA8(0x1B, 0x2A, 0x41);
constexpr engine::Color kLettering = engine::Color::FromRGBA8(0xF4, 0xF6, 0xFA);
// Reference units between the close button and the safe area's edges.
constexpr float kCloseMargin = 40;

// Where a piece stands on the stage, upright or across: its centre and size in the units
// of a 1080 x 1920 (or 1920 x 1080) stage, y up from the middle.
struct Spot {
  engine::Vec2 centre;
  engine::Vec2 size;
};
struct Piece {
  const char* name;
  const char* sprite;
  Spot upright;
  Spot across;
};
constexpr engine::Vec2 kUprightStage{1080, 1920};
constexpr engine::Vec2 kAcrossStage{1920, 1080};
// Upright: the logo over the board, the mascot and the play slab below; across: the logo
// over the board on the left and the mascot pointing at the slab on the right.
constexpr std::array<Piece, 4> kPieces = {{
    {"Logo", "house-ad-logo", {{0, 660}, {800, 300}}, {{0, 370}, {800, 300}}},
    {"Board", "house-ad-board", {{0, 70}, {1080, 864}}, {{-440, -140}, {1000, 800}}},
    {"Mascot", "mascot-wave", {{-245, -576}, {510, 612}}, {{220, -160}, {425, 510}}},
    {"Play", "house-ad-play", {{240, -675}, {440, 150}}, {{690, -240}, {440, 150}}},
}};
// The game's lettering over the logo's badge, right of its flask, in the badge's units.
constexpr Spot kWordmark{{85, 0}, {540, 200}};
constexpr float kWordmarkSize = 88;

// Fits the stage into the safe area each frame, upright on a screen taller than wide.
class StageLayout final : public engine::Behaviour {
 public:
  std::array<engine::SceneObject*, kPieces.size()> pieces{};

 protected:
  void Awake() override { Fit(); }
  void Update() override { Fit(); }

 private:
  void Fit() {
    const engine::Screen& screen = engine().screen();
    const auto* canvas = gameObject().GetComponentInParent<engine::Canvas>();
    const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
    const float w = static_cast<float>(std::max(screen.width(), 1));
    const float h = static_cast<float>(std::max(screen.height(), 1));
    engine::Rect safe = screen.safeArea();
    if (safe.width <= 0 || safe.height <= 0) safe = {0, 0, w, h};
    const bool across = safe.width > safe.height;
    const engine::Vec2 stage = across ? kAcrossStage : kUprightStage;
    const float fit = std::min(safe.width / stage.x, safe.height / stage.y) / scale;
    const engine::Vec2 centre = safe.center();
    gameObject().localPosition = {(centre.x - w / 2) / scale, (centre.y - h / 2) / scale, 0};
    gameObject().localScale = {fit, fit, 1};
    GetComponent<engine::RectTransform>()->sizeDelta = stage;
    for (std::size_t i = 0; i < kPieces.size(); ++i) {
      const Spot& spot = across ? kPieces[i].across : kPieces[i].upright;
      pieces[i]->localPosition = {spot.centre.x, spot.centre.y, 0};
      pieces[i]->GetComponent<engine::RectTransform>()->sizeDelta = spot.size;
    }
  }
};

engine::Image& MakePicture(engine::SceneObject& parent, const char* name, const char* sprite) {
  auto* object = parent.engine().CreateObject(name, &parent);
  object->AddComponent<engine::RectTransform>();
  auto* image = object->AddComponent<engine::Image>();
  if (auto found = parent.engine().resources().LoadSprite(sprite)) {
    image->sprite = *found;
  } else {
    image->color = engine::Color::Clear();
  }
  return *image;
}

}  // namespace

engine::SceneObject& BuildHouseAd(engine::Engine& engine, std::function<void()> close) {
  engine::Engine::BuildScope build(engine);
  auto& root = MakeOverlayRoot(engine, "HouseAd", kHouseAdOrder);
  // Above every scene until it is closed, as an interstitial is.
  root.DontDestroyOnLoad();
  auto* canvas = root.GetComponent<engine::Canvas>();
  canvas->modal = true;
  canvas->onBack = close;

  // The backdrop covers any screen, cut at its edges; its own edge colour is under it.
  MakeFullPanel(engine, root, "Edge", kEdge);
  auto& backdrop = MakePicture(root, "Backdrop", "house-ad");
  auto* rect = backdrop.GetComponent<engine::RectTransform>();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  if (backdrop.sprite && backdrop.sprite->height > 0) {
    auto* fitter = backdrop.gameObject().AddComponent<engine::AspectRatioFitter>();
    fitter->aspectMode = engine::AspectRatioFitter::AspectMode::EnvelopeParent;
    fitter->aspectRatio =
        static_cast<float>(backdrop.sprite->width) / static_cast<float>(backdrop.sprite->height);
  }

  auto* stage = engine.CreateObject("Stage", &root);
  stage->AddComponent<engine::RectTransform>();
  std::array<engine::SceneObject*, kPieces.size()> pieces{};
  for (std::size_t i = 0; i < kPieces.size(); ++i) {
    pieces[i] = &MakePicture(*stage, kPieces[i].name, kPieces[i].sprite).gameObject();
  }
  stage->AddComponent<StageLayout>()->pieces = pieces;
  auto* wordmark = engine.CreateObject("Wordmark", pieces[0]);
  wordmark->localPosition = {kWordmark.centre.x, kWordmark.centre.y, 0};
  wordmark->AddComponent<engine::RectTransform>()->sizeDelta = kWordmark.size;
  auto* lettering = wordmark->AddComponent<engine::TextLabel>();
  lettering->text = "Slide Lab";
  lettering->fontSize = kWordmarkSize;
  lettering->bold = true;
  lettering->color = kLettering;
  lettering->alignment = engine::TextAlignment::MiddleCenter;
  lettering->richText = false;

  auto& button = engine::MakeCloseButton(root);
  button.gameObject().localPosition = {-kCloseMargin, -kCloseMargin, 0};
  // In the safe area's top-right corner, in reach on every screen.
  PinToSafeArea(button.gameObject(), {1, 1});
  KeepFingerSized(button.gameObject(), engine::window_look::kRoundButton);
  button.onClick.AddListener(std::move(close));
  return root;
}

}  // namespace services
