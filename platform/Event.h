#pragma once
// The framework's own input events, as the loop delivers them to the forms.
#include <string>

#include "platform/Geometry.h"

namespace platform {

enum class Key {
  None,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Escape,
  Enter,
  Backspace,
  Delete,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  PageUp,
  PageDown,
  Tab,
  Space,
  Character,  // a letter or digit: see Event::character
};

enum class MouseButton { Left, Right, Middle };

enum class EventType {
  MouseDown,
  MouseUp,
  MouseMove,
  MouseWheel,  // wheel: steps, positive away from the user
  KeyDown,
  TextInput,   // text: UTF-8 typed by the user
  Quit,        // the window was closed
  Deactivate,  // focus went to another program
  Restore,     // the minimised window came back
  Expose,      // the window needs its last frame again
};

struct Event {
  EventType type = EventType::MouseMove;
  Point pos;  // window pixels
  MouseButton button = MouseButton::Left;
  Key key = Key::None;
  char character = 0;  // lower-case letter or digit of a Key::Character
  bool shift = false;
  bool alt = false;
  int wheel = 0;
  std::string text;
};

}  // namespace platform
