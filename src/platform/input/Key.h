#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace bl {

// Keyboard keys by code. Printable keys use their lower-case ASCII code (Return 13, Escape 27,
// C 99), the others the classic codes from 273 up; fields that store "a key code" hold these.
enum class Key : int16_t {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,  // also the phone's back key
  Space = 32,
  Digit0 = '0',
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  A = 'a',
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
  Delete = 127,
  Up = 273,
  Down,
  Right,
  Left,
  Insert,
  Home,
  End,
  PageUp,
  PageDown,
  F1 = 282,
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
  RightShift = 303,
  LeftShift,
  RightControl,
  LeftControl,
  RightAlt,
  LeftAlt,
};

// Codes fit below this bound; tables of key state use it as their size.
inline constexpr int kKeyCodeLimit = 512;

// Names as scripts and docs write them ("Escape", "Return", "C", "7", "Up", "F11",
// "LeftControl"), matched without regard to case; "Enter" and "Back" are accepted too.
std::optional<Key> KeyFromName(std::string_view name);
// The canonical name, or "" for a code that has none.
std::string_view KeyName(Key key);

}  // namespace bl
