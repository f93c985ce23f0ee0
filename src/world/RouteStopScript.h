#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "platform/core/Behaviour.h"

namespace bl {
class GameObject;
namespace ui {
class Image;
}
}  // namespace bl

// A bus stop of free driving, where passengers get off and on. The bus held in the bay for a
// second of game time is locked in place and the parking camera takes over; the door button
// opens the doors, the three riders step out and walk off, then the three waiting passengers
// walk on; three seconds after the doors close the bus is released and the stop is served.
// A while later new passengers wait there, and new riders are on the bus for it.
class RouteStopScript : public bl::Behaviour {
 public:
  bl::ui::Image* parkingImage = nullptr;
  bl::GameObject* MainCamera = nullptr;
  bl::GameObject* ParkingCamera = nullptr;
  std::vector<bl::GameObject*> Buses;
  bl::GameObject* Characters = nullptr;  // the three waiting to get on
  bl::GameObject* Riders = nullptr;      // the three getting off, hidden in the bus until then
  bl::GameObject* Boarding = nullptr;    // the volume at the door that counts them in
  bl::GameObject* OpenGateButton = nullptr;
  std::vector<bl::GameObject*> busanim;

  void Awake() override;
  void Update() override;
  void OnTriggerEnter(bl::Collider& other) override;
  void OnTriggerExit(bl::Collider& other) override;

  void ActivateParking();
  void DoorOpenButtonClicked();
  void closegateanim();
  void DriveBusAgain();
  // New passengers and riders, as at the start; the stop waits for the bus again.
  void Rearm();

  static constexpr float kRearmSeconds = 45.0f;

  enum class Phase { Waiting, Parked, Alighting, Boarding, Leaving, Served };
  Phase phase() const { return phase_; }

 private:
  struct Start {
    bl::GameObject* who = nullptr;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  };
  void Remember(bl::GameObject* group);

  bool inBay_ = false;
  Phase phase_ = Phase::Waiting;
  std::vector<Start> starts_;
};
