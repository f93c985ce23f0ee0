/*
 * Keeps the route's counts in static fields, shared by whatever scripts add to them. They belong
 * to no object, so Begin() has to clear them for each level or the last one's counts carry over.
 */
#include "gameplay/RouteProgress.h"

#include <string>

#include "platform/base/RunState.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

BL_STATIC_FIELD(int, RouteProgress::stopsToServe, 0)
BL_STATIC_FIELD(int, RouteProgress::stopsServed, 0)
BL_STATIC_FIELD(int, RouteProgress::passengersCarried, 0)
BL_STATIC_FIELD(int, RouteProgress::hardHits, 0)
BL_STATIC_FIELD(int, RouteProgress::onBoard, 0)

void RouteProgress::Begin(int stops) {
  stopsToServe = stops;
  stopsServed = 0;
  passengersCarried = 0;
  hardHits = 0;
  onBoard = 0;
}

void RouteProgress::ShowOnBoard(bl::GameObject* badge) {
  // A null badge, or one without a "Caption" child or a text on it, is passed over.
  bl::Transform* caption = badge ? badge->transform().Find("Caption") : nullptr;
  auto* text = caption ? caption->gameObject().GetComponent<bl::ui::Text>() : nullptr;
  if (text) text->text = "ON BOARD " + std::to_string(onBoard);
}
