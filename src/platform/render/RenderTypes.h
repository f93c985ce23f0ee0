#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace bl::gfx {

// Handles into the renderer's tables; 0 is "none".
using MeshId = uint32_t;
using TextureId = uint32_t;
constexpr MeshId kNoMesh = 0;
constexpr TextureId kNoTexture = 0;

// Meshes every renderer has. Sizes are unit so a transform's scale is the size in metres:
// box 1x1x1 and sphere of diameter 1 (16 x 10 facets) about the origin; cylinder of
// diameter 1 and height 1 along Y (16 sides); plane 1x1 on XZ facing +Y; road strip of two 3.5 m
// lanes, 10 m along +Z, with edge lines and a dashed divider whose pattern repeats so pieces tile
// end to end.
enum class BuiltinMesh : uint8_t { Box, Cylinder, Sphere, Plane, RoadStrip };
constexpr int kBuiltinMeshCount = 5;

enum class ClearMode : uint8_t {
  Sky,    // vertical gradient from skyHorizon to skyTop
  Color,  // flat clearColor
};

// One camera's view of the frame, in the game's convention: Y up, +Z forward, +X right.
struct CameraView {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view height in metres
  ClearMode clear = ClearMode::Sky;
  glm::vec4 clearColor{0.19f, 0.3f, 0.47f, 1.0f};
  glm::vec3 skyTop{0.32f, 0.52f, 0.85f};
  glm::vec3 skyHorizon{0.78f, 0.86f, 0.94f};
  // Part of the frame the camera draws into: x, y, width, height as fractions, from the
  // top-left corner like the 2D layer.
  glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};
  uint32_t cullingMask = ~0u;  // bit n draws objects of layer n
};

// How shadows are drawn. Baked: only the shadow patches a scene lays under what stands and
// moves (made when the scene is built; no shadow map, no per-pixel lookup). Full: the
// real-time shadow map, and no patches.
enum class ShadowMode : uint8_t { Off, Baked, Full };

// The sun. direction is where the light travels (a light object's forward).
struct DirectionalLight {
  bool enabled = true;
  glm::vec3 direction{0.3f, -0.8f, 0.5f};
  glm::vec3 color{1.0f, 0.96f, 0.9f};
  float intensity = 1.0f;
  bool shadows = true;
  float shadowStrength = 0.65f;  // 0 no darkening .. 1 only ambient in shadow
  float shadowDistance = 60.0f;  // metres ahead of the camera that receive shadows
  ShadowMode shadowMode = ShadowMode::Full;
};

struct Fog {
  bool enabled = false;
  glm::vec3 color{0.78f, 0.86f, 0.94f};
  float start = 60.0f;  // metres ahead of the camera (along its view axis) where fog begins
  float end = 400.0f;   // ... and where it hides everything
};

// Per-instance drawing options of DrawMesh.
struct DrawFlags {
  bool castShadows = true;
  // A shadow patch: drawn only with baked shadows, after the opaque meshes, darkening what
  // lies under it by its alpha (overlapping patches darken once).
  bool shadowPatch = false;
  uint8_t layer = 0;  // 0..31, tested against CameraView::cullingMask
};

// ---- 2D layer: pixel coordinates, origin at the top-left corner, y down. ----

// A rectangle that may turn about a pivot (a fraction of its size) clockwise on screen.
struct Rect2D {
  glm::vec2 position{0.0f};  // top-left corner before rotation
  glm::vec2 size{0.0f};
  glm::vec2 pivot{0.5f, 0.5f};
  float rotation = 0.0f;  // degrees, clockwise
};

// Any affine placement: toScreen maps the rectangle's own pixel offsets (x right, y down,
// from its top-left corner over 0..size) to screen pixels, so scale, rotation and mirroring
// from a UI hierarchy pass straight through.
struct Placement2D {
  glm::mat3 toScreen{1.0f};
  glm::vec2 size{0.0f};
};

enum class FillMethod : uint8_t { None, Horizontal, Vertical, Radial360 };
// Where a fill starts. Default is Left for horizontal, Bottom for vertical, Top for radial.
enum class FillOrigin : uint8_t { Default, Left, Right, Bottom, Top };

struct QuadStyle {
  glm::vec4 color{1.0f};
  TextureId texture = kNoTexture;            // none draws the flat colour
  glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // u0, v0, u1, v1; v = 0 is the top row
  FillMethod fill = FillMethod::None;
  float fillAmount = 1.0f;  // 0..1
  FillOrigin fillOrigin = FillOrigin::Default;
  bool fillClockwise = true;  // radial only
  // Without a fill, only this piece of the rectangle is drawn (x0, y0, x1, y1 of its own
  // 0..1 space, y down), its picture with it: a sprite's trimmed part, for one.
  glm::vec4 piece{0.0f, 0.0f, 1.0f, 1.0f};
};

enum class HAlign : uint8_t { Left, Center, Right };
enum class VAlign : uint8_t { Top, Middle, Bottom };

struct TextStyle {
  float size = 32.0f;  // pixels from the highest ascender to the lowest descender
  glm::vec4 color{1.0f};
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
  bool wrap = false;  // break lines at spaces to fit the rect's width
  float lineSpacing = 1.0f;
  bool bold = false;     // thickened strokes
  float outline = 0.0f;  // pixels; 0 draws none
  glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
};

// What the last frame cost the renderer (for benchmarks and tests).
struct FrameStats {
  int drawCalls = 0;
  int meshInstances = 0;  // drawn in colour passes, after culling
  int shadowInstances = 0;
  int triangles = 0;  // 3D, every pass and view
  int culled = 0;
  int draws2d = 0;  // of drawCalls, the 2D layer's
  int quads2d = 0;
  int glyphs = 0;
  int views = 0;
};

}  // namespace bl::gfx
