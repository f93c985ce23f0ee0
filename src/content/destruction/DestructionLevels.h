#pragma once
#include <string>
#include <vector>

// The ten roadblock levels of Destruction mode, as data: where each is, how fast the cars
// come and which public cars share the road with the targets.
namespace destruction {

enum class Place {
  TownStreet,
  CountryRoad,
  Bridge,
  TunnelMouth,
  Harbour,
  Industrial,
  Desert,
  SnowPass,
  OldTown,
  Motorway,
};

// A public car, released a while after a target car (0-based, in release order) and started
// some way ahead of the targets' start.
struct PublicCar {
  int afterTarget = 0;
  float delay = 0.0f;  // s after that target's release
  float ahead = 0.0f;  // m down the road from the targets' start
  int lane = 0;
};

struct LevelSpec {
  Place place = Place::TownStreet;
  std::string name;              // what the objective calls the place
  float speed = 10.0f;           // m/s every car of the level cruises at
  int lanes = 1;                 // 1 or 2, all one way
  std::vector<int> targetLanes;  // one entry per target car, in release order
  std::vector<PublicCar> publicCars;
  float seconds = 90.0f;  // the countdown
};

inline constexpr int kLevelCount = 10;

// Level n (1..10); the table the scene is built from.
const LevelSpec& Level(int n);
// Fault-finding for the table: empty when level n is sound, else what is wrong with it.
std::string CheckLevel(const LevelSpec& spec, int n);

}  // namespace destruction
