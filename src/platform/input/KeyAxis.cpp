/*
 * Moves a key-driven axis by at most its rate times dt per call, stopping at the target.
 */
#include "platform/input/KeyAxis.h"

#include <algorithm>

namespace bl {
namespace {
float MoveTowards(float from, float to, float maxStep) {
  if (from < to) return std::min(from + maxStep, to);
  return std::max(from - maxStep, to);
}
}  // namespace

void KeyAxis::Step(float target, float dt) {
  dt = std::max(dt, 0.0f);
  target = std::clamp(target, -1.0f, 1.0f);
  // Reversing from 0.6 to -1 at sensitivity 3 and dt 0.1 gives -0.3 with snap, 0.3 without.
  if (snap_ && target != 0.0f && value_ != 0.0f && (target > 0.0f) != (value_ > 0.0f)) {
    value_ = 0.0f;
  }
  value_ = target != 0.0f ? MoveTowards(value_, target, sensitivity_ * dt)
                          : MoveTowards(value_, 0.0f, gravity_ * dt);
}

}  // namespace bl
