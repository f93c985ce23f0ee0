#pragma once
#include <glm/glm.hpp>
#include <string>

#include "platform/render/RenderTypes.h"

namespace bl {
class GameObject;
namespace gfx {
struct MeshData;
}
}  // namespace bl

// The small pieces every builder of the level's world and buses puts together: a coloured
// primitive, an empty point, a solid box.
namespace world_build {

// A primitive of `size` metres at a local position and Euler angles; it casts a shadow
// unless it is see-through.
bl::GameObject* Shape(const std::string& name, bl::GameObject* parent, bl::gfx::BuiltinMesh mesh,
                      glm::vec3 position, glm::vec3 size, glm::vec4 colour,
                      glm::vec3 euler = glm::vec3(0.0f));
bl::GameObject* Point(const std::string& name, bl::GameObject* parent, glm::vec3 position,
                      glm::vec3 euler = glm::vec3(0.0f));
// A box that is seen and hit: a Shape with a box collider of the same size.
bl::GameObject* SolidBox(const std::string& name, bl::GameObject* parent, glm::vec3 position,
                         glm::vec3 size, glm::vec4 colour, glm::vec3 euler = glm::vec3(0.0f));
// A trigger volume of `size`, its floor at the local position.
bl::GameObject* TriggerBox(const std::string& name, bl::GameObject* parent, glm::vec3 floor,
                           glm::vec3 size, float yaw = 0.0f);

// Two triangles on four shared corners (a0 b0 along one edge, a1 b1 along the next), turned to
// face n.
void AddQuad(bl::gfx::MeshData& mesh, glm::vec3 a0, glm::vec3 b0, glm::vec3 a1, glm::vec3 b1,
             glm::vec3 n, glm::vec4 colour);

// Rotation about the vertical by yaw degrees.
glm::vec3 Yaw(float degrees);

}  // namespace world_build
