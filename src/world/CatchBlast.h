#pragma once
#include "platform/core/Behaviour.h"

class HurdleAnim;
namespace bl {
class AudioSource;
class GameObject;
}  // namespace bl

// The scene's binding of the hurdle's explosion: every catch sets it off once, with a flash
// and a bang at the hurdle, so the loose crates and barrels around it fly.
class CatchBlast : public bl::Behaviour {
 public:
  HurdleAnim* hurdle = nullptr;
  bl::GameObject* flash = nullptr;
  bl::AudioSource* bang = nullptr;
  static constexpr float kFlashSeconds = 0.25f;

  void Start() override;
  void Update() override;
  void HideFlash();

 private:
  int seen_ = 0;
};
