#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

namespace bl {
class GameObject;
namespace ui {
class Image;
}
}  // namespace bl

// An intermediate bus stop. The bus held in the bay for a second of game time is locked in
// place square to the bay and the parking camera takes over; the door button lets three
// passengers walk on, and three seconds after the doors close the bus is released, the final
// stop laid out for its model is switched on and the bay removes itself.
class ParkingPositionScript : public bl::Behaviour {
 public:
  bl::ui::Image* parkingImage = nullptr;
  bl::GameObject* MainCamera = nullptr;
  bl::GameObject* ParkingCamera = nullptr;
  // Every bus model of the level, shown or not; each carries a rigid body.
  std::vector<bl::GameObject*> Buses;
  bl::GameObject* Characters = nullptr;
  bl::GameObject* OpenGateButton = nullptr;
  // Passengers that reached the bus door; shared by every bay of this class.
  static int PassengerCount;
  bl::GameObject* bus1FinalPosition = nullptr;
  bl::GameObject* bus2FinalPosition = nullptr;
  bl::GameObject* bus3FinalPosition = nullptr;
  bl::GameObject* bus4FinalPosition = nullptr;
  bl::GameObject* bus5FinalPosition = nullptr;
  // The door animations of the bus models ("open" and "close").
  std::vector<bl::GameObject*> busanim;

  void Awake() override;
  void Update() override;
  void OnTriggerEnter(bl::Collider& other) override;
  void OnTriggerExit(bl::Collider& other) override;

  void ActivateParking();
  void DoorOpenButtonClicked();
  void closegateanim();
  void DriveBusAgain();

  // Read-outs for tools and tests.
  bool inParkingPosition() const { return isInParkingPosition; }
  bool parked() const { return isReadyTostartParking; }
  bool boarded() const { return isPassengerIsInTheBus; }

 private:
  bool isInParkingPosition = false;
  bool isReadyTostartParking = false;
  bool isPassengerIsInTheBus = false;
};
