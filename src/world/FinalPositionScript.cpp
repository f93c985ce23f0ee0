#include "world/FinalPositionScript.h"

#include "gameplay/GameplayLookup.h"
#include "gameplay/GameplayScript.h"
#include "gameplay/RouteProgress.h"
#include "platform/base/RunState.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "world/BayLogic.h"
#include "world/WorldSceneData.h"

BL_STATIC_FIELD(int, FinalPositionScript::PassengerCount, 0)

namespace {

constexpr const char* kName = "FinalPositionScript";
constexpr int kPassengers = 3;
// The doors open by themselves this long after the bus is locked in the bay.
constexpr float kDoorDelay = 1.5f;

}  // namespace

void FinalPositionScript::Awake() {
  PassengerCount = 0;
  isInParkingPosition = false;
  isReadyTostartParking = false;
  isPassengerIsInTheBus = false;
}

void FinalPositionScript::OnTriggerEnter(bl::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  isInParkingPosition = true;
  world::bay::ShowIndicator(parkingImage, kName);
}

void FinalPositionScript::OnTriggerExit(bl::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  isInParkingPosition = false;
  world::bay::ClearIndicator(parkingImage);
  // A locked bus only leaves by a reset: until the level is won the stop waits for it again.
  if (!isReadyTostartParking || isPassengerIsInTheBus) return;
  isReadyTostartParking = false;
  CancelInvoke(&FinalPositionScript::DoorOpenButtonClicked);
  world::bay::Unpark(transform(), MainCamera, ParkingCamera, busanim, kName);
}

void FinalPositionScript::Update() {
  if (isInParkingPosition &&
      world::bay::FillIndicator(parkingImage, isReadyTostartParking,
                                world::bay::Settled(transform(), Buses), kName))
    ActivateParking();
  if (PassengerCount == kPassengers && !isPassengerIsInTheBus) DriveBusAgain();
}

void FinalPositionScript::ActivateParking() {
  isReadyTostartParking = true;
  world::bay::LockBuses(transform(), Buses, parkingImage, MainCamera, ParkingCamera, kName,
                        Characters);
  world::bay::HideMarker(transform());
  // No door button at the last stop: the doors open by themselves.
  Invoke(&FinalPositionScript::DoorOpenButtonClicked, kDoorDelay);
}

void FinalPositionScript::DoorOpenButtonClicked() {
  for (bl::GameObject* door : busanim) {
    world::SetAnimatorBool({door}, "close", false, kName);
    world::SetAnimatorBool({door}, "open", true, kName);
  }
  // The passengers getting off stay hidden in the bus until now.
  world::SetShown(Characters, true, kName, "Characters");
  world::bay::StartPassengers(transform(), kName);
}

void FinalPositionScript::DriveBusAgain() {
  isPassengerIsInTheBus = true;
  RouteProgress::passengersCarried += kPassengers;
  RouteProgress::StopServed();
  if (GameplayScript* controller = gameplay::Controller()) controller->GameCompleteforAdsCalling();
}
