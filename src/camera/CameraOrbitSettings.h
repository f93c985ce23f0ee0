#pragma once

// Tuning of the orbit camera mode.
struct CameraOrbitSettings {
  float distance = 10.0f;  // wanted distance, kept within minDistance..maxDistance
  float horizontalSpeed = 5.0f;
  float verticalSpeed = 2.5f;
  float distanceSpeed = 10.0f;
  float minVerticalAngle = -20.0f;
  float maxVerticalAngle = 80.0f;
  float minDistance = 5.0f;
  float maxDistance = 50.0f;
  float orbitDamping = 4.0f;     // per second
  float distanceDamping = 4.0f;  // per second
};
