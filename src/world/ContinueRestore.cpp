/*
 * Start records the pose of each target car, and Update watches the fail dialog to spot a
 * continue, which runs Restore once. Restore relies on the "Player" tag to tell free targets from
 * caught ones, as HurdleAnim removes that tag on a catch.
 */
#include "world/ContinueRestore.h"

#include "gameplay/GameplayScript.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/WheeledVehicle.h"

namespace {

// The cars are the children of the first child of the controller's CL object. Null means there are
// none to handle, and both callers then do nothing.
bl::Transform* Targets(GameplayScript* c) {
  if (!c || !c->CL || c->CL->transform().childCount() == 0) return nullptr;
  return c->CL->transform().GetChild(0);
}

}  // namespace

void ContinueRestore::Start() {
  starts_.clear();
  // Poses are stored by child index, so the cars must keep their order under the parent for
  // Restore to match them.
  if (bl::Transform* cars = Targets(controller))
    for (int i = 0; i < cars->childCount(); ++i)
      starts_.push_back({cars->GetChild(i)->position(), cars->GetChild(i)->rotation()});
}

void ContinueRestore::Update() {
  if (!controller) return;
  const bool failShown = controller->GameFailDialog && controller->GameFailDialog->activeSelf();
  if (failShown) {
    failShown_ = true;
    return;
  }
  // The failed dialog went away with the level running again: a continue.
  if (failShown_ && GameplayScript::isGameStarted && !GameplayScript::isGameComplete) {
    // Cleared before restoring, so one dismissed dialog gives one Restore.
    failShown_ = false;
    Restore();
  }
}

void ContinueRestore::Restore() {
  bl::Transform* cars = Targets(controller);
  if (!cars) return;
  for (int i = 0; i < cars->childCount(); ++i) {
    bl::GameObject& car = cars->GetChild(i)->gameObject();
    // A caught car stays where the hurdle stopped it.
    if (!car.CompareTag("Player")) continue;
    auto* body = car.GetComponent<bl::Rigidbody>();
    if (body) body->setIsKinematic(false);
    // Only an active car beyond hurdleX goes back; the others resume from where they stand. The
    // size check covers cars added after Start, which have no stored pose.
    if (car.activeSelf() && car.transform().position().x > hurdleX &&
        static_cast<size_t>(i) < starts_.size()) {
      const Pose& p = starts_[static_cast<size_t>(i)];
      if (body) {
        body->Teleport(p.position, p.rotation);
        // Clears the motion it had when it escaped, which would otherwise carry on from the start
        // pose.
        body->setVelocity(glm::vec3(0.0f));
        body->setAngularVelocity(glm::vec3(0.0f));
      }
      if (auto* ai = car.GetComponent<bl::AIDriver>()) ai->SetRoute(ai->route(), ai->closed());
    }
    for (auto* v : car.GetComponents<bl::WheeledVehicle>()) v->setEnabled(true);
    for (auto* ai : car.GetComponents<bl::AIDriver>()) ai->setEnabled(true);
  }
  if (failVolume) failVolume->SetActive(true);
}
