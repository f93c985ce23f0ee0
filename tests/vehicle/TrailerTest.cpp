#include <algorithm>
#include <cmath>

#include "platform/physics/HingeJoint.h"
#include "vehicle/VehicleFixture.h"

namespace bl::test {
namespace {

// A tractor unit and its semi-trailer on a hinge at the fifth wheel, on flat ground.
class TrailerTest : public VehicleFixture {
 protected:
  static constexpr float kCoupling = 0.9f;  // trailer front behind the tractor's origin
  static constexpr float kKingpin = 0.7f;   // kingpin behind the trailer front
  static constexpr float kPinHeight = 1.1f;

  void Couple(glm::vec3 pos) {
    GameObject* t = GameObject::Create("Tractor");
    t->transform().setPosition(pos + glm::vec3(0, 0.2f, 0));
    WheeledVehicle::AddChassis(*t, VehicleTuning::Truck());
    tractor_ = &t->AddComponent<BusVehicle>(VehicleTuning::Truck());
    GameObject* r = GameObject::Create("Trailer");
    r->transform().setPosition(pos + glm::vec3(0, 0.2f, -kCoupling));
    WheeledVehicle::AddChassis(*r, VehicleTuning::Trailer());
    trailer_ = &r->AddComponent<WheeledVehicle>(VehicleTuning::Trailer());
    hinge_ = &r->AddComponent<HingeJoint>();
    hinge_->setAnchor({0, kPinHeight, -kKingpin});
    hinge_->setAxis({0, 1, 0});
    hinge_->setLimit(80.0f);
    hinge_->setConnectedBody(t->GetComponent<Rigidbody>());
    tractor_->SetTrailer(trailer_);
    Steps(StepsFor(2.0f));
  }
  // How far the kingpin has come away from the fifth wheel, metres.
  float PinGap() const {
    const glm::vec3 pin = trailer_->transform().TransformPoint({0, kPinHeight, -kKingpin});
    const glm::vec3 seat =
        tractor_->transform().TransformPoint({0, kPinHeight, -kCoupling - kKingpin});
    return glm::length(pin - seat);
  }
  // The trailer's heading off the tractor's, degrees.
  float Articulation() const {
    float d = Yaw(trailer_->transform()) - Yaw(tractor_->transform());
    while (d > 180.0f) d -= 360.0f;
    while (d < -180.0f) d += 360.0f;
    return d;
  }
  // Drives with these inputs for a while, checking at every step that the pair holds together.
  void Drive(float steer, float throttle, float brake, float seconds, float handbrake = 0.0f) {
    float lastYaw = Yaw(tractor_->transform());
    for (int i = 0; i < StepsFor(seconds); ++i) {
      tractor_->SetInputs(steer, throttle, brake, handbrake);
      Steps(1);
      worstGap_ = std::max(worstGap_, PinGap());
      lowestUp_ = std::min({lowestUp_, trailer_->transform().up().y, tractor_->transform().up().y});
      widest_ = std::max(widest_, std::abs(Articulation()));
      float turn = Yaw(tractor_->transform()) - lastYaw;
      if (turn > 180.0f) turn -= 360.0f;
      if (turn < -180.0f) turn += 360.0f;
      turned_ += turn;
      lastYaw = Yaw(tractor_->transform());
    }
  }

  BusVehicle* tractor_ = nullptr;
  WheeledVehicle* trailer_ = nullptr;
  HingeJoint* hinge_ = nullptr;
  float worstGap_ = 0.0f;
  float lowestUp_ = 1.0f;
  float widest_ = 0.0f;
  float turned_ = 0.0f;  // degrees, positive right
};

TEST_F(TrailerTest, FollowsThroughATurnAndComesAlongOnAReset) {
  Couple({0, 0, -600});
  ASSERT_TRUE(hinge_->engaged());
  EXPECT_LT(PinGap(), 0.05f) << "coupled where it was built";
  for (int w = 0; w < trailer_->wheelCount(); ++w)
    EXPECT_TRUE(trailer_->wheelOnGround(w)) << "trailer wheel " << w;
  EXPECT_NEAR(tractor_->transform().position().y, 0.0f, 0.15f) << "the tractor sits on its wheels";
  const glm::vec3 parked = trailer_->transform().position();
  Drive(0, 0, 0, 1.0f, 1.0f);
  EXPECT_LT(glm::length(trailer_->transform().position() - parked), 0.02f) << "and stands";

  // Pulls away and tows it straight.
  Drive(0, 1, 0, 4.0f);
  const float speed = tractor_->forwardSpeed();
  EXPECT_GT(speed, 20 * kKmh);
  EXPECT_NEAR(trailer_->forwardSpeed(), speed, 0.3f) << "the trailer keeps up";
  EXPECT_LT(std::abs(Articulation()), 2.0f) << "straight behind on a straight";
  EXPECT_GT(glm::length(trailer_->transform().position() - parked), 12.0f);

  // A right turn at half lock: the trailer swings in behind, and all holds together.
  turned_ = 0.0f;
  Drive(0.5f, 0.2f, 0, 6.0f);
  EXPECT_GT(turned_, 90.0f) << "the tractor turns with its load";
  EXPECT_GT(widest_, 10.0f) << "the trailer swings on its hinge";
  EXPECT_LT(widest_, 70.0f) << "and follows round, not folding up";
  Drive(0, 0.3f, 0, 8.0f);
  EXPECT_LT(std::abs(Articulation()), 5.0f) << "straightens out again";
  EXPECT_LT(worstGap_, 0.15f) << "the kingpin stayed on the fifth wheel";
  EXPECT_GT(lowestUp_, 0.9f) << "neither rolled";

  // The tractor's brakes stop the trailer too.
  Drive(0, 0, 1, 6.0f);
  EXPECT_FLOAT_EQ(trailer_->brakeInput(), 1.0f);
  EXPECT_LT(std::abs(trailer_->forwardSpeed()), 0.1f);

  // A reset takes the trailer along, straight behind and coupled.
  Drive(1, 0.4f, 0, 3.0f);
  ASSERT_GT(std::abs(Articulation()), 5.0f);
  tractor_->Reset();
  EXPECT_LT(std::abs(Articulation()), 0.5f);
  EXPECT_LT(PinGap(), 0.05f);
  worstGap_ = 0.0f;
  Drive(0, 0, 0, 3.0f);
  EXPECT_LT(worstGap_, 0.1f) << "lands coupled";
  for (int w = 0; w < trailer_->wheelCount(); ++w) EXPECT_TRUE(trailer_->wheelOnGround(w));
}

TEST_F(TrailerTest, ClimbsOverAHillWithEveryWheelDown) {
  // The steepest hill a level file allows: a 10 % climb eased in and out over 10 m (a crest
  // radius of 100 m). The hinge keeps the pair's pitch together; the suspension takes it up.
  std::vector<glm::vec3> v;
  std::vector<int> idx;
  const float x0 = 200.0f, z0 = -620.0f;
  float y = 0.0f;
  for (int i = 0; i <= 120; ++i) {
    const float z = static_cast<float>(i);
    if (i > 0) {
      const float g = std::clamp((z - 20.0f) / 10.0f, 0.0f, 1.0f) * 0.1f -
                      std::clamp((z - 70.0f) / 10.0f, 0.0f, 1.0f) * 0.1f;
      y += g;
    }
    v.push_back({x0 - 15.0f, y + 0.001f, z0 + z});
    v.push_back({x0 + 15.0f, y + 0.001f, z0 + z});
    if (i > 0) {
      const int a = 2 * (i - 1), b = a + 1, c = a + 2, d = a + 3;
      for (int k : {a, c, d, a, d, b}) idx.push_back(k);
    }
  }
  GameObject::Create("Hill")->AddComponent<MeshCollider>().SetMesh(v, idx);
  Couple({x0, 0, z0 + 15.0f});
  int lifted = 0;
  float slowest = 100.0f;
  for (int i = 0; i < StepsFor(14.0f); ++i) {
    tractor_->SetInputs(0, tractor_->forwardSpeed() < 5.0f ? 1.0f : 0.2f, 0, 0);
    Steps(1);
    for (int w = 0; w < 4; ++w)
      lifted += (tractor_->wheelOnGround(w) ? 0 : 1) + (trailer_->wheelOnGround(w) ? 0 : 1);
    worstGap_ = std::max(worstGap_, PinGap());
    if (i > StepsFor(5.0f)) slowest = std::min(slowest, tractor_->forwardSpeed());
  }
  EXPECT_GT(tractor_->transform().position().y, y - 0.2f) << "over the top";
  EXPECT_EQ(lifted, 0) << "wheel steps off the ground";
  EXPECT_GT(slowest, 4.5f) << "it holds 16 km/h up the climb";
  EXPECT_LT(worstGap_, 0.05f);
}

TEST_F(TrailerTest, EitherEndGoingUncouplesTheOther) {
  Couple({40, 0, -600});
  Destroy(&trailer_->gameObject());
  Steps(1);
  EXPECT_EQ(tractor_->trailer(), nullptr);
  // Braking and a reset no longer reach for the trailer that has gone.
  tractor_->SetInputs(0, 0, 1, 0);
  Steps(5);
  tractor_->Reset();
  Steps(2);
  EXPECT_GT(tractor_->transform().position().y, 1.0f);

  Couple({80, 0, -600});
  Destroy(&tractor_->gameObject());
  Steps(1);
  WheeledVehicle& left = *trailer_;
  auto& other = GameObject::Create("Tractor2")->AddComponent<BusVehicle>(VehicleTuning::Truck());
  other.SetTrailer(&left);
  EXPECT_EQ(other.trailer(), &left) << "a trailer whose tractor has gone can be coupled again";
}

}  // namespace
}  // namespace bl::test
