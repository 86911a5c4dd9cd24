/*
 * Keeps a window layer in step with the Application: showing, hiding and raising are passed to it,
 * and it decides which form is on top for Active and for partial repaints. Keys pass through
 * HandleKey in a fixed order: the menu, Tab focus movement, the Enter and Escape dialog buttons,
 * the focused control, then FormKeyDown. Pictures registered with DecodeWhileShown are rebuilt by
 * decodeShownPictures and emptied by releaseShownPictures, both private and left to the friend
 * Application.
 */
#include "platform/Form.h"

#include <algorithm>

#include "platform/Application.h"
#include "platform/Menu.h"

namespace platform {

Form::Form(Application& app, std::string caption)
    : Component(app), Control(nullptr, {0, 0, kWidth, kHeight}), Caption(std::move(caption)) {
  // A new form starts hidden; only SetVisible(true) shows it, through the application.
  SetVisibleFlag(false);
}

void Form::SetVisible(bool visible) {
  if (visible) {
    app().showForm(*this);
  } else if (Visible()) {
    app().hideForm(*this);
  }
}

void Form::DecodeWhileShown(Bitmap& picture, std::function<void(Bitmap&)> decode) {
  if (Visible()) decode(picture);
  // The entry is kept for every later show, so registering one picture twice decodes it twice on
  // each show.
  shownPictures_.push_back({&picture, std::move(decode)});
}

void Form::decodeShownPictures() {
  for (const ShownPicture& shown : shownPictures_) shown.decode(*shown.picture);
}

void Form::releaseShownPictures() {
  // An empty Bitmap drops the pixels while the decode function stays, so the next show can rebuild
  // them.
  for (const ShownPicture& shown : shownPictures_) *shown.picture = Bitmap();
}

void Form::BringToFront() {
  app().bringToFront(*this);
}

bool Form::Active() const {
  return app().TopForm() == this;
}

void Form::SetMenu(MenuBar* menu) {
  menu_ = menu;
  MarkDirty();
}

void Form::SetFocus(Control* control) {
  focused_ = control;
  MarkDirty();
}

void Form::MarkDirty() {
  if (Visible()) app().MarkDirty();
}

void Form::MarkDirty(Rect area) {
  // Only the top form asks for a part; a covered form's changes wait for a whole redraw.
  if (Active()) app().MarkDirty(area);
}

Point Form::ClientOffset() const {
  return {0, menu_ != nullptr ? MenuBar::kHeight : 0};
}

void Form::Paint(Bitmap& frame, Point) const {
  frame.Fill({0, 0, kWidth, kHeight}, BackColor);
}

void Form::Compose(Bitmap& frame) const {
  // Kept where it can be: composing a part again must not lose the rest.
  if (frame.width() != kWidth || frame.height() != kHeight || frame.scale() != DrawingScale())
    frame.SetSize(kWidth, kHeight, BackColor);
  PaintTree(frame, {0, 0});
  if (menu_ != nullptr) menu_->Paint(frame);
}

bool Form::HandleKey(const Event& key) {
  if (menu_ != nullptr && menu_->KeyDown(key)) return true;
  if (key.key == Key::Tab && !TabOrder.empty()) {
    moveFocus(key.shift ? -1 : 1);
    return true;
  }
  const bool focusUsable = focused_ != nullptr && focused_->Visible() && focused_->Enabled();
  // A focused button takes Enter itself; Escape cancels whatever has the focus.
  if (key.key == Key::Escape || !focusUsable || !focused_->IsButton()) {
    // Enter picks DefaultButton and Escape picks CancelButton; with a usable focused button, Enter
    // skips this block and reaches that button's KeyDown.
    Control* button = key.key == Key::Enter    ? DefaultButton
                      : key.key == Key::Escape ? CancelButton
                                               : nullptr;
    if (button != nullptr && button->Visible() && button->Enabled() && button->OnClick) {
      button->OnClick();
      return true;
    }
  }
  if (focusUsable && focused_->KeyDown(key.key)) return true;
  return FormKeyDown(key);
}

void Form::moveFocus(int step) {
  const int count = static_cast<int>(TabOrder.size());
  const auto at = std::ranges::find(TabOrder, focused_);
  // When the focus is not in the order, the start sits just outside it: with 3 controls, Tab lands
  // on index 0 and Shift+Tab on index 2.
  int index = at == TabOrder.end() ? (step > 0 ? -1 : 0) : static_cast<int>(at - TabOrder.begin());
  // At most count tries, so when none is visible and enabled the focus stays unchanged.
  for (int tried = 0; tried < count; ++tried) {
    // Adding count keeps the remainder non-negative: index 0 with step -1 gives 2 of 3.
    index = (index + step + count) % count;
    Control* next = TabOrder[index];
    if (next->Visible() && next->Enabled()) {
      SetFocus(next);
      return;
    }
  }
}

}  // namespace platform
