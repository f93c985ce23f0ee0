#pragma once
#include <string>

namespace bl {
class GameObject;
}

// The stars a won Career level earns from how it was driven, and the best kept per level.
//
//   start from 3 stars
//   less than 20 % of the clock left at the end:   -1
//   each hard knock (a car or a pedestrian hit at speed, RouteProgress::hardHits): -1
//   a won level keeps 1 star at least
class LevelStars {
 public:
  static constexpr float kTightShare = 0.2f;
  static int Count(float timeLeft, float timeLimit, int hardHits);
  // The line under the stars: what the player did.
  static std::string Summary(float timeLeft, int passengers, int hardHits);
  // The dialog's three "Star" images lit for `stars`, its "Message" the summary.
  static void Show(bl::GameObject* dialog, int stars, const std::string& summary);
  // Keeps `stars` for `level` if it beats the stored best; the best after.
  static int Keep(int level, int stars);
};
