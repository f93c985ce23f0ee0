#pragma once
#include <gtest/gtest.h>

#include <string>

#include "CareerFixture.h"
#include "controls/RsetScript.h"
#include "controls/SteeringWheel1.h"
#include "controls/VehicleStandardInput.h"
#include "gameplay/SettingsKeys.h"
#include "platform/core/MathUtil.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/vehicle/BusVehicle.h"

namespace e2e {

// Career level 1 played through its on-screen controls by name, with the checks the reset,
// pause and continue paths share: is the bus there, drawn and drivable, and does every held
// control have a finger on it.
class LevelFaultsFixture : public CareerFixture {
 protected:
  static constexpr int kFinger = 1;  // pointer 0 stays free for taps
  static constexpr int kMaxPointers = 8;

  void SetUp() override {
    CareerFixture::SetUp();
    testing::internal::CaptureStderr();
    capturing_ = true;
  }
  void TearDown() override {
    if (capturing_) testing::internal::GetCapturedStderr();
    CareerFixture::TearDown();
  }
  // What the game wrote on stderr since the test began (ends the capture).
  std::string Stderr() {
    capturing_ = false;
    return testing::internal::GetCapturedStderr();
  }

  // Level 1 with its objective closed and the engine running.
  void StartDriving(int controls = 1) {
    bl::SettingsStore::SetInt(keys::Controls, controls);
    LoadLevel1();
    Tap("OkButtonClicked");
    Tap("startEngin");
    Step(1);
  }

  void Press(const std::string& path, int finger = kFinger) {
    std::string why;
    ASSERT_TRUE(bl::ui::UiAutomation::Press(Obj(path), finger, &why)) << path << ": " << why;
  }
  void Release(const std::string& path, int finger = kFinger) {
    std::string why;
    ASSERT_TRUE(bl::ui::UiAutomation::Release(Obj(path), finger, &why)) << path << ": " << why;
  }
  void Drag(glm::vec2 to, int finger) {
    std::string why;
    ASSERT_TRUE(bl::ui::UiAutomation::Drag(finger, to, &why)) << why;
  }

  VehicleStandardInput& Bridge() { return *Bus().GetComponent<VehicleStandardInput>(); }
  bl::BusVehicle& Physics() { return *Bus().GetComponent<bl::BusVehicle>(); }
  // The reset holds the bus still for half a second.
  bool Frozen() { return Bus().GetComponent<bl::Rigidbody>()->isKinematic(); }
  SteeringWheel1& Wheel() { return *Obj("Steering").GetComponent<SteeringWheel1>(); }
  glm::vec3 BusAt() { return Bus().transform().position(); }

  // The bus's body is drawn (the reset hold hides it for half a second).
  bool Drawn() { return Obj("Vehicles/Truck1/Body").GetComponent<bl::MeshRenderer>()->enabled(); }

  // Puts the bus on the road at a spot, at rest, facing `rotation`.
  void PlaceBus(glm::vec3 ground, glm::quat rotation) {
    Bus().transform().setPosition(ground + glm::vec3(0.0f, 1.15f, 0.0f));
    Bus().transform().setRotation(rotation);
    // Put down, not thrown: it keeps no speed from where it was.
    if (auto* body = Bus().GetComponent<bl::Rigidbody>()) body->setVelocity(glm::vec3(0.0f));
  }

  // Every pressed button and the held wheel have a pointer down on them.
  void ExpectNoHeldControlWithoutAFinger(const std::string& when) {
    auto held = [](const bl::GameObject& o) {
      for (int id = 0; id < kMaxPointers; ++id)
        if (bl::ui::EventSystem::Pressed(id) == &o) return true;
      return false;
    };
    for (auto* b : bl::GameObject::FindObjectsOfType<bl::ui::Button>()) {
      if (b->pressed()) {
        EXPECT_TRUE(held(b->gameObject())) << when << ": " << b->gameObject().name() << " pressed";
      }
    }
    if (auto* w = bl::GameObject::FindObjectOfType<SteeringWheel1>(); w && w->wheelBeingHeld) {
      EXPECT_TRUE(held(w->gameObject())) << when << ": the wheel is held";
    }
    if (RsetScript::rset) {
      EXPECT_TRUE(held(Obj("RsetDown"))) << when << ": the reset button is held";
    }
  }

 private:
  bool capturing_ = false;
};

}  // namespace e2e
