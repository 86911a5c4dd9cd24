#pragma once
// A window of the program: an 800 x 600 layer of the one screen window, shown over the
// others, with its controls and its creation, show, hide, activation and destruction handlers.
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Control.h"

namespace platform {

class MenuBar;

class Form : public Component, public Control {
 public:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 600;

  explicit Form(Application& app, std::string caption = {});

  std::string Caption;
  Color BackColor = colors::Black;

  // Showing puts the form on top; hiding uncovers the one beneath.
  void SetVisible(bool visible) override;
  void BringToFront();
  bool Showing() const { return Visible(); }
  bool Active() const;

  void SetMenu(MenuBar* menu);
  MenuBar* Menu() const { return menu_; }

  // Keyboard focus: the control that receives keys and typed text.
  Control* Focused() const { return focused_; }
  void SetFocus(Control* control);

  // A picture that only the showing form needs, such as its background: decoded as the form
  // shows and released as it hides, so that a hidden window holds no copy of it.
  void DecodeWhileShown(Bitmap& picture, std::function<void(Bitmap&)> decode);

  void Compose(Bitmap& frame) const;
  void MarkDirty();
  // A part of the window, in window points: only the top form's parts can show.
  void MarkDirty(Rect area);

  // Tab and Shift+Tab move the focus along this order, skipping hidden and disabled controls.
  std::vector<Control*> TabOrder;
  // Enter and Escape click these, unless the focused control is a button itself.
  Control* DefaultButton = nullptr;
  Control* CancelButton = nullptr;

  // Keys reach the menu first, then the focus order and the dialog buttons, then the
  // focused control. True when one of them took the key.
  bool HandleKey(const Event& key);

 protected:
  friend class Application;
  void DoCreate() override { FormCreate(); }
  void DoDestroy() override { FormDestroy(); }
  virtual void FormCreate() {}
  virtual void FormDestroy() {}
  virtual void FormShow() {}
  virtual void FormHide() {}
  virtual void FormActivate() {}
  // A key that neither the menu nor the focused control took; true when the form took it.
  virtual bool FormKeyDown(const Event& key) {
    (void)key;
    return false;
  }

  Point ClientOffset() const override;
  void Paint(Bitmap& frame, Point origin) const override;

 private:
  struct ShownPicture {
    Bitmap* picture;
    std::function<void(Bitmap&)> decode;
  };

  void moveFocus(int step);
  void decodeShownPictures();
  void releaseShownPictures();

  std::vector<ShownPicture> shownPictures_;
  MenuBar* menu_ = nullptr;
  Control* focused_ = nullptr;
};

}  // namespace platform
