/*
 * Keeps keys and defaults in the order added and searches them linearly; in-memory keys are also
 * listed by name.
 */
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

void KeyTable::AddInMemory(std::string_view key, KeyDefault def) {
  Add(key, def);
  // Adding the key again updates its default above but must not list it twice.
  if (!IsInMemory(key)) inMemory_.emplace_back(key);
}

bool KeyTable::IsInMemory(std::string_view key) const {
  for (const std::string& k : inMemory_)
    if (k == key) return true;
  return false;
}

std::optional<KeyDefault> KeyTable::Find(std::string_view key) const {
  for (const auto& [name, def] : entries_)
    if (name == key) return def;
  return std::nullopt;
}

}  // namespace bl
