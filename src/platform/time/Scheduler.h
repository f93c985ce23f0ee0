#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "platform/time/Routine.h"

namespace bl {

class Component;

// Calls scheduled by behaviours after a delay in game seconds. A positive delay does not come
// due while the clock is stopped; delay 0 runs in the next frame. Calls run whether their
// object is active or not and are dropped when their component is destroyed.
class Scheduler {
 public:
  using Key = std::array<unsigned char, 16>;

  template <class F>
  static Key KeyOf(F fn) {
    static_assert(sizeof(F) <= sizeof(Key));
    Key k{};
    std::memcpy(k.data(), &fn, sizeof(F));
    return k;
  }

  // repeatRate < 0: once.
  static void Add(Component* owner, const Key& key, std::function<void()> fn, float delay,
                  float repeatRate);
  static void Cancel(const Component* owner, const Key* key);  // key null: all of owner's
  static bool IsPending(const Component* owner, const Key* key);
  static void StartRoutine(Component* owner, Routine routine);
  static void StopRoutines(const Component* owner);
  static void DropOwner(const Component* owner);
  // Runs the calls and routines due in this frame.
  static void RunDue();
  static void Clear();
  static size_t pendingCount();
};

}  // namespace bl
