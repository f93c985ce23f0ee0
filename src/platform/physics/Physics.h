#pragma once
#include <glm/glm.hpp>
#include <limits>
#include <vector>

#include "platform/physics/RaycastHit.h"

namespace bl {

class Collider;

// World queries. Trigger volumes are left out unless asked for; layerMask selects objects by
// their GameObject::layer bit.
class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  static constexpr int kAllLayers = ~0;

  // The nearest collider along the ray; a direction of zero length hits nothing. The length
  // may be infinite.
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                      float maxDistance = kInfinity, int layerMask = kAllLayers,
                      bool hitTriggers = false);
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction,
                      float maxDistance = kInfinity, int layerMask = kAllLayers,
                      bool hitTriggers = false);
  // Every collider touching or inside the sphere, each once.
  static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                              int layerMask = kAllLayers, bool hitTriggers = false);

  static glm::vec3 gravity();
  static void setGravity(const glm::vec3& g);
};

}  // namespace bl
