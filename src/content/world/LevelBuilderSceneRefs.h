#pragma once
#include <vector>

namespace bl {
class GameObject;
namespace ui {
class Image;
}
}  // namespace bl

namespace world_build {

// The objects of the level scene that the level's world works with: the cameras, the buses
// and their doors, and the stop's on-screen pieces. Found by name in the loaded scene when the
// world is built; any may be missing (a fault of the scene, reported where it is used).
struct LevelBuilderSceneRefs {
  bl::GameObject* mainCamera = nullptr;      // "Main Camera"
  std::vector<bl::GameObject*> buses;        // "Truck1".."Truck4"
  std::vector<bl::GameObject*> busanim;      // "busanim:0".."busanim:3"
  bl::ui::Image* parkingImage = nullptr;     // "parkingImage"
  bl::GameObject* openGateButton = nullptr;  // "OpenGateButton"
  bl::GameObject* cha = nullptr;             // "cha"
  bl::GameObject* engineSound = nullptr;     // the chosen bus's engine
  int selectedBus = 1;                       // "SelectedBus"

  // Looks them up in the loaded scene, shown or not.
  static LevelBuilderSceneRefs Find();
};

}  // namespace world_build
