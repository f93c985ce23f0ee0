#pragma once

namespace bl {
class GameObject;
}

// How the current level's route has been driven so far. The level's world says how many stops
// it has; the stops count themselves served, the passengers they carried and the hard knocks
// the bus took. A finish volume ends the level only once every stop has been served.
class RouteProgress {
 public:
  // Stops the level has, its final stop included.
  static int stopsToServe;
  static int stopsServed;
  static int passengersCarried;
  static int hardHits;
  // Riders on the bus now: up at every boarding, down at every alighting.
  static int onBoard;

  // A new level starts with nothing served yet.
  static void Begin(int stops);
  static bool StopsDone() { return stopsServed >= stopsToServe; }
  static void StopServed() { ++stopsServed; }
  // The on-board badge's caption ("ON BOARD 3"), written into the badge object's "Caption".
  static void ShowOnBoard(bl::GameObject* badge);
};
