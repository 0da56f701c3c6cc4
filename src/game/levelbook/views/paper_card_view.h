#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/scene_object.h"
#include "engine/ui.h"
#include "game/frame/contexts/contexts.h"
#include "game/frame/views/base_view.h"

namespace slidelab {

class LevelCardRowView;

// One paper card of the level book: a header naming the experiment and one row per level.
// The card's angle lives on mainObj alone, which is what tilts and flies.
class PaperCardView : public BaseView {
 public:
  engine::SceneObject* mainObj = nullptr;
  engine::Image* cardOverlay = nullptr;
  engine::SceneObject* containerRows = nullptr;
  engine::TextLabel* tvExperimentName = nullptr;
  engine::TextLabel* tvChemicalName = nullptr;
  engine::TextLabel* tvChemicalShortDescription = nullptr;
  // The ruled lines and the margin, which start below the header.
  engine::SceneObject* paperLines = nullptr;

  engine::SceneObject& paperCard() const { return *mainObj; }

  // Tweens the card to the angles by the shortest way.
  void SetRotation(engine::Vec3 eulerAngle, float duration);
  // Turns the card on by rotate degrees over duration, then sets it upright at once and
  // calls back.
  void SetRotationAndResetToZero(float rotate, float duration, std::function<void()> callback);
  // After the delay the overlay stops catching touches.
  void FadeInCardAfterDelay(float delay);
  // Hides every row.
  void Reset();
  // The header from the experiment of the level entity.
  void BindLevelData(LevelEntity& level);
  // Shows row index and binds the level to it.
  void BindLevelRowData(int index, LevelEntity& level);

  // Whether the overlay catches touches.
  bool overlayBlocksInput() const { return _overlayBlocksInput; }

 protected:
  // Lays the header and the rows out again whenever the card's size or its scale on the
  // screen changes.
  void Update() override;

 private:
  void Relayout();

  bool _overlayBlocksInput = true;
  struct LaidFor {
    float pixelsPerUnit = 0, screenHeight = 0;
    engine::Vec2 size;
    bool operator==(const LaidFor&) const = default;
  };
  LaidFor _laidFor;
  // Every chemical's name and description, read once.
  std::vector<std::string> _names, _descriptions;
};

}  // namespace slidelab
