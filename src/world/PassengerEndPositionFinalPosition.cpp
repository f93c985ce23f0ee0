/*
 * Counts a rider off the bus and refreshes the on-board display, which it finds by the name "cha".
 */
#include "world/PassengerEndPositionFinalPosition.h"

#include "gameplay/RouteProgress.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "world/FinalPositionScript.h"

void PassengerEndPositionFinalPosition::OnTriggerEnter(bl::Collider& other) {
  if (!other.gameObject().CompareTag("passengers")) return;
  ++FinalPositionScript::PassengerCount;
  other.gameObject().SetActive(false);
  // Stops at zero, so extra riders cannot make the total negative.
  if (RouteProgress::onBoard > 0) --RouteProgress::onBoard;
  RouteProgress::ShowOnBoard(bl::GameObject::Find("cha"));
}
