#include "platform/store/KeyTable.h"

namespace bl {

void KeyTable::Add(std::string_view key, KeyDefault def) {
  for (auto& [name, d] : entries_) {
    if (name == key) {
      d = def;
      return;
    }
  }
  entries_.emplace_back(std::string(key), def);
}

std::optional<KeyDefault> KeyTable::Find(std::string_view key) const {
  for (const auto& [name, def] : entries_)
    if (name == key) return def;
  return std::nullopt;
}

}  // namespace bl
