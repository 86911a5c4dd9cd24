// The back end of the player's screen: one borderless SDL window that shows the frames.
#include <SDL.h>

#include <string>

#include "platform/Backend.h"
#include "platform/Errors.h"

namespace platform {

namespace {

Key translateKey(SDL_Keycode code) {
  if (code >= SDLK_F1 && code <= SDLK_F12)
    return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
  if (code >= SDLK_a && code <= SDLK_z)
    return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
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
// desktop's own width, height and depth take it out of fullscreen again.
class SdlDisplay : public DisplayBackend {
 public:
  explicit SdlDisplay(SDL_Window* window) : window_(window) {}

  bool EnumMode(int number, DisplayMode& mode) override {
    SDL_DisplayMode listed;
    if (SDL_GetDisplayMode(0, number, &listed) != 0) return false;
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

 private:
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
};

class SdlBackend : public Backend {
 public:
  SdlBackend(int width, int height) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0 || !onAScreen()) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER);
      throw RuntimeError("Quorvel cannot open its window: no graphical display is available");
    }
    wakeEvent_ = SDL_RegisterEvents(1);
    window_ = SDL_CreateWindow("Quorvel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_BORDERLESS);
    if (window_ != nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ != nullptr)
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                   width, height);
    if (texture_ == nullptr) {
      const std::string reason = SDL_GetError();
      shutDown();
      throw RuntimeError("Quorvel cannot open its window: " + reason);
    }
    SDL_StartTextInput();
  }

  ~SdlBackend() override { shutDown(); }

  std::uint64_t Now() override { return SDL_GetTicks64(); }

  bool WaitEvent(Event& event, int timeoutMs) override {
    SDL_Event raw;
    const int got = timeoutMs < 0 ? SDL_WaitEvent(&raw) : SDL_WaitEventTimeout(&raw, timeoutMs);
    return got != 0 && translate(raw, event);
  }

  void Wake() override {
    SDL_Event wake{};
    wake.type = wakeEvent_;
    SDL_PushEvent(&wake);
  }

  void Present(const Bitmap& frame, const std::string& caption) override {
    if (caption != caption_) {
      caption_ = caption;
      SDL_SetWindowTitle(window_, caption.c_str());
    }
    SDL_UpdateTexture(texture_, nullptr, frame.Row(0), frame.width() * 4);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  }

  void ShowMessage(const std::string& title, const std::string& text, MessageKind kind) override {
    const Uint32 flags =
        kind == MessageKind::Error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    // The box takes the focus; that is not the application losing it.
    ownBoxOpen_ = true;
    SDL_ShowSimpleMessageBox(flags, title.c_str(), text.c_str(), window_);
    ownBoxOpen_ = false;
    ignoreFocusLossUntil_ = SDL_GetTicks64() + 500;
  }

  void Minimize() override { SDL_MinimizeWindow(window_); }

  std::unique_ptr<DisplayBackend> MakeDisplay() override {
    return std::make_unique<SdlDisplay>(window_);
  }

 private:
  bool translate(const SDL_Event& raw, Event& event) {
    switch (raw.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        event.type = raw.type == SDL_MOUSEBUTTONDOWN ? EventType::MouseDown : EventType::MouseUp;
        event.pos = {raw.button.x, raw.button.y};
        event.button = translateButton(raw.button.button);
        return true;
      case SDL_MOUSEMOTION:
        event.type = EventType::MouseMove;
        event.pos = {raw.motion.x, raw.motion.y};
        return true;
      case SDL_MOUSEWHEEL: {
        event.type = EventType::MouseWheel;
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        event.pos = {x, y};
        event.wheel = raw.wheel.y;
        return true;
      }
      case SDL_KEYDOWN:
        event.type = EventType::KeyDown;
        event.key = translateKey(raw.key.keysym.sym);
        return event.key != Key::None;
      case SDL_TEXTINPUT:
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

  bool translateWindow(const SDL_WindowEvent& raw, Event& event) {
    switch (raw.event) {
      case SDL_WINDOWEVENT_FOCUS_LOST:
        if (ownBoxOpen_ || SDL_GetTicks64() < ignoreFocusLossUntil_) return false;
        event.type = EventType::Deactivate;
        return true;
      case SDL_WINDOWEVENT_MINIMIZED:
        minimized_ = true;
        return false;
      case SDL_WINDOWEVENT_RESTORED:
        // Only the return from a minimised window is the application's restore; leaving
        // fullscreen or a maximised state is not.
        if (!minimized_) return false;
        minimized_ = false;
        event.type = EventType::Restore;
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
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER);
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  Uint32 wakeEvent_ = 0;
  std::string caption_;
  bool ownBoxOpen_ = false;
  std::uint64_t ignoreFocusLossUntil_ = 0;
  bool minimized_ = false;
};

}  // namespace

std::unique_ptr<Backend> MakeSdlBackend(int width, int height) {
  return std::make_unique<SdlBackend>(width, height);
}

}  // namespace platform
