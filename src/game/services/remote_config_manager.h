#pragma once

#include <memory>

#include "engine/behaviour.h"
#include "engine/result.h"

namespace slidelab {

// Sets the remote configuration's defaults on its first frame and fetches the values once
// per object; every outcome of the fetch activates what there is and is reported.
class RemoteConfigManager : public engine::Behaviour {
 public:
  static constexpr int kCacheExpirySeconds = 3600;

  void InitDefaults();
  void FetchRemoteConfigAsync();
  void FetchComplete(const engine::Status& task);

 protected:
  void Start() override { InitDefaults(); }
  void OnDestroy() override { *_alive = false; }

 private:
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace slidelab
