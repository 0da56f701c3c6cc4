#pragma once

#include <memory>

#include "engine/ui.h"
#include "game/frame/contexts/contexts.h"

namespace slidelab {

// The lab assistant: its next button reports the selected monster.
class GoLabAssistant : public engine::Behaviour {
 public:
  engine::Button* btnNext = nullptr;

  void OnNextClicked();

 protected:
  void Start() override;
  void OnDestroy() override { *_alive = false; }

 private:
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace slidelab
