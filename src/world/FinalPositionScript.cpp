#include "world/FinalPositionScript.h"

#include <algorithm>
#include <string>

#include "gameplay/GameplayLookup.h"
#include "gameplay/GameplayScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunState.h"
#include "platform/physics/Collider.h"
#include "platform/time/Time.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/vehicle/PathMover.h"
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
  world::SetShown(parkingImage ? &parkingImage->gameObject() : nullptr, true, kName,
                  "parkingImage");
}

void FinalPositionScript::OnTriggerExit(bl::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  isInParkingPosition = false;
  if (!parkingImage) return;
  parkingImage->setFillAmount(0.0f);
  parkingImage->gameObject().SetActive(false);
}

void FinalPositionScript::Update() {
  if (isInParkingPosition) {
    if (!parkingImage) {
      world::ReportSceneFault(kName, "'parkingImage' is not set in the scene");
    } else if (parkingImage->fillAmount() < 1.0f && !isReadyTostartParking) {
      parkingImage->setFillAmount(parkingImage->fillAmount() + bl::Time::deltaTime());
    } else if (parkingImage->fillAmount() >= 1.0f && !isReadyTostartParking) {
      ActivateParking();
    }
  }
  if (PassengerCount == kPassengers && !isPassengerIsInTheBus) DriveBusAgain();
}

void FinalPositionScript::ActivateParking() {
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
  if (transform().childCount() > 0) transform().GetChild(0)->gameObject().SetActive(false);
  Invoke(&FinalPositionScript::DoorOpenButtonClicked, kDoorDelay);
}

void FinalPositionScript::DoorOpenButtonClicked() {
  for (bl::GameObject* door : busanim) {
    world::SetAnimatorBool({door}, "close", false, kName);
    world::SetAnimatorBool({door}, "open", true, kName);
  }
  world::SetShown(Characters, true, kName, "Characters");
  bl::Transform* group = transform().Find("Characters");
  if (!group) {
    world::ReportSceneFault(kName, "the bay has no child named 'Characters'");
    return;
  }
  const int n = std::min(kPassengers, group->childCount());
  for (int i = 0; i < n; ++i)
    if (auto* mover = group->GetChild(i)->gameObject().GetComponent<bl::PathMover>())
      mover->setEnabled(true);
  for (int i = 0; i < n; ++i)
    if (auto* anim = group->GetChild(i)->gameObject().GetComponent<bl::Animator>())
      anim->SetBool("walk", true);
}

void FinalPositionScript::DriveBusAgain() {
  isPassengerIsInTheBus = true;
  if (GameplayScript* controller = gameplay::Controller()) controller->GameCompleteforAdsCalling();
}
