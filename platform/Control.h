#pragma once
// Visual controls: a tree of rectangles on a form, painted in order, later ones on top.
#include <functional>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Event.h"

namespace platform {

class Form;

class Control {
 public:
  // bounds are relative to the parent's client area.
  Control(Control* parent, Rect bounds);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Rect Bounds() const { return bounds_; }
  void SetBounds(Rect bounds);
  int Width() const { return bounds_.w; }
  int Height() const { return bounds_.h; }
  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  Control* Parent() const { return parent_; }
  Form* OwnerForm();
  const Form* OwnerForm() const;
  // Whether this control has its form's keyboard focus.
  bool HasFocus() const;
  // Top left of this control in window pixels.
  Point WindowOrigin() const;
  // Marks the window as needing a new frame.
  void Invalidate();
  // Only this part of the control (in its own points) changed.
  void Invalidate(Rect part);

  std::function<void()> OnClick;
  std::function<void(MouseButton, Point)> OnMouseDown;
  std::function<void(Point)> OnMouseMove;

  // Input, with points relative to this control; overridden by controls with behaviour.
  virtual void MouseDown(MouseButton button, Point at);
  virtual void MouseUp(MouseButton button, Point at, bool inside);
  virtual void MouseMove(Point at);
  virtual void MouseWheel(int steps) { (void)steps; }
  virtual bool KeyDown(Key key) {
    (void)key;
    return false;
  }
  virtual void TextInput(const std::string& text) { (void)text; }
  virtual bool CanFocus() const { return false; }
  // A button takes Enter itself when it has the focus.
  virtual bool IsButton() const { return false; }

  // Draws this control and its visible children, origin at the control's top left.
  void PaintTree(Bitmap& frame, Point origin) const;
  // The deepest visible, enabled control under a point of this control's area.
  Control* ControlAt(Point at);

 protected:
  // Changes visibility without the side effects that a subclass attaches to it.
  void SetVisibleFlag(bool visible) { visible_ = visible; }
  virtual void Paint(Bitmap& frame, Point origin) const {
    (void)frame;
    (void)origin;
  }
  // Where children are placed, relative to this control.
  virtual Point ClientOffset() const { return {0, 0}; }

 private:
  Control* parent_;
  std::vector<Control*> children_;
  Rect bounds_;
  bool visible_ = true;
  bool enabled_ = true;
};

}  // namespace platform
