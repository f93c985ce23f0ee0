#include "world/BayLogic.h"

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/vehicle/PathMover.h"
#include "world/WorldSceneData.h"

namespace world::bay {

namespace {
constexpr int kPassengers = 3;
}  // namespace

void ShowIndicator(bl::ui::Image* parkingImage, std::string_view owner) {
  SetShown(parkingImage ? &parkingImage->gameObject() : nullptr, true, owner, "parkingImage");
}

void ClearIndicator(bl::ui::Image* parkingImage) {
  if (!parkingImage) return;
  parkingImage->setFillAmount(0.0f);
  parkingImage->gameObject().SetActive(false);
}

bool FillIndicator(bl::ui::Image* parkingImage, bool parked, std::string_view owner) {
  if (!parkingImage) {
    ReportSceneFault(owner, "'parkingImage' is not set in the scene");
  } else if (parkingImage->fillAmount() < 1.0f && !parked) {
    parkingImage->setFillAmount(parkingImage->fillAmount() + bl::Time::deltaTime());
  } else if (parkingImage->fillAmount() >= 1.0f && !parked) {
    return true;
  }
  return false;
}

void LockBuses(const bl::Transform& bay, const std::vector<bl::GameObject*>& buses,
               bl::ui::Image* parkingImage, bl::GameObject* mainCamera,
               bl::GameObject* parkingCamera, std::string_view owner) {
  if (parkingImage) parkingImage->setFillAmount(0.0f);
  const glm::vec3 spot = bay.position();
  const glm::quat facing = bay.rotation();
  for (bl::GameObject* bus : buses) {
    if (!bus) continue;
    bl::Transform& t = bus->transform();
    t.setPosition({spot.x, t.position().y, spot.z});
    t.setRotation(facing);
  }
  SetBusesKinematic(buses, true, owner);
  SetShown(mainCamera, false, owner, "MainCamera");
  SetShown(parkingCamera, true, owner, "ParkingCamera");
}

void HideMarker(const bl::Transform& bay) {
  if (bay.childCount() > 0) bay.GetChild(0)->gameObject().SetActive(false);
}

void StartPassengers(const bl::Transform& bay, std::string_view owner) {
  StartPassengers(bay, "Characters", owner);
}

void StartPassengers(const bl::Transform& bay, std::string_view name, std::string_view owner) {
  bl::Transform* group = bay.Find(name);
  if (!group) {
    ReportSceneFault(owner, "the bay has no child named '" + std::string(name) + "'");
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

void Unpark(const bl::Transform& bay, bl::GameObject* mainCamera, bl::GameObject* parkingCamera,
            const std::vector<bl::GameObject*>& busanim, std::string_view owner) {
  if (bay.childCount() > 0) bay.GetChild(0)->gameObject().SetActive(true);
  if (bl::Transform* group = bay.Find("Characters")) {
    const int n = std::min(kPassengers, group->childCount());
    for (int i = 0; i < n; ++i) {
      bl::GameObject& passenger = group->GetChild(i)->gameObject();
      if (auto* mover = passenger.GetComponent<bl::PathMover>()) mover->setEnabled(false);
      if (auto* anim = passenger.GetComponent<bl::Animator>()) anim->SetBool("walk", false);
    }
  }
  for (bl::GameObject* door : busanim) {
    SetAnimatorBool({door}, "open", false, owner);
    SetAnimatorBool({door}, "close", true, owner);
  }
  SetShown(parkingCamera, false, owner, "ParkingCamera");
  SetShown(mainCamera, true, owner, "MainCamera");
}

}  // namespace world::bay
