/*
 * Dresses one destruction level with its ground, its road and the set pieces of its place.
 * BuildScenery looks up two colours for the place, lays the ground in the first, builds the road
 * from the level's RoadLayout, then a switch on the place adds houses, trees, quays or hills, many
 * of them in the second colour. Pieces beyond the road are placed from its far edge, so they move
 * out when the road has two lanes. All of it hangs under the level object.
 */
#include "content/destruction/DestructionScenery.h"

#include <cmath>
#include <string>

#include "content/destruction/DestructionLevels.h"
#include "content/destruction/RoadLayout.h"
#include "content/world/LevelBuilderShapes.h"
#include "platform/core/GameObject.h"
#include "platform/physics/MeshCollider.h"

using bl::GameObject;
using bl::gfx::BuiltinMesh;
using world_build::Shape;

namespace destruction {

namespace {

constexpr float kGroundHalf = 320.0f;
const glm::vec4 kAsphalt{0.22f, 0.22f, 0.24f, 1};
const glm::vec4 kMarking{0.95f, 0.95f, 0.92f, 1};
const glm::vec4 kKerb{0.62f, 0.62f, 0.60f, 1};
const glm::vec4 kTrunk{0.40f, 0.27f, 0.15f, 1};

// ground tints the whole ground plane, so for a bridge or harbour it is the blue of the water;
// accent goes to details such as walls, rails or containers.
struct Look {
  glm::vec4 ground;
  glm::vec4 accent;
};

Look LookOf(Place p) {
  switch (p) {
    case Place::TownStreet:
      return {{0.55f, 0.55f, 0.52f, 1}, {0.80f, 0.55f, 0.40f, 1}};
    case Place::CountryRoad:
      return {{0.36f, 0.58f, 0.26f, 1}, {0.85f, 0.75f, 0.35f, 1}};
    case Place::Bridge:
      return {{0.20f, 0.42f, 0.62f, 1}, {0.55f, 0.52f, 0.48f, 1}};
    case Place::TunnelMouth:
      return {{0.40f, 0.52f, 0.30f, 1}, {0.48f, 0.46f, 0.44f, 1}};
    case Place::Harbour:
      return {{0.18f, 0.36f, 0.55f, 1}, {0.85f, 0.35f, 0.20f, 1}};
    case Place::Industrial:
      return {{0.47f, 0.46f, 0.42f, 1}, {0.70f, 0.45f, 0.25f, 1}};
    case Place::Desert:
      return {{0.86f, 0.74f, 0.50f, 1}, {0.62f, 0.42f, 0.28f, 1}};
    case Place::SnowPass:
      return {{0.92f, 0.94f, 0.97f, 1}, {0.20f, 0.40f, 0.28f, 1}};
    case Place::OldTown:
      return {{0.62f, 0.58f, 0.50f, 1}, {0.75f, 0.62f, 0.45f, 1}};
    case Place::Motorway:
      return {{0.42f, 0.56f, 0.32f, 1}, {0.25f, 0.45f, 0.70f, 1}};
  }
  return {{0.5f, 0.5f, 0.5f, 1}, {0.7f, 0.7f, 0.7f, 1}};
}

void Ground(GameObject* level, glm::vec4 colour) {
  GameObject* ground = GameObject::Create("Ground", level);
  ground->setTag("ground");
  const float h = kGroundHalf;
  // The corners run so that both triangles face up: for 0, 1, 2 the edges (0, 0, 2h) and (2h, 0,
  // 2h) have a cross product along +y. Reversing the index order would turn both faces down.
  ground->AddComponent<bl::MeshCollider>().SetMesh({{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}},
                                                   {0, 1, 2, 0, 2, 3});
  Shape("Surface", ground, BuiltinMesh::Plane, {0, 0, 0}, {2 * h, 1, 2 * h}, colour);
}

void Road(const RoadLayout& road, GameObject* parent) {
  GameObject* g = GameObject::Create("Road", parent);
  // 40 m more at each end than the cars' route: 64 + 110 + 80 = 254 m centred on x -23, so the
  // asphalt covers -150 to 104.
  const float len = RoadLayout::kEndX - RoadLayout::kStartX + 80.0f;
  const float midX = 0.5f * (RoadLayout::kEndX + RoadLayout::kStartX);
  // The heights are stacked: asphalt fills y 0 to 0.02 and the markings 0.02 to 0.03 on top.
  // Thicker asphalt would bury the markings unless they are raised with it.
  Shape("Asphalt", g, BuiltinMesh::Box, {midX, 0.01f, road.centreZ()}, {len, 0.02f, road.width()},
        kAsphalt);
  for (float z : {RoadLayout::kNearEdge - 0.35f, road.farEdge() + 0.35f})
    Shape("Kerb", g, BuiltinMesh::Box, {midX, 0.08f, z}, {len, 0.16f, 0.7f}, kKerb);
  // Dashes between lanes, a solid edge line on each side.
  for (float z : {RoadLayout::kNearEdge + 0.2f, road.farEdge() - 0.2f})
    Shape("EdgeLine", g, BuiltinMesh::Box, {midX, 0.025f, z}, {len, 0.01f, 0.15f}, kMarking);
  // The lane boundary lies half a lane beyond the middle of lane 0: 12.8 + 1.8 = 14.6, the centre
  // of a two-lane road. Dashes of 4 m repeat every 9 m, leaving gaps of 5 m.
  if (road.lanes == 2)
    for (float x = RoadLayout::kStartX; x < RoadLayout::kEndX; x += 9.0f)
      Shape("Dash", g, BuiltinMesh::Box, {x, 0.025f, road.laneZ(0) + 0.5f * RoadLayout::kLaneWidth},
            {4.0f, 0.01f, 0.15f}, kMarking);
}

// at is the foot of the trunk. The crown is 3 high and centred 1 above the trunk's top, so the two
// overlap by 0.5: with h 3.5 the crown spans 3.0 to 6.0.
void Tree(GameObject* g, glm::vec3 at, float h, glm::vec4 leaves) {
  Shape("Trunk", g, BuiltinMesh::Cylinder, at + glm::vec3(0, 0.5f * h, 0), {0.4f, h, 0.4f}, kTrunk);
  Shape("Crown", g, BuiltinMesh::Sphere, at + glm::vec3(0, h + 1.0f, 0), {3.2f, 3.0f, 3.2f},
        leaves);
}

void House(GameObject* g, glm::vec3 at, glm::vec3 size, glm::vec4 wall, glm::vec4 roof) {
  Shape("House", g, BuiltinMesh::Box, at + glm::vec3(0, 0.5f * size.y, 0), size, wall);
  Shape("Roof", g, BuiltinMesh::Box, at + glm::vec3(0, size.y + 0.3f, 0),
        {size.x + 0.6f, 0.6f, size.z + 0.6f}, roof);
  // Three windows at -0.3, 0 and 0.3 of the width, so x -3.3, 0 and 3.3 on an 11 m wall. The limit
  // of 0.31 leaves room for float rounding, which could otherwise drop the last one. They sit on
  // the -z face, turned to the road and the lay-by.
  for (float x = -0.3f; x <= 0.31f; x += 0.3f)
    Shape("Window", g, BuiltinMesh::Box, at + glm::vec3(x * size.x, 0.6f * size.y, -0.5f * size.z),
          {1.2f, 1.4f, 0.1f}, {0.25f, 0.35f, 0.45f, 1});
}

// A row along the far side of the road, and a few behind the lay-by.
template <class F>
void Row(float from, float to, float step, F&& fn) {
  // Both ends count: -60 to 60 by 30 calls fn five times, with i from 0 to 4. A step that does not
  // divide the span stops short, as -120 to 120 by 14 ends at 118. step must be positive or the
  // loop does not end.
  int i = 0;
  for (float x = from; x <= to; x += step) fn(x, i++);
}

void PlaceOf(const LevelPlan& plan, const RoadLayout& road, GameObject* level, Look look) {
  GameObject* g = GameObject::Create("Scenery", level);
  const float far = road.farEdge();
  switch (plan.place) {
    case Place::TownStreet:
    case Place::OldTown: {
      const bool old = plan.place == Place::OldTown;
      Shape("Pavement", g, BuiltinMesh::Box, {0, 0.1f, far + 3.0f}, {300, 0.2f, 5.0f}, kKerb);
      Row(-120, 120, 14, [&](float x, int i) {
        // Heights cycle to vary the roofline: 9 and 11 in the old town, 7, 10 and 13 in the
        // street.
        const float h =
            old ? 9.0f + 2.0f * static_cast<float>(i % 2) : 7.0f + 3.0f * static_cast<float>(i % 3);
        const glm::vec4 wall = i % 2 ? look.accent : glm::vec4(0.85f, 0.82f, 0.72f, 1);
        House(g, {x, 0, far + 11.0f}, {11.0f, h, 8.0f}, wall, {0.45f, 0.20f, 0.15f, 1});
      });
      if (old) {
        // The gate the cars drive through on their way out.
        Shape("GateLeft", g, BuiltinMesh::Box,
              {RoadLayout::kFailX, 4, RoadLayout::kNearEdge - 1.5f}, {4, 8, 2}, look.accent);
        Shape("GateRight", g, BuiltinMesh::Box, {RoadLayout::kFailX, 4, far + 1.5f}, {4, 8, 2},
              look.accent);
        // The top piece is width + 5 long, which reaches the outer faces of both towers, and its
        // lower edge at 7.75 dips into their 8 m height so that no gap shows.
        Shape("GateTop", g, BuiltinMesh::Box, {RoadLayout::kFailX, 8.5f, road.centreZ()},
              {4, 1.5f, road.width() + 5.0f}, look.accent);
      }
      // z 9.6 is on the bus's side, just short of the near kerb, which begins at 10.3.
      Row(-60, 60, 30, [&](float x, int) {
        Shape("Lamp", g, BuiltinMesh::Cylinder, {x, 2.5f, 9.6f}, {0.2f, 5, 0.2f},
              {0.2f, 0.2f, 0.22f, 1});
      });
      break;
    }
    case Place::CountryRoad:
    case Place::SnowPass:
    case Place::Motorway: {
      const glm::vec4 leaves = plan.place == Place::SnowPass ? glm::vec4(0.20f, 0.38f, 0.26f, 1)
                                                             : glm::vec4(0.20f, 0.50f, 0.20f, 1);
      // Shifting by i % 3 and i % 2 hides the regular step: the gaps along x run 14, 14, 5, the
      // trees alternate between two depths, and the pattern repeats after six.
      Row(-130, 130, 11, [&](float x, int i) {
        Tree(g,
             {x + 3.0f * static_cast<float>(i % 3), 0,
              far + 8.0f + 4.0f * static_cast<float>(i % 2)},
             3.5f + static_cast<float>(i % 3), leaves);
      });
      if (plan.place == Place::CountryRoad) {
        // Turned 90 degrees about x, the cylinder lies on its side, so the centre height of 0.8 is
        // its radius and it rests on the ground.
        Row(-100, 100, 25, [&](float x, int) {
          Shape("Hay", g, BuiltinMesh::Cylinder, {x, 0.8f, far + 24}, {1.6f, 1.6f, 1.6f},
                look.accent, {90, 0, 0});
        });
      } else if (plan.place == Place::SnowPass) {
        Shape("Mountain", g, BuiltinMesh::Sphere, {-20, -10, far + 70}, {140, 70, 60},
              {0.85f, 0.88f, 0.93f, 1});
      } else {
        Shape("Gantry", g, BuiltinMesh::Box, {-40, 6.5f, road.centreZ()},
              {0.6f, 0.6f, road.width() + 4}, {0.5f, 0.5f, 0.52f, 1});
        Shape("Sign", g, BuiltinMesh::Box, {-40.3f, 7.8f, road.centreZ()},
              {0.1f, 2.0f, road.width()}, look.accent);
        for (float z : {RoadLayout::kNearEdge - 2.0f, far + 2.0f})
          Shape("GantryLeg", g, BuiltinMesh::Box, {-40, 3.5f, z}, {0.5f, 7, 0.5f},
                {0.5f, 0.5f, 0.52f, 1});
      }
      break;
    }
    case Place::Bridge: {
      Shape("Deck", g, BuiltinMesh::Box, {0, -0.3f, road.centreZ()}, {300, 0.6f, road.width() + 3},
            {0.60f, 0.58f, 0.55f, 1});
      // Reaches from z -3 to 11, so it meets the road's near edge and puts a paved surface under
      // the lay-by instead of the water colour.
      Shape("Quay", g, BuiltinMesh::Box, {0, 0.05f, 4}, {300, 0.1f, 14}, {0.55f, 0.55f, 0.52f, 1});
      Shape("Rail", g, BuiltinMesh::Box, {0, 1.0f, far + 1.2f}, {300, 0.15f, 0.15f}, look.accent);
      Row(-120, 120, 6, [&](float x, int) {
        Shape("Post", g, BuiltinMesh::Box, {x, 0.5f, far + 1.2f}, {0.15f, 1.0f, 0.15f},
              look.accent);
      });
      Row(-90, 90, 45, [&](float x, int) {
        Shape("Pier", g, BuiltinMesh::Box, {x, -3, road.centreZ()}, {3, 6, road.width() + 2},
              look.accent);
      });
      Row(-120, 120, 16, [&](float x, int i) {
        House(g, {x, 0, far + 60}, {10, 8.0f + static_cast<float>(i % 3) * 3, 8},
              {0.8f, 0.78f, 0.7f, 1}, {0.4f, 0.2f, 0.15f, 1});
      });
      break;
    }
    case Place::TunnelMouth: {
      // The cars come out of the hill; the portal hides where they are released.
      const float x = -58.0f;
      Shape("Hill", g, BuiltinMesh::Sphere, {x - 40, -6, road.centreZ()}, {80, 30, 70},
            look.ground * 0.9f);
      Shape("PortalTop", g, BuiltinMesh::Box, {x, 6.0f, road.centreZ()},
            {2.5f, 2.5f, road.width() + 5}, look.accent);
      for (float z : {RoadLayout::kNearEdge - 1.5f, far + 1.5f})
        Shape("PortalSide", g, BuiltinMesh::Box, {x, 2.5f, z}, {2.5f, 5.0f, 1.5f}, look.accent);
      // A near-black slab just behind the portal gives the look of a deep tunnel. The cars drive
      // through it, so it must stay without a collider.
      Shape("TunnelDark", g, BuiltinMesh::Box, {x - 2.0f, 2.4f, road.centreZ()},
            {1.0f, 4.8f, road.width() + 0.2f}, {0.03f, 0.03f, 0.04f, 1});
      Row(-30, 120, 13, [&](float x2, int i) {
        Tree(g, {x2, 0, far + 9.0f + 3.0f * static_cast<float>(i % 2)}, 4.0f,
             {0.2f, 0.45f, 0.2f, 1});
      });
      break;
    }
    case Place::Harbour: {
      Shape("Quay", g, BuiltinMesh::Box, {0, 0.05f, 4}, {300, 0.1f, 14}, {0.55f, 0.55f, 0.52f, 1});
      Shape("Pier", g, BuiltinMesh::Box, {0, 0.05f, far + 8}, {300, 0.1f, 14},
            {0.55f, 0.55f, 0.52f, 1});
      const glm::vec4 boxes[] = {
          look.accent, {0.2f, 0.45f, 0.7f, 1}, {0.3f, 0.6f, 0.3f, 1}, {0.85f, 0.75f, 0.2f, 1}};
      Row(-100, 100, 7, [&](float x, int i) {
        Shape("Container", g, BuiltinMesh::Box,
              {x, 1.3f + 2.6f * static_cast<float>(i % 2), far + 9}, {6, 2.6f, 2.5f}, boxes[i % 4]);
      });
      Shape("Crane", g, BuiltinMesh::Box, {20, 12, far + 18}, {1.5f, 24, 1.5f},
            {0.9f, 0.6f, 0.1f, 1});
      // Runs from far - 6 to far + 22, past the mast at far + 18, so its end hangs over the road
      // at a height of 24.
      Shape("Jib", g, BuiltinMesh::Box, {20, 24, far + 8}, {1.2f, 1.2f, 28}, {0.9f, 0.6f, 0.1f, 1});
      break;
    }
    case Place::Industrial: {
      Row(-120, 120, 26, [&](float x, int i) {
        Shape("Shed", g, BuiltinMesh::Box, {x, 4.5f, far + 14}, {22, 9, 14},
              i % 2 ? look.accent : glm::vec4(0.6f, 0.62f, 0.65f, 1));
      });
      Shape("Chimney", g, BuiltinMesh::Cylinder, {15, 15, far + 30}, {3, 30, 3},
            {0.55f, 0.3f, 0.25f, 1});
      Shape("Tank", g, BuiltinMesh::Cylinder, {-30, 5, far + 28}, {10, 10, 10},
            {0.8f, 0.8f, 0.8f, 1});
      break;
    }
    case Place::Desert: {
      Row(-120, 120, 17, [&](float x, int i) {
        Shape("Cactus", g, BuiltinMesh::Cylinder,
              {x, 1.5f, far + 7.0f + 5.0f * static_cast<float>(i % 3)}, {0.6f, 3, 0.6f},
              {0.25f, 0.5f, 0.25f, 1});
        // Centred at 0.4 with a height of 1.6, so the lowest 0.4 is buried and the rock looks
        // settled in the sand.
        Shape("Rock", g, BuiltinMesh::Sphere, {x + 6, 0.4f, far + 18}, {3, 1.6f, 2.4f},
              look.accent);
      });
      Shape("Mesa", g, BuiltinMesh::Box, {30, 8, far + 90}, {80, 16, 30}, look.accent);
      break;
    }
  }
}

}  // namespace

// road must be the same layout the cars and the hurdle are placed with, or they would miss the
// asphalt.
void BuildScenery(const LevelPlan& plan, const RoadLayout& road, GameObject* level) {
  const Look look = LookOf(plan.place);
  Ground(level, look.ground);
  Road(road, level);
  PlaceOf(plan, road, level, look);
}

}  // namespace destruction
