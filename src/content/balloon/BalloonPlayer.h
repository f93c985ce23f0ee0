#pragma once

namespace bl {
class Animator;
class GameObject;
}  // namespace bl
class Firescript;
class raycastFirring;

namespace balloon {

// The first-person player: a body that turns left and right, the head with the camera at eye
// height that tips up and down, and in view the balloon gun and (hidden until a level hands
// it out) the launcher.
struct Player {
  bl::GameObject* root = nullptr;  // "Istpersonplayer"
  bl::GameObject* head = nullptr;  // "Main Camera"
  bl::GameObject* gunModel = nullptr;
  bl::GameObject* launcherModel = nullptr;
  raycastFirring* gun = nullptr;
  Firescript* launcher = nullptr;
};

inline constexpr float kEyeHeight = 1.65f;

// The player starts hidden; the gameplay controller shows him at the level's spot.
Player BuildPlayer();

}  // namespace balloon
