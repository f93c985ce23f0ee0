#pragma once
#include <functional>

namespace bl {

// Class-level fields live for the whole run; tests (and a fresh game session) put them back
// to their initial values through Reset().
class RunState {
 public:
  struct Registrar {
    explicit Registrar(std::function<void()> reset);
  };
  static void Reset();
};

#define BL_CONCAT_INNER(a, b) a##b
#define BL_CONCAT(a, b) BL_CONCAT_INNER(a, b)

// Defines a class-level field and registers its initial value with RunState:
//   BL_STATIC_FIELD(bool, GameplayScript::isGameStarted, false)
#define BL_STATIC_FIELD(type, name, ...) \
  type name = __VA_ARGS__;               \
  static ::bl::RunState::Registrar BL_CONCAT(bl_run_state_, __LINE__)([] { name = __VA_ARGS__; });

}  // namespace bl
