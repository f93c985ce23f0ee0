/*
 * Builds the balloon, the sticky dart, the shell and the thief from primitive shapes and physics
 * components. The first three are registered as templates, so registration has to happen before
 * they are created by name; the thief is built straight into a parent. Each figure's root is its
 * physics body and the shapes are children placed in the root's axes, so sizes and offsets have to
 * be changed together with the colliders.
 */
#include "content/balloon/BalloonFigures.h"

#include <array>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "content/world/LevelBuilderShapes.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Animator.h"
#include "world/BalloonShell.h"
#include "world/Dummy.h"
#include "world/flying.h"

namespace balloon {

namespace {

using bl::GameObject;
using bl::gfx::BuiltinMesh;
using world_build::Shape;

constexpr glm::vec4 kJumperWhite{0.92f, 0.92f, 0.9f, 1.0f};
constexpr glm::vec4 kJumperBlack{0.08f, 0.08f, 0.1f, 1.0f};
constexpr glm::vec4 kTrousers{0.16f, 0.17f, 0.22f, 1.0f};
constexpr glm::vec4 kSkin{0.93f, 0.74f, 0.6f, 1.0f};
constexpr glm::vec4 kSack{0.62f, 0.46f, 0.26f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.8f, 0.15f, 1.0f};
constexpr glm::vec4 kString{0.95f, 0.95f, 0.95f, 1.0f};

constexpr std::array<glm::vec4, 6> kBalloonColours = {{{0.93f, 0.16f, 0.2f, 1.0f},
                                                       {0.16f, 0.5f, 0.95f, 1.0f},
                                                       {1.0f, 0.82f, 0.1f, 1.0f},
                                                       {0.2f, 0.78f, 0.3f, 1.0f},
                                                       {0.96f, 0.45f, 0.75f, 1.0f},
                                                       {1.0f, 0.55f, 0.1f, 1.0f}}};

// The figure is 1.8 m tall; its root (the body's centre) stands 0.9 m above the feet.
constexpr float kHalfHeight = 0.9f;

GameObject* MakeBalloon() {
  // Shared by all balloons and raised before use, so the first takes entry 1 of both tables. With
  // 6 colours and 7 positions, a pairing comes back only after 42 balloons.
  static int made = 0;
  ++made;
  const glm::vec4 colour = kBalloonColours[static_cast<size_t>(made) % kBalloonColours.size()];
  GameObject* b = GameObject::Create(kBalloonTemplate);
  // No collider: balloons neither stop the gun's ray nor knock each other about.
  auto& body = b->AddComponent<bl::Rigidbody>();
  body.setUseGravity(false);
  body.setAngularDrag(5.0f);
  // No connected body is set here; that is left to the code that ties the balloon on.
  b->AddComponent<bl::HingeJoint>();
  // The string is tied where the shot struck (the object's origin); the balloon floats above,
  // each a little to its own side so that a bunch of them reads as a bunch.
  static constexpr std::array<glm::vec3, 7> kSpread = {{{0.0f, 2.05f, 0.0f},
                                                        {0.42f, 1.9f, 0.12f},
                                                        {-0.4f, 2.2f, 0.05f},
                                                        {0.18f, 2.35f, -0.38f},
                                                        {-0.22f, 1.85f, 0.4f},
                                                        {0.5f, 2.3f, -0.2f},
                                                        {-0.5f, 1.95f, -0.3f}}};
  const glm::vec3 top = kSpread[static_cast<size_t>(made) % kSpread.size()];
  // The skin is 1 m tall, so 0.47 m below its middle puts the knot just inside its lower end and
  // leaves no gap. For the first position the knot is at 1.58 m, and the string is 1.58 m long
  // with its middle at 0.79 m.
  const glm::vec3 knot = top - glm::vec3(0.0f, 0.47f, 0.0f);
  const float length = glm::length(knot);
  GameObject* string =
      Shape("String", b, BuiltinMesh::Cylinder, knot * 0.5f, {0.025f, length, 0.025f}, kString);
  const glm::vec3 along = knot / length;
  // The cylinder stands along y, so it is turned from straight up to the string's direction, about
  // the axis square to both. A vertical string, as in the first position, has no such axis and
  // normalizing it would divide by zero, so it keeps its rotation. The clamp keeps rounding from
  // taking acos out of its range.
  const glm::vec3 axis = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), along);
  if (glm::length(axis) > 1e-4f)
    string->transform().setLocalRotation(
        glm::angleAxis(std::acos(glm::clamp(along.y, -1.0f, 1.0f)), glm::normalize(axis)));
  Shape("Skin", b, BuiltinMesh::Sphere, top, {0.85f, 1.0f, 0.85f}, colour);
  Shape("Knot", b, BuiltinMesh::Cylinder, knot, {0.12f, 0.1f, 0.12f}, colour);
  Shape("Shine", b, BuiltinMesh::Sphere, top + glm::vec3(-0.2f, 0.25f, -0.28f),
        {0.16f, 0.22f, 0.1f}, {1.0f, 1.0f, 1.0f, 0.85f});
  b->AddComponent<flying>().force = 40.0f;
  return b;
}

GameObject* MakeDummy() {
  GameObject* d = GameObject::Create(kDummyTemplate);
  auto& body = d->AddComponent<bl::Rigidbody>();
  // Light and without gravity, so that it hardly weighs on the body it is attached to.
  body.setMass(0.2f);
  body.setUseGravity(false);
  d->AddComponent<bl::HingeJoint>();
  // A sticky dart on the spot the balloon was shot onto him.
  Shape("Cup", d, BuiltinMesh::Cylinder, {0.0f, 0.0f, 0.0f}, {0.16f, 0.05f, 0.16f},
        {0.95f, 0.3f, 0.3f, 1.0f}, {90.0f, 0.0f, 0.0f});
  d->AddComponent<Dummy>();
  return d;
}

GameObject* MakeShell() {
  GameObject* s = GameObject::Create(kShellTemplate);
  // Half the 0.32 m width of the visible sphere below, so the shell hits where it appears to;
  // change the two together.
  s->AddComponent<bl::SphereCollider>().setRadius(0.16f);
  auto& body = s->AddComponent<bl::Rigidbody>();
  body.setMass(1.0f);
  // Without drag the shell keeps its speed in flight, apart from what gravity does to its path.
  body.setDrag(0.0f);
  Shape("Shell", s, BuiltinMesh::Sphere, {0.0f, 0.0f, 0.0f}, {0.32f, 0.32f, 0.32f},
        {1.0f, 0.5f, 0.1f, 1.0f});
  Shape("Band", s, BuiltinMesh::Cylinder, {0.0f, 0.0f, 0.0f}, {0.34f, 0.08f, 0.34f}, kString);
  s->AddComponent<BalloonShell>();
  return s;
}

// "walk" swings his legs and arms; without it he stands still.
void AddWalk(GameObject& figure, bl::Transform* const hips[2], bl::Transform* const shoulders[2]) {
  auto& a = figure.AddComponent<bl::Animator>();
  auto swing = [](bl::Transform* t, float degrees) {
    const bl::Pose ahead{glm::vec3(0.0f), {-degrees, 0.0f, 0.0f}, glm::vec3(1.0f)};
    const bl::Pose behind{glm::vec3(0.0f), {degrees, 0.0f, 0.0f}, glm::vec3(1.0f)};
    // Ends on the pose it starts from, so the stride repeats without a jerk.
    return bl::Animator::Track{t, {ahead, behind, ahead}, false, true, false};
  };
  // A single pose with no rotation. Idle needs it for each limb, so that stopping in mid-stride
  // brings the legs and arms back to hanging straight.
  auto rest = [](bl::Transform* t) {
    return bl::Animator::Track{t, {bl::Pose{}}, false, true, false};
  };
  bl::Animator::State idle{"Idle", 0.25f, false, false, bl::Animator::Ease::Smooth, {}};
  bl::Animator::State walk{"Walk", 0.7f, true, false, bl::Animator::Ease::Linear, {}};
  for (int i = 0; i < 2; ++i) {
    // Each arm swings with the opposite leg.
    const float sign = i == 0 ? 1.0f : -1.0f;
    idle.tracks.push_back(rest(hips[i]));
    idle.tracks.push_back(rest(shoulders[i]));
    walk.tracks.push_back(swing(hips[i], 28.0f * sign));
    walk.tracks.push_back(swing(shoulders[i], -22.0f * sign));
  }
  // The states are copied here, so tracks added to idle or walk after this line would not reach
  // the animator.
  a.states = {idle, walk};
  // One flag drives both directions: setting walk starts the stride and clearing it returns to
  // Idle.
  a.transitions = {{"walk", true, "Walk", ""}, {"walk", false, "Idle", ""}};
}

}  // namespace

// The templates are functions, not finished objects, so each one asked for is built anew and
// balloons go on changing colour and position.
void RegisterBalloonTemplates() {
  bl::Templates::Register(kBalloonTemplate, [](bl::Scene&) { return MakeBalloon(); });
  bl::Templates::Register(kDummyTemplate, [](bl::Scene&) { return MakeDummy(); });
  bl::Templates::Register(kShellTemplate, [](bl::Scene&) { return MakeShell(); });
}

// feet is where he stands in the parent's space, and yaw is in degrees. The root goes 0.9 m higher
// because it is the middle of the body: feet at height 0 put it at 0.9.
GameObject* BuildThief(GameObject* parent, glm::vec3 feet, float yaw, float mass) {
  GameObject* e = GameObject::Create("Enemy", parent);
  e->setTag("Enemy");
  e->transform().setLocalPosition(feet + glm::vec3(0.0f, kHalfHeight, 0.0f));
  e->transform().setLocalEulerAngles({0.0f, yaw, 0.0f});
  // Centred on the root and 1.8 m tall, so its underside is level with the soles.
  e->AddComponent<bl::BoxCollider>().setSize({0.8f, 1.8f, 0.75f});
  auto& body = e->AddComponent<bl::Rigidbody>();
  body.setMass(mass);
  // Heavy boots: he hangs upright under the balloons tied to his chest instead of tumbling.
  body.setCenterOfMass({0.0f, -0.8f, 0.0f});
  body.setAngularDrag(20.0f);

  // Heights below read as h plus the height above the ground: the head at 1.55 m ends up at 0.65
  // in the root's axes.
  const float h = -kHalfHeight;  // the feet, in the figure's own axes
  // Legs hang from the hips and arms from the shoulders, so that they can swing as he walks.
  bl::Transform* hips[2];
  bl::Transform* shoulders[2];
  for (int i = 0; i < 2; ++i) {
    const float side = i == 0 ? -1.0f : 1.0f;
    // The hip is 0.84 m up and the leg is 0.84 m long, hung by its top end, so it just reaches the
    // ground. The shoe's underside, 0.79 + 0.05 below the hip, is level with it.
    GameObject* hip =
        world_build::Point(i == 0 ? "LeftHip" : "RightHip", e, {0.12f * side, h + 0.84f, 0.0f});
    Shape("Leg", hip, BuiltinMesh::Box, {0.0f, -0.42f, 0.0f}, {0.2f, 0.84f, 0.24f}, kTrousers);
    Shape("Shoe", hip, BuiltinMesh::Box, {0.0f, -0.79f, 0.06f}, {0.22f, 0.1f, 0.34f}, kJumperBlack);
    GameObject* shoulder = world_build::Point(i == 0 ? "LeftShoulder" : "RightShoulder", e,
                                              {0.3f * side, h + 1.36f, 0.02f});
    Shape("Arm", shoulder, BuiltinMesh::Box, {0.0f, -0.26f, 0.03f}, {0.14f, 0.55f, 0.16f},
          kJumperWhite, {-20.0f, 0.0f, 8.0f * side});
    Shape("Glove", shoulder, BuiltinMesh::Sphere, {0.03f * side, -0.51f, 0.13f},
          {0.14f, 0.14f, 0.14f}, kJumperBlack);
    // Index 0 is the left side in both arrays. AddWalk pairs limbs by index to swing arm against
    // leg, so the two orders have to agree.
    hips[i] = &hip->transform();
    shoulders[i] = &shoulder->transform();
  }
  // Comes after the loop because the tracks take the limb transforms gathered there.
  AddWalk(*e, hips, shoulders);
  Shape("Jumper", e, BuiltinMesh::Box, {0.0f, h + 1.1f, 0.0f}, {0.5f, 0.58f, 0.3f}, kJumperWhite);
  // Stripes at 0.9, 1.07 and 1.24 m, all within the jumper's 0.81 to 1.39 m. They stand out 1 cm
  // on each side, as faces in the same plane would flicker.
  for (int i = 0; i < 3; ++i)
    Shape("Stripe", e, BuiltinMesh::Box, {0.0f, h + 0.9f + 0.17f * i, 0.0f}, {0.52f, 0.07f, 0.32f},
          kJumperBlack);
  Shape("Head", e, BuiltinMesh::Sphere, {0.0f, h + 1.55f, 0.0f}, {0.3f, 0.32f, 0.3f}, kSkin);
  // Slightly wider than the head and set forward, so it shows in front of the face instead of
  // being buried in it.
  Shape("Mask", e, BuiltinMesh::Box, {0.0f, h + 1.58f, 0.06f}, {0.32f, 0.08f, 0.22f}, kJumperBlack);
  Shape("Beanie", e, BuiltinMesh::Sphere, {0.0f, h + 1.66f, 0.0f}, {0.32f, 0.2f, 0.32f},
        kJumperBlack);
  // The loot, slung over his shoulder onto his back.
  Shape("Sack", e, BuiltinMesh::Sphere, {0.1f, h + 1.15f, -0.34f}, {0.55f, 0.62f, 0.42f}, kSack);
  Shape("SackNeck", e, BuiltinMesh::Cylinder, {0.18f, h + 1.48f, -0.3f}, {0.14f, 0.12f, 0.14f},
        kSack);
  // Tipped by 90 degrees so that its flat face points backwards, and placed at the rear surface of
  // the sack, which ends at z = -0.55.
  Shape("Coin", e, BuiltinMesh::Cylinder, {0.1f, h + 1.18f, -0.56f}, {0.18f, 0.03f, 0.18f}, kGold,
        {90.0f, 0.0f, 0.0f});
  return e;
}

}  // namespace balloon
