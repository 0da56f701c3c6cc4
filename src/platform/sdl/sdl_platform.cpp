/*
 * Connects the engine to an SDL window: events become a frame's input and draw lists become
 * pixels. Create brings SDL up and passes a working window and renderer to the object, whose
 * destructor destroys them. In each frame PollInput drains the event queue through Handle, which
 * writes keys and text straight into the input and gathers pointers in touches_. Present draws
 * only when the list has changed or redrawNeeded_ is set, by an event or by the previous drawing.
 * Engine positions are output pixels with y upward, so pointers and the text field's area are
 * converted from or to SDL's top-left origin.
 */
#include "platform/sdl/sdl_platform.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string>

#include "engine/log.h"
#include "engine/output_file.h"
#include "engine/screen.h"
#include "engine/system_locale.h"
#include "platform/sdl/data_folder.h"
#include "platform/sdl/key_map.h"

namespace sdl {
namespace {

// A finger id of SDL's that no touch screen uses, for the mouse.
constexpr std::int64_t kMousePointer = -1;

std::string Why(const char* what) {
  return std::string(what) + ": " + SDL_GetError();
}

// An SDL stream that appends what is written to it to `bytes`; closing it frees it.
SDL_RWops* CollectInto(std::string& bytes) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  // Only the address is kept, so the string must outlive the stream.
  rw->hidden.unknown.data1 = &bytes;
  // The stream can only be appended to: size and position are refused with -1, and reads give
  // nothing.
  rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
  rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  rw->read = [](SDL_RWops*, void*, std::size_t, std::size_t) -> std::size_t { return 0; };
  rw->write = [](SDL_RWops* self, const void* data, std::size_t size,
                 std::size_t count) -> std::size_t {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    // SDL2 expects the number of items written, not of bytes.
    return count;
  };
  rw->close = [](SDL_RWops* self) -> int {
    SDL_FreeRW(self);
    return 0;
  };
  return rw;
}

// 9:16, as large as fits well on the display.
void DefaultWindowSize(int& w, int& h) {
  SDL_Rect usable{0, 0, 720, 1280};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 720, 1280};
  // On a usable area of 1920 x 1080 this gives h = 972 and w = 546. On a narrow one of 500 x 1000,
  // h = 900 gives w = 506, over the limit of 450, so the width decides instead: 450 x 800.
  h = std::max(320, usable.h * 9 / 10);
  w = h * 9 / 16;
  if (w > usable.w * 9 / 10) {
    w = std::max(180, usable.w * 9 / 10);
    h = w * 16 / 9;
  }
}

}  // namespace

engine::Result<std::unique_ptr<SdlPlatform>> SdlPlatform::Create(const WindowOptions& options) {
  if (options.offscreen) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Straight into the window's pixels, without loading a GL stack.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  // Fingers are touches of their own, not a mouse as well; a mouse is not a finger.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // SDL turns the screen saver off by default; allowing it here leaves the choice to
  // SetSleepTimeout.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // An input method shows its own candidate list, and compositions of any length arrive.
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    return engine::Error{Why("no video device")};
  }
  if (TTF_Init() != 0) {
    // Undone by hand, because TTF_Quit, which `fail` calls, has nothing to match it when TTF_Init
    // has failed.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return engine::Error{std::string("no font renderer: ") + TTF_GetError()};
  }
  IMG_Init(IMG_INIT_PNG);
  auto fail = [](std::string why) -> engine::Result<std::unique_ptr<SdlPlatform>> {
    TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return engine::Error{std::move(why)};
  };
  // Without a display SDL falls back to drivers that show nothing: a window nobody sees.
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string_view name = driver ? driver : "";
  if (!options.offscreen && (name == "offscreen" || name == "dummy")) {
    return fail("no display (SDL found only its '" + std::string(name) + "' video driver)");
  }
  int w = options.width, h = options.height;
  // One missing dimension replaces both: 800 x 0 is sized from the display, not kept 800 wide.
  if (w <= 0 || h <= 0) DefaultWindowSize(w, h);
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  SDL_Window* window =
      SDL_CreateWindow("Slide Lab", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window) return fail(Why("cannot open a window"));
  SDL_Renderer* renderer = nullptr;
  if (!options.offscreen) {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  }
  // Serves two cases: an offscreen run, which never asks for acceleration, and a visible window
  // whose accelerated renderer could not be made.
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    SDL_DestroyWindow(window);
    return fail(Why("cannot draw in the window"));
  }
  // From here on the object owns the window and the renderer, and its destructor frees them.
  return std::unique_ptr<SdlPlatform>(new SdlPlatform(options, window, renderer));
}

SdlPlatform::SdlPlatform(const WindowOptions& options, SDL_Window* window, SDL_Renderer* renderer)
    : options_(options),
      window_(window),
      renderer_(renderer),
      files_(options.resourceRoots),
      drawer_(std::make_unique<DrawListRenderer>(renderer, files_)),
      sound_(files_) {
  SetIcon();
  // SDL takes text from the start on desktops; here only while a field is typed into, so
  // that an input method does not catch the keys of play.
  SDL_StopTextInput();
  SDL_DisplayMode mode;
  // The index is negative when SDL cannot tell the window's display; the first display is asked
  // then. A refresh rate of 0 means unknown and leaves refreshRate_ at its initial value.
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
  if (SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
    refreshRate_ = mode.refresh_rate;
  }
}

SdlPlatform::~SdlPlatform() {
  drawer_.reset();  // its textures belong to the renderer
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  // After drawer_ is gone, since any font its text cache holds must be closed while the font
  // library is still up.
  TTF_Quit();
  // The video subsystem stays up until the process ends: quitting it unloads the X11
  // libraries SDL opened, and the sanitizers' leak report could then no longer tell their
  // allocations from ours.
}

// The icon is optional: when it is missing, unreadable or cannot be rasterised, the window simply
// keeps its default one.
void SdlPlatform::SetIcon() {
  auto file = files_.Find({"sprites/icon-app.svg"});
  auto svg = file ? files_.Read(*file) : std::nullopt;
  if (!svg) return;
  // The stream reads from the string's own memory without copying it, so `svg` has to live until
  // the stream is closed.
  SDL_RWops* rw = SDL_RWFromConstMem(svg->data(), static_cast<int>(svg->size()));
  if (SDL_Surface* icon = rw ? IMG_LoadSizedSVG_RW(rw, 128, 128) : nullptr) {
    SDL_SetWindowIcon(window_, icon);
    // SDL keeps its own copy of the icon, so the surface can go at once.
    SDL_FreeSurface(icon);
  }
  if (rw) SDL_RWclose(rw);
}

const char* SdlPlatform::rendererName() const {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "unknown";
}

std::unique_ptr<engine::PreferenceStore> SdlPlatform::OpenPreferences(engine::Log& log) {
  // File problems go to the game's log from here on; those met earlier, such as while loading the
  // icon, went to standard error. The log is kept by pointer and must outlive its use by files_.
  files_.SetLog(&log);
  if (options_.dataDir) return OpenDataFolderPreferences(options_.dataDir, log);
  return OpenDataFolderPreferences(
      DefaultDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")), log);
}

engine::ScreenInfo SdlPlatform::CurrentScreen() const {
  int w = 0, h = 0;
  // Output pixels, not window points; on a high-DPI display the two differ, and touches are
  // reported in the same pixels. A square window counts as portrait.
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  engine::ScreenInfo info;
  info.width = w;
  info.height = h;
  info.safeArea = {0, 0, static_cast<float>(w), static_cast<float>(h)};
  info.orientation =
      w > h ? engine::ScreenOrientation::LandscapeLeft : engine::ScreenOrientation::Portrait;
  return info;
}

// Scales window points to output pixels and flips y. With a window of 400 x 800 points and an
// output of 800 x 1600 pixels, the point (100, 200) becomes (200, 1600 - 400) = (200, 1200). A
// window size of 0 falls back to a scale of 1 instead of dividing by it.
engine::Vec2 SdlPlatform::FromWindowPoint(float x, float y) const {
  int ww = 0, wh = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  const float sx = ww > 0 ? static_cast<float>(pw) / ww : 1;
  const float sy = wh > 0 ? static_cast<float>(ph) / wh : 1;
  return {x * sx, static_cast<float>(ph) - y * sy};
}

// SDL gives finger positions as fractions of the window, so no window size is needed: (0.25, 0.25)
// on an 800 x 1600 output is (200, 1200).
engine::Vec2 SdlPlatform::FromTouchPoint(float x, float y) const {
  int pw = 0, ph = 0;
  SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  return {x * pw, (1 - y) * ph};
}

void SdlPlatform::Handle(const SDL_Event& e, engine::FrameInput& input) {
  switch (e.type) {
    case SDL_QUIT:
      input.quitRequested = true;
      break;
    case SDL_KEYDOWN:
      // Asked first, so that Backspace and Enter typed into a field are used up here and do not
      // reach the key map.
      if (HandleTextKey(e.key, input)) break;
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
        if (!e.key.repeat) input.backKeyDown = true;
      } else if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
        const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        redrawNeeded_ = true;
      } else if (!e.key.repeat && !textInputOn_) {
        // While a field takes text, letters and Enter are typing, not commands.
        if (auto press = KeyPressOf(e.key.keysym)) input.keys.push_back(*press);
      }
      break;
    case SDL_TEXTINPUT:
      if (textInputOn_) {
        // Appended, because several text events can arrive in one frame. Committed text also ends
        // the composition it came from.
        input.text += e.text.text;
        composition_.clear();
      }
      break;
    case SDL_TEXTEDITING:
      if (textInputOn_) composition_ = e.edit.text;
      break;
    case SDL_TEXTEDITING_EXT:
      if (textInputOn_ && e.editExt.text) composition_ = e.editExt.text;
      // SDL allocates this text and leaves freeing it to the receiver, so it is freed even when no
      // field is typed into.
      SDL_free(e.editExt.text);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        touches_.Down(kMousePointer, FromWindowPoint(static_cast<float>(e.button.x),
                                                     static_cast<float>(e.button.y)));
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) {
        touches_.Move(kMousePointer, FromWindowPoint(static_cast<float>(e.motion.x),
                                                     static_cast<float>(e.motion.y)));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        touches_.Up(kMousePointer, FromWindowPoint(static_cast<float>(e.button.x),
                                                   static_cast<float>(e.button.y)));
      }
      break;
    case SDL_FINGERDOWN:
      touches_.Down(e.tfinger.fingerId, FromTouchPoint(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      touches_.Move(e.tfinger.fingerId, FromTouchPoint(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      touches_.Up(e.tfinger.fingerId, FromTouchPoint(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // The release of a button or finger may go to another window after this, which would
          // leave a touch down for good.
          touches_.CancelAll();
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
          // The window's contents may be gone or the wrong size although the draw list is
          // unchanged; without the flag Present would skip the frame.
          redrawNeeded_ = true;
          break;
        default:
          break;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      redrawNeeded_ = true;
      break;
    default:
      break;
  }
}

// Turns editing keys, for which SDL sends no text event, into control characters in the typed
// text. True means the key is used up and Handle does nothing more with it.
bool SdlPlatform::HandleTextKey(const SDL_KeyboardEvent& key, engine::FrameInput& input) const {
  // While an input method composes, these keys are its own.
  if (!textInputOn_ || !composition_.empty()) return false;
  switch (key.keysym.sym) {
    case SDLK_BACKSPACE:
      input.text += '\b';  // held down, it repeats
      return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      // A held Enter gives one line break; its repeats are still used up.
      if (!key.repeat) input.text += '\n';
      return true;
    default:
      return false;
  }
}

void SdlPlatform::PollInput(engine::FrameInput& input) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event, input);
  // Only after the queue is empty, so that the touches reflect all of the frame's pointer events.
  touches_.Emit(input.touches);
  // Unlike input.text, which holds only what this frame's events typed, the composition is
  // repeated every frame until an event changes it.
  if (textInputOn_) input.composition = composition_;
}

// May be called repeatedly: text input is started and stopped only on a change, while the
// rectangle follows the field on every call.
void SdlPlatform::SetTextInput(const engine::TextInputFocus* field) {
  if (!field) {
    if (textInputOn_) SDL_StopTextInput();
    textInputOn_ = false;
    composition_.clear();
    return;
  }
  // Where an input method shows what it composes: on the field, in window points from the
  // top-left corner.
  int ww = 0, wh = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  const float sx = pw > 0 ? static_cast<float>(ww) / pw : 1;
  const float sy = ph > 0 ? static_cast<float>(wh) / ph : 1;
  const engine::Rect& a = field->area;
  // The top edge in SDL's terms is the distance from the output's top to yMax. With an 800 x 1600
  // output in a 400 x 800 window, a field at (100, 200) sized 600 x 100 has yMax 300, so its
  // rectangle is at (50, 650), sized 300 x 50.
  SDL_Rect rect{static_cast<int>(a.x * sx), static_cast<int>((ph - a.yMax()) * sy),
                static_cast<int>(a.width * sx), static_cast<int>(a.height * sy)};
  SDL_SetTextInputRect(&rect);
  if (!textInputOn_) SDL_StartTextInput();
  textInputOn_ = true;
}

void SdlPlatform::Present(const engine::DrawList& list) {
  drewLastFrame_ = false;
  // Returning here also skips SDL_RenderPresent and with it any wait for vertical sync, so an
  // unchanged frame is not paced by the display.
  if (!redrawNeeded_ && drawn_.Matches(list)) return;
  drawer_->Draw(list);
  SDL_RenderPresent(renderer_);
  drawn_.Take(list);
  // A sprite shown at a stand-in size is drawn again once it has its own.
  redrawNeeded_ = drawer_->redrawWanted();
  drewLastFrame_ = true;
  ++framesDrawn_;
}

engine::Color Frame::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return engine::Color::Black();
  // Rows run from the top with no padding, four bytes a pixel: at width 100, (3, 2) starts at byte
  // (2 * 100 + 3) * 4 = 812. The cast keeps the product from overflowing int.
  const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  return engine::Color::FromRGBA8(p[0], p[1], p[2], p[3]);
}

engine::Result<Frame> SdlPlatform::ReadFrame() const {
  Frame frame;
  SDL_GetRendererOutputSize(renderer_, &frame.width, &frame.height);
  frame.rgba.resize(static_cast<std::size_t>(frame.width) * frame.height * 4);
  // RGBA32 means the bytes lie in the order R, G, B, A on any machine, which is the order
  // Frame::At reads.
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, frame.rgba.data(),
                           frame.width * 4) != 0) {
    return engine::Error{Why("cannot read the frame")};
  }
  return frame;
}

engine::Status SdlPlatform::SaveScreenshot(const std::filesystem::path& file) const {
  auto frame = ReadFrame();
  if (!frame) return engine::Error{frame.error()};
  // The surface borrows the frame's pixels, so `frame` must stay alive until SDL_FreeSurface.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(frame->rgba.data(), frame->width, frame->height, 32,
                                         frame->width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return engine::Error{Why("no memory for the screenshot")};
  // Made in memory and written in one checked step: SDL's own file writing leaves a failed
  // flush at close unreported.
  std::string png;
  SDL_RWops* collect = CollectInto(png);
  // The final 1 makes the encoder close the stream, which frees it; `collect` must not be used
  // after this, while the bytes stay in `png`.
  const bool encoded = collect && IMG_SavePNG_RW(surface, collect, 1) == 0;
  SDL_FreeSurface(surface);
  if (!encoded) return engine::Error{"cannot write " + file.string() + ": " + IMG_GetError()};
  if (auto written = engine::WriteOutputFile(file, png); !written) {
    return engine::Error{"cannot write " + file.string() + ": " + written.error()};
  }
  return {};
}

void SdlPlatform::SetSleepTimeout(int timeout) {
  // Any value other than NeverSleep, the system setting included, gives the screen saver back to
  // the desktop.
  if (timeout == engine::Screen::NeverSleep) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

std::string SdlPlatform::SystemLocale() const {
  // A locale given in the options wins over the environment.
  if (options_.locale) return *options_.locale;
  return engine::DesktopLocale([](const char* name) { return std::getenv(name); });
}

void SdlPlatform::OpenURL(std::string_view url) {
  // Web and mail addresses only; SDL hands them to the desktop's opener without a shell.
  const std::string text(url);
  // With position 0, rfind can match only at the very start, so a prefix further inside the text
  // does not count.
  if (text.rfind("https://", 0) != 0 && text.rfind("http://", 0) != 0 &&
      text.rfind("mailto:", 0) != 0) {
    // The address is part of the name, so each one is reported once, however often the game tries
    // it.
    files_.ReportOnce("url " + text, "not a web address; not opened");
    return;
  }
  if (SDL_OpenURL(text.c_str()) != 0) files_.ReportOnce("url " + text, Why("cannot be opened"));
}

}  // namespace sdl
