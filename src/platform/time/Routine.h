#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace bl {

// A routine run by a behaviour over several frames:
//   Routine Blink() { for (;;) { light.SetActive(!light.activeSelf()); co_await
//   WaitForSeconds{0.5f}; } }
// It runs at once up to its first wait, then resumes with the scheduled calls of a frame.
class Routine {
 public:
  struct promise_type {
    uint64_t afterFrame = 0;  // resume in a later frame than this
    double untilTime = 0.0;   // and not before this game time
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }
  Handle release() { return std::exchange(h_, {}); }

 private:
  Handle h_;
};

// co_await NextFrame{}: continue in the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// co_await WaitForSeconds{s}: continue once s seconds of game time have passed (never while
// the clock is stopped).
struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

}  // namespace bl
