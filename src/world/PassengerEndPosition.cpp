/*
 * Turns a passenger's arrival into two counts: the bay's, which ParkingPositionScript polls to
 * close the doors at exactly three, and the route's running onBoard total.
 */
#include "world/PassengerEndPosition.h"

#include "gameplay/RouteProgress.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "world/ParkingPositionScript.h"
#include "world/WorldSceneData.h"

void PassengerEndPosition::OnTriggerEnter(bl::Collider& other) {
  if (!other.gameObject().CompareTag("passengers")) return;
  ++ParkingPositionScript::PassengerCount;
  other.gameObject().SetActive(false);
  ++RouteProgress::onBoard;
  RouteProgress::ShowOnBoard(cha);
  world::SetShown(cha, true, "PassengerEndPosition", "cha");
}
