#pragma once
#include <glm/glm.hpp>

namespace bl {

// One pointer's press, move or release in UI units. Pointer 0 is the mouse (its left
// button), 1..n are touch fingers in the order they came down; an id is reused once free.
struct PointerEvent {
  enum class Type { Down, Move, Up };
  Type type = Type::Down;
  int id = 0;
  glm::vec2 position{0.0f};
  glm::vec2 delta{0.0f};
};

}  // namespace bl
