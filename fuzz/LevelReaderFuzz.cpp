// The level reader on any text: it never throws, and a level it accepts is one the world
// builders can use (finite numbers, within the ground).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "FuzzTarget.h"
#include "content/levelfile/LevelFileReader.h"

namespace {

// The abort is what counts as a finding; the message is printed first because nothing runs after
// it.
void Require(bool ok, const char* what, const levelfile::LevelData& level) {
  if (ok) return;
  std::fprintf(stderr, "accepted level breaks a rule: %s (%s)\n", what, level.name.c_str());
  std::abort();
}

// Finiteness is tested first so that a NaN is reported as such, since it would fail the range test
// too. Only x and z are held to the ground, edges included: with a half size of 100, x may run
// from -100 to 100, while the height y just has to be finite.
void CheckSpot(const levelfile::Spot& s, float ground, const levelfile::LevelData& level) {
  Require(std::isfinite(s.position.x) && std::isfinite(s.position.y) &&
              std::isfinite(s.position.z) && std::isfinite(s.yaw),
          "a spot is not finite", level);
  Require(std::abs(s.position.x) <= ground && std::abs(s.position.z) <= ground,
          "a spot lies off the ground", level);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Built from pointer and length, so zero bytes inside the input stay part of the text.
  const std::string text(reinterpret_cast<const char*>(data), size);
  levelfile::ReadResult r;
  try {
    r = levelfile::ReadLevelText(text, "fuzz.json");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "the level reader let an exception out: %s\n", e.what());
    std::abort();
  } catch (...) {
    std::fprintf(stderr, "the level reader let an exception out\n");
    std::abort();
  }
  if (!r) {
    // rfind with start 0 can match only at the very front, so the file name must open the message,
    // not merely occur in it.
    if (r.error.rfind("fuzz.json: ", 0) != 0) {
      std::fprintf(stderr, "a reader message that does not name the file: %s\n", r.error.c_str());
      std::abort();
    }
    // A refused text with a proper message is a good outcome, not a fault.
    return 0;
  }
  const levelfile::LevelData& level = *r.level;
  const float ground = level.GroundHalfSize();
  // Checked before any spot because CheckSpot uses it as the bound: an infinite ground would let
  // every finite position pass.
  Require(std::isfinite(ground) && ground > 0.0f, "the ground has no size", level);
  CheckSpot(level.spawn, ground, level);
  for (const auto& s : level.streets) {
    Require(std::isfinite(s.length()) && s.length() > 0.0f, "a street has no length", level);
    for (const auto& p : s.pieces)
      Require(std::isfinite(p.Length()) && p.Length() > 0.0f, "a piece has no length", level);
  }
  for (const auto& b : level.buildings) {
    CheckSpot(b.spot, ground, level);
    Require(b.size.x >= 1.0f && b.size.y >= 1.0f && b.size.z >= 1.0f, "a building too thin", level);
  }
  for (const auto& p : level.props) CheckSpot(p.spot, ground, level);
  for (const auto& c : level.checkpoints) CheckSpot(c.spot, ground, level);
  for (const auto* bay : level.Bays()) CheckSpot(bay->spot, ground, level);
  for (const auto& v : level.failVolumes) CheckSpot(v.spot, ground, level);
  for (const auto& v : level.crashVolumes) CheckSpot(v.spot, ground, level);
  return 0;
}
