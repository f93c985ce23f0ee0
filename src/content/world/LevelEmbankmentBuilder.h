#pragma once

namespace bl {
class GameObject;
}
namespace levelfile {
struct LevelData;
struct Spot;
class Street;
}  // namespace levelfile

namespace world_build {

// A road above the ground stands on a bank of earth: level with the road for kShoulder
// metres beyond its pavement, then falling kBankSlope metres out for every metre down.
inline constexpr float kShoulder = 6.0f;
inline constexpr float kBankSlope = 2.0f;

// Centre line to the outer edge of what is paved: the pavement's back, or the kerb line on a
// street without kerbs.
float PavedHalfWidth(const levelfile::Street& street);
// The height of the ground `offset` metres right of a street's centre line, `at` metres along
// it: the road, its bank, or the level ground beyond.
float GroundBeside(const levelfile::Street& street, float at, float offset);
// The height a thing placed at a spot stands at: beside a street, the ground there; placed
// by position, its own.
float StandingHeight(const levelfile::LevelData& data, const levelfile::Spot& spot);

// The banks under every street that leaves the ground, and the collider of their roads and
// banks (tagged "ground"); nothing for a level on flat ground.
void BuildEmbankments(const levelfile::LevelData& data, bl::GameObject* parent);

}  // namespace world_build
