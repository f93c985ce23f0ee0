#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bl {

enum class ProgressionStatus { Start, Complete, Fail };

std::string_view ToString(ProgressionStatus status);

// Progression events of the game (level start, complete, fail; menu screens). The default
// sink appends one JSON line per event to <dataDir>/analytics.jsonl:
//   {"t":<unix ms>,"status":"Start","text":"..."}
// A file that cannot be written is reported once and the game goes on.
class Analytics {
 public:
  struct Event {
    int64_t unixMs = 0;
    ProgressionStatus status = ProgressionStatus::Start;
    std::string text;
  };

  // The game initialises the service at every level and menu start: repeats are harmless.
  static void Initialise();
  static bool IsInitialised();
  static void ProgressionEvent(ProgressionStatus status, std::string_view text);

  // Where the file sink writes; until it is set, events go nowhere (said once).
  static void SetDataDir(const std::string& dir);
  static std::string FilePath();

  // Tests: keep events in memory instead of writing them.
  static void UseMemorySink();
  static void UseFileSink();
  static const std::vector<Event>& Events();
  // Forgets recorded events and the initialisation.
  static void Clear();

  // One line of the file sink, without the newline.
  static std::string ToJsonLine(const Event& event);
};

}  // namespace bl
