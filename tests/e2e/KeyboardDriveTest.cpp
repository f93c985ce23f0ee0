#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "CareerFixture.h"
#include "content/autopilot/AutopilotRoute.h"
#include "content/levelfile/LevelFiles.h"
#include "controls/VehicleStandardInput.h"
#include "gameplay/GameplayScript.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/BusVehicle.h"
#include "world/FinalPositionScript.h"
#include "world/ParkingPositionScript.h"

namespace e2e {
namespace {

using bl::GameObject;
using bl::Key;

// A player with a keyboard and nothing else: it reads the road (the level's route), the
// speedometer and what is on screen, and presses keys. It cruises at a cautious 35 km/h,
// slows for bends, brakes to a stand in each bay, holds the handbrake, opens the doors with O.
class KeyboardDriver {
 public:
  static constexpr float kCruise = 35.0f / 3.6f;
  static constexpr float kDecel = 1.5f;  // m/s^2, gentle braking

  explicit KeyboardDriver(const levelfile::LevelData& data) : route_(data), s_(route_.start()) {}

  // One frame of the player: keys go down or up before the frame runs.
  void Frame(float dt) {
    read_ += dt;
    if (Shown("ObjectiveDialog")) {
      if (read_ > 0.8f) Tap(Key::Return);
      return;
    }
    if (!VehicleStandardInput::isneutral) {
      if (read_ > 0.4f) Tap(Key::I);
      return;
    }
    auto* bridge = GameObject::FindObjectOfType<VehicleStandardInput>();
    if (!bridge || !bridge->target) return;
    if (Shown("OpenGateButton")) {
      Hold(Key::Up, false);
      Hold(Key::Down, false);
      if (read_ > 0.8f) Tap(Key::O);
      return;
    }
    read_ = 0.0f;
    Drive(*bridge);
  }

  float distance() const { return s_; }

 private:
  static bool Shown(const char* name) {
    GameObject* o = GameObject::FindPath(name);
    return o && o->activeInHierarchy();
  }
  void Tap(Key k) {
    bl::Input::Handle(bl::InputEvent::KeyDown(k));
    taps_.insert(k);
    read_ = 0.0f;
  }
  void Hold(Key k, bool down) {
    if (down == (held_.count(k) > 0)) return;
    bl::Input::Handle(down ? bl::InputEvent::KeyDown(k) : bl::InputEvent::KeyUp(k));
    if (down)
      held_.insert(k);
    else
      held_.erase(k);
  }

 public:
  // Taps last one frame: let go of them after it ran.
  void AfterFrame() {
    for (Key k : taps_) bl::Input::Handle(bl::InputEvent::KeyUp(k));
    taps_.clear();
  }

 private:
  void Drive(VehicleStandardInput& bridge) {
    const bl::Transform& t = bridge.transform();
    auto* bay = GameObject::FindObjectOfType<ParkingPositionScript>();
    const levelfile::Stop* next = bay ? route_.StopNear(bay->transform().position()) : nullptr;
    auto* last = GameObject::FindObjectOfType<FinalPositionScript>();
    const bool lastPending = last && !last->parked();
    s_ = route_.Locate(t.position(), s_);
    const float v = bridge.target->forwardSpeed();
    float goal = route_.finish() + 30.0f;
    if (next)
      goal = next->spot.at;
    else if (lastPending && route_.finalStop())
      goal = route_.finalStop()->spot.at;

    float target = std::min(kCruise, route_.LimitAhead(s_, kDecel, kCruise));
    target = std::min(target, std::sqrt(2.0f * kDecel * std::max(0.0f, goal - s_ - 0.3f)));
    if (target < 0.3f && v < 0.4f) {
      // At a stand in the bay: handbrake on, no pedal (the brake key would reverse).
      Hold(Key::Up, false);
      Hold(Key::Down, false);
      Hold(Key::Space, true);
    } else {
      Hold(Key::Space, false);
      Hold(Key::Up, v < target - 0.3f);
      Hold(Key::Down, v > target + 0.8f && v > 0.5f);
    }

    // Steer at a point ahead on the lane (or into the bay), as a driver looks down the road.
    const float ahead = std::clamp(5.0f + 0.7f * v, 6.0f, 16.0f);
    const glm::vec3 aim =
        route_.PointAt(s_ + ahead, route_.OffsetAt(s_ + ahead, next, lastPending));
    const glm::vec2 d{aim.x - t.position().x, aim.z - t.position().z};
    const glm::vec2 fwd = glm::normalize(glm::vec2(t.forward().x, t.forward().z));
    const float lat = d.x * fwd.y - d.y * fwd.x;  // right of the bus
    const float lon = glm::dot(d, fwd);
    const float want = std::clamp(2.5f * std::atan2(lat, std::max(lon, 1.0f)), -1.0f, 1.0f);
    // Short presses in proportion, as a thumb feathers the arrow keys.
    steer_ += want;
    const bool right = steer_ > 0.5f, left = steer_ < -0.5f;
    if (right) steer_ -= 1.0f;
    if (left) steer_ += 1.0f;
    Hold(Key::Right, right);
    Hold(Key::Left, left);
  }

  autopilot::AutopilotRoute route_;
  float s_ = 0.0f;
  float read_ = 0.0f;
  float steer_ = 0.0f;
  std::set<Key> held_;
  std::set<Key> taps_;
};

class KeyboardDrive : public CareerFixture {};

TEST_F(KeyboardDrive, ACautiousDriverWithKeysOnlyWinsLevel1WithAFifthOfTheClockLeft) {
  std::string why;
  const auto data = levelfile::LevelFiles::Load(levelfile::LevelFiles::CareerFile(1), &why);
  ASSERT_TRUE(data) << why;
  LoadLevel1();
  KeyboardDriver driver(*data);
  float left = -1.0f;
  const float limit = data->timeLimit + 20.0f;
  for (int f = 0; f < static_cast<int>(limit / kDt) && !Active("GameCompleteDialog"); ++f) {
    bl::Input::BeginFrame(kDt);
    driver.Frame(kDt);
    Step(1);
    driver.AfterFrame();
    if (left < 0.0f && Controller().endUnderway()) left = Controller().currentTime;
    ASSERT_FALSE(Active("GameFailDialog"))
        << "failed " << driver.distance()
        << " m along: " << Obj("GameFailDialog/Reason").GetComponent<bl::ui::Text>()->text;
  }
  ASSERT_TRUE(Active("GameCompleteDialog")) << "stopped " << driver.distance() << " m along";
  const float share = left / Controller().LevelTime;
  std::printf("keyboard drive at 35 km/h: %.1f s of %.0f left (%.0f %%), %d stars\n", left,
              Controller().LevelTime, share * 100.0f, Controller().stars());
  EXPECT_GE(share, 0.2f) << left << " s left";
}

}  // namespace
}  // namespace e2e
