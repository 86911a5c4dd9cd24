#pragma once
// The basic controls, drawn and clicked but holding no text or list to edit: label, static
// text, panel and image.
#include <string>
#include <vector>

#include "platform/Control.h"
#include "platform/Font.h"

namespace platform {

enum class Alignment { Left, Center, Right };

class Label : public Control {
 public:
  Label(Control* parent, Rect bounds, std::string caption = {});

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

  FontSpec Font;
  Alignment Align = Alignment::Left;
  bool WordWrap = false;
  bool Transparent = true;
  Color BackColor = colors::Black;

 protected:
  void Paint(Bitmap& frame, Point origin) const override;
  // Where the text goes, relative to the control: a border takes room.
  virtual Rect TextArea() const { return {0, 0, Width(), Height()}; }

 private:
  std::string caption_;
};

// A label with an optional one-pixel raised border.
class StaticText : public Label {
 public:
  using Label::Label;
  bool Border = false;

 protected:
  void Paint(Bitmap& frame, Point origin) const override;
  Rect TextArea() const override;
};

class Panel : public Control {
 public:
  using Control::Control;
  Color BackColor = colors::Black;

 protected:
  void Paint(Bitmap& frame, Point origin) const override;
};

// A picture, optionally drawn with the colour of its bottom-left pixel left out;
// with a click handler it serves as a picture button.
class Image : public Control {
 public:
  using Control::Control;
  Bitmap Picture;
  bool Transparent = false;
  // A picture button that the focus can reach; Enter or Space clicks it then.
  bool TabStop = false;

  // Sizes the control to its picture.
  void AutoSize();
  // The face of a picture button: the named bitmap resource, its background colour left out.
  void LoadButtonPicture(const std::string& name);
  bool CanFocus() const override { return TabStop; }
  bool IsButton() const override { return TabStop; }
  bool KeyDown(Key key) override;

 protected:
  void Paint(Bitmap& frame, Point origin) const override;
};

// A dialog's keys: Tab and Shift+Tab move along tabOrder, which takes the two picture
// buttons at its end; Enter clicks ok and Escape clicks cancel.
void UseDialogKeys(Form& dialog, std::vector<Control*> tabOrder, Image& ok, Image& cancel);

// The dotted frame that marks the control with the keyboard focus.
void DrawFocusRect(Bitmap& frame, Rect box);

}  // namespace platform
