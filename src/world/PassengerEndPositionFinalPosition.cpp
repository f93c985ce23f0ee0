#include "world/PassengerEndPositionFinalPosition.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "world/FinalPositionScript.h"

void PassengerEndPositionFinalPosition::OnTriggerEnter(bl::Collider& other) {
  if (!other.gameObject().CompareTag("passengers")) return;
  ++FinalPositionScript::PassengerCount;
  other.gameObject().SetActive(false);
}
