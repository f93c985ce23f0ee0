#pragma once
#include <memory>

#include "platform/render/MeshData.h"
#include "platform/render/RenderTypes.h"

namespace bl::gfx {

struct RoadStripOptions {
  int lanes = 2;
  float laneWidth = 3.5f;
  float length = 10.0f;  // along +Z, centred on the origin
  float margin = 0.3f;   // asphalt outside each edge line
  float lineWidth = 0.15f;
  float dashLength = 3.0f;  // divider dashes; dash + gap should divide the length to tile
  float gapLength = 2.0f;
  glm::vec4 asphalt{0.23f, 0.23f, 0.25f, 1.0f};
  glm::vec4 marking{0.93f, 0.93f, 0.9f, 1.0f};
};

// The built-in shapes (sizes in RenderTypes.h, BuiltinMesh).
class Primitives {
 public:
  static MeshData Box();
  static MeshData Cylinder(int segments = 16);
  static MeshData Sphere(int segments = 16, int rings = 10);
  static MeshData Plane();
  static MeshData RoadStrip(const RoadStripOptions& options = {});
  static MeshData Builtin(BuiltinMesh kind);
  // A shared copy for MeshRenderer-style users that hand geometry to the renderer by pointer.
  static std::shared_ptr<const MeshData> Shared(MeshData mesh);
};

}  // namespace bl::gfx
