#include "content/destruction/DestructionLevels.h"

#include <algorithm>
#include <array>

namespace destruction {

namespace {

// Targets per level, as the controller's table has them.
constexpr std::array<int, kLevelCount> kTargets = {1, 1, 1, 2, 2, 3, 3, 4, 4, 4};

// Public cars are released relative to a target so that, at the hurdle, a target never comes
// less than about a second after a public car ahead of it: time enough to see which is which
// and to work the hurdle. Targets follow one another every 3 to 3.5 s. On a two-lane road a
// public car following a target takes the other lane: in the target's own lane it would queue
// behind the caught car and come to the hurdle beside the next target.
std::array<LevelSpec, kLevelCount> MakeLevels() {
  std::array<LevelSpec, kLevelCount> l;
  l[0] = {Place::TownStreet, "Main Street", 10.0f, 1, {0}, {}, 60.0f};
  l[1] = {Place::CountryRoad, "the country road", 11.0f, 1, {0}, {{0, 0.0f, 45.0f, 0}}, 60.0f};
  l[2] = {
      Place::Bridge, "the river bridge", 12.0f, 1, {0}, {{0, 0.0f, 50.0f, 0}, {0, 1.8f, 0.0f, 0}},
      60.0f};
  l[3] = {Place::TunnelMouth,
          "the tunnel mouth",
          13.0f,
          1,
          {0, 0},
          {{0, 0.0f, 42.0f, 0}, {0, 1.9f, 0.0f, 0}},
          70.0f};
  l[4] = {Place::Harbour, "the harbour road",
          13.5f,          1,
          {0, 0},         {{0, 0.0f, 36.0f, 0}, {0, 1.7f, 0.0f, 0}, {1, 1.8f, 0.0f, 0}},
          70.0f};
  l[5] = {Place::Industrial,
          "the works road",
          14.0f,
          2,
          {0, 1, 0},
          {{0, 0.0f, 40.0f, 1}, {0, 1.8f, 0.0f, 1}, {1, 1.9f, 0.0f, 0}, {2, 1.7f, 0.0f, 1}},
          80.0f};
  l[6] = {Place::Desert,
          "the desert highway",
          15.0f,
          2,
          {1, 0, 1},
          {{0, 0.0f, 55.0f, 1},
           {0, 0.0f, 30.0f, 0},
           {0, 1.7f, 0.0f, 0},
           {1, 1.4f, 0.0f, 1},
           {2, 1.8f, 0.0f, 0}},
          80.0f};
  l[7] = {Place::SnowPass,
          "the snowy pass",
          15.5f,
          2,
          {0, 1, 1, 0},
          {{0, 0.0f, 52.0f, 0},
           {0, 0.0f, 34.0f, 1},
           {0, 1.6f, 0.0f, 1},
           {1, 1.7f, 0.0f, 0},
           {2, 1.2f, 0.0f, 0},
           {3, 1.8f, 0.0f, 1}},
          90.0f};
  l[8] = {Place::OldTown,
          "the old town gate",
          16.0f,
          2,
          {1, 0, 1, 0},
          {{0, 0.0f, 50.0f, 1},
           {0, 0.0f, 28.0f, 0},
           {0, 1.6f, 0.0f, 0},
           {1, 1.2f, 0.0f, 1},
           {1, 1.0f, 30.0f, 1},
           {2, 1.6f, 0.0f, 0},
           {3, 1.2f, 0.0f, 1}},
          90.0f};
  l[9] = {Place::Motorway,
          "the motorway slip road",
          17.0f,
          2,
          {0, 1, 0, 1},
          {{0, 0.0f, 45.0f, 0},
           {0, 0.0f, 26.0f, 1},
           {0, 1.5f, 0.0f, 1},
           {1, 1.5f, 0.0f, 0},
           {2, 1.5f, 0.0f, 1},
           {3, 1.2f, 0.0f, 0},
           {3, 2.4f, 0.0f, 0}},
          100.0f};
  return l;
}

}  // namespace

const LevelSpec& Level(int n) {
  static const std::array<LevelSpec, kLevelCount> levels = MakeLevels();
  return levels[static_cast<size_t>(std::clamp(n, 1, kLevelCount) - 1)];
}

std::string CheckLevel(const LevelSpec& s, int n) {
  const std::string at = "Destruction level " + std::to_string(n) + ": ";
  if (n < 1 || n > kLevelCount) return at + "no such level";
  if (s.lanes < 1 || s.lanes > 2) return at + "lanes must be 1 or 2";
  if (static_cast<int>(s.targetLanes.size()) != kTargets[static_cast<size_t>(n - 1)])
    return at + "needs " + std::to_string(kTargets[static_cast<size_t>(n - 1)]) + " target cars";
  if (!(s.speed >= 5.0f && s.speed <= 25.0f)) return at + "speed must be 5..25 m/s";
  if (!(s.seconds > 0.0f)) return at + "the countdown must be positive";
  for (int lane : s.targetLanes)
    if (lane < 0 || lane >= s.lanes) return at + "a target car drives a lane the road lacks";
  for (const PublicCar& p : s.publicCars) {
    if (p.afterTarget < 0 || p.afterTarget >= static_cast<int>(s.targetLanes.size()))
      return at + "a public car follows a target that does not exist";
    if (p.lane < 0 || p.lane >= s.lanes) return at + "a public car drives a lane the road lacks";
    if (!(p.delay >= 0.0f && p.delay < 3.0f)) return at + "a public car's delay must be 0..3 s";
    if (!(p.ahead >= 0.0f && p.ahead <= 80.0f)) return at + "a public car starts 0..80 m ahead";
    if (s.lanes == 2 && p.ahead == 0.0f &&
        p.lane == s.targetLanes[static_cast<size_t>(p.afterTarget)])
      return at + "a public car following a target on a two-lane road must take the other lane";
  }
  return {};
}

}  // namespace destruction
