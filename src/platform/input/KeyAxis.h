#pragma once

namespace bl {

// A key-driven axis that eases rather than jumps, as players expect from a keyboard:
// it moves toward its target at `sensitivity` units a second, falls back to 0 at `gravity`
// units a second when no key is held, and with `snap` starts from 0 when the direction
// reverses instead of sweeping back through it.
class KeyAxis {
 public:
  KeyAxis(float gravity, float sensitivity, bool snap)
      : gravity_(gravity), sensitivity_(sensitivity), snap_(snap) {}

  void Step(float target, float dt);
  float value() const { return value_; }
  void Reset() { value_ = 0.0f; }

 private:
  float gravity_;
  float sensitivity_;
  bool snap_;
  float value_ = 0.0f;
};

}  // namespace bl
