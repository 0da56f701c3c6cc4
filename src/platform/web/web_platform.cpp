/*
 * Connects the engine's frame to the browser page: calls go out through small JavaScript
 * functions, and input comes back through Emscripten callbacks or by asking the page. The touch
 * and mouse callbacks only update finger records; PollInput then settles the frame's screen size
 * and turns each record into one touch phase. Present flattens the draw list into 16-slot items in
 * wasm memory and hands the page their address. Texts the page returns are allocated with _malloc,
 * copied here and released with free.
 */
#include "platform/web/web_platform.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/log.h"
#include "platform/web/web_preferences.h"

// The page side lives in web_runtime.js (the global SlideLabWeb); these are its doors.
// clang-format off
EM_JS(void, slidelab_web_read_screen, (int* out), {
  SlideLabWeb.readScreen(HEAP32, out >> 2);
});
EM_JS(int, slidelab_web_take_back, (), { return SlideLabWeb.takeBack() ? 1 : 0; });
// The id is what later draw items carry in place of the name, so a sprite has to be registered
// before an item refers to it.
EM_JS(void, slidelab_web_register_sprite, (int id, const char* name, int width, int height), {
  SlideLabWeb.registerSprite(id, UTF8ToString(name), width, height);
});
// A byte address shifted right by 2 is an index into the 32-bit heap views: address 4096 is slot
// 1024. HEAP32 and HEAPF32 view the same memory, so one index serves the integer and the float
// fields.
EM_JS(void, slidelab_web_present, (const void* items, int count, float r, float g, float b), {
  SlideLabWeb.present(HEAP32, HEAPF32, HEAPU8, items >> 2, count, r, g, b);
});
EM_JS(void, slidelab_web_play_sound, (const char* name, float volume), {
  SlideLabWeb.audio.playSound(UTF8ToString(name), volume);
});
EM_JS(void, slidelab_web_play_music, (const char* name), {
  SlideLabWeb.audio.playMusic(UTF8ToString(name));
});
EM_JS(void, slidelab_web_stop_music, (), { SlideLabWeb.audio.stopMusic(); });
EM_JS(void, slidelab_web_mute_music, (int muted), { SlideLabWeb.audio.setMusicMuted(!!muted); });
EM_JS(void, slidelab_web_keep_awake, (int awake), { SlideLabWeb.keepAwake(!!awake); });
EM_JS(void, slidelab_web_open_url, (const char* url), { SlideLabWeb.openURL(UTF8ToString(url)); });
EM_JS(void, slidelab_web_quit, (), { SlideLabWeb.quit(); });
// The browser's language, as "de-DE"; null when it says none. The caller frees the text.
EM_JS(char*, slidelab_web_language, (), {
  const language = (typeof navigator !== "undefined" && navigator.language) || "";
  if (!language) return 0;
  const size = lengthBytesUTF8(language) + 1;
  const out = _malloc(size);
  stringToUTF8(language, out, size);
  return out;
});
// The page's text box (web_text_input.js): open over the field at CSS pixels from the
// top-left corner, holding the field's text, or closed.
EM_JS(void, slidelab_web_text_input, (int open, float x, float y, float w, float h, const char* text), {
  if (open) SlideLabWeb.textInput.open(x, y, w, h, UTF8ToString(text)); else SlideLabWeb.textInput.close();
});
// What was typed since the last frame, or (composition != 0) what is being composed; null
// when nothing. The caller frees the text.
EM_JS(char*, slidelab_web_text_input_take, (int composition), {
  const text = composition ? SlideLabWeb.textInput.composition() : SlideLabWeb.textInput.take();
  if (!text) return 0;
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});
// The page's workers (web_runtime.js): true when the worker took the request. The answer once
// there, else null; the caller frees the text.
EM_JS(int, slidelab_web_post_work, (const char* worker, int id, const char* request), {
  return SlideLabWeb.postWork(UTF8ToString(worker), id, UTF8ToString(request)) ? 1 : 0;
});
// Only null means that there is no answer yet. An empty answer still comes back as an allocated
// text holding just its terminator, whereas the language and typed-text functions turn an empty
// text into null.
EM_JS(char*, slidelab_web_take_work, (int id), {
  const text = SlideLabWeb.takeWork(id);
  if (text === null) return 0;
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});
// clang-format on

namespace web {
namespace {

constexpr const char* kCanvas = "#canvas";
// The mouse shares the finger table with the touches under this key, so a press and drag takes the
// same path as a finger.
constexpr long kMouse = -1;

// One draw item as the page reads it: 16 four-byte slots.
struct PackedItem {
  std::int32_t kind;  // 0 sprite, 1 text, 2 filled rectangle
  // -1 for anything but a sprite, because 0 is a valid id.
  std::int32_t sprite;
  // Address of the text's bytes in wasm memory; they are not copied into the item, and textLength
  // says where they end.
  std::int32_t text;
  std::int32_t textLength;
  std::int32_t flags;  // bit 0 bold, bits 1.. alignment
  float corners[6];    // top-left, top-right, bottom-left; canvas pixels, y down
  float color[4];
  float fontSize;  // canvas pixels
};
// Present counts packed_ in steps of 16 slots, so a new or wider field must change that step and
// the page's reader together.
static_assert(sizeof(PackedItem) == 16 * 4);

WebPlatform& Self(void* user) {
  return *static_cast<WebPlatform*>(user);
}

// Canvas pixels per CSS pixel, read anew for each use because browser zoom or a move to another
// display changes it. At a ratio of 2, an event at CSS x 150 lies at canvas x 300.
float Ratio() {
  return static_cast<float>(emscripten_get_device_pixel_ratio());
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* user) {
  const float ratio = Ratio();
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& t = event->touches[i];
    // The event also lists fingers that did nothing this time; acting on them would, for instance,
    // release a finger that is still down when another one lifts.
    if (!t.isChanged) continue;
    const float x = static_cast<float>(t.targetX) * ratio;
    const float y = static_cast<float>(t.targetY) * ratio;
    switch (type) {
      case EMSCRIPTEN_EVENT_TOUCHSTART:
        Self(user).OnFingerDown(t.identifier, x, y);
        break;
      case EMSCRIPTEN_EVENT_TOUCHMOVE:
        Self(user).OnFingerMove(t.identifier, x, y);
        break;
      // Only four touch events are registered, so what is left here is an end or a cancel.
      default:
        Self(user).OnFingerUp(t.identifier, x, y, type == EMSCRIPTEN_EVENT_TOUCHCANCEL);
        break;
    }
  }
  return EM_TRUE;  // no scrolling, zooming or emulated mouse events
}

// Move and release events come from the window, so the position is taken relative to the viewport.
// That equals a canvas position because the canvas fills the page from its top-left corner.
EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* user) {
  const float ratio = Ratio();
  const float x = static_cast<float>(event->clientX) * ratio;
  const float y = static_cast<float>(event->clientY) * ratio;
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && event->button == 0) {
    Self(user).OnFingerDown(kMouse, x, y);
  } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    Self(user).OnFingerMove(kMouse, x, y);
  } else if (type == EMSCRIPTEN_EVENT_MOUSEUP && event->button == 0) {
    Self(user).OnFingerUp(kMouse, x, y, false);
  }
  // The event counts as unhandled, so the browser's default action still takes place.
  return EM_FALSE;
}

}  // namespace

WebPlatform::WebPlatform() {
  emscripten_set_touchstart_callback(kCanvas, this, EM_FALSE, OnTouch);
  emscripten_set_touchmove_callback(kCanvas, this, EM_FALSE, OnTouch);
  emscripten_set_touchend_callback(kCanvas, this, EM_FALSE, OnTouch);
  emscripten_set_touchcancel_callback(kCanvas, this, EM_FALSE, OnTouch);
  emscripten_set_mousedown_callback(kCanvas, this, EM_FALSE, OnMouse);
  // Move and release are watched on the window, not the canvas, so that a drag which leaves the
  // canvas is still followed and ended.
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnMouse);
  // Gives CurrentScreen a real size before the first PollInput.
  screen_ = ReadScreen();
}

// The registered callbacks hold a pointer to this object, so they must go before it does. The call
// removes every listener set through Emscripten's HTML5 interface, not just the ones from this
// constructor.
WebPlatform::~WebPlatform() {
  emscripten_html5_remove_all_event_listeners();
}

// Flips y using screen_, so the result depends on the size held at that moment: with a height of
// 800, canvas y 100 becomes 700.
engine::Vec2 WebPlatform::ToEngine(engine::Vec2 canvas) const {
  return {canvas.x, static_cast<float>(screen_.height) - canvas.y};
}

// Finds the smallest number no finger in the table holds: with 0 and 2 taken it gives 1. The
// engine thus sees small, reused ids whatever identifiers the browser hands out.
int WebPlatform::FreeFingerId() const {
  for (int id = 0;; ++id) {
    const bool used = std::any_of(fingers_.begin(), fingers_.end(),
                                  [id](const auto& f) { return f.second.fingerId == id; });
    if (!used) return id;
  }
}

void WebPlatform::OnFingerDown(long id, float x, float y) {
  // An identifier still in the table is ignored, which keeps each one in fingerOrder_ once and in
  // step with the map.
  if (fingers_.count(id)) return;
  Finger finger;
  finger.fingerId = FreeFingerId();
  // Both start at the same spot, so Began is reported where the finger was put down even if it
  // moves before the next frame.
  finger.position = finger.reported = engine::Vec2{x, y};
  fingers_.emplace(id, finger);
  fingerOrder_.push_back(id);
}

void WebPlatform::OnFingerMove(long id, float x, float y) {
  const auto it = fingers_.find(id);
  // Mouse moves with no button held end here, since only a press makes an entry; so do moves after
  // a release.
  if (it == fingers_.end() || it->second.up) return;
  it->second.position = engine::Vec2{x, y};
}

// Only marks the finger. PollInput removes it after reporting the end, so a release between frames
// is not lost, and a second release cannot change the first.
void WebPlatform::OnFingerUp(long id, float x, float y, bool cancelled) {
  const auto it = fingers_.find(id);
  if (it == fingers_.end() || it->second.up) return;
  it->second.position = engine::Vec2{x, y};
  it->second.up = true;
  it->second.cancelled = cancelled;
}

void WebPlatform::PollInput(engine::FrameInput& input) {
  // A finger on the screen was put down on this layout: a new screen size (a rotation) is
  // held back for a few frames while it is there, so that a release that comes with the
  // turn lands where it was aimed. The new size follows in the frame after the release.
  const engine::ScreenInfo now = ReadScreen();
  // Only fingers the engine has already seen hold the old size back; one put down since the last
  // frame can begin on the new layout.
  const bool touching = std::any_of(fingers_.begin(), fingers_.end(),
                                    [](const auto& f) { return f.second.beganReported; });
  // With a finger held down, eight frames keep the old size and the ninth takes the new one.
  // Returning to the old size also restarts the count.
  if (now == screen_ || !touching || heldFrames_ >= kScreenHeldFrames) {
    screen_ = now;
    heldFrames_ = 0;
  } else {
    ++heldFrames_;
  }
  // Each finger reports one phase a frame: a touch that began and ended between two frames
  // still begins in one frame (where it was put down) and ends in the next.
  for (auto order = fingerOrder_.begin(); order != fingerOrder_.end();) {
    Finger& f = fingers_.at(*order);
    engine::Touch touch;
    touch.fingerId = f.fingerId;
    bool gone = false;
    // Canvas pixels are turned into the engine's here, on the screen this frame reports.
    if (!f.beganReported) {
      touch.phase = engine::TouchPhase::Began;
      touch.position = ToEngine(f.reported);
      f.beganReported = true;
    } else {
      touch.position = ToEngine(f.position);
      // Both ends are converted with the same height, so a change of screen size adds no false
      // movement. A move from canvas y 500 to 480 gives a delta of +20.
      touch.deltaPosition = touch.position - ToEngine(f.reported);
      if (f.up) {
        touch.phase = f.cancelled ? engine::TouchPhase::Cancelled : engine::TouchPhase::Ended;
        gone = true;
      } else {
        touch.phase = touch.deltaPosition == engine::Vec2{} ? engine::TouchPhase::Stationary
                                                            : engine::TouchPhase::Moved;
      }
      f.reported = f.position;
    }
    input.touches.push_back(touch);
    if (gone) {
      // The map entry goes first, because its key is read from the list element erased next; f is
      // dangling from here on.
      fingers_.erase(*order);
      order = fingerOrder_.erase(order);
    } else {
      ++order;
    }
  }
  input.backKeyDown = slidelab_web_take_back() != 0;
  if (textInputOn_) {
    for (std::string* into : {&input.text, &input.composition}) {
      char* text = slidelab_web_text_input_take(into == &input.composition ? 1 : 0);
      if (!text) continue;
      into->append(text);
      std::free(text);
    }
  }
}

void WebPlatform::SetTextInput(const engine::TextInputFocus* field) {
  textInputOn_ = field != nullptr;
  if (!field) {
    slidelab_web_text_input(0, 0, 0, 0, 0, "");
    return;
  }
  const float ratio = Ratio();
  const engine::Rect& a = field->area;
  // The box wants CSS pixels from the top, so the field's upper edge is subtracted from the height
  // before dividing. With height 800, yMax 700 and ratio 2 it opens at y 50.
  slidelab_web_text_input(1, a.x / ratio, (static_cast<float>(screen_.height) - a.yMax()) / ratio,
                          a.width / ratio, a.height / ratio, field->text.c_str());
}

engine::ScreenInfo WebPlatform::ReadScreen() {
  int values[7] = {};
  slidelab_web_read_screen(values);
  engine::ScreenInfo screen;
  // A reported size of 0 becomes 1, so the screen is not empty.
  screen.width = std::max(values[0], 1);
  screen.height = std::max(values[1], 1);
  screen.safeArea = {static_cast<float>(values[2]), static_cast<float>(values[3]),
                     static_cast<float>(values[4]), static_cast<float>(values[5])};
  static constexpr engine::ScreenOrientation kOrientations[] = {
      engine::ScreenOrientation::Portrait, engine::ScreenOrientation::PortraitUpsideDown,
      engine::ScreenOrientation::LandscapeLeft, engine::ScreenOrientation::LandscapeRight};
  // The clamp keeps an unexpected number inside the table: 5 is read as 3, and -1 as 0.
  screen.orientation = kOrientations[std::clamp(values[6], 0, 3)];
  return screen;
}

// Entries are not removed, so the map's size is the next free id: 0, 1, 2. The key is the sprite's
// address, so a sprite must stay in place, and a later change to its name or size is not sent.
int WebPlatform::SpriteId(const engine::Sprite& sprite) {
  const auto [it, added] = spriteIds_.emplace(&sprite, static_cast<int>(spriteIds_.size()));
  if (added)
    slidelab_web_register_sprite(it->second, sprite.name.c_str(), sprite.width, sprite.height);
  return it->second;
}

void WebPlatform::Present(const engine::DrawList& list) {
  const float w = static_cast<float>(list.screenWidth);
  const float h = static_cast<float>(list.screenHeight);
  // World units to screen pixels through the orthographic camera.
  const float visibleH = 2 * list.camera.orthographicSize;
  const float visibleW = h > 0 ? visibleH * w / h : visibleH;
  const float pixelsPerUnit = visibleH > 0 ? h / visibleH : 1;
  const engine::Vec3 eye = list.camera.position;
  // With a 2000 by 1000 screen, orthographicSize 5 and the eye at the origin, 20 by 10 units are
  // visible. World point (5, 2) becomes (1500, 700) from the bottom-left, then (1500, 300) on the
  // canvas. Other items are already in pixels and only have y flipped.
  auto toCanvas = [&](const engine::DrawItem& item, engine::Vec3 p, float* out) {
    float x = p.x;
    float y = p.y;
    if (item.space == engine::DrawSpace::World) {
      x = visibleW > 0 ? ((p.x - eye.x) / visibleW + 0.5f) * w : 0;
      y = visibleH > 0 ? ((p.y - eye.y) / visibleH + 0.5f) * h : 0;
    }
    out[0] = x;
    out[1] = h - y;
  };

  // Room for every item; skipped ones leave unused slots at the end, and count tells the page
  // where to stop.
  packed_.resize(list.items.size() * 16);
  int count = 0;
  for (const engine::DrawItem& item : list.items) {
    // Without a camera a world position has no place on the screen; the other items are still
    // drawn.
    if (item.space == engine::DrawSpace::World && !list.camera.present) continue;
    PackedItem p{};
    p.sprite = -1;
    switch (item.kind) {
      case engine::DrawKind::Sprite:
        // This continue belongs to the loop, not the switch, so the item takes no slot.
        if (!item.sprite) continue;
        p.kind = 0;
        p.sprite = SpriteId(*item.sprite);
        break;
      case engine::DrawKind::Text:
        if (item.text.empty()) continue;
        p.kind = 1;
        p.text = static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(item.text.data()));
        p.textLength = static_cast<std::int32_t>(item.text.size());
        break;
      case engine::DrawKind::FilledRect:
        p.kind = 2;
        break;
    }
    // Bold text whose alignment has the value 2 gives 1 | 4 = 5.
    p.flags = (item.bold ? 1 : 0) | (static_cast<int>(item.alignment) << 1);
    // Three corners are enough for a rotated or skewed picture: the fourth is top-right plus
    // bottom-left minus top-left.
    toCanvas(item, item.corners[1], &p.corners[0]);
    toCanvas(item, item.corners[2], &p.corners[2]);
    toCanvas(item, item.corners[0], &p.corners[4]);
    p.color[0] = item.color.r;
    p.color[1] = item.color.g;
    p.color[2] = item.color.b;
    p.color[3] = item.color.a;
    p.fontSize =
        item.space == engine::DrawSpace::World ? item.fontSize * pixelsPerUnit : item.fontSize;
    // Copied as bytes, because packed_ holds plain integers and must not be accessed through a
    // PackedItem pointer.
    std::memcpy(&packed_[static_cast<std::size_t>(count) * 16], &p, sizeof p);
    ++count;
  }
  const engine::Color bg = list.camera.present ? list.camera.background : engine::Color::Black();
  slidelab_web_present(packed_.data(), count, bg.r, bg.g, bg.b);
}

void WebPlatform::PlaySound(std::string_view name, float volume) {
  if (sounds_.size() >= kSoundsKept) sounds_.erase(sounds_.begin());
  // The stored copy also supplies the terminator that a string_view need not have and the page's
  // text reader needs.
  sounds_.emplace_back(name);
  slidelab_web_play_sound(sounds_.back().c_str(), volume);
}

void WebPlatform::PlayMusic(std::string_view name) {
  slidelab_web_play_music(std::string(name).c_str());
}

void WebPlatform::StopMusic() {
  slidelab_web_stop_music();
}

void WebPlatform::SetMusicMuted(bool muted) {
  slidelab_web_mute_music(muted ? 1 : 0);
}

void WebPlatform::SetSleepTimeout(int timeout) {
  // The page can only hold the screen on or leave it to the system.
  slidelab_web_keep_awake(timeout == engine::Screen::NeverSleep ? 1 : 0);
}

void WebPlatform::OpenURL(std::string_view url) {
  urls_.emplace_back(url);
  slidelab_web_open_url(urls_.back().c_str());
}

std::string WebPlatform::SystemLocale() const {
  char* language = slidelab_web_language();
  if (!language) return {};
  std::string text = language;
  std::free(language);
  return text;
}

// Both texts are copied to gain a terminator; the page reads up to the first zero byte, so a
// request must not contain one.
bool WebPlatform::PostWork(std::string_view worker, int id, std::string_view request) {
  return slidelab_web_post_work(std::string(worker).c_str(), id, std::string(request).c_str()) != 0;
}

// An empty optional means no answer yet, while an empty string is an answer.
std::optional<std::string> WebPlatform::TakeWork(int id) {
  char* answer = slidelab_web_take_work(id);
  if (!answer) return std::nullopt;
  std::string text = answer;
  std::free(answer);
  return text;
}

void WebPlatform::Quit() {
  quit_ = true;
  slidelab_web_quit();
}

// The store keeps a reference to the log, so the log must outlive it.
std::unique_ptr<engine::PreferenceStore> WebPlatform::OpenPreferences(engine::Log& log) {
  return std::make_unique<LocalStoragePreferenceStore>(log);
}

}  // namespace web
