/*
 * Builds the names of the numbered settings and the table that gives each registered key its type
 * and default. Table() gets its numbered names from the same functions that other code can call,
 * so a name is put together in one place. It loops over levels, modes and the buses for sale to
 * register one key for each.
 */
#include "gameplay/SettingsKeys.h"

namespace keys {
namespace {

// Join("Bus", 3, "Status") gives "Bus3Status"; without a suffix the name ends at the number.
std::string Join(std::string_view prefix, int n, std::string_view suffix = {}) {
  std::string s(prefix);
  s += std::to_string(n);
  s += suffix;
  return s;
}

}  // namespace

// The prefix is also a key in its own right: Table() registers CurrentLevel both bare and once per
// mode.
std::string CurrentLevelKey(int mode) {
  return Join(CurrentLevel, mode);
}

std::string TotalLevelsKey(int mode) {
  return Join(TotalLevels, mode);
}

int TotalLevelsDefault(GameMode mode) {
  switch (mode) {
    case GameMode::Career:
    case GameMode::Destruction:
      return 10;
    case GameMode::Balloon:
      return 1;
  }
  // Reached only by a value that is none of the three modes.
  return 0;
}

int TotalLevelsDefault(int mode) {
  // A number that matches no mode counts as having no levels.
  const auto m = ModeFromNumber(mode);
  return m ? TotalLevelsDefault(*m) : 0;
}

std::string BusStatusKey(int bus) {
  return Join("Bus", bus, "Status");
}

std::string BestStarsKey(int level) {
  return Join(BestStars, level);
}

bl::KeyTable Table() {
  using bl::KeyDefault;
  bl::KeyTable t;
  t.Add(UserCash, KeyDefault::Int(UserCashDefault));
  t.Add(CurrentMode, KeyDefault::Int(CurrentModeDefault));
  t.Add(CurrentLevel, KeyDefault::Int(CurrentLevelDefault));
  t.Add(SelectedBus, KeyDefault::Int(SelectedBusDefault));
  t.Add(ModeSelection, KeyDefault::Int(ModeSelectionDefault));
  t.Add(Controls, KeyDefault::Int(ControlsDefault));
  t.Add(TiltEnabled, KeyDefault::Int(TiltEnabledDefault));
  t.Add(VehicleSelected, KeyDefault::Int(VehicleSelectedDefault));
  t.Add(ShowRateDialog, KeyDefault::Int(ShowRateDialogDefault));
  t.Add(AlreadyRated, KeyDefault::Int(AlreadyRatedDefault));
  t.Add(Shadows, KeyDefault::Int(ShadowsDefault));
  t.Add(DrawDistance, KeyDefault::Int(DrawDistanceDefault));
  t.Add(RouteGuide, KeyDefault::Int(RouteGuideDefault));
  // Ten matches Career's default level count above; if that grows, this bound has to grow too, or
  // the new levels' stars get no default here.
  for (int level = 1; level <= 10; ++level)
    t.Add(BestStarsKey(level), KeyDefault::Int(BestStarsDefault));
  // Written at every physics step: kept in memory, never in the file.
  t.AddInMemory(BusSpeed, KeyDefault::Float(BusSpeedDefault));
  for (GameMode mode : kGameModes) {
    t.Add(CurrentLevelKey(mode), KeyDefault::Int(CurrentLevelDefault));
    t.Add(TotalLevelsKey(mode), KeyDefault::Int(TotalLevelsDefault(mode)));
  }
  // Both ends of the range are included, and a bus outside it gets no status entry from this loop.
  for (int bus = FirstBusForSale; bus <= LastBusForSale; ++bus)
    t.Add(BusStatusKey(bus), KeyDefault::Int(BusStatusDefault));
  return t;
}

}  // namespace keys
