#include "platform/services/Analytics.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace bl {
namespace {

struct State {
  bool initialised = false;
  bool memory = false;
  std::string dir;
  bool reported = false;  // a write failure has been said
  std::vector<Analytics::Event> events;
};

State& S() {
  static State s;
  return s;
}

int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void ReportOnce(const std::string& what) {
  State& s = S();
  if (s.reported) return;
  s.reported = true;
  LogError("analytics: " + what + "; events are not recorded");
}

void Append(const Analytics::Event& e) {
  State& s = S();
  if (s.dir.empty()) {
    ReportOnce("no data folder set");
    return;
  }
  const std::string path = Analytics::FilePath();
  // Events are a handful per level: opening the file each time keeps nothing half-written.
  std::FILE* f = std::fopen(path.c_str(), "ab");
  if (!f) {
    ReportOnce("cannot open " + path + ": " + std::strerror(errno));
    return;
  }
  const std::string line = Analytics::ToJsonLine(e) + "\n";
  // A full disk usually shows only when the buffered line is flushed, at fclose: the reason
  // is whichever call failed first.
  errno = 0;
  const bool wrote = std::fwrite(line.data(), 1, line.size(), f) == line.size();
  int err = errno;
  errno = 0;
  const bool closed = std::fclose(f) == 0;
  if (wrote) err = errno;
  if (!wrote || !closed)
    ReportOnce("cannot write " + path + ": " + (err ? std::strerror(err) : "unknown error"));
}

}  // namespace

std::string_view ToString(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start:
      return "Start";
    case ProgressionStatus::Complete:
      return "Complete";
    case ProgressionStatus::Fail:
      return "Fail";
  }
  return "Unknown";
}

void Analytics::Initialise() {
  S().initialised = true;
}

bool Analytics::IsInitialised() {
  return S().initialised;
}

void Analytics::ProgressionEvent(ProgressionStatus status, std::string_view text) {
  Event e{NowMs(), status, std::string(text)};
  if (S().memory)
    S().events.push_back(std::move(e));
  else
    Append(e);
}

void Analytics::SetDataDir(const std::string& dir) {
  S().dir = dir;
  S().reported = false;
}

std::string Analytics::FilePath() {
  return S().dir.empty() ? std::string()
                         : (std::filesystem::path(S().dir) / "analytics.jsonl").string();
}

void Analytics::UseMemorySink() {
  S().memory = true;
}

void Analytics::UseFileSink() {
  S().memory = false;
}

const std::vector<Analytics::Event>& Analytics::Events() {
  return S().events;
}

void Analytics::Clear() {
  S().events.clear();
  S().initialised = false;
}

std::string Analytics::ToJsonLine(const Event& event) {
  nlohmann::ordered_json j;
  j["t"] = event.unixMs;
  j["status"] = ToString(event.status);
  j["text"] = event.text;
  // Text that is not valid UTF-8 is written with replacement characters, never refused.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace bl
