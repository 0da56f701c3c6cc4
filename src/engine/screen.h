#pragma once

#include "engine/math.h"

namespace engine {

class Platform;

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

struct ScreenInfo {
  int width = 0;
  int height = 0;
  // Pixels, origin bottom-left; the part of the screen free of cut-outs.
  Rect safeArea;
  ScreenOrientation orientation = ScreenOrientation::Portrait;

  friend bool operator==(const ScreenInfo&, const ScreenInfo&) = default;
};

// Wider than tall: a phone turned on its side, a tablet held so, most desktop windows.
inline bool IsWideScreen(int width, int height) {
  return width > height && height > 0;
}

class Screen {
 public:
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;

  explicit Screen(Platform& platform) : platform_(platform) {}

  int width() const { return info_.width; }
  int height() const { return info_.height; }
  Rect safeArea() const { return info_.safeArea; }
  ScreenOrientation orientation() const { return info_.orientation; }
  const ScreenInfo& info() const { return info_; }

  // Seconds of idle before the screen dims, or NeverSleep, or SystemSetting.
  int sleepTimeout() const { return sleepTimeout_; }
  void SetSleepTimeout(int timeout);

  // Called by the engine with what the backend reports.
  void Take(const ScreenInfo& info) { info_ = info; }

 private:
  Platform& platform_;
  ScreenInfo info_;
  int sleepTimeout_ = SystemSetting;
};

}  // namespace engine
