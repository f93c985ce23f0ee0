#pragma once

// Values that live for the whole run.
class GameConstants {
 public:
  static bool animalPicked;
  // The environment chosen for free driving.
  static int enviormentNo;
};
