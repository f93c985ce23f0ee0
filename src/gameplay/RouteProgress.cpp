#include "gameplay/RouteProgress.h"

#include "platform/base/RunState.h"

BL_STATIC_FIELD(int, RouteProgress::stopsToServe, 0)
BL_STATIC_FIELD(int, RouteProgress::stopsServed, 0)
BL_STATIC_FIELD(int, RouteProgress::passengersCarried, 0)
BL_STATIC_FIELD(int, RouteProgress::hardHits, 0)

void RouteProgress::Begin(int stops) {
  stopsToServe = stops;
  stopsServed = 0;
  passengersCarried = 0;
  hardHits = 0;
}
