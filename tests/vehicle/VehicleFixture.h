#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "common/SceneFixture.h"
#include "platform/core/GameObject.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/SettingsStore.h"
#include "platform/vehicle/BusVehicle.h"
#include "platform/vehicle/WheeledVehicle.h"

namespace bl::test {

constexpr float kKmh = 1.0f / 3.6f;

// A scene with flat ground of triangle mesh (the way roads are made), stepped at the
// fixed physics step.
class VehicleFixture : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    SettingsStore::OpenInMemory();
    Load("VehicleTest", [](Scene&) {});
    GameObject* g = GameObject::Create("Ground");
    const float h = 1500.0f;
    g->AddComponent<MeshCollider>().SetMesh({{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}},
                                            {0, 1, 2, 0, 2, 3});
  }
  void Steps(int n) { Frames(n, 0.02f); }
  static int StepsFor(float seconds) { return static_cast<int>(std::lround(seconds / 0.02f)); }

  // A vehicle of this kind standing at pos, facing yaw degrees, settled on its wheels.
  template <class V = BusVehicle>
  V& Spawn(const std::string& name, const VehicleTuning& tuning, glm::vec3 pos, float yaw = 0.0f) {
    GameObject* o = GameObject::Create(name);
    o->transform().setPosition(pos + glm::vec3(0, 1.2f, 0));
    o->transform().setEulerAngles({0, yaw, 0});
    WheeledVehicle::AddChassis(*o, tuning);
    V& v = o->template AddComponent<V>(tuning);
    Steps(StepsFor(2.0f));
    return v;
  }
  // Full throttle straight on until the speed is reached or the time runs out; returns the
  // seconds taken.
  float FullThrottleUntil(WheeledVehicle& v, float speed, float limit) {
    float t = 0.0f;
    while (v.forwardSpeed() < speed && t < limit) {
      v.SetInputs(0, 1, 0, 0);
      Steps(1);
      t += 0.02f;
    }
    return t;
  }
  static float Yaw(const Transform& t) {
    const glm::vec3 f = t.forward();
    return glm::degrees(std::atan2(f.x, f.z));
  }
};

}  // namespace bl::test
