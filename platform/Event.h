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
  // Letter keys, as the key's label reads, whatever the shift state.
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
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
  int wheel = 0;
  std::string text;
};

}  // namespace platform
