#include "controls/TruckHandOver.h"

#include <cmath>

#include "controls/VehicleStandardInput.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/vehicle/BusVehicle.h"

namespace {

// The vehicle left standing: no pedal, full handbrake.
void Park(bl::BusVehicle* v) {
  if (v) v->SetInputs(0.0f, 0.0f, 0.0f, 1.0f);
}

}  // namespace

void TruckHandOver::OnEnable() {
  if (!input_) {
    // The shown bus's bridge: the hidden buses are not found.
    input_ = bl::GameObject::FindObjectOfType<VehicleStandardInput>();
    bus_ = input_ ? input_->gameObject().GetComponent<bl::BusVehicle>() : nullptr;
  }
  if (!input_ || !bus_ || !truck) {
    bl::LogErrorOnce("TruckHandOver: no bus with an input bridge, or no truck, to hand over");
    return;
  }
  Drive(true);
}

void TruckHandOver::SwitchVehicle() {
  if (!input_ || !bus_) return;
  Drive(!truckDriven_);
}

void TruckHandOver::Drive(bool truckOn) {
  if (!input_ || !bus_ || !truck) return;
  truckDriven_ = truckOn;
  input_->target = truckOn ? truck : bus_;
  Park(truckOn ? bus_ : truck);
  if (truckView) truckView->SetActive(truckOn);
}

void TruckHandOver::LateUpdate() {
  if (!mapView || !input_ || !input_->target) return;
  // Along the view's own line of sight, so that its slant keeps the vehicle in the middle.
  const glm::vec3 aim = input_->target->transform().position();
  const glm::vec3 look = mapView->forward();
  if (look.y > -0.1f) return;
  mapView->setPosition(aim - look * (mapHeight / -look.y));
}
