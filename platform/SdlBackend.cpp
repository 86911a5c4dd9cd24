// The back end of the player's screen: one SDL window that shows the frames, borderless
// or, when the player asks, an ordinary resizable one.
#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/Backend.h"
#include "platform/SdlPresenter.h"
#include "platform/X11FullScreen.h"
#include "platform/X11Wait.h"
#include "runtime/Errors.h"

namespace platform {

namespace {

Key translateKey(SDL_Keycode code) {
  if (code >= SDLK_F1 && code <= SDLK_F12)
    return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
  switch (code) {
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    case SDLK_PAGEUP:
      return Key::PageUp;
    case SDLK_PAGEDOWN:
      return Key::PageDown;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_SPACE:
      return Key::Space;
    default:
      return Key::None;
  }
}

MouseButton translateButton(Uint8 button) {
  if (button == SDL_BUTTON_RIGHT) return MouseButton::Right;
  if (button == SDL_BUTTON_MIDDLE) return MouseButton::Middle;
  return MouseButton::Left;
}

// SDL's mode list of display 0. A switch makes the window fullscreen in that mode; the
// desktop's own width, height and depth take it out of fullscreen again. Where no program
// may switch the mode (Wayland), the list holds the desktop's mode alone.
class SdlDisplay : public DisplayBackend {
 public:
  SdlDisplay(SDL_Window* window, bool windowed) : window_(window), windowed_(windowed) {}

  bool EnumMode(int number, DisplayMode& mode) override {
    SDL_DisplayMode listed;
    if (onlyTheDesktop() && number > 0) return false;
    const int got = onlyTheDesktop() ? SDL_GetDesktopDisplayMode(0, &listed)
                                     : SDL_GetDisplayMode(0, number, &listed);
    if (got != 0) return false;
    mode = describe(listed);
    mode.number = number;
    return true;
  }

  int ChangeMode(const DisplayMode& mode) override {
    SDL_DisplayMode target, desktop;
    if (SDL_GetDisplayMode(0, mode.number, &target) != 0) return dispchange::BadMode;
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0 && sameSize(target, desktop))
      return SDL_SetWindowFullscreen(window_, 0) == 0 ? dispchange::Successful : dispchange::Failed;
    if (SDL_SetWindowDisplayMode(window_, &target) != 0) return dispchange::BadMode;
    if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) != 0) return dispchange::Failed;
    return dispchange::Successful;
  }

  std::uint32_t ScreenWidth() override { return current().width; }
  std::uint32_t ScreenHeight() override { return current().height; }
  // The depth as the mode list counts it, so that the desktop's mode can be found there.
  std::uint32_t Depth() override { return current().bitsPerPixel; }

  // The window is first laid over the whole screen by hand: without a window manager the
  // fullscreen state alone changes nothing on X11. Frames are composed at the screen's scale
  // from then on.
  void FillScreen() override {
    SDL_Rect screen;
    if (SDL_GetDisplayBounds(0, &screen) == 0) {
      SetDrawingScale(ScaleForScreen(screen.w, screen.h));
      SDL_SetWindowPosition(window_, screen.x, screen.y);
      SDL_SetWindowSize(window_, screen.w, screen.h);
    }
    if (!FullScreenWhenShown(window_))
      SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  bool Windowed() override { return windowed_; }

 private:
  static bool onlyTheDesktop() { return std::string(SDL_GetCurrentVideoDriver()) == "wayland"; }
  static DisplayMode describe(const SDL_DisplayMode& mode) {
    return {static_cast<std::uint32_t>(mode.w), static_cast<std::uint32_t>(mode.h),
            SDL_BITSPERPIXEL(mode.format), mode.refresh_rate};
  }
  static bool sameSize(const SDL_DisplayMode& a, const SDL_DisplayMode& b) {
    return a.w == b.w && a.h == b.h && SDL_BITSPERPIXEL(a.format) == SDL_BITSPERPIXEL(b.format);
  }
  static DisplayMode current() {
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) != 0) return {};
    return describe(mode);
  }

  SDL_Window* window_;
  bool windowed_;
};

class SdlBackend : public Backend {
 public:
  SdlBackend(const std::string& title, int width, int height, ScreenSettings settings)
      : settings_(settings) {
    const std::string cannotOpen = title + " cannot open its window: ";
    SdlPresenter::AvoidOpenGl();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
      const std::string reason = SDL_GetError();
      SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER);
      throw runtime::RuntimeError(cannotOpen + reason);
    }
    if (!onAScreen()) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER);
      throw runtime::RuntimeError(cannotOpen + "no graphical display is available");
    }
    wakeEvent_ = SDL_RegisterEvents(1);
    // A desktop window's frames are composed at its own size, which it may change (below).
    SDL_Rect usable{0, 0, width, height};
    if (settings.window) {
      if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, width, height};
      SetDrawingScale(ScaleForScreen(width, height));
    }
    // Shown with the first frame, once its size is settled: its picture is made only then.
    window_ = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_HIDDEN | (settings.window ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_BORDERLESS));
    if (window_ == nullptr) {
      const std::string reason = SDL_GetError();
      shutDown();
      throw runtime::RuntimeError(cannotOpen + reason);
    }
    // Smaller, the text of the plane's 13-pixel labels could not be read.
    if (settings.window)
      SDL_SetWindowMinimumSize(window_, std::min(width, usable.w), std::min(height, usable.h));
    SDL_StartTextInput();
    x11Wait_ = std::make_unique<X11Wait>(window_);
  }

  ~SdlBackend() override { shutDown(); }

  std::uint64_t Now() override { return SDL_GetTicks64(); }

  bool WaitEvent(Event& event, int timeoutMs) override {
    SDL_Event raw;
    if (!x11Wait_->Usable()) {
      const int got = timeoutMs < 0 ? SDL_WaitEvent(&raw) : SDL_WaitEventTimeout(&raw, timeoutMs);
      return got != 0 && translate(raw, event);
    }
    if (SDL_PeepEvents(&raw, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
      return translate(raw, event);
    // SDL reads the connection only when it has something: each of its readings costs
    // several reads of the socket.
    const bool input = x11Wait_->Pending() || (timeoutMs != 0 && x11Wait_->Sleep(timeoutMs));
    return input && SDL_PollEvent(&raw) != 0 && translate(raw, event);
  }

  void Wake() override {
    if (x11Wait_->Usable()) {
      x11Wait_->Wake();
      return;
    }
    SDL_Event wake{};
    wake.type = wakeEvent_;
    SDL_PushEvent(&wake);
  }

  Canvas WindowCanvas(int width, int height) override {
    return presenter_.Canvas(window_, width, height);
  }

  void Present(const Bitmap& frame, const std::string& caption,
               const std::vector<Rect>& changed) override {
    if (caption != caption_) {
      caption_ = caption;
      SDL_SetWindowTitle(window_, caption.c_str());
    }
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_HIDDEN) != 0) SDL_ShowWindow(window_);
    presenter_.Present(window_, frame, changed);
  }

  void Minimize() override { SDL_MinimizeWindow(window_); }

  std::unique_ptr<DisplayBackend> MakeDisplay() override {
    return std::make_unique<SdlDisplay>(window_, settings_.window);
  }

 private:
  bool translate(const SDL_Event& raw, Event& event) {
    switch (raw.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        event.type = raw.type == SDL_MOUSEBUTTONDOWN ? EventType::MouseDown : EventType::MouseUp;
        event.pos = presenter_.ToFrame({raw.button.x, raw.button.y});
        event.button = translateButton(raw.button.button);
        return true;
      case SDL_MOUSEMOTION:
        event.type = EventType::MouseMove;
        event.pos = presenter_.ToFrame({raw.motion.x, raw.motion.y});
        return true;
      case SDL_MOUSEWHEEL: {
        event.type = EventType::MouseWheel;
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        event.pos = presenter_.ToFrame({x, y});
        event.wheel = raw.wheel.y;
        return true;
      }
      case SDL_KEYDOWN:
        translateKeyDown(raw.key.keysym, event);
        return event.key != Key::None;
      case SDL_TEXTINPUT:
        // Passed on whatever modifier is held: SDL reports AltGr as the right Alt, and the
        // letters and signs typed with it belong to the text box.
        event.type = EventType::TextInput;
        event.text = raw.text.text;
        return true;
      case SDL_QUIT:
        event.type = EventType::Quit;
        return true;
      case SDL_WINDOWEVENT:
        return translateWindow(raw.window, event);
      default:
        return false;
    }
  }

  static void translateKeyDown(const SDL_Keysym& key, Event& event) {
    event.type = EventType::KeyDown;
    event.shift = (key.mod & KMOD_SHIFT) != 0;
    event.alt = (key.mod & KMOD_ALT) != 0;
    const bool letter = key.sym >= SDLK_a && key.sym <= SDLK_z;
    if (letter || (key.sym >= SDLK_0 && key.sym <= SDLK_9)) {
      event.key = Key::Character;
      event.character = static_cast<char>(key.sym);
      return;
    }
    event.key = translateKey(key.sym);
  }

  bool translateWindow(const SDL_WindowEvent& raw, Event& event) {
    switch (raw.event) {
      case SDL_WINDOWEVENT_FOCUS_LOST:
        away_ = true;
        event.type = EventType::Deactivate;
        return true;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        // A desktop window is not minimised when the focus goes: its return is the restore.
        if (!settings_.window || !away_ || minimized_) return false;
        away_ = false;
        event.type = EventType::Restore;
        return true;
      case SDL_WINDOWEVENT_MINIMIZED:
        minimized_ = true;
        return false;
      case SDL_WINDOWEVENT_RESTORED:
        // Only the return from a minimised window is the application's restore; leaving
        // fullscreen or a maximised state is not.
        if (!minimized_) return false;
        minimized_ = false;
        away_ = false;
        event.type = EventType::Restore;
        return true;
      // A new size needs the frame drawn again, a desktop window's at its new scale, so that
      // it is sharp when large.
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (settings_.window) SetDrawingScale(ScaleForScreen(raw.data1, raw.data2));
        event.type = EventType::Expose;
        return true;
      case SDL_WINDOWEVENT_EXPOSED:
        event.type = EventType::Expose;
        return true;
      default:
        return false;
    }
  }

  // Without a display SDL falls back to drawing off screen, which would leave a player with
  // a game that runs unseen; only a driver chosen through SDL_VIDEODRIVER may do that.
  static bool onAScreen() {
    const std::string driver = SDL_GetCurrentVideoDriver();
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    return (driver != "offscreen" && driver != "dummy") || (chosen != nullptr && *chosen != 0);
  }

  void shutDown() {
    presenter_.Close();
    x11Wait_.reset();
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER);
  }

  ScreenSettings settings_;
  SDL_Window* window_ = nullptr;
  SdlPresenter presenter_;
  std::unique_ptr<X11Wait> x11Wait_;
  Uint32 wakeEvent_ = 0;
  std::string caption_;
  bool minimized_ = false;
  bool away_ = false;  // the focus went to another program
};

}  // namespace

std::unique_ptr<Backend> MakeSdlBackend(const std::string& title, int width, int height,
                                        ScreenSettings settings) {
  return std::make_unique<SdlBackend>(title, width, height, settings);
}

}  // namespace platform
