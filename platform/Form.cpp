#include "platform/Form.h"

#include "platform/Application.h"
#include "platform/Menu.h"

namespace platform {

Form::Form(Application& app, std::string caption)
    : Component(app), Control(nullptr, {0, 0, kWidth, kHeight}), Caption(std::move(caption)) {
  SetVisibleFlag(false);
}

void Form::SetVisible(bool visible) {
  if (visible) {
    app().showForm(*this);
  } else if (Visible()) {
    app().hideForm(*this);
  }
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

Point Form::ClientOffset() const {
  return {0, menu_ != nullptr ? MenuBar::kHeight : 0};
}

void Form::Paint(Bitmap& frame, Point) const {
  frame.Fill({0, 0, kWidth, kHeight}, BackColor);
}

void Form::Compose(Bitmap& frame) const {
  frame.SetSize(kWidth, kHeight, BackColor);
  PaintTree(frame, {0, 0});
  if (menu_ != nullptr) menu_->Paint(frame);
}

void Form::HandleKey(Key key, bool& handled) {
  handled = menu_ != nullptr && menu_->KeyDown(key);
  if (!handled && focused_ != nullptr && focused_->Visible() && focused_->Enabled())
    handled = focused_->KeyDown(key);
  if (!handled) handled = FormKeyDown(key);
}

}  // namespace platform
