#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "content/levelfile/LevelFile.h"

namespace bus {
struct BusModelData;
}  // namespace bus

// Where the passengers of a stop walk and where they are counted, in the stop's own frame
// (x right of the bay's centre line, towards the pavement; z ahead), for a bus standing in
// the middle of the bay. The builder lays the scene out from these, and the checks use them
// to make sure passengers reach their volume at distinct moments.
namespace levelfile {

struct WalkBox {
  glm::vec2 centre{0.0f};
  glm::vec2 half{0.5f};  // x and z half sizes
  float height = 2.0f;
};

inline constexpr float kPassengerRadius = 0.25f;
inline constexpr float kPassengerHeight = 1.75f;
inline constexpr float kWalkSpeed = 1.4f;  // m/s, the path mover's pace
// Distances from the bay's centre line (x in the stop's frame).
inline constexpr float kKerbX = 2.25f;
// A bay's kerb swings out to it over this length of road at each end.
inline constexpr float kBayTaper = 8.0f;

// Boarding: from where passenger i waits to the door; its last point is inside the bus.
std::vector<glm::vec2> BoardingPath(const Stop& stop, int passenger, const bus::BusModelData& bus);
// The volume at the door that counts boarding passengers.
WalkBox DoorBox(const bus::BusModelData& bus);

// Getting off: from inside the bus (the three queue in the aisle) out of the door to the
// spot passenger i walks to.
std::vector<glm::vec2> AlightingPath(const Stop& stop, int passenger, const bus::BusModelData& bus);
// The volume where the walks end: round all three spots.
WalkBox EndBox(const Stop& stop);

// The riders getting off at a stop that also takes passengers on, as a final stop of their
// own: its points are the stop's `alighting` ones.
Stop DropOff(const Stop& stop);

// Seconds from the start of a walk until the passenger's body first touches the box; a
// negative value when it never does.
float ArrivalSeconds(const std::vector<glm::vec2>& path, const WalkBox& box);

// From the stop's frame to the world; `y` is the height above the road at the stop, which on a
// hill is not the ground's.
glm::vec3 StopToWorld(const Stop& stop, glm::vec2 local, float y = 0.0f);

}  // namespace levelfile
