#include "world/ParkingPositionScript.h"

#include "gameplay/RouteProgress.h"
#include "platform/base/RunState.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "world/BayLogic.h"
#include "world/WorldSceneData.h"

BL_STATIC_FIELD(int, ParkingPositionScript::PassengerCount, 0)

namespace {

constexpr const char* kName = "ParkingPositionScript";
constexpr int kPassengers = 3;
// The bus leaves this long after the doors are told to close.
constexpr float kDepartureDelay = 3.0f;

}  // namespace

void ParkingPositionScript::Awake() {
  PassengerCount = 0;
  isInParkingPosition = false;
  isReadyTostartParking = false;
  isPassengerIsInTheBus = false;
}

void ParkingPositionScript::OnTriggerEnter(bl::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  isInParkingPosition = true;
  world::bay::ShowIndicator(parkingImage, kName);
}

void ParkingPositionScript::OnTriggerExit(bl::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  isInParkingPosition = false;
  world::bay::ClearIndicator(parkingImage);
  // A locked bus only leaves by a reset. Before the doors close the stop is not served: it
  // waits for the bus again. After, it departs as planned, with the driving camera on now.
  if (!isReadyTostartParking) return;
  if (isPassengerIsInTheBus) {
    world::SetShown(ParkingCamera, false, kName, "ParkingCamera");
    world::SetShown(MainCamera, true, kName, "MainCamera");
    return;
  }
  isReadyTostartParking = false;
  world::SetShown(OpenGateButton, false, kName, "OpenGateButton");
  world::bay::Unpark(transform(), MainCamera, ParkingCamera, busanim, kName);
}

void ParkingPositionScript::Update() {
  if (isInParkingPosition &&
      world::bay::FillIndicator(parkingImage, isReadyTostartParking,
                                world::bay::Settled(transform(), Buses), kName))
    ActivateParking();
  // The count is shared by every bay: only the bay holding the bus acts on it.
  if (isReadyTostartParking && PassengerCount == kPassengers && !isPassengerIsInTheBus)
    closegateanim();
}

void ParkingPositionScript::ActivateParking() {
  isReadyTostartParking = true;
  // Passengers of a bay served before this one are on the bus already.
  PassengerCount = 0;
  world::bay::LockBuses(transform(), Buses, parkingImage, MainCamera, ParkingCamera, kName);
  world::SetShown(OpenGateButton, true, kName, "OpenGateButton");
  world::bay::HideMarker(transform());
}

void ParkingPositionScript::DoorOpenButtonClicked() {
  world::SetAnimatorBool(busanim, "open", true, kName);
  world::bay::StartPassengers(transform(), kName);
  world::SetShown(OpenGateButton, false, kName, "OpenGateButton");
}

void ParkingPositionScript::closegateanim() {
  for (bl::GameObject* door : busanim) {
    world::SetAnimatorBool({door}, "close", true, kName);
    world::SetAnimatorBool({door}, "open", false, kName);
  }
  isPassengerIsInTheBus = true;
  RouteProgress::passengersCarried += kPassengers;
  Invoke(&ParkingPositionScript::DriveBusAgain, kDepartureDelay);
}

void ParkingPositionScript::DriveBusAgain() {
  for (bl::GameObject* door : busanim) {
    world::SetAnimatorBool({door}, "open", false, kName);
    world::SetAnimatorBool({door}, "close", true, kName);
  }
  world::SetShown(MainCamera, true, kName, "MainCamera");
  world::SetShown(ParkingCamera, false, kName, "ParkingCamera");
  world::SetBusesKinematic(Buses, false, kName);
  RouteProgress::StopServed();
  bl::GameObject* const finals[5] = {bus1FinalPosition, bus2FinalPosition, bus3FinalPosition,
                                     bus4FinalPosition, bus5FinalPosition};
  if (bl::GameObject* stop = world::FinalStopForSelectedBus(finals)) stop->SetActive(true);
  bl::Destroy(&gameObject());
}
