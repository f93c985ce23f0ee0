/*
 * Turns the stored speed into a positive shown value each frame, which feeds both number and
 * needle.
 */
#include "controls/SpeedMeter.h"

#include <cmath>
#include <string>

#include "gameplay/SettingsKeys.h"
#include "platform/core/Transform.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Text.h"

void SpeedMeter::Update() {
  const float s = bl::SettingsStore::GetFloat(keys::BusSpeed, keys::BusSpeedDefault);
  BusSpeed = std::abs(s * kDisplayFactor);
  if (busSpeedText) {
    // Truncated, as a dial reads: 38.7 shows 38.
    std::string shown = std::to_string(static_cast<long long>(BusSpeed));
    if (busSpeedText->text != shown) busSpeedText->text = std::move(shown);
  }
  // With the default scale, 10 m/s shows as 30 and gives 30 / 100 * -160 * 0.5 = -24 degrees.
  finalAngle = BusSpeed / maxSpeed * maxAngle * 0.5f;
  if (needle) needle->setLocalEulerAngles(glm::vec3(0.0f, 0.0f, finalAngle));
}
