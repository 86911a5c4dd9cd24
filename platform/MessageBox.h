#pragma once
// The message box, drawn inside the program's window over whatever shows: a title, the
// wrapped text, an optional error sign and one Ok button. Only the box takes input while
// it shows; Enter, Escape, Space or a click on Ok closes it.
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Event.h"

namespace platform {

enum class MessageKind { Plain, Error };

class MessageBox {
 public:
  MessageBox(std::string title, std::string text, MessageKind kind);

  bool Closed() const { return closed_; }
  void Close() { closed_ = true; }
  // The box's input; everything else is swallowed.
  void Handle(const Event& event);
  void Paint(Bitmap& frame) const;

  Rect Bounds() const { return bounds_; }
  Rect OkBounds() const;

 private:
  std::string title_;
  std::vector<std::string> lines_;
  MessageKind kind_;
  Bitmap okPicture_;
  Rect bounds_;
  bool pressedOk_ = false;
  bool closed_ = false;
};

}  // namespace platform
