/*
 * Creates the objects and quads that the world's builders assemble. Visible shapes get their size
 * from the object's scale, whereas triggers keep scale one and size their collider instead. Points
 * carry only a position and a rotation, and AddQuad works on mesh data alone, without an object.
 */
#include "content/world/LevelBuilderShapes.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshData.h"
#include "platform/render/MeshRenderer.h"

namespace world_build {

bl::GameObject* Shape(const std::string& name, bl::GameObject* parent, bl::gfx::BuiltinMesh mesh,
                      glm::vec3 position, glm::vec3 size, glm::vec4 colour, glm::vec3 euler) {
  bl::GameObject* o = bl::GameObject::Create(name, parent);
  o->transform().setLocalPosition(position);
  o->transform().setLocalEulerAngles(euler);
  o->transform().setLocalScale(size);
  auto& r = o->AddComponent<bl::MeshRenderer>(mesh, colour);
  // Only a fully opaque colour casts; an alpha of 0.99 already turns the shadow off.
  r.castShadows = colour.a >= 1.0f;
  return o;
}

bl::GameObject* Point(const std::string& name, bl::GameObject* parent, glm::vec3 position,
                      glm::vec3 euler) {
  bl::GameObject* o = bl::GameObject::Create(name, parent);
  o->transform().setLocalPosition(position);
  o->transform().setLocalEulerAngles(euler);
  return o;
}

bl::GameObject* SolidBox(const std::string& name, bl::GameObject* parent, glm::vec3 position,
                         glm::vec3 size, glm::vec4 colour, glm::vec3 euler) {
  bl::GameObject* o = Shape(name, parent, bl::gfx::BuiltinMesh::Box, position, size, colour, euler);
  // The collider is a unit box: the object's scale makes it the size seen.
  o->AddComponent<bl::BoxCollider>();
  return o;
}

bl::GameObject* TriggerBox(const std::string& name, bl::GameObject* parent, glm::vec3 floor,
                           glm::vec3 size, float yaw) {
  bl::GameObject* o = Point(name, parent, floor, Yaw(yaw));
  auto& box = o->AddComponent<bl::BoxCollider>();
  box.setSize(size);
  // Raised by half its height so the box stands on the object's origin: a height of 3 puts the
  // centre at 1.5 and the volume from 0 to 3.
  box.setCenter({0.0f, size.y * 0.5f, 0.0f});
  box.setIsTrigger(true);
  return o;
}

glm::vec3 Yaw(float degrees) {
  return {0.0f, degrees, 0.0f};
}

void AddQuad(bl::gfx::MeshData& mesh, glm::vec3 a0, glm::vec3 b0, glm::vec3 a1, glm::vec3 b1,
             glm::vec3 n, glm::vec4 colour) {
  // Indices count from the vertices already in the mesh, so quads can be appended one after
  // another. Each quad brings its own four vertices, which keeps edges between differently facing
  // quads hard.
  const uint32_t base = static_cast<uint32_t>(mesh.positions.size());
  for (const glm::vec3& p : {a0, b0, a1, b1}) {
    mesh.positions.push_back(p);
    mesh.normals.push_back(n);
    mesh.colors.push_back(colour);
  }
  // Tests the winding of the unflipped first triangle against n. With a0 at the origin, b0 along
  // +x and a1 along +y, the cross product points to -z, so for n = +z the order is flipped. The
  // corner b1 is not looked at, so the four should lie roughly in one plane.
  const bool flip = glm::dot(glm::cross(a1 - a0, b0 - a0), n) < 0.0f;
  if (flip)
    mesh.indices.insert(mesh.indices.end(),
                        {base, base + 1, base + 2, base + 1, base + 3, base + 2});
  else
    mesh.indices.insert(mesh.indices.end(),
                        {base, base + 2, base + 1, base + 1, base + 2, base + 3});
}

}  // namespace world_build
