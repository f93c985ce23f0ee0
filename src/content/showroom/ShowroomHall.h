#pragma once
#include <array>

namespace bl {
class GameObject;
class Transform;
}  // namespace bl

namespace showroom {

// The hall the four buses stand in, each on its turntable with its wheels spinning on rollers,
// and a camera mount in front of each.
struct Hall {
  std::array<bl::GameObject*, 4> buses{};  // "Bus1".."Bus4"
  std::array<bl::Transform*, 4> mounts{};  // "cmra1".."cmra4"
  bl::Transform* spare = nullptr;          // "cmra5", a mount no bus uses
  bl::GameObject* camera = nullptr;        // "cmra" at the first mount
};

Hall BuildHall();

}  // namespace showroom
