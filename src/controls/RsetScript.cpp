#include "controls/RsetScript.h"

#include "camera/CameraDefault.h"
#include "controls/VehicleStandardInput.h"
#include "platform/base/RunState.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/BusVehicle.h"

using bl::GameObject;

BL_STATIC_FIELD(glm::vec3, RsetScript::chkPointP, glm::vec3(0.0f))
BL_STATIC_FIELD(glm::quat, RsetScript::chkPointR, glm::quat(0.0f, 0.0f, 0.0f, 0.0f))
BL_STATIC_FIELD(bool, RsetScript::video, false)
BL_STATIC_FIELD(bool, RsetScript::rset, false)
BL_STATIC_FIELD(bool, RsetScript::rsetTapped, false)

namespace {

// The bus is tagged for the triggers; its body is what the reset freezes.
constexpr const char* kBusTag = "Bus 1";

}  // namespace

bool RsetScript::HasCheckpoint() {
  // A rotation a checkpoint stores is a unit quaternion; all zero is the "none" marker.
  return glm::dot(chkPointR, chkPointR) > 0.5f;
}

void RsetScript::Start() {
  video = false;
  rsetTapped = false;
  // A checkpoint passed in an earlier level is no place to put this level's bus.
  chkPointP = glm::vec3(0.0f);
  chkPointR = glm::quat(0.0f, 0.0f, 0.0f, 0.0f);
  startPosition_ = transform().position();
  startRotation_ = transform().rotation();
}

void RsetScript::Update() {
  const bool tapped = rsetTapped;
  rsetTapped = false;
  // While the bridge drives another vehicle (the hitched truck) the bus stands where it was
  // left: a tap puts that vehicle upright where it stands, once per tap.
  auto* input = GetComponent<VehicleStandardInput>();
  if (input && input->target && input->target != GetComponent<bl::BusVehicle>()) {
    if (tapped) input->ResetBTTnClicked();
    return;
  }
  if (rset || tapped) {
    SetCameraRigEnabled(false);
    ResetSequence();
  }
  if (video) ResetSequence();
}

void RsetScript::ResetSequence() {
  if (HasCheckpoint()) {
    transform().setPosition(chkPointP);
    transform().setRotation(glm::normalize(chkPointR));
  } else {
    transform().setPosition(startPosition_);
    transform().setRotation(startRotation_);
  }
  SetBusKinematic(true);
  // One release per hold; a button held on re-arms it once the last one has run.
  if (!holding_) {
    holding_ = true;
    SetBusShown(false);
    Invoke(&RsetScript::isk, kFreezeSeconds);
  }
}

void RsetScript::isk() {
  holding_ = false;
  if (Busses) Busses->SetActive(true);
  SetBusShown(true);
  SetBusKinematic(false);
  SetCameraRigEnabled(true);
}

void RsetScript::SetBusShown(bool on) {
  if (on) {
    for (bl::MeshRenderer* r : hidden_) r->setEnabled(true);
    hidden_.clear();
    return;
  }
  for (bl::MeshRenderer* r : gameObject().GetComponentsInChildren<bl::MeshRenderer>(true)) {
    if (!r->enabled()) continue;
    r->setEnabled(false);
    hidden_.push_back(r);
  }
}

void RsetScript::SetCameraRigEnabled(bool on) {
  // The rig may stand hidden (a parking or crash camera in its place); it is switched all the
  // same, so that it comes back in the state the reset left it.
  GameObject* camera = GameObject::FindPath("Main Camera");
  CameraDefault* rig = camera ? camera->GetComponent<CameraDefault>() : nullptr;
  if (!rig) {
    bl::LogErrorOnce("RsetScript: no camera rig on a scene object named 'Main Camera'");
    return;
  }
  rig->setEnabled(on);
}

void RsetScript::SetBusKinematic(bool on) {
  GameObject* bus = GameObject::FindWithTag(kBusTag);
  bl::Rigidbody* body = bus ? bus->GetComponentInParent<bl::Rigidbody>() : nullptr;
  if (!body) {
    bl::LogErrorOnce("RsetScript: no rigid body on the object tagged 'Bus 1'");
    return;
  }
  // Whatever the bus was doing when it got stuck is not carried to the checkpoint.
  if (on && !body->isKinematic()) {
    body->setVelocity(glm::vec3(0.0f));
    body->setAngularVelocity(glm::vec3(0.0f));
  }
  body->setIsKinematic(on);
}
