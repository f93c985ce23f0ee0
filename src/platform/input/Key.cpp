/*
 * Converts between key codes and their names in both directions. Letters and digits are worked out
 * from their character codes, function keys from their place in a table, and the rest by a search
 * through the named list.
 */
#include "platform/input/Key.h"

#include <array>
#include <cctype>

namespace bl {
namespace {
struct Named {
  std::string_view name;
  Key key;
};

// Keys whose name is not their own character.
constexpr std::array<Named, 23> kNamed = {{
    {"Backspace", Key::Backspace},
    {"Tab", Key::Tab},
    {"Return", Key::Return},
    {"Escape", Key::Escape},
    {"Space", Key::Space},
    {"Delete", Key::Delete},
    {"Up", Key::Up},
    {"Down", Key::Down},
    {"Right", Key::Right},
    {"Left", Key::Left},
    {"Insert", Key::Insert},
    {"Home", Key::Home},
    {"End", Key::End},
    {"PageUp", Key::PageUp},
    {"PageDown", Key::PageDown},
    {"RightShift", Key::RightShift},
    {"LeftShift", Key::LeftShift},
    {"RightControl", Key::RightControl},
    {"LeftControl", Key::LeftControl},
    {"RightAlt", Key::RightAlt},
    {"LeftAlt", Key::LeftAlt},
    {"Enter", Key::Return},
    {"Back", Key::Escape},
}};

// Must stay in the order of Key::F1 to Key::F12: the index is added to F1, so "F5" at 4 gives 286.
constexpr std::array<std::string_view, 12> kFunction = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                                        "F7", "F8", "F9", "F10", "F11", "F12"};
// KeyName returns views into these constants, which last for the whole program.
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kDigits = "0123456789";

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // std::tolower is undefined for most negative values, which a plain char can hold; hence the
    // cast.
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}
}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
  if (name.size() == 1) {
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    // "C" becomes 'c', code 99, which is Key::C. Other single characters match no longer name
    // below and give nullopt.
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return static_cast<Key>(c);
  }
  for (size_t i = 0; i < kFunction.size(); ++i) {
    if (SameText(name, kFunction[i])) return static_cast<Key>(static_cast<int>(Key::F1) + i);
  }
  for (const Named& n : kNamed) {
    if (SameText(name, n.name)) return n.key;
  }
  return std::nullopt;
}

std::string_view KeyName(Key key) {
  const int code = static_cast<int>(key);
  if (code >= 'a' && code <= 'z') return kLetters.substr(static_cast<size_t>(code - 'a'), 1);
  if (code >= '0' && code <= '9') return kDigits.substr(static_cast<size_t>(code - '0'), 1);
  if (key >= Key::F1 && key <= Key::F12)
    return kFunction[static_cast<size_t>(code - static_cast<int>(Key::F1))];
  for (const Named& n : kNamed) {
    // Return and Escape are listed twice; the aliases are skipped so each has one canonical name.
    if (n.key == key && n.name != "Enter" && n.name != "Back") return n.name;
  }
  return {};
}

}  // namespace bl
