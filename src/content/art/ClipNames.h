#pragma once
#include <array>

// Names of the sounds made at build time by tools/soundgen; each is the file
// <asset dir>/sounds/<name>.wav. Loops are marked: they repeat without a seam.
namespace art::clips {

inline constexpr char kClick[] = "click";          // button press
inline constexpr char kHorn[] = "horn";            // loop: two-tone bus horn
inline constexpr char kIndicator[] = "indicator";  // loop: indicator relay tick-tock
inline constexpr char kEngine[] = "engine";        // loop: diesel idle, pitch follows speed
inline constexpr char kSiren[] = "siren";          // loop: rising and falling wail
inline constexpr char kCrash[] = "crash";          // impact, crunch and debris
inline constexpr char kLevelComplete[] = "level_complete";  // rising jingle
inline constexpr char kLevelFailed[] = "level_failed";      // falling jingle
inline constexpr char kChime[] = "chime";                   // checkpoint collected
inline constexpr char kFootsteps[] = "footsteps";           // loop: two steps
inline constexpr char kTrain[] = "train";                   // loop: rumble and rail joints
inline constexpr char kDoor[] = "door";                     // pneumatic door hiss and stop
inline constexpr char kBalloonHit[] = "balloon_hit";        // a splat and a balloon blowing up
inline constexpr char kShotMiss[] = "shot_miss";            // a shot knocking on something hard

inline constexpr std::array kAll = {kClick, kHorn,          kIndicator,   kEngine,  kSiren,
                                    kCrash, kLevelComplete, kLevelFailed, kChime,   kFootsteps,
                                    kTrain, kDoor,          kBalloonHit,  kShotMiss};

}  // namespace art::clips
