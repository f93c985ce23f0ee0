/*
 * Runs a bus stop as a chain of phases: Waiting, Parked, Alighting, Boarding, Leaving, Served and
 * back to Waiting. Trigger events note whether the player is in the bay, Update moves the chain on
 * when the indicator has filled or enough passengers are counted, and the door button takes it
 * from Parked to Alighting. The last two steps are delayed calls. The passenger counts are static
 * members of two other scripts, shared between stops, so they are zeroed on parking and read only
 * in the phase that waits for them.
 */
#include "world/RouteStopScript.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Animator.h"
#include "platform/vehicle/PathMover.h"
#include "world/BayLogic.h"
#include "world/FinalPositionScript.h"
#include "world/ParkingPositionScript.h"
#include "world/WorldSceneData.h"

namespace {

constexpr const char* kName = "RouteStopScript";
constexpr int kPassengers = 3;
constexpr float kDepartureDelay = 3.0f;

}  // namespace

void RouteStopScript::Awake() {
  inBay_ = false;
  phase_ = Phase::Waiting;
  starts_.clear();
  Remember(Characters);
  Remember(Riders);
}

// Records where each direct child of the group stands, so that Rearm can put it back. The entries
// are plain pointers to scene objects, which the stop does not own; an unset group adds none.
void RouteStopScript::Remember(bl::GameObject* group) {
  if (!group) return;
  bl::Transform& t = group->transform();
  for (int i = 0; i < t.childCount(); ++i) {
    bl::Transform& p = *t.GetChild(i);
    starts_.push_back({&p.gameObject(), p.position(), p.rotation()});
  }
}

void RouteStopScript::OnTriggerEnter(bl::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  inBay_ = true;
  // In a later phase the bus is already being served, so the indicator stays as it is.
  if (phase_ == Phase::Waiting) world::bay::ShowIndicator(parkingImage, kName);
}

void RouteStopScript::OnTriggerExit(bl::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  inBay_ = false;
  world::bay::ClearIndicator(parkingImage);
  // Put back by the reset button before anyone moved: the stop waits for the bus again.
  if (phase_ == Phase::Parked) {
    phase_ = Phase::Waiting;
    world::SetShown(OpenGateButton, false, kName, "OpenGateButton");
    world::bay::Unpark(transform(), MainCamera, ParkingCamera, busanim, kName);
  }
}

void RouteStopScript::Update() {
  if (inBay_ && phase_ == Phase::Waiting &&
      world::bay::FillIndicator(parkingImage, false, world::bay::Settled(transform(), Buses),
                                kName))
    ActivateParking();
  // The counting volumes count for every stop alike: only the stop holding the bus reads them.
  if (phase_ == Phase::Alighting && FinalPositionScript::PassengerCount >= kPassengers) {
    // The phase changes before the next test, so a boarding count that is already full closes the
    // doors in this same frame.
    phase_ = Phase::Boarding;
    world::SetShown(Boarding, true, kName, "Boarding");
    world::bay::StartPassengers(transform(), kName);
  }
  if (phase_ == Phase::Boarding && ParkingPositionScript::PassengerCount >= kPassengers)
    closegateanim();
}

void RouteStopScript::ActivateParking() {
  phase_ = Phase::Parked;
  // Both counts may still hold passengers from another stop; left over, they would skip alighting
  // or boarding here.
  ParkingPositionScript::PassengerCount = 0;
  FinalPositionScript::PassengerCount = 0;
  world::bay::LockBuses(transform(), Buses, parkingImage, MainCamera, ParkingCamera, kName, Riders);
  world::SetShown(OpenGateButton, true, kName, "OpenGateButton");
  world::bay::HideMarker(transform());
}

void RouteStopScript::DoorOpenButtonClicked() {
  // A second click finds the phase changed and does nothing.
  if (phase_ != Phase::Parked) return;
  world::SetShown(OpenGateButton, false, kName, "OpenGateButton");
  for (bl::GameObject* door : busanim) {
    // The old bool is cleared before the new one is set, so a door never has "open" and "close"
    // true together.
    world::SetAnimatorBool({door}, "close", false, kName);
    world::SetAnimatorBool({door}, "open", true, kName);
  }
  // No one to let off: straight to boarding.
  if (!Riders || Riders->transform().childCount() == 0) {
    // A full count stands in for the missing riders: the next Update sees 3 >= 3 and starts
    // boarding.
    FinalPositionScript::PassengerCount = kPassengers;
  } else {
    world::SetShown(Riders, true, kName, "Riders");
    world::bay::StartPassengers(transform(), "Riders", kName);
  }
  phase_ = Phase::Alighting;
}

void RouteStopScript::closegateanim() {
  // Leaving the Boarding phase here keeps Update from calling this again next frame and scheduling
  // a second departure.
  phase_ = Phase::Leaving;
  for (bl::GameObject* door : busanim) {
    world::SetAnimatorBool({door}, "open", false, kName);
    world::SetAnimatorBool({door}, "close", true, kName);
  }
  Invoke(&RouteStopScript::DriveBusAgain, kDepartureDelay);
}

void RouteStopScript::DriveBusAgain() {
  phase_ = Phase::Served;
  world::SetShown(MainCamera, true, kName, "MainCamera");
  world::SetShown(ParkingCamera, false, kName, "ParkingCamera");
  world::SetBusesKinematic(Buses, false, kName);
  world::bay::ClearIndicator(parkingImage);
  // With doors told to close at 100 s, the bus is released at 103 s and the stop rearms at 148 s.
  Invoke(&RouteStopScript::Rearm, kRearmSeconds);
}

void RouteStopScript::Rearm() {
  // Back in the bus as laid out, wherever the next bus stops.
  world::bay::FollowDoorOut(transform(), Riders, glm::vec3(0.0f));
  for (const Start& s : starts_) {
    s.who->SetActive(true);
    s.who->transform().setPosition(s.position);
    s.who->transform().setRotation(s.rotation);
    if (auto* mover = s.who->GetComponent<bl::PathMover>()) {
      // The mover gets its own path again and is switched off, so the walker stands at the start
      // place.
      mover->SetPath(mover->path());
      mover->setEnabled(false);
    }
    if (auto* anim = s.who->GetComponent<bl::Animator>()) anim->SetBool("walk", false);
  }
  // Hidden as a group after its members were switched on one by one, so showing the group later
  // shows them all.
  world::SetShown(Riders, false, kName, "Riders");
  world::SetShown(Boarding, false, kName, "Boarding");
  if (transform().childCount() > 0) transform().GetChild(0)->gameObject().SetActive(true);
  phase_ = Phase::Waiting;
  // A bus that never left the bay causes no new enter event, so the indicator is brought back
  // here.
  if (inBay_) world::bay::ShowIndicator(parkingImage, kName);
}
