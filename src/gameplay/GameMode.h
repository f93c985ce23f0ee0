#pragma once
#include <array>
#include <optional>
#include <string>

// The game's modes. The number is what the settings keep ("CurrentMode", and the per-mode
// keys such as "CurrentLevel1"): never renumber one.
enum class GameMode : int { Career = 1, Destruction = 2, Balloon = 3 };

inline constexpr std::array<GameMode, 3> kGameModes = {GameMode::Career, GameMode::Destruction,
                                                       GameMode::Balloon};

constexpr int ModeNumber(GameMode mode) {
  return static_cast<int>(mode);
}

// True when a stored mode number is this mode.
constexpr bool IsMode(int number, GameMode mode) {
  return number == ModeNumber(mode);
}

// The mode a stored number stands for; nothing for a number no mode has.
constexpr std::optional<GameMode> ModeFromNumber(int number) {
  for (GameMode m : kGameModes)
    if (IsMode(number, m)) return m;
  return std::nullopt;
}

// The scene a level of the mode plays in: each Career level has its own, the other modes
// pick their level inside one shared scene.
inline std::string LevelSceneName(GameMode mode, int level) {
  switch (mode) {
    case GameMode::Career:
      return "Level" + std::to_string(level);
    case GameMode::Destruction:
      return "DestructionLevels";
    case GameMode::Balloon:
      return "BalloonMode 2";
  }
  return {};
}
