#include "world/ParkingPositionScript.h"

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/RunState.h"
#include "platform/physics/Collider.h"
#include "platform/time/Time.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/vehicle/PathMover.h"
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
  world::SetShown(parkingImage ? &parkingImage->gameObject() : nullptr, true, kName,
                  "parkingImage");
}

void ParkingPositionScript::OnTriggerExit(bl::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  isInParkingPosition = false;
  if (!parkingImage) return;
  parkingImage->setFillAmount(0.0f);
  parkingImage->gameObject().SetActive(false);
}

void ParkingPositionScript::Update() {
  if (isInParkingPosition) {
    if (!parkingImage) {
      world::ReportSceneFault(kName, "'parkingImage' is not set in the scene");
    } else if (parkingImage->fillAmount() < 1.0f && !isReadyTostartParking) {
      parkingImage->setFillAmount(parkingImage->fillAmount() + bl::Time::deltaTime());
    } else if (parkingImage->fillAmount() >= 1.0f && !isReadyTostartParking) {
      ActivateParking();
    }
  }
  if (PassengerCount == kPassengers && !isPassengerIsInTheBus) closegateanim();
}

void ParkingPositionScript::ActivateParking() {
  if (parkingImage) parkingImage->setFillAmount(0.0f);
  isReadyTostartParking = true;
  const glm::vec3 bay = transform().position();
  const glm::quat facing = transform().rotation();
  for (bl::GameObject* bus : Buses) {
    if (!bus) continue;
    bl::Transform& t = bus->transform();
    t.setPosition({bay.x, t.position().y, bay.z});
    t.setRotation(facing);
  }
  world::SetBusesKinematic(Buses, true, kName);
  world::SetShown(MainCamera, false, kName, "MainCamera");
  world::SetShown(ParkingCamera, true, kName, "ParkingCamera");
  world::SetShown(OpenGateButton, true, kName, "OpenGateButton");
  if (transform().childCount() > 0) transform().GetChild(0)->gameObject().SetActive(false);
}

void ParkingPositionScript::DoorOpenButtonClicked() {
  world::SetAnimatorBool(busanim, "open", true, kName);
  bl::Transform* group = transform().Find("Characters");
  if (!group) {
    world::ReportSceneFault(kName, "the bay has no child named 'Characters'");
  } else {
    const int n = std::min(kPassengers, group->childCount());
    for (int i = 0; i < n; ++i)
      if (auto* mover = group->GetChild(i)->gameObject().GetComponent<bl::PathMover>())
        mover->setEnabled(true);
    for (int i = 0; i < n; ++i)
      if (auto* anim = group->GetChild(i)->gameObject().GetComponent<bl::Animator>())
        anim->SetBool("walk", true);
  }
  world::SetShown(OpenGateButton, false, kName, "OpenGateButton");
}

void ParkingPositionScript::closegateanim() {
  for (bl::GameObject* door : busanim) {
    world::SetAnimatorBool({door}, "close", true, kName);
    world::SetAnimatorBool({door}, "open", false, kName);
  }
  isPassengerIsInTheBus = true;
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
  bl::GameObject* const finals[5] = {bus1FinalPosition, bus2FinalPosition, bus3FinalPosition,
                                     bus4FinalPosition, bus5FinalPosition};
  if (bl::GameObject* stop = world::FinalStopForSelectedBus(finals)) stop->SetActive(true);
  bl::Destroy(&gameObject());
}
