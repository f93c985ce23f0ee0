#pragma once
#include <glm/glm.hpp>

#include "platform/ui/RectTransform.h"

namespace bl {
class GameObject;
class Transform;
}  // namespace bl

namespace bl::ui {

// Where a UI object sits: the map from its own space (pivot at the origin) to UI space, a 2D
// affine transform acting on (x, y, 1), and its rectangle in its own space.
struct UiNode {
  glm::mat3 toUi{1.0f};
  Rect rect;
};

// The layout rules shared by RectTransform, the event system and the renderer.
// An object with no RectTransform fills its parent's rectangle. Each object's own Transform
// adds its local x/y position as an offset, its rotation and its scale about the pivot.
class UiLayout {
 public:
  // The whole screen: the node of a root canvas.
  static UiNode Screen();
  // The node of an object placed inside its parent's node.
  static UiNode Child(const GameObject& object, const UiNode& parent);
  // The same from the object's parts (rt may be null).
  static UiNode Place(const RectTransform* rt, const Transform& t, const UiNode& parent);
  // An object's node, worked out from its root canvas down (or from the screen when no
  // canvas is above it).
  static UiNode Resolve(const GameObject& object);

  static glm::vec2 Apply(const glm::mat3& m, glm::vec2 p) {
    const glm::vec3 r = m * glm::vec3(p, 1.0f);
    return {r.x, r.y};
  }
  // False when the map squashes the rectangle flat (a scale of 0), which nothing can hit.
  static bool Invert(const glm::mat3& m, glm::mat3& out);
  // A UI point in the node's own space; false as for Invert.
  static bool ToLocal(const glm::mat3& m, glm::vec2 p, glm::vec2* out);
  // Corners in UI space: bottom-left, top-left, top-right, bottom-right.
  static void Corners(const UiNode& node, glm::vec2 out[4]);
};

}  // namespace bl::ui
