#pragma once
#include <glm/glm.hpp>

// Where the pieces of every Destruction level stand. The road runs along +x in front of the
// bus's lay-by at the origin; the cars come from the left, cross the hurdle and leave on the
// right through the fail volume.
namespace destruction {

// The hurdle's layer: the cars' drivers do not brake for it.
inline constexpr int kHurdleLayer = 8;

struct RoadLayout {
  int lanes = 1;
  static constexpr float kLaneWidth = 3.6f;
  static constexpr float kNearEdge = 11.0f;  // z of the road's edge on the bus's side
  static constexpr float kStartX = -110.0f;  // where the target cars are released
  static constexpr float kHurdleX = -13.0f;
  static constexpr float kFailX = 42.0f;
  static constexpr float kEndX = 64.0f;  // the cars' routes end here, out of sight
  // The hurdle's base: its local height -0.8 stands a 1 m barrier on the road, -1.8 sinks it
  // flush below the asphalt.
  static constexpr float kHurdleBaseY = 1.25f;

  float width() const { return kLaneWidth * static_cast<float>(lanes); }
  float farEdge() const { return kNearEdge + width(); }
  float centreZ() const { return kNearEdge + 0.5f * width(); }
  float laneZ(int lane) const { return kNearEdge + kLaneWidth * (static_cast<float>(lane) + 0.5f); }
  glm::vec3 hurdle() const { return {kHurdleX, kHurdleBaseY, centreZ()}; }
};

}  // namespace destruction
