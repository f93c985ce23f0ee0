#pragma once
#include <string>
#include <string_view>

#include "gameplay/GameMode.h"
#include "platform/store/KeyTable.h"

// Every key the game keeps between runs, with its type and the value a reader gets while the
// key has never been written. The names reach the player's files: never rename one.
namespace keys {

inline constexpr std::string_view UserCash = "UserCash";
inline constexpr int UserCashDefault = 0;

// The number of a GameMode.
inline constexpr std::string_view CurrentMode = "CurrentMode";
inline constexpr int CurrentModeDefault = ModeNumber(GameMode::Career);

// "CurrentLevel" + mode number is the level chosen in that mode; the bare key belongs to the
// alternative level list.
inline constexpr std::string_view CurrentLevel = "CurrentLevel";
inline constexpr int CurrentLevelDefault = 1;
std::string CurrentLevelKey(int mode);
inline std::string CurrentLevelKey(GameMode mode) {
  return CurrentLevelKey(ModeNumber(mode));
}

// "totalLevels" + mode: how many levels of the mode are open. May reach 11; readers treat
// 10 or more as all open.
inline constexpr std::string_view TotalLevels = "totalLevels";
std::string TotalLevelsKey(int mode);
inline std::string TotalLevelsKey(GameMode mode) {
  return TotalLevelsKey(ModeNumber(mode));
}
// 10 for Career and Destruction (all open from the first run), 1 for Balloon, 0 for a
// number no mode has.
int TotalLevelsDefault(GameMode mode);
int TotalLevelsDefault(int mode);

inline constexpr std::string_view SelectedBus = "SelectedBus";
inline constexpr int SelectedBusDefault = 1;

// "Bus" + bus + "Status" is 1 once the bus is bought. Bus 1 is always owned and has no key.
inline constexpr int AlwaysOwnedBus = 1;
inline constexpr int FirstBusForSale = 2;
inline constexpr int LastBusForSale = 4;
inline constexpr int BusStatusDefault = 0;
std::string BusStatusKey(int bus);

inline constexpr std::string_view ModeSelection = "ModeSelection";
inline constexpr int ModeSelectionDefault = 0;

// 1 drive buttons, 2 steering wheel, 3 tilt.
inline constexpr std::string_view Controls = "Controls";
inline constexpr int ControlsDefault = 1;

inline constexpr std::string_view TiltEnabled = "tiltEnabled";
inline constexpr int TiltEnabledDefault = 0;

inline constexpr std::string_view VehicleSelected = "VehicleSelected";
inline constexpr int VehicleSelectedDefault = 0;

// Main-menu openings; the rate-us dialog comes on every third.
inline constexpr std::string_view ShowRateDialog = "ShowRateDialog";
inline constexpr int ShowRateDialogDefault = 1;

inline constexpr std::string_view AlreadyRated = "AlreadyRated";
inline constexpr int AlreadyRatedDefault = 0;

// Signed forward speed of the bus in m/s, refreshed every physics step.
inline constexpr std::string_view BusSpeed = "BusSpeed";
inline constexpr float BusSpeedDefault = 0.0f;

// How shadows are drawn (GraphicsQuality): 0 none, 1 baked when the level is built (a
// shadow under each house, tree and vehicle; the cheap one), 2 full real-time shadows.
inline constexpr std::string_view Shadows = "Shadows";
inline constexpr int ShadowsOff = 0, ShadowsBaked = 1, ShadowsFull = 2;
inline constexpr int ShadowsDefault = ShadowsBaked;

// How far the player sees, in metres (GraphicsQuality): 0 as far as the camera reaches (the
// fog hides the town's edge at about 520 m), otherwise the fog closes in at that distance.
inline constexpr std::string_view DrawDistance = "DrawDistance";
inline constexpr int DrawDistanceNear = 170, DrawDistanceFar = 0;
inline constexpr int DrawDistanceDefault = DrawDistanceNear;

// "BestStars" + level: the most stars a Career level has been driven for, 0 before it is won.
inline constexpr std::string_view BestStars = "BestStars";
inline constexpr int BestStarsDefault = 0;
std::string BestStarsKey(int level);

// 1 while the guide to the next stop is drawn on the road, 0 once the player switched it off.
inline constexpr std::string_view RouteGuide = "RouteGuide";
inline constexpr int RouteGuideDefault = 1;

// Every key above with its type and default, for the settings store.
bl::KeyTable Table();

}  // namespace keys
