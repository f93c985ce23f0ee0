#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bl {

// The type a key is kept as and what a reader gets before it is first written.
struct KeyDefault {
  bool isFloat = false;
  int intValue = 0;
  float floatValue = 0.0f;

  static constexpr KeyDefault Int(int v) { return {false, v, 0.0f}; }
  static constexpr KeyDefault Float(float v) { return {true, 0, v}; }
  bool operator==(const KeyDefault&) const = default;
};

// The keys a game keeps, each with its type and default. The game hands its table to the
// store at start-up; the store itself keeps any key of either type.
class KeyTable {
 public:
  // A key added twice keeps its last type and default.
  void Add(std::string_view key, KeyDefault def);
  // A key whose value changes every step (a speed): read and written like any other, but kept
  // in memory only, so that it never costs a write to the file.
  void AddInMemory(std::string_view key, KeyDefault def);
  bool IsInMemory(std::string_view key) const;
  // Nothing for a key not in the table.
  std::optional<KeyDefault> Find(std::string_view key) const;
  size_t size() const { return entries_.size(); }

 private:
  std::vector<std::pair<std::string, KeyDefault>> entries_;
  std::vector<std::string> inMemory_;
};

}  // namespace bl
