#include "gameplay/SettingsKeys.h"

namespace keys {
namespace {

constexpr int kCareer = 1;
constexpr int kDestruction = 2;
constexpr int kBalloon = 3;

std::string Join(std::string_view prefix, int n, std::string_view suffix = {}) {
  std::string s(prefix);
  s += std::to_string(n);
  s += suffix;
  return s;
}

}  // namespace

std::string CurrentLevelKey(int mode) {
  return Join(CurrentLevel, mode);
}

std::string TotalLevelsKey(int mode) {
  return Join(TotalLevels, mode);
}

int TotalLevelsDefault(int mode) {
  switch (mode) {
    case kCareer:
    case kDestruction:
      return 10;
    case kBalloon:
      return 1;
    default:
      return 0;
  }
}

std::string BusStatusKey(int bus) {
  return Join("Bus", bus, "Status");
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
  t.Add(BusSpeed, KeyDefault::Float(BusSpeedDefault));
  for (int mode = kCareer; mode <= kBalloon; ++mode) {
    t.Add(CurrentLevelKey(mode), KeyDefault::Int(CurrentLevelDefault));
    t.Add(TotalLevelsKey(mode), KeyDefault::Int(TotalLevelsDefault(mode)));
  }
  for (int bus = FirstBusForSale; bus <= LastBusForSale; ++bus)
    t.Add(BusStatusKey(bus), KeyDefault::Int(BusStatusDefault));
  return t;
}

}  // namespace keys
