#pragma once

#include <string>

#include "engine/behaviour.h"

namespace slidelab {

// One persistent object per tag: the first one made survives every scene load, the copies
// later scenes bring are removed.
class DontDestroy : public engine::Behaviour {
 public:
  // Set in the scene data.
  std::string tag;

 protected:
  void Awake() override;
};

}  // namespace slidelab
