#pragma once

namespace bl {
class GameObject;
class Transform;
}  // namespace bl

namespace menus {

// The three places the main menu's camera glides between.
struct MenuMounts {
  bl::Transform* title = nullptr;
  bl::Transform* modes = nullptr;
  bl::Transform* free = nullptr;
  bl::GameObject* camera = nullptr;  // "Main Camera", standing at the title mount
};

// The town of the first Career level at golden hour, two buses parked at the kerb and its
// traffic going round slowly; the camera and its mounts. Without a readable level file the
// menu still gets a plain ground, a sky and the buses.
MenuMounts BuildMainMenuBackdrop();

// A bus to look at, made of shapes only (no physics): model 1..4 of the showroom.
bl::GameObject* BuildParkedBus(int model, bl::GameObject* parent);

}  // namespace menus
