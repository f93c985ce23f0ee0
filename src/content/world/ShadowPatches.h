#pragma once
#include <glm/glm.hpp>
#include <vector>

namespace bl {
class GameObject;
struct VehicleTuning;
namespace gfx {
struct MeshData;
}
}  // namespace bl

namespace world_build {

// Shadows made once when a scene is built, for the baked shadow setting: what stands casts a
// patch on the ground, what moves carries a soft blob under it. Both are drawn only while
// shadows are baked (the real-time shadow map draws its own instead).

// How dark a patch makes the ground: the share of the light a sunny street loses in shadow.
constexpr float kShadowPatchAlpha = 0.4f;

// The sun's travel direction of the scene's light, or a high afternoon sun when there is none.
glm::vec3 SunDirection();

// Appends to `to` the shadow that `mesh` placed by `world` casts on the flat ground at height
// groundY along the sun's travel direction: the outline of its projected points, filled.
// Nothing for a shape wholly below the ground or a sun at or under the horizon.
void AppendGroundShadow(bl::gfx::MeshData& to, const bl::gfx::MeshData& mesh,
                        const glm::mat4& world, const glm::vec3& sunDirection, float groundY);

// For a scene that does not batch its shapes: one shadow-patch object "GroundShadows" with the
// ground shadows of every shown, opaque shadow caster under `groups`, on the ground at groundY.
// Call it once the sun is made. Returns the object, or null when nothing casts.
bl::GameObject* LayGroundShadows(const std::vector<bl::GameObject*>& groups, float groundY);

// Makes a shadow-patch child "ContactShadow" of `owner`: a soft dark oval of `size` (x by z
// metres) centred at `centre` in the owner's own axes, on the ground under it.
void AddContactShadow(bl::GameObject& owner, const glm::vec3& centre, const glm::vec2& size);
// The same for a vehicle: sized by its chassis, at the bottom of its wheels at rest.
void AddVehicleShadow(bl::GameObject& vehicle, const bl::VehicleTuning& tuning);

}  // namespace world_build
