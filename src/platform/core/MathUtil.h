#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace bl {

// Euler angles in degrees applied Z, then X, then Y (yaw last), the game's convention.
glm::quat EulerToQuat(const glm::vec3& degrees);
// Inverse of EulerToQuat, each angle wrapped into 0..360.
glm::vec3 QuatToEuler(const glm::quat& q);
// Wraps an angle in degrees into 0..360.
float WrapAngle360(float degrees);
// Shortest signed difference b - a in degrees, in -180..180.
float DeltaAngle(float a, float b);
glm::quat AngleAxis(float degrees, const glm::vec3& axis);
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));
// Clamps a control reading into lo..hi; one that is not a finite number (NaN, infinity) reads
// as 0, so a broken input leaves the vehicle alone instead of flooring it.
float ClampFinite(float v, float lo, float hi);

}  // namespace bl
