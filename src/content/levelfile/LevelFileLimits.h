#pragma once

// What a real level needs, with room to spare: anything beyond is a slip in the file, and
// keeping within these keeps the world finite and the reader's work in proportion to the file.
namespace levelfile::limits {

inline constexpr float kWorld = 5000.0f;    // |x|, |z| of any point, metres
inline constexpr float kHeightLow = -5.0f;  // y of a placed thing
inline constexpr float kHeightHigh = 50.0f;
inline constexpr float kSpawnHeight = 2.0f;     // the bus starts on the ground: y 0..this
inline constexpr float kOffset = 100.0f;        // |offset| from a street's centre line
inline constexpr float kTurn = 360.0f;          // |heading|, |yaw|, degrees
inline constexpr float kPieceLength = 2000.0f;  // a straight, a bend's arc
inline constexpr float kMinPieceLength = 1.0f;  // every piece, so positions stay distinct
inline constexpr float kBendRadius = 2000.0f;
inline constexpr float kJunction = 100.0f;
inline constexpr float kJunctionCentres = 1.0f;  // squares of streets that meet share a centre
inline constexpr float kRingLow = 10.0f;         // a roundabout's outer kerb
inline constexpr float kRingHigh = 80.0f;
inline constexpr float kStreetLength = 20000.0f;  // every street of a level together
inline constexpr int kStreets = 50;
inline constexpr int kPieces = 500;          // of one street
inline constexpr float kBuildingLow = 3.0f;  // width and depth of a building
inline constexpr float kBuildingHigh = 100.0f;
inline constexpr float kBuildingTallest = 200.0f;
inline constexpr float kSetback = 200.0f;
inline constexpr int kBuildings = 2000;
inline constexpr int kProps = 5000;
inline constexpr int kCheckpoints = 100;
inline constexpr int kVolumes = 100;       // fail or crash volumes, each
inline constexpr float kVolumeLow = 0.1f;  // any side of a volume
inline constexpr float kVolumeHigh = 200.0f;
inline constexpr int kTrafficCars = 100;  // every route together

}  // namespace levelfile::limits
