/*
 * Owns every component made through Create, shows the main form and runs a loop that presents what
 * changed, waits for an event or the earliest timer, dispatches it, then runs posted work and due
 * timers. A message box runs a nested loop of the same turns, and while one is open only it takes
 * input. Handlers run under Guard, so an exception becomes an error box rather than ending the
 * loop. Halt only marks the end; afterEvent destroys the components newest first once no box is
 * open.
 */
#include "platform/Application.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <utility>

#include "platform/Menu.h"
#include "platform/Timer.h"

namespace platform {

// backend_ is declared before display_, so the back end exists when the display is made from it.
Application::Application(std::unique_ptr<Backend> backend, std::string title)
    : backend_(std::move(backend)), display_(backend_->MakeDisplay()), title_(std::move(title)) {}

Application::~Application() {
  destroyAll();
}

// Stored before its creation handler runs, so an object whose creation fails is still owned and
// destroyed with the rest.
void Application::adopt(std::unique_ptr<Component> object) {
  Component& created = *object;
  components_.push_back(std::move(object));
  if (auto* form = dynamic_cast<Form*>(&created); form != nullptr && mainForm_ == nullptr)
    mainForm_ = form;
  Guard([&] { created.DoCreate(); });
}

MediaBackend& Application::Media() {
  // Made on first use, unless SetMedia gave a back end before.
  if (!media_) media_ = MakeSilentMediaBackend();
  return *media_;
}

// The first frame is presented before started_ is set, so work queued by AfterFirstFrame runs
// after it; afterEvent then acts on a Halt made during start-up.
void Application::Start() {
  if (mainForm_ != nullptr) Guard([&] { mainForm_->Show(); });
  PresentIfDirty();
  started_ = true;
  for (auto& work : afterFirstFrame_) Guard(work);
  afterFirstFrame_.clear();
  afterEvent();
}

void Application::AfterFirstFrame(std::function<void()> work) {
  if (started_)
    Guard(work);
  else
    afterFirstFrame_.push_back(std::move(work));
}

void Application::Run() {
  // Run does not start a program that was halted before it; destroyAll after the loop returns at
  // once if afterEvent already destroyed everything.
  if (!terminated_) Start();
  while (!terminated_) pumpOnce();
  destroyAll();
}

void Application::pumpOnce() {
  PresentIfDirty();
  // -1 waits for an event without limit. With a timer enabled, the wait ends at its deadline:
  // deadline 1050 and now 1000 give 50 ms; a deadline already past gives 0. After destruction
  // timers no longer limit the wait.
  int timeout = -1;
  if (const auto deadline = nextDeadline(); deadline && !destroyed_) {
    const std::uint64_t now = backend_->Now();
    timeout = *deadline > now ? static_cast<int>(*deadline - now) : 0;
  }
  Event event;
  if (backend_->WaitEvent(event, timeout)) Dispatch(event);
  // After the event come posted work, then due timers, then the end check and presenting.
  ProcessPosted();
  fireDueTimers();
  afterEvent();
}

void Application::Halt() {
  terminated_ = true;
}

void Application::afterEvent() {
  // Whatever called the open box is still running: the end waits for it.
  if (terminated_ && !destroyed_ && boxes_.empty()) {
    destroyAll();
    return;
  }
  PresentIfDirty();
}

// The flags are set first, so a second call returns at once and every loop stops.
void Application::destroyAll() {
  if (destroyed_) return;
  destroyed_ = true;
  terminated_ = true;
  // Capture and z-order are cleared before any component goes, so no pointer to a destroyed
  // control or form is left in them.
  captured_ = nullptr;
  zOrder_.clear();
  while (!components_.empty()) {
    // Newest first; each destruction is guarded, so one that throws does not keep the rest alive.
    Component& last = *components_.back();
    Guard([&] { last.DoDestroy(); });
    components_.pop_back();
  }
  mainForm_ = nullptr;
}

namespace {
// The events an open message box takes for itself; quit, activation and exposure go on as usual.
bool isInput(EventType type) {
  return type == EventType::MouseDown || type == EventType::MouseUp ||
         type == EventType::MouseMove || type == EventType::MouseWheel ||
         type == EventType::KeyDown || type == EventType::TextInput;
}
}  // namespace

void Application::Dispatch(const Event& event) {
  // The top box only; its drawing is not tracked by parts, so the whole frame is composed again.
  if (!boxes_.empty() && isInput(event.type)) {
    boxes_.back()->Handle(event);
    dirty_ = true;
    return;
  }
  // Quitting closes the open boxes even after the end has begun.
  if (event.type == EventType::Quit) quit();
  // Past destruction nothing more is routed, and afterEvent is not reached.
  if (destroyed_) return;
  switch (event.type) {
    case EventType::MouseDown:
    case EventType::MouseUp:
    case EventType::MouseMove:
    case EventType::MouseWheel:
      Guard([&] { routeMouse(event); });
      break;
    case EventType::KeyDown:
      Guard([&] { routeKey(event); });
      break;
    case EventType::TextInput:
      Guard([&] { routeText(event.text); });
      break;
    // Quit has already closed the boxes; destruction waits in afterEvent until their nested loops
    // have returned.
    case EventType::Quit:
      Halt();
      break;
    case EventType::Deactivate:
      deactivate();
      break;
    case EventType::Restore:
      if (OnRestore) Guard(OnRestore);
      break;
    case EventType::Expose:
      dirty_ = true;
      break;
  }
  afterEvent();
}

void Application::quit() {
  // Also makes every later message go to standard error only.
  quitRequested_ = true;
  for (MessageBox* box : boxes_) box->Close();
}

void Application::deactivate() {
  // A menu left open would wait over the game for the player's return.
  for (Form* form : zOrder_)
    if (form->Menu() != nullptr) form->Menu()->Close();
  if (OnDeactivate) Guard(OnDeactivate);
}

// Notes whether a menu was open when the key came, so that routeText drops the text this key
// makes.
void Application::routeKey(const Event& event) {
  Form* top = TopForm();
  menuKeyText_ = top != nullptr && top->Menu() != nullptr && top->Menu()->IsOpen();
  if (top != nullptr) top->HandleKey(event);
}

void Application::routeText(const std::string& text) {
  Form* top = TopForm();
  // While a menu is open the keys are its own: the letter of an Alt accelerator that opened
  // it is not typing, nor the letter that chose a command.
  if (std::exchange(menuKeyText_, false)) return;
  if (top == nullptr || (top->Menu() != nullptr && top->Menu()->IsOpen())) return;
  Control* focused = top->Focused();
  if (focused != nullptr && focused->Visible() && focused->Enabled()) focused->TextInput(text);
}

// The menu sees the mouse first; when it takes the event, a press held by a control is dropped.
void Application::routeMouse(const Event& event) {
  Form* top = TopForm();
  if (top == nullptr) return;
  if (MenuBar* menu = top->Menu(); menu != nullptr && menu->HandleMouse(event)) {
    captured_ = nullptr;
    return;
  }
  auto local = [&](Control* control) {
    const Point origin = control->WindowOrigin();
    return Point{event.pos.x - origin.x, event.pos.y - origin.y};
  };
  // Found by window position; each control is told the position relative to its own origin.
  Control* target = top->ControlAt(event.pos);
  switch (event.type) {
    case EventType::MouseDown:
      if (target == nullptr) return;
      // The pressed control keeps the release and the moves, even when the pointer leaves it.
      captured_ = target;
      // A picture button takes the focus from Tab only: a click leaves it where typing goes.
      if (target->CanFocus() && !target->IsButton()) top->SetFocus(target);
      target->MouseDown(event.button, local(target));
      break;
    case EventType::MouseUp:
      // Given only while the pressed control's form is still on top; the last argument is true
      // only when the release falls on the same control.
      if (captured_ != nullptr && captured_->OwnerForm() == top) {
        Control* pressed = captured_;
        captured_ = nullptr;
        pressed->MouseUp(event.button, local(pressed), pressed == target);
      }
      break;
    case EventType::MouseMove: {
      Control* mover = captured_ != nullptr ? captured_ : target;
      if (mover != nullptr) mover->MouseMove(local(mover));
      break;
    }
    // Only the wheel is left here.
    default:
      if (target != nullptr) target->MouseWheel(event.wheel);
      break;
  }
}

// Only std::exception is caught; anything else leaves Guard.
void Application::Guard(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowException(error);
  }
}

void Application::ShowException(const std::exception& error) {
  std::string text = error.what();
  // An empty text becomes a lone full stop.
  if (text.empty() || text.back() != '.') text += '.';
  RunMessageBox(text, MessageKind::Error);
}

void Application::ShowMessage(const std::string& text) {
  RunMessageBox(text, MessageKind::Plain);
}

void Application::RunMessageBox(const std::string& text, MessageKind kind) {
  std::string line = text;
  // Standard error gets one line: "a\nb" becomes "a b"; the box keeps the line breaks.
  std::ranges::replace(line, '\n', ' ');
  std::cerr << title_ << ": " << line << std::endl;
  if (quitRequested_ || exitCode_ != 0) return;
  std::optional<MessageBox> shown;
  try {
    // Built in place, so that a box that cannot be made is caught here and ends the program
    // instead.
    shown.emplace(title_, text, kind);
  } catch (const std::exception& error) {
    std::cerr << title_ << ": no message can be shown (" << error.what() << "); the program ends."
              << std::endl;
    exitCode_ = 1;
    Halt();
    return;
  }
  MessageBox& box = *shown;
  boxes_.push_back(&box);
  captured_ = nullptr;  // the release of a press beneath belongs to the box now
  dirty_ = true;
  backend_->MessageShown(title_, text, kind);
  while (!box.Closed()) pumpOnce();
  std::erase(boxes_, &box);
  dirty_ = true;
  backend_->MessageClosed();
}

void Application::Minimize() {
  backend_->Minimize();
}

// May be called from another thread: the mutex guards the queue, and Wake ends the loop's wait so
// that the work need not wait for the timeout.
void Application::Post(std::function<void()> work) {
  {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(work));
  }
  backend_->Wake();
}

void Application::ProcessPosted() {
  std::vector<std::function<void()>> work;
  {
    std::lock_guard lock(postedMutex_);
    // Swapped out under the lock, so the work runs without it and may post more, which runs on a
    // later turn.
    work.swap(posted_);
  }
  for (auto& item : work) {
    // Work still queued when the program is destroyed is dropped.
    if (destroyed_) return;
    Guard(item);
    afterEvent();
  }
}

Form* Application::TopForm() const {
  return zOrder_.empty() ? nullptr : zOrder_.back();
}

// Only the top form is drawn, with every open box over it, lowest first.
void Application::compose(Bitmap& frame) const {
  if (const Form* top = TopForm())
    top->Compose(frame);
  else
    frame.SetSize(Form::kWidth, Form::kHeight);
  for (const MessageBox* box : boxes_) box->Paint(frame);
}

Bitmap Application::Frame() const {
  Bitmap frame;
  compose(frame);
  return frame;
}

// Clipped to the window; nothing is kept when the whole frame is already due or the area is empty.
void Application::MarkDirty(Rect area) {
  area = Intersection(area, {0, 0, Form::kWidth, Form::kHeight});
  if (dirty_ || area.w == 0 || area.h == 0) return;
  for (Rect& part : damage_) {
    // A part within another is kept as the larger one.
    const Rect both = Rect::FromCorners(std::min(part.x, area.x), std::min(part.y, area.y),
                                        std::max(part.right(), area.right()),
                                        std::max(part.bottom(), area.bottom()));
    // Only the first containing part grows: part {0,0,100,100} and area {10,10,20,20} give both ==
    // part, so nothing is added.
    if (both == part || both == area) {
      part = both;
      return;
    }
  }
  // Past 16 parts, the whole frame is composed instead.
  damage_.push_back(area);
  // Many small parts cost more to present one by one than the frame does at once.
  if (damage_.size() > kMostDamagedParts) dirty_ = true;
}

void Application::PresentIfDirty() {
  if (const Form* top = TopForm();
      top != nullptr && top->Menu() != nullptr && top->Menu()->BarChanged())
    MarkDirty({0, 0, Form::kWidth, MenuBar::kHeight});
  // While destruction is under way, presenting goes on only for an open box.
  if ((!dirty_ && damage_.empty()) || (destroyed_ && boxes_.empty())) return;
  const Backend::Canvas canvas = backend_->WindowCanvas(Form::kWidth, Form::kHeight);
  // Composed in the window itself where it can be: then no copy of the frame is kept here.
  if (canvas.frame != nullptr) presented_ = Bitmap();
  Bitmap& frame = canvas.frame != nullptr ? *canvas.frame : presented_;
  std::vector<Rect> changed;
  // Changed stays empty after a whole composition; otherwise it lists the parts, each composed
  // with the clip set to it.
  if (dirty_ || canvas.renewed || frame.empty() || frame.scale() != DrawingScale()) {
    // Pictures made for another scale would be drawn scaled each time: made again instead.
    if (composedAt_ && *composedAt_ != DrawingScale())
      for (Form* form : zOrder_) Guard([form] { form->decodeShownPictures(); });
    composedAt_ = DrawingScale();
    compose(frame);
  } else {
    changed.swap(damage_);
    for (const Rect& part : changed) {
      frame.SetClip(part);
      compose(frame);
    }
    frame.ClearClip();
  }
  dirty_ = false;
  damage_.clear();
  // The desktop knows the window by the program's title; the forms' captions stay inside.
  backend_->Present(frame, title_, changed);
}

// Pictures are decoded before the form shows; FormActivate follows only when the form has become
// the top.
void Application::showForm(Form& form) {
  if (form.Visible()) {
    bringToFront(form);
    return;
  }
  // Compared after the change, so that the top form is activated only when it is a different one.
  Form* previousTop = TopForm();
  Guard([&] { form.decodeShownPictures(); });
  form.SetVisibleFlag(true);
  zOrder_.push_back(&form);
  dirty_ = true;
  form.FormShow();
  activateTop(previousTop);
}

// Its menu and any press on its controls are dropped before FormHide; pictures are released after
// it, then the form now on top is activated.
void Application::hideForm(Form& form) {
  Form* previousTop = TopForm();
  form.SetVisibleFlag(false);
  std::erase(zOrder_, &form);
  if (form.Menu() != nullptr) form.Menu()->Close();
  if (captured_ != nullptr && captured_->OwnerForm() == &form) captured_ = nullptr;
  dirty_ = true;
  form.FormHide();
  form.releaseShownPictures();
  activateTop(previousTop);
}

void Application::bringToFront(Form& form) {
  if (!form.Visible() || TopForm() == &form) return;
  Form* previousTop = TopForm();
  std::erase(zOrder_, &form);
  zOrder_.push_back(&form);
  dirty_ = true;
  activateTop(previousTop);
}

void Application::activateTop(Form* previousTop) {
  Form* top = TopForm();
  if (top != nullptr && top != previousTop) top->FormActivate();
}

void Application::registerTimer(Timer* timer) {
  timers_.push_back(timer);
}

void Application::unregisterTimer(Timer* timer) {
  std::erase(timers_, timer);
}

// The earliest deadline of the enabled timers with a positive interval; none means the loop waits
// for events only.
std::optional<std::uint64_t> Application::nextDeadline() const {
  std::optional<std::uint64_t> next;
  for (const Timer* timer : timers_) {
    if (!timer->enabled_ || timer->interval_ <= 0) continue;
    if (!next || timer->deadline_ < *next) next = timer->deadline_;
  }
  return next;
}

// A snapshot; each timer is checked again, as an earlier handler may remove, stop or move it.
void Application::fireDueTimers() {
  const std::uint64_t now = backend_->Now();
  // One tick per due timer, earliest first; a handler may change any timer.
  std::vector<Timer*> due;
  for (Timer* timer : timers_)
    if (timer->enabled_ && timer->interval_ > 0 && timer->deadline_ <= now) due.push_back(timer);
  std::ranges::sort(due, {}, &Timer::deadline_);
  for (Timer* timer : due) {
    if (destroyed_ || std::ranges::find(timers_, timer) == timers_.end()) continue;
    if (!timer->enabled_ || timer->deadline_ > now) continue;
    // From now, not from the old deadline: interval 100, deadline 1000, now 1250 gives one tick
    // and the next at 1350.
    timer->deadline_ = now + static_cast<std::uint64_t>(timer->interval_);
    if (timer->OnTimer) Guard(timer->OnTimer);
  }
}

// Steps the clock to each deadline up to the target: now 0, one timer due at 100 every 100,
// advance 250 gives ticks at 100 and 200, then the clock at 250. The max keeps the clock from
// going back to a deadline already past.
void Application::AdvanceClock(std::uint64_t ms) {
  const std::uint64_t target = backend_->Now() + ms;
  while (!destroyed_) {
    const auto deadline = nextDeadline();
    if (!deadline || *deadline > target) break;
    backend_->SetNow(std::max(*deadline, backend_->Now()));
    fireDueTimers();
    afterEvent();
  }
  backend_->SetNow(target);
}

}  // namespace platform
