/*
 * Builds the text keys of numbered settings and looks up the type and default of a key. DefaultFor
 * searches a table that BuildTable makes with the same key functions callers use, so both sides
 * spell a key alike. The table is built on the first lookup and stays unchanged afterwards.
 */
#include "platform/store/SettingsKeys.h"

#include <utility>
#include <vector>

namespace bl::keys {
namespace {

constexpr int kCareer = 1;
constexpr int kDestruction = 2;
constexpr int kBalloon = 3;

// Join("Bus", 3, "Status") gives "Bus3Status"; n is not range-checked, so a number outside the
// table still yields a key.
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

// An unknown mode gives 0 instead of failing.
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

}  // namespace bl::keys

namespace bl {
namespace {

using Table = std::vector<std::pair<std::string, KeyDefault>>;

Table BuildTable() {
  using namespace keys;
  Table t = {
      {std::string(UserCash), KeyDefault::Int(UserCashDefault)},
      {std::string(CurrentMode), KeyDefault::Int(CurrentModeDefault)},
      {std::string(CurrentLevel), KeyDefault::Int(CurrentLevelDefault)},
      {std::string(SelectedBus), KeyDefault::Int(SelectedBusDefault)},
      {std::string(ModeSelection), KeyDefault::Int(ModeSelectionDefault)},
      {std::string(Controls), KeyDefault::Int(ControlsDefault)},
      {std::string(TiltEnabled), KeyDefault::Int(TiltEnabledDefault)},
      {std::string(VehicleSelected), KeyDefault::Int(VehicleSelectedDefault)},
      {std::string(ShowRateDialog), KeyDefault::Int(ShowRateDialogDefault)},
      {std::string(AlreadyRated), KeyDefault::Int(AlreadyRatedDefault)},
      {std::string(BusSpeed), KeyDefault::Float(BusSpeedDefault)},
  };
  // Counts from 1 to 3, so the mode constants must stay consecutive, with kCareer lowest and
  // kBalloon highest.
  for (int mode = kCareer; mode <= kBalloon; ++mode) {
    t.emplace_back(CurrentLevelKey(mode), KeyDefault::Int(CurrentLevelDefault));
    t.emplace_back(TotalLevelsKey(mode), KeyDefault::Int(TotalLevelsDefault(mode)));
  }
  for (int bus = FirstBusForSale; bus <= LastBusForSale; ++bus)
    t.emplace_back(BusStatusKey(bus), KeyDefault::Int(BusStatusDefault));
  return t;
}

}  // namespace

// The match is exact: the level key of mode 4 is not in the table and gives nullopt.
std::optional<KeyDefault> DefaultFor(std::string_view key) {
  static const Table table = BuildTable();
  for (const auto& [name, def] : table)
    if (name == key) return def;
  return std::nullopt;
}

}  // namespace bl
