/*
 * Turns member functions into work that can be run later. Timed calls go to Scheduler under this
 * object and a key made from the function, while message handlers stay here under their names.
 * Both wrap the function in a closure holding a raw this pointer, so neither may run after the
 * component is gone.
 */
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/time/Routine.h"
#include "platform/time/Scheduler.h"
#include "platform/time/Time.h"

namespace bl {

// Base of the game's behaviour classes: scheduled calls by operation, routines, and
// operations reachable by message name.
class Behaviour : public Component {
 public:
  template <class T>
  void Invoke(void (T::*fn)(), float delay) {
    // The -1 is a repeat value that InvokeRepeating, which clamps its rate to zero or more, cannot
    // pass, so one-shot calls stay distinct.
    Scheduler::Add(this, Scheduler::KeyOf(fn), Bind(fn), delay, -1.0f);
  }
  template <class T>
  void InvokeRepeating(void (T::*fn)(), float delay, float repeatRate) {
    Scheduler::Add(this, Scheduler::KeyOf(fn), Bind(fn), delay, std::max(0.0f, repeatRate));
  }
  template <class T>
  void CancelInvoke(void (T::*fn)()) {
    const auto key = Scheduler::KeyOf(fn);
    Scheduler::Cancel(this, &key);
  }
  void CancelInvoke() { Scheduler::Cancel(this, nullptr); }
  template <class T>
  bool IsInvoking(void (T::*fn)()) const {
    const auto key = Scheduler::KeyOf(fn);
    return Scheduler::IsPending(this, &key);
  }
  bool IsInvoking() const { return Scheduler::IsPending(this, nullptr); }

  void StartCoroutine(Routine r) { Scheduler::StartRoutine(this, std::move(r)); }
  void StopAllCoroutines() { Scheduler::StopRoutines(this); }

  bool HandleMessage(std::string_view name, const MessageArg& arg) override;

 protected:
  // Makes an operation reachable by SendMessage under the given name.
  template <class T>
  void OnMessage(std::string name, void (T::*fn)()) {
    handlers_.emplace_back(std::move(name),
                           [this, fn](const MessageArg&) { (static_cast<T*>(this)->*fn)(); });
  }
  template <class T>
  void OnMessage(std::string name, void (T::*fn)(float)) {
    handlers_.emplace_back(std::move(name), [this, fn](const MessageArg& a) {
      (static_cast<T*>(this)->*fn)(ArgToFloat(a));
    });
  }
  template <class T>
  void OnMessage(std::string name, void (T::*fn)(int)) {
    // The value goes through float and is then truncated toward zero: 2.9 arrives as 2, and an int
    // above 16777216 may lose its lowest digits.
    handlers_.emplace_back(std::move(name), [this, fn](const MessageArg& a) {
      (static_cast<T*>(this)->*fn)(static_cast<int>(ArgToFloat(a)));
    });
  }
  template <class T>
  void OnMessage(std::string name, void (T::*fn)(bool)) {
    // Any non-zero number counts as true; a text or a missing argument gives false.
    handlers_.emplace_back(std::move(name), [this, fn](const MessageArg& a) {
      (static_cast<T*>(this)->*fn)(ArgToFloat(a) != 0.0f);
    });
  }

  static float ArgToFloat(const MessageArg& a);

 private:
  template <class T>
  std::function<void()> Bind(void (T::*fn)()) {
    // This proves only that T derives from Behaviour. The cast below also needs this object to
    // really be a T.
    static_assert(std::is_base_of_v<Behaviour, T>);
    return [this, fn] { (static_cast<T*>(this)->*fn)(); };
  }
  std::vector<std::pair<std::string, std::function<void(const MessageArg&)>>> handlers_;
};

}  // namespace bl
