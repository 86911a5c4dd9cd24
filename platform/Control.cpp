/*
 * Keeps a two-way tree of controls: each constructor adds the control to its parent's children,
 * and the destructor takes it out again. The top of every tree is taken to be a Form. Changes to
 * bounds, visibility or enabled state become dirty rectangles on that form, in window pixels,
 * found by adding origins and client offsets up the chain. Painting walks children in order, so
 * later ones cover earlier ones. Hit testing walks them backwards, so the topmost child answers
 * first.
 */
#include "platform/Control.h"

#include <algorithm>

#include "platform/Form.h"

namespace platform {

namespace {
// The control at the top of a tree, which is its form; as const as the control asked.
template <class AnyControl>
AnyControl* treeTop(AnyControl* control) {
  while (control->Parent() != nullptr) control = control->Parent();
  return control;
}
}  // namespace

Control::Control(Control* parent, Rect bounds) : parent_(parent), bounds_(bounds) {
  if (parent_ != nullptr) parent_->children_.push_back(this);
}

Control::~Control() {
  if (parent_ != nullptr) std::erase(parent_->children_, this);
}

void Control::SetBounds(Rect bounds) {
  // Invalidating before and after the change marks both the old and the new area, so the place a
  // moved control left is redrawn too.
  Invalidate();
  bounds_ = bounds;
  Invalidate();
}

void Control::SetVisible(bool visible) {
  // Setting the value a control already has costs no repaint.
  if (visible_ == visible) return;
  visible_ = visible;
  Invalidate();
}

void Control::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Invalidate();
}

Form* Control::OwnerForm() {
  return static_cast<Form*>(treeTop(this));
}

const Form* Control::OwnerForm() const {
  return static_cast<const Form*>(treeTop(this));
}

bool Control::HasFocus() const {
  return OwnerForm()->Focused() == this;
}

Point Control::WindowOrigin() const {
  if (parent_ == nullptr) return {bounds_.x, bounds_.y};
  const Point base = parent_->WindowOrigin();
  const Point offset = parent_->ClientOffset();
  // Each level adds its parent's origin, its parent's client offset and its own position: a parent
  // at (10,20) with client offset (2,15) puts a child at bounds (5,6) at (17,41).
  return {base.x + offset.x + bounds_.x, base.y + offset.y + bounds_.y};
}

void Control::Invalidate() {
  // A control with no parent marks the whole window.
  if (parent_ == nullptr) {
    OwnerForm()->MarkDirty();
    return;
  }
  Invalidate({0, 0, bounds_.w, bounds_.h});
}

void Control::Invalidate(Rect part) {
  // Clipped to the control's own area; a part left empty after clipping marks nothing.
  part = Intersection(part, {0, 0, bounds_.w, bounds_.h});
  if (part.w <= 0 || part.h <= 0) return;
  if (parent_ == nullptr) {
    OwnerForm()->MarkDirty(part);
    return;
  }
  const Point origin = WindowOrigin();
  OwnerForm()->MarkDirty({origin.x + part.x, origin.y + part.y, part.w, part.h});
}

void Control::MouseDown(MouseButton button, Point at) {
  if (OnMouseDown) OnMouseDown(button, at);
}

// A click fires only when the button is released inside the control.
void Control::MouseUp(MouseButton, Point, bool inside) {
  if (inside && OnClick) OnClick();
}

void Control::MouseMove(Point at) {
  if (OnMouseMove) OnMouseMove(at);
}

void Control::PaintTree(Bitmap& frame, Point origin) const {
  Paint(frame, origin);
  const Point offset = ClientOffset();
  for (const Control* child : children_) {
    const Point at{origin.x + offset.x + child->bounds_.x, origin.y + offset.y + child->bounds_.y};
    // Outside the part being composed again a control changes nothing: skipped.
    if (!child->visible_ || !frame.Touches({at.x, at.y, child->bounds_.w, child->bounds_.h}))
      continue;
    child->PaintTree(frame, at);
  }
}

Control* Control::ControlAt(Point at) {
  const Point offset = ClientOffset();
  const Point inner{at.x - offset.x, at.y - offset.y};
  // Backwards, so the child added last, which is painted on top, is hit first.
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    Control* child = *it;
    if (!child->visible_ || !child->bounds_.contains(inner)) continue;
    // A disabled child under the point blocks the hit; the children beneath it are not tried.
    if (!child->enabled_) return nullptr;
    // The point is moved into the child's own coordinates. A hit among the child's children wins,
    // otherwise the child itself is the result.
    Control* hit = child->ControlAt({inner.x - child->bounds_.x, inner.y - child->bounds_.y});
    return hit != nullptr ? hit : child;
  }
  return nullptr;
}

}  // namespace platform
