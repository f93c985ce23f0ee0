#include "content/bus/BusModelCatalog.h"

#include <array>

namespace bus {

namespace {

BusModelData Make(int number, std::string name, float length, float mass, int wheels,
                  float frontAxle, float rearAxle, glm::vec4 body, glm::vec4 stripe, float doorZ,
                  float secondDoorZ) {
  BusModelData s;
  s.number = number;
  s.name = std::move(name);
  s.length = length;
  s.mass = mass;
  s.wheels = wheels;
  s.frontAxle = frontAxle;
  s.rearAxle = rearAxle;
  s.body = body;
  s.stripe = stripe;
  s.roof = glm::mix(body, glm::vec4(1.0f), 0.55f);
  s.boardingDoorZ = doorZ;
  s.secondDoorZ = secondDoorZ;
  return s;
}

const std::array<BusModelData, BusModelData::kCount>& Models() {
  static const std::array<BusModelData, BusModelData::kCount> models = {
      // The town bus everyone starts with: front door ahead of the front wheels.
      Make(1, "City", 12.0f, 12000.0f, 4, 3.5f, -2.5f, {0.97f, 0.72f, 0.10f, 1.0f},
           {0.15f, 0.17f, 0.22f, 1.0f}, 4.9f, -1.0f),
      // A short midibus for narrow streets.
      Make(2, "Midi", 10.5f, 10000.0f, 4, 2.8f, -2.3f, {0.85f, 0.16f, 0.15f, 1.0f},
           {0.97f, 0.97f, 0.95f, 1.0f}, 4.2f, -0.6f),
      // A long coach, its door right at the front.
      Make(3, "Coach", 13.5f, 13500.0f, 4, 4.3f, -3.0f, {0.16f, 0.40f, 0.80f, 1.0f},
           {0.95f, 0.80f, 0.20f, 1.0f}, 5.75f, 0.0f),
      // The three-axle trunk-route bus: passengers board at the middle door.
      Make(4, "Trunk", 15.0f, 16000.0f, 6, 4.7f, -3.6f, {0.18f, 0.62f, 0.35f, 1.0f},
           {0.95f, 0.95f, 0.92f, 1.0f}, 0.6f, 6.4f),
  };
  return models;
}

}  // namespace

const BusModelData& BusModel(int number) {
  const auto& m = Models();
  if (number < 1 || number > BusModelData::kCount) return m[0];
  return m[static_cast<size_t>(number - 1)];
}

bl::VehicleTuning BusModelData::Tuning() const {
  bl::VehicleTuning t = bl::VehicleTuning::Bus(wheels);
  t.mass = mass;
  t.chassisHalfExtents = {kHalfWidth, kHeight * 0.5f, length * 0.5f};
  const float x = t.wheels.front().connection.x;
  const float y = t.wheels.front().connection.y;
  t.wheels = {{{-x, y, frontAxle}, true, false}, {{x, y, frontAxle}, true, false}};
  if (wheels >= 6) {
    for (float dz : {0.6f, -0.6f}) {
      t.wheels.push_back({{-x, y, rearAxle + dz}, false, true});
      t.wheels.push_back({{x, y, rearAxle + dz}, false, true});
    }
  } else {
    t.wheels.push_back({{-x, y, rearAxle}, false, true});
    t.wheels.push_back({{x, y, rearAxle}, false, true});
  }
  // Heavier buses get the power to keep up with the lighter ones.
  const float k = mass / 12000.0f;
  t.maxDriveForce *= k;
  t.maxPower *= k;
  t.brakeForce *= k;
  t.handbrakeForce *= k;
  t.maxSuspensionForce *= k;
  return t;
}

}  // namespace bus
