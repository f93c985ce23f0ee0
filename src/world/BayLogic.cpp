/*
 * Carries a bus stop bay from the bus rolling in to the passengers walking. While a bus is in the
 * bay, the bay's script passes the result of Settled to FillIndicator each frame and, when that
 * returns true, calls LockBuses and later StartPassengers; Unpark takes the stop back. No state is
 * kept here: the progress lives in the image's fill amount, the parked flag with the caller, and
 * the door offset already applied in `followed` on the two end volumes.
 */
#include "world/BayLogic.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/vehicle/PathMover.h"
#include "world/PassengerEndPosition.h"
#include "world/PassengerEndPositionFinalPosition.h"
#include "world/WorldSceneData.h"

namespace world::bay {

namespace {
constexpr int kPassengers = 3;
// The boarding walk's last waypoints that lie at the bus: the pace off its door and the door.
constexpr size_t kWalkAtBus = 2;

// The door volume and the end of each boarding walk follow the bus parked `offset` off the
// bay's spot (it is squared to the bay, so its door moved just as much).
void FollowDoor(const bl::Transform& bay, glm::vec3 offset) {
  bl::Transform* door = bay.Find("PassengerEndPosition");
  auto* end = door ? door->gameObject().GetComponent<PassengerEndPosition>() : nullptr;
  if (!end) return;
  // Only the change since the last lock is applied, so repeated locks do not add up. With 0.5
  // already followed and a new offset of 0.2, everything moves by -0.3, and an offset of 0
  // restores the layout.
  const glm::vec3 by = offset - end->followed;
  end->followed = offset;
  door->setPosition(door->position() + by);
  bl::Transform* group = bay.Find("Characters");
  if (!group) return;
  const int n = std::min(kPassengers, group->childCount());
  for (int i = 0; i < n; ++i)
    if (auto* mover = group->GetChild(i)->gameObject().GetComponent<bl::PathMover>()) {
      // The end index is exclusive: a walk of five waypoints shifts indices 3 and 4 only, and one
      // of two or fewer shifts whole. The guard keeps the unsigned subtraction from wrapping.
      const size_t size = mover->path().size();
      mover->ShiftWaypoints(size > kWalkAtBus ? size - kWalkAtBus : 0, size, by);
    }
}
}  // namespace

void FollowDoorOut(const bl::Transform& bay, bl::GameObject* riders, glm::vec3 offset) {
  bl::Transform* end = riders ? bay.Find("PassengerEndPositionFinalPosition") : nullptr;
  auto* volume =
      end ? end->gameObject().GetComponent<PassengerEndPositionFinalPosition>() : nullptr;
  if (!volume) return;
  // As in FollowDoor, this is the difference from the offset already applied, so calling again
  // with the same offset moves nothing.
  const glm::vec3 by = offset - volume->followed;
  volume->followed = offset;
  // Still in the bus (hidden until the doors open), they stand where it stands.
  const bool inside = !riders->activeSelf();
  bl::Transform& group = riders->transform();
  const int n = std::min(kPassengers, group.childCount());
  for (int i = 0; i < n; ++i) {
    bl::Transform& rider = *group.GetChild(i);
    if (auto* mover = rider.gameObject().GetComponent<bl::PathMover>()) {
      const size_t size = mover->path().size();
      // Every point of the walk is in or at the bus but the spot it ends on.
      mover->ShiftWaypoints(0, size > 0 ? size - 1 : 0, by);
    }
    // Riders already shown may be on their way, so only their waypoints are shifted and they do
    // not jump.
    if (inside) rider.setPosition(rider.position() + by);
  }
}

void ShowIndicator(bl::ui::Image* parkingImage, std::string_view owner) {
  SetShown(parkingImage ? &parkingImage->gameObject() : nullptr, true, owner, "parkingImage");
}

void ClearIndicator(bl::ui::Image* parkingImage) {
  if (!parkingImage) return;
  parkingImage->setFillAmount(0.0f);
  parkingImage->gameObject().SetActive(false);
}

namespace {

// The first bus active in the hierarchy stands for the whole list, null entries are skipped, and
// null comes back when none is shown.
bl::GameObject* ShownBus(const std::vector<bl::GameObject*>& buses) {
  for (bl::GameObject* bus : buses)
    if (bus && bus->activeInHierarchy()) return bus;
  return nullptr;
}

}  // namespace

bool Settled(const bl::Transform& bay, const std::vector<bl::GameObject*>& buses,
             const Tolerance& t) {
  bl::GameObject* bus = ShownBus(buses);
  if (!bus) return false;
  // Measured in the bay's own axes, so the tolerances hold whichever way the bay faces. Height is
  // not checked.
  const glm::vec3 local = bay.InverseTransformPoint(bus->transform().position());
  if (std::abs(local.x) > t.across || std::abs(local.z) > t.along) return false;
  const auto* body = bus->GetComponent<bl::Rigidbody>();
  // A missing or kinematic body skips the speed test; position and angle still decide.
  if (body && !body->isKinematic() && glm::length(body->velocity()) > t.speed) return false;
  // The cross and dot products of the two headings, flattened to the ground, give the signed angle
  // between them. Its absolute value treats 8 degrees left or right alike, and a bus parked back
  // to front gives 180 and is refused.
  const glm::vec3 f = bus->transform().forward(), b = bay.forward();
  const float angle =
      std::abs(glm::degrees(std::atan2(f.x * b.z - f.z * b.x, f.x * b.x + f.z * b.z)));
  return angle <= t.degrees;
}

// The fill grows by one per second of game time, so a bus must stay settled for about a second.
// True comes on the call after the one that fills the image: 0.99 plus a step of 0.02 still
// returns false, and the next call returns true if the bus is still settled. Once parked, the
// image is left alone.
bool FillIndicator(bl::ui::Image* parkingImage, bool parked, bool settled, std::string_view owner) {
  if (!parkingImage) {
    ReportSceneFault(owner, "'parkingImage' is not set in the scene");
  } else if (!settled && !parked) {
    parkingImage->setFillAmount(0.0f);
  } else if (parkingImage->fillAmount() < 1.0f && !parked) {
    parkingImage->setFillAmount(parkingImage->fillAmount() + bl::Time::deltaTime());
  } else if (parkingImage->fillAmount() >= 1.0f && !parked) {
    return true;
  }
  return false;
}

void LockBuses(const bl::Transform& bay, const std::vector<bl::GameObject*>& buses,
               bl::ui::Image* parkingImage, bl::GameObject* mainCamera,
               bl::GameObject* parkingCamera, std::string_view owner, bl::GameObject* riders) {
  if (parkingImage) parkingImage->setFillAmount(0.0f);
  // The bus stays where the driver stopped it, only squared up: no jump the player would see.
  bl::GameObject* shown = ShownBus(buses);
  // With no bus shown the bay's own position is used, which makes both the nudge and the offset
  // zero.
  const glm::vec3 at = shown ? shown->transform().position() : bay.position();
  glm::vec3 nudge = bay.position() - at;
  nudge.y = 0.0f;
  // Scales the nudge to kMostNudge but keeps its direction. A bus 1.0 m off moves 0.4 m and stays
  // 0.6 m off, and that remainder becomes the offset below; one 0.3 m off lands on the spot.
  if (glm::length(nudge) > kMostNudge) nudge *= kMostNudge / glm::length(nudge);
  const glm::vec3 spot = at + nudge;
  const glm::quat facing = bay.rotation();
  for (bl::GameObject* bus : buses) {
    if (!bus) continue;
    bl::Transform& t = bus->transform();
    // Hidden buses are moved as well, and each keeps its own height, as only x and z are shared.
    t.setPosition({spot.x, t.position().y, spot.z});
    t.setRotation(facing);
  }
  // Taken from the final spot, after the nudge, so the door and the walks match where the bus
  // really stands. It is flattened to keep the waypoints at their own heights.
  glm::vec3 offset = spot - bay.position();
  offset.y = 0.0f;
  FollowDoor(bay, offset);
  FollowDoorOut(bay, riders, offset);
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
  // The cap lets a group with fewer than three children work, and children beyond the third are
  // left alone.
  const int n = std::min(kPassengers, group->childCount());
  for (int i = 0; i < n; ++i)
    if (auto* mover = group->GetChild(i)->gameObject().GetComponent<bl::PathMover>())
      mover->setEnabled(true);
  for (int i = 0; i < n; ++i)
    if (auto* anim = group->GetChild(i)->gameObject().GetComponent<bl::Animator>())
      anim->SetBool("walk", true);
}

// The door volumes and walks keep the offset of the last lock. That is harmless, because the next
// LockBuses moves them only by the difference.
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
    // "open" and "close" are separate animator flags, so both are written to keep them opposite.
    SetAnimatorBool({door}, "open", false, owner);
    SetAnimatorBool({door}, "close", true, owner);
  }
  SetShown(parkingCamera, false, owner, "ParkingCamera");
  SetShown(mainCamera, true, owner, "MainCamera");
}

}  // namespace world::bay
