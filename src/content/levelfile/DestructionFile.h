#pragma once
#include <optional>
#include <string>
#include <vector>

// A Destruction mode level file, "destruction-NN.json": where the roadblock is, how fast the
// cars come and which public cars share the road with the target cars.
namespace levelfile {

enum class DestructionPlace {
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
struct DestructionPublicCar {
  int afterTarget = 0;
  float delay = 0.0f;  // s after that target's release
  float ahead = 0.0f;  // m down the road from the targets' start
  int lane = 0;
};

struct DestructionLevel {
  DestructionPlace place = DestructionPlace::TownStreet;
  std::string name;              // what the objective calls the place
  float speed = 10.0f;           // m/s every car of the level cruises at
  int lanes = 1;                 // 1 or 2, all one way
  std::vector<int> targetLanes;  // one entry per target car, in release order
  std::vector<DestructionPublicCar> publicCars;
  float seconds = 90.0f;  // the countdown
};

struct DestructionReadResult {
  std::optional<DestructionLevel> level;
  std::string error;  // "<file>: <field>: <problem>"
  explicit operator bool() const { return level.has_value(); }
};

// "destruction-01.json" for level 1.
std::string DestructionFileName(int level);
// Parses and checks a level's text; `targets` is how many target cars the level must hold
// (the gameplay controller's count for it). fileName is only used in messages.
DestructionReadResult ReadDestructionText(const std::string& text, const std::string& fileName,
                                          int targets);
DestructionReadResult ReadDestructionFile(const std::string& path, int targets);

}  // namespace levelfile
