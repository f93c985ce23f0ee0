/*
 * Keeps delayed calls, repeating calls and suspended routines, and runs those that are due when
 * RunDue is called. Scheduled calls go first, by due time, then routines in list order. Cancelling
 * or stopping only sets a flag; Compact removes flagged items once no pass is running, so a
 * callback can schedule or cancel while RunDue is still walking its lists.
 */
#include "platform/time/Scheduler.h"

#include <algorithm>

#include "platform/base/RunState.h"
#include "platform/time/Time.h"

namespace bl {
namespace {

struct Entry {
  const Component* owner;
  Scheduler::Key key;
  std::function<void()> fn;
  double due;
  double repeat;
  uint64_t frame;  // frame it was scheduled in: it never runs in that same frame
  uint64_t seq;
  bool cancelled = false;
};

// Holds a plain handle, so erasing an entry does not free its coroutine; destroy() has to be
// called first.
struct RoutineEntry {
  const Component* owner;
  Routine::Handle handle;
  bool stopped = false;
};

struct State {
  // Entries are held by pointer so that the addresses in `due` stay valid when a callback adds an
  // entry and this vector grows.
  std::vector<std::unique_ptr<Entry>> entries;
  std::vector<Entry*> due;  // kept between frames so a steady frame does not allocate
  std::vector<RoutineEntry> routines;
  uint64_t seq = 0;
  int running = 0;
};

State& S() {
  static State s;
  return s;
}

void Compact() {
  State& s = S();
  if (s.running) return;
  s.entries.erase(std::remove_if(s.entries.begin(), s.entries.end(),
                                 [](const std::unique_ptr<Entry>& e) { return e->cancelled; }),
                  s.entries.end());
  for (auto& r : s.routines)
    if (r.stopped && r.handle) {
      r.handle.destroy();
      r.handle = {};
    }
  s.routines.erase(std::remove_if(s.routines.begin(), s.routines.end(),
                                  [](const RoutineEntry& r) { return !r.handle; }),
                   s.routines.end());
}

RunState::Registrar g_reset([] { Scheduler::Clear(); });

}  // namespace

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
  h.promise().afterFrame = Time::frameCount();
  h.promise().untilTime = 0.0;
}

// The frame condition applies as well, so a wait of 0 seconds still resumes in a later frame.
void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
  h.promise().afterFrame = Time::frameCount();
  h.promise().untilTime = Time::time() + seconds;
}

void Scheduler::Add(Component* owner, const Key& key, std::function<void()> fn, float delay,
                    float repeatRate) {
  State& s = S();
  auto e = std::make_unique<Entry>();
  e->owner = owner;
  e->key = key;
  e->fn = std::move(fn);
  e->due = Time::time() + std::max(0.0f, delay);
  // Negative means run once; 0 is a real repeat, at most once per frame.
  e->repeat = repeatRate < 0.0f ? -1.0 : repeatRate;
  e->frame = Time::frameCount();
  e->seq = ++s.seq;
  s.entries.push_back(std::move(e));
}

// A null key matches all calls of the owner; routines are left to StopRoutines.
void Scheduler::Cancel(const Component* owner, const Key* key) {
  for (auto& e : S().entries)
    if (e->owner == owner && (!key || e->key == *key)) e->cancelled = true;
  Compact();
}

bool Scheduler::IsPending(const Component* owner, const Key* key) {
  for (auto& e : S().entries)
    if (!e->cancelled && e->owner == owner && (!key || e->key == *key)) return true;
  return false;
}

void Scheduler::StartRoutine(Component* owner, Routine routine) {
  Routine::Handle h = routine.release();
  // The body has already run to its first wait, so a routine without waits arrives finished and is
  // destroyed here.
  if (!h) return;
  if (h.done()) {
    h.destroy();
    return;
  }
  S().routines.push_back({owner, h, false});
}

void Scheduler::StopRoutines(const Component* owner) {
  for (auto& r : S().routines)
    if (r.owner == owner) r.stopped = true;
  Compact();
}

void Scheduler::DropOwner(const Component* owner) {
  Cancel(owner, nullptr);
  StopRoutines(owner);
}

void Scheduler::RunDue() {
  State& s = S();
  const double now = Time::time();
  const uint64_t frame = Time::frameCount();
  s.due.clear();
  for (auto& e : s.entries)
    if (!e->cancelled && e->frame < frame && e->due <= now) s.due.push_back(e.get());
  std::sort(s.due.begin(), s.due.end(), [](const Entry* a, const Entry* b) {
    return a->due != b->due ? a->due < b->due : a->seq < b->seq;
  });
  ++s.running;
  for (Entry* e : s.due) {
    if (e->cancelled) continue;  // cancelled by an earlier call of this frame
    if (e->repeat < 0.0) {
      // Flagged before the call, so IsPending no longer counts it while fn runs.
      e->cancelled = true;
      e->fn();
    } else {
      // Counts from the old due time, not from now, so lateness does not add up: due 1.0 with
      // repeat 0.5, run at 1.2, is next due at 1.5.
      e->due += e->repeat;
      // A repeat that is still behind (rate 0, or a long frame) waits for the next frame.
      e->frame = frame;
      e->fn();
    }
  }
  // Routines started during this pass already ran to their first wait.
  const size_t n = s.routines.size();
  for (size_t i = 0; i < n; ++i) {
    // Copied, because resume() may start another routine and reallocate the vector.
    RoutineEntry r = s.routines[i];
    if (r.stopped || !r.handle) continue;
    auto& p = r.handle.promise();
    if (p.afterFrame < frame && p.untilTime <= now) {
      r.handle.resume();
      if (r.handle.done()) s.routines[i].stopped = true;
    }
  }
  // Must come before Compact, which does nothing while a pass is running.
  --s.running;
  Compact();
}

void Scheduler::Clear() {
  State& s = S();
  for (auto& r : s.routines)
    if (r.handle) r.handle.destroy();
  s.routines.clear();
  s.entries.clear();
  s.due.clear();
}

// Counts scheduled calls only, not routines.
size_t Scheduler::pendingCount() {
  size_t n = 0;
  for (auto& e : S().entries)
    if (!e->cancelled) ++n;
  return n;
}

}  // namespace bl
