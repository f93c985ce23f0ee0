#pragma once

// Tuning of the chase camera mode.
struct CameraSmoothFollowSettings {
  float distance = 10.0f;  // horizontal distance behind the follow point
  float height = 5.0f;     // above the follow point
  float viewHeightRatio = 0.5f;
  float heightDamping = 2.0f;    // per second
  float rotationDamping = 3.0f;  // per second
  // Chase the direction of travel rather than the bus's heading.
  bool followVelocity = true;
  float velocityDamping = 5.0f;  // per second
};
