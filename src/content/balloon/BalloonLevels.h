#pragma once
#include <string>
#include <vector>

namespace bl {
class GameObject;
class Transform;
}  // namespace bl

namespace balloon {

struct Player;

inline constexpr int kBalloonLevels = 10;

// The ten levels of Balloon mode, as the gameplay controller takes them.
struct Levels {
  bl::GameObject* parent = nullptr;   // "BLevelsObject", children "BLevels:0".."BLevels:9"
  std::vector<bl::Transform*> spots;  // "Mode3PlayerT:0".. under "Mode3PlayerT"
  std::vector<std::string> objectives;
  std::vector<float> seconds;
};

// Builds the ten levels, each hidden until the controller shows the one being played: the
// enemy, his cover and the obstacles, the hint volume just above him and the level-complete
// volume high above, the countdown; the launcher level hands the player the launcher.
// `hint` is the hint image the hint volumes hide.
Levels BuildBalloonLevels(const Player& player, bl::GameObject* hint);

}  // namespace balloon
