#pragma once

namespace bl {

// How AddForce treats its vector.
enum class ForceMode {
  Force,          // newtons, spread over the physics step (mass matters)
  Acceleration,   // m/s^2 over the step (mass ignored)
  Impulse,        // newton-seconds, at once
  VelocityChange  // m/s, at once (mass ignored)
};

}  // namespace bl
