#pragma once
// The application: creates the program's objects in order, runs the message loop, fires
// timers, reports errors that leave a handler, and destroys everything in reverse on Halt.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/Form.h"
#include "platform/Media.h"
#include "platform/MessageBox.h"

namespace platform {

class Timer;

class Application {
 public:
  // The title names the program to the desktop and heads its message boxes.
  Application(std::unique_ptr<Backend> backend, std::string title);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Creates T(app, args...) and runs its creation handler; an error there is reported and
  // the object exists all the same. The first form created is the main form.
  template <class T, class... Args>
  T& Create(Args&&... args) {
    auto object = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& created = *object;
    adopt(std::move(object));
    return created;
  }

  Form* MainForm() const { return mainForm_; }
  Backend& backend() { return *backend_; }
  // Media play through this back end; by default, through one that sounds nowhere.
  void SetMedia(std::unique_ptr<MediaBackend> media) { media_ = std::move(media); }
  MediaBackend& Media();

  // Shows the main form; Run does it first.
  void Start();
  // The message loop, until Halt; then everything is destroyed.
  void Run();
  // Ends the program once the current handler returns.
  void Halt();
  bool Terminated() const { return terminated_; }
  bool Destroyed() const { return destroyed_; }
  // The program's exit status: 1 once a message could not be shown, else 0.
  int ExitCode() const { return exitCode_; }

  // One input event, as the loop delivers it.
  void Dispatch(const Event& event);
  // Moves the manual clock on, firing every timer that falls due on the way.
  void AdvanceClock(std::uint64_t ms);
  // Work handed over from another thread (media notifications); runs in the loop.
  void Post(std::function<void()> work);
  // Work that the first frame need not wait for (the windows not yet shown, the synthesizer): runs
  // right after Start has presented it, before any event; at once once started.
  void AfterFirstFrame(std::function<void()> work);
  void ProcessPosted();

  // Runs a handler; an error leaving it is shown in the standard error report.
  void Guard(const std::function<void()>& handler);
  void ShowException(const std::exception& error);
  // The program's own message: a plain box with one button.
  void ShowMessage(const std::string& text);
  // Shows a box over the window and returns when the player closes it. Meanwhile only
  // the box takes input; timers, media notifications and activation go on as usual. Every
  // message also goes to standard error. Once the program has been told to quit, messages
  // go there only; a box that cannot be drawn (no usable font) ends the program.
  void RunMessageBox(const std::string& text, MessageKind kind);
  // The box on top, if one shows.
  const MessageBox* OpenMessage() const { return boxes_.empty() ? nullptr : boxes_.back(); }
  void Minimize();

  // The frame of the top showing form.
  Bitmap Frame() const;
  Form* TopForm() const;
  // The whole frame, or a part of the plane, to be composed again before the next present.
  void MarkDirty() { dirty_ = true; }
  void MarkDirty(Rect area);
  void PresentIfDirty();

  // The primary display's modes; the back end's own unless tests give another.
  DisplayBackend& Display() { return *display_; }
  void SetDisplay(std::unique_ptr<DisplayBackend> display) { display_ = std::move(display); }

  // Activation of the application as a whole.
  std::function<void()> OnDeactivate;
  std::function<void()> OnRestore;

 private:
  friend class Form;
  friend class Timer;
  void adopt(std::unique_ptr<Component> object);
  void showForm(Form& form);
  void hideForm(Form& form);
  void bringToFront(Form& form);
  void activateTop(Form* previousTop);
  void registerTimer(Timer* timer);
  void unregisterTimer(Timer* timer);
  std::optional<std::uint64_t> nextDeadline() const;
  void fireDueTimers();
  void afterEvent();
  void destroyAll();
  // Each kind of event, handed on by Dispatch.
  void routeMouse(const Event& event);
  void routeKey(const Event& event);
  void routeText(const std::string& text);
  void deactivate();
  void quit();
  // One turn of a message loop: waits for an event or a timer and handles it.
  void pumpOnce();
  void compose(Bitmap& frame) const;

  std::unique_ptr<Backend> backend_;
  std::unique_ptr<DisplayBackend> display_;
  std::unique_ptr<MediaBackend> media_;
  std::string title_;
  std::vector<std::unique_ptr<Component>> components_;
  Form* mainForm_ = nullptr;
  std::vector<Form*> zOrder_;  // showing forms, top last
  std::vector<Timer*> timers_;
  std::vector<MessageBox*> boxes_;  // open message boxes, top last
  Control* captured_ = nullptr;     // the control that took the last mouse down
  std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;
  std::vector<std::function<void()>> afterFirstFrame_;
  bool started_ = false;
  bool terminated_ = false;
  bool destroyed_ = false;
  bool dirty_ = true;
  static constexpr std::size_t kMostDamagedParts = 16;
  std::vector<Rect> damage_;    // parts to compose again while the rest stands
  bool quitRequested_ = false;  // a quit event came: no box waits for the player any more
  // The last key went to an open menu: the text it makes is the menu's, not typing, even when
  // the command it chose put the focus on a text box.
  bool menuKeyText_ = false;
  int exitCode_ = 0;
  // Composed again in place, only where something changed: no allocation per event. Empty
  // while frames are composed in the window's canvas.
  Bitmap presented_;
  // The scale of the last frame composed whole, in the window's canvas or here.
  std::optional<Scale> composedAt_;
};

}  // namespace platform
