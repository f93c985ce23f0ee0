/*
 * Stands a level's buildings and street props in the scene as coloured boxes, cylinders and a few
 * generated meshes. The two public loops copy each entry, replace its height with the ground's at
 * that spot, and hand the copy to a builder that makes a root object there and hangs the parts on
 * it. The height has to be set first, since roots are placed from it and a building also sizes its
 * footing by it. Parts use the root's own frame, with y = 0 at its foot and +z towards the street.
 * Solid parts go through SolidBox or get a collider; parts made with Shape or Detail are for
 * looks.
 */
#include "content/world/LevelPropBuilder.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/levelfile/LevelFile.h"
#include "content/world/FacadeMesh.h"
#include "content/world/LevelBuilderShapes.h"
#include "content/world/LevelEmbankmentBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

using bl::GameObject;
using bl::gfx::BuiltinMesh;
using world_build::Point;
using world_build::Shape;
using world_build::SolidBox;
using world_build::Yaw;

namespace world_build {

namespace {

constexpr float kStorey = 3.2f;
const glm::vec4 kWindow{0.20f, 0.27f, 0.36f, 1.0f};
const glm::vec4 kTrunk{0.40f, 0.28f, 0.18f, 1.0f};
const glm::vec4 kLeaves{0.22f, 0.50f, 0.22f, 1.0f};
const glm::vec4 kMetal{0.30f, 0.32f, 0.35f, 1.0f};
const glm::vec4 kLampGlow{1.0f, 0.95f, 0.75f, 1.0f};
const glm::vec4 kWood{0.55f, 0.38f, 0.22f, 1.0f};
const glm::vec4 kOrange{0.98f, 0.45f, 0.08f, 1.0f};
const glm::vec4 kWhite{0.95f, 0.95f, 0.93f, 1.0f};
const glm::vec4 kRed{0.85f, 0.12f, 0.10f, 1.0f};
const glm::vec4 kSignBlue{0.12f, 0.35f, 0.75f, 1.0f};
const glm::vec4 kBinGreen{0.15f, 0.35f, 0.22f, 1.0f};
const glm::vec4 kFooting{0.50f, 0.48f, 0.45f, 1.0f};

// Plaster, brick and painted walls of a town, and the awnings of its shops.
constexpr std::array<glm::vec4, 8> kWalls = {
    glm::vec4{0.86f, 0.80f, 0.68f, 1}, glm::vec4{0.72f, 0.42f, 0.32f, 1},
    glm::vec4{0.93f, 0.90f, 0.84f, 1}, glm::vec4{0.62f, 0.68f, 0.74f, 1},
    glm::vec4{0.80f, 0.66f, 0.50f, 1}, glm::vec4{0.58f, 0.36f, 0.30f, 1},
    glm::vec4{0.88f, 0.84f, 0.60f, 1}, glm::vec4{0.70f, 0.75f, 0.66f, 1}};
constexpr std::array<glm::vec4, 5> kAwnings = {
    glm::vec4{0.80f, 0.20f, 0.18f, 1}, glm::vec4{0.15f, 0.45f, 0.30f, 1},
    glm::vec4{0.20f, 0.35f, 0.70f, 1}, glm::vec4{0.90f, 0.60f, 0.15f, 1},
    glm::vec4{0.45f, 0.25f, 0.55f, 1}};

// Flat details on a wall: the wall's own shadow covers them.
GameObject* Detail(const std::string& name, GameObject* parent, glm::vec3 position, glm::vec3 size,
                   glm::vec4 colour, glm::vec3 euler = glm::vec3(0.0f)) {
  GameObject* o = Shape(name, parent, BuiltinMesh::Box, position, size, colour, euler);
  // The pointer is used unchecked, so this relies on Shape having put a MeshRenderer on the
  // object.
  o->GetComponent<bl::MeshRenderer>()->castShadows = false;
  return o;
}

// Reads just the position and yaw, so the caller must have settled the spot's height beforehand.
GameObject* Placed(const std::string& name, GameObject* parent, const levelfile::Spot& spot) {
  return Point(name, parent, spot.position, Yaw(spot.yaw));
}

// One style number picks everything that varies: style 10 gives wall colour 10 % 8 = 2, a shop
// since 10 % 3 is not 0, and awning 10 / 7 = 1. Changing a divisor or a palette's length repaints
// existing levels.
void BuildBuilding(const levelfile::Building& b, GameObject* parent, int index) {
  // The spot is the middle of the front wall; the building's own +z faces the street.
  GameObject* house = Placed("Building:" + std::to_string(index), parent, b.spot);
  const glm::vec3 s = b.size;
  const glm::vec4 wall = kWalls[static_cast<size_t>(b.style) % kWalls.size()];
  // Whole storeys only, and at least one: 7 m / 3.2 m gives 2, the rest staying blank wall above
  // the top windows.
  const int storeys = std::max(1, static_cast<int>(s.y / kStorey));
  const bool shop = b.style % 3 != 0;
  std::vector<Pane> panes;
  // The shop window takes the place of the ground floor's band, so the loop below starts at storey
  // 1 for a shop. Only the colour is brightened; alpha stays 1.
  if (shop) panes.push_back({s.x - 2.0f, 0.4f, 2.4f, glm::vec4(glm::vec3(kWindow) * 1.3f, 1.0f)});
  for (int k = shop ? 1 : 0; k < storeys; ++k) {
    const float y = (static_cast<float>(k) + 0.55f) * kStorey;
    // Storey 0 has its band centred at 0.55 * 3.2 = 1.76 m and needs a wall of 2.56 m. Only a
    // house lower than that, counted as one storey by the minimum above, stops here and goes
    // without windows.
    if (y + 0.8f > s.y) break;
    panes.push_back({s.x - 1.6f, y - 0.7f, y + 0.7f, kWindow});
  }
  // The middle of the house lies half its height up and half its depth behind the front wall.
  GameObject* walls = Point("Walls", house, {0, s.y * 0.5f, -s.z * 0.5f});
  walls->transform().setLocalScale(s);
  walls->AddComponent<bl::MeshRenderer>(
      bl::gfx::Primitives::Shared(FacadeMesh(s, wall, std::move(panes))), glm::vec4(1.0f));
  walls->AddComponent<bl::BoxCollider>();
  // On a bank the ground may fall away behind the front: a stone footing down to the level
  // ground keeps the house from floating.
  const float raised = b.spot.position.y;
  // A house 3 m up gets a footing from local y = -3 to 0. At 5 cm or less, or below the level
  // ground, there is none.
  if (raised > 0.05f)
    SolidBox("Footing", house, {0, -raised * 0.5f, -s.z * 0.5f}, {s.x, raised, s.z}, kFooting);
  // Scaling the wall colour by 0.7 darkens its alpha too; the added 0.3 brings an alpha of 1 back
  // to 1.
  Detail("Roof", house, {0, s.y + 0.15f, -s.z * 0.5f}, {s.x + 0.4f, 0.3f, s.z + 0.4f},
         wall * 0.7f + glm::vec4(0, 0, 0, 0.3f));
  if (shop) {
    const glm::vec4 awning = kAwnings[static_cast<size_t>(b.style / 7) % kAwnings.size()];
    Detail("Awning", house, {0, 2.9f, 0.7f}, {s.x - 1.0f, 0.15f, 1.4f}, awning, {-12.0f, 0, 0});
  }
}

// A few facets are enough for a crown of leaves, and keep a street of trees cheap to draw.
const std::shared_ptr<const bl::gfx::MeshData>& CrownMesh() {
  // Built when the first tree asks for it and then kept, so later trees share the same mesh and
  // set only their own scale.
  static const auto mesh = bl::gfx::Primitives::Shared(bl::gfx::Primitives::Sphere(9, 6));
  return mesh;
}

void Tree(GameObject* o) {
  // Parts are placed by their middle: 2.8 m of trunk centred at 1.4 m has its foot on the ground.
  SolidBox("Trunk", o, {0, 1.4f, 0}, {0.35f, 2.8f, 0.35f}, kTrunk);
  GameObject* crown = Point("Crown", o, {0, 3.8f, 0});
  crown->transform().setLocalScale({3.2f, 3.0f, 3.2f});
  // The crown gets no collider, so only the trunk stops a vehicle.
  crown->AddComponent<bl::MeshRenderer>(CrownMesh(), kLeaves);
}

void Lamp(GameObject* o) {
  SolidBox("Pole", o, {0, 3.0f, 0}, {0.16f, 6.0f, 0.16f}, kMetal);
  // The arm reaches out over the road (the prop faces the street).
  Detail("Arm", o, {0, 5.9f, 0.7f}, {0.1f, 0.1f, 1.5f}, kMetal);
  // Overlaps the arm, which ends 1.45 m out, so no gap shows between them.
  Detail("Head", o, {0, 5.8f, 1.4f}, {0.35f, 0.15f, 0.6f}, kLampGlow);
}

void Bench(GameObject* o) {
  SolidBox("Seat", o, {0, 0.45f, 0}, {1.8f, 0.08f, 0.5f}, kWood);
  Shape("Back", o, BuiltinMesh::Box, {0, 0.8f, -0.22f}, {1.8f, 0.5f, 0.06f}, kWood);
  for (float x : {-0.75f, 0.75f})
    Shape("Leg", o, BuiltinMesh::Box, {x, 0.22f, 0}, {0.08f, 0.45f, 0.45f}, kMetal);
}

// The glass back is at -z, leaving the side towards the street open. Only the two rear posts are
// solid.
void Shelter(GameObject* o) {
  Shape("Roof", o, BuiltinMesh::Box, {0, 2.6f, 0}, {4.2f, 0.12f, 1.8f}, kMetal);
  Shape("Back", o, BuiltinMesh::Box, {0, 1.4f, -0.8f}, {4.0f, 2.2f, 0.05f},
        glm::vec4(0.70f, 0.82f, 0.90f, 0.45f));
  for (float x : {-2.0f, 2.0f}) SolidBox("Post", o, {x, 1.3f, -0.8f}, {0.1f, 2.6f, 0.1f}, kMetal);
  Shape("Bench", o, BuiltinMesh::Box, {0, 0.45f, -0.55f}, {3.0f, 0.08f, 0.4f}, kWood);
}

void Cone(GameObject* o) {
  Shape("Cone", o, BuiltinMesh::Cylinder, {0, 0.35f, 0}, {0.35f, 0.7f, 0.35f}, kOrange);
  // Slightly wider than the cone, as equal surfaces would flicker through each other.
  Shape("Band", o, BuiltinMesh::Cylinder, {0, 0.45f, 0}, {0.37f, 0.12f, 0.37f}, kWhite);
  Shape("Foot", o, BuiltinMesh::Box, {0, 0.03f, 0}, {0.5f, 0.06f, 0.5f}, kOrange);
}

void Barrier(GameObject* o) {
  SolidBox("Board", o, {0, 0.9f, 0}, {2.4f, 0.35f, 0.12f}, kRed);
  // The stripes are 2 cm taller and thicker than the board, so they show on both its faces.
  for (float x : {-0.6f, 0.6f})
    Shape("Stripe", o, BuiltinMesh::Box, {x, 0.9f, 0.0f}, {0.4f, 0.37f, 0.14f}, kWhite);
  for (float x : {-1.1f, 1.1f})
    Shape("Leg", o, BuiltinMesh::Box, {x, 0.45f, 0}, {0.1f, 0.9f, 0.5f}, kWhite);
}

void Bin(GameObject* o) {
  SolidBox("Bin", o, {0, 0.5f, 0}, {0.6f, 1.0f, 0.6f}, kBinGreen);
}

void Sign(GameObject* o) {
  SolidBox("Pole", o, {0, 1.4f, 0}, {0.1f, 2.8f, 0.1f}, kMetal);
  // Board and mark each stand a little further forward than what is behind them, so the sign reads
  // from the +z side.
  Shape("Board", o, BuiltinMesh::Box, {0, 2.6f, 0.06f}, {0.8f, 0.8f, 0.05f}, kSignBlue);
  Shape("Mark", o, BuiltinMesh::Box, {0, 2.6f, 0.09f}, {0.5f, 0.12f, 0.02f}, kWhite);
}

const glm::vec4 kTyreBlack{0.08f, 0.08f, 0.09f, 1.0f};
constexpr std::array<glm::vec4, 5> kCarPaints = {
    glm::vec4{0.70f, 0.12f, 0.10f, 1}, glm::vec4{0.15f, 0.30f, 0.62f, 1},
    glm::vec4{0.85f, 0.85f, 0.82f, 1}, glm::vec4{0.20f, 0.22f, 0.24f, 1},
    glm::vec4{0.35f, 0.55f, 0.35f, 1}};

// A small car along the kerb, its length along the street; the paint varies with the spot.
void ParkedCar(GameObject* o, const levelfile::Spot& spot) {
  // Hashing the position keeps a car's paint the same on each build. At x = 10, z = 4 the sum is
  // 82, and 82 % 5 picks paint 2. The absolute value matters, because converting a negative float
  // to an unsigned type is undefined.
  const auto pick = static_cast<size_t>(std::abs(spot.position.x * 7.0f + spot.position.z * 3.0f));
  const glm::vec4 paint = kCarPaints[pick % kCarPaints.size()];
  SolidBox("Body", o, {0, 0.65f, 0}, {1.75f, 0.75f, 4.2f}, paint);
  Shape("Cabin", o, BuiltinMesh::Box, {0, 1.3f, -0.2f}, {1.6f, 0.6f, 2.2f}, paint * 0.85f);
  Shape("Glass", o, BuiltinMesh::Box, {0, 1.3f, -0.2f}, {1.62f, 0.45f, 2.0f},
        glm::vec4(0.25f, 0.35f, 0.45f, 1));
  // The quarter turn about z lays each cylinder's axis across the car; a centre 0.32 m up, half
  // the 0.64 m diameter, rests it on the ground.
  for (float x : {-0.8f, 0.8f})
    for (float z : {-1.35f, 1.35f})
      Shape("Wheel", o, BuiltinMesh::Cylinder, {x, 0.32f, z}, {0.64f, 0.25f, 0.64f}, kTyreBlack,
            {0, 0, 90.0f});
}

}  // namespace

// Uses the spot's height as given, unlike BuildProps, which looks it up first. The names are
// indexed by the kind's number, so they must follow the enum's order; a new kind needs both a name
// and a case below.
GameObject* BuildProp(const levelfile::Prop& prop, GameObject* parent) {
  static const char* kNames[] = {"Tree",    "Lamp", "Bench", "Shelter",  "Cone",
                                 "Barrier", "Bin",  "Sign",  "ParkedCar"};
  GameObject* o = Placed(kNames[static_cast<int>(prop.kind)], parent, prop.spot);
  switch (prop.kind) {
    case levelfile::PropKind::Tree:
      Tree(o);
      break;
    case levelfile::PropKind::Lamp:
      Lamp(o);
      break;
    case levelfile::PropKind::Bench:
      Bench(o);
      break;
    case levelfile::PropKind::Shelter:
      Shelter(o);
      break;
    case levelfile::PropKind::Cone:
      Cone(o);
      break;
    case levelfile::PropKind::Barrier:
      Barrier(o);
      break;
    case levelfile::PropKind::Bin:
      Bin(o);
      break;
    case levelfile::PropKind::Sign:
      Sign(o);
      break;
    case levelfile::PropKind::ParkedCar:
      ParkedCar(o, prop.spot);
      break;
  }
  return o;
}

void BuildBuildings(const levelfile::LevelData& data, GameObject* parent) {
  GameObject* town = GameObject::Create("Buildings", parent);
  for (size_t i = 0; i < data.buildings.size(); ++i) {
    // A copy, because the level data is const and should keep its own height.
    levelfile::Building b = data.buildings[i];
    b.spot.position.y = StandingHeight(data, b.spot);
    BuildBuilding(b, town, static_cast<int>(i));
  }
}

void BuildProps(const levelfile::LevelData& data, GameObject* parent) {
  GameObject* props = GameObject::Create("Props", parent);
  // Taken by value so that the height can be changed without touching the level data.
  for (levelfile::Prop p : data.props) {
    p.spot.position.y = StandingHeight(data, p.spot);
    BuildProp(p, props);
  }
}

}  // namespace world_build
