#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

namespace bl {
class GameObject;
namespace ui {
class Image;
}
}  // namespace bl

// The final bus stop. The bus held in the bay for a second is locked in place and the parking
// camera takes over; a moment later the doors open by themselves, three passengers get off
// and walk away, and when the third has arrived the level is complete.
class FinalPositionScript : public bl::Behaviour {
 public:
  bl::ui::Image* parkingImage = nullptr;
  bl::GameObject* MainCamera = nullptr;
  bl::GameObject* ParkingCamera = nullptr;
  std::vector<bl::GameObject*> Buses;
  // Passengers that reached the end of their walk; this class's own counter.
  static int PassengerCount;
  // The passengers getting off, hidden until the doors open.
  bl::GameObject* Characters = nullptr;
  std::vector<bl::GameObject*> busanim;

  void Awake() override;
  void Update() override;
  void OnTriggerEnter(bl::Collider& other) override;
  void OnTriggerExit(bl::Collider& other) override;

  void ActivateParking();
  void DoorOpenButtonClicked();
  void DriveBusAgain();

  bool inParkingPosition() const { return isInParkingPosition; }
  bool parked() const { return isReadyTostartParking; }
  bool done() const { return isPassengerIsInTheBus; }

 private:
  bool isInParkingPosition = false;
  bool isReadyTostartParking = false;
  bool isPassengerIsInTheBus = false;
};
