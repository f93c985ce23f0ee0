#include <cmath>
#include <string>

#include "CareerFixture.h"
#include "controls/TruckHandOver.h"
#include "gameplay/SettingsKeys.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/UiAutomation.h"
#include "platform/vehicle/BusVehicle.h"
#include "world/AttachTruckscript.h"

namespace e2e {
namespace {

using bl::GameObject;

// Heading in degrees, 0 along +z, growing to the right; and a difference of two taken the short
// way round.
float Heading(const bl::Transform& t) {
  const glm::vec3 f = t.forward();
  return glm::degrees(std::atan2(f.x, f.z));
}
float Turn(float degrees) {
  return std::remainder(degrees, 360.0f);
}

// The free map's truck yard: the bus shoves the mock-up truck onto the hitching point, the
// dialog asks, OK brings in the real truck and its views.
class HitchRun : public CareerFixture {
 protected:
  void SetUp() override {
    CareerFixture::SetUp();
    bl::SettingsStore::SetInt(keys::SelectedBus, 1);
    ASSERT_TRUE(bl::SceneManager::LoadSceneNow("FreeMode")) << bl::SceneManager::lastError();
    Step(1);
    hitch_ = GameObject::FindObjectOfType<AttachTruckscript>();
    ASSERT_NE(hitch_, nullptr) << "the free map has its truck yard";
    Tap("ObjectiveDialog/OkButtonClicked");
    Step(2);
  }
  // The mock-up's nose, metres past the hitching point along the yard (negative: short of it).
  float MockUpPast() {
    return hitch_->transform().InverseTransformPoint(hitch_->faketruck->transform().position()).z +
           2.5f;
  }
  AttachTruckscript* hitch_ = nullptr;
};

TEST_F(HitchRun, TheBusShovesTheMockUpInAndOkHandsOverToTheRealTruckAndItsViews) {
  ASSERT_NE(hitch_->faketruck, nullptr);
  EXPECT_TRUE(hitch_->faketruck->activeInHierarchy());
  EXPECT_FALSE(hitch_->originaltruck->activeInHierarchy());
  EXPECT_FALSE(hitch_->truckAttachDialouge->activeInHierarchy());
  EXPECT_EQ(bl::Camera::Current(), bl::Camera::main()) << "the bus's own view fills the screen";
  auto* body = hitch_->faketruck->GetComponent<bl::Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_FALSE(body->isKinematic());

  // The bus lines up behind the mock-up in the yard and drives on into it.
  const bl::Transform& yard = hitch_->faketruck->transform().parent()->gameObject().transform();
  const glm::vec3 behind = hitch_->faketruck->transform().localPosition() + glm::vec3(0, 0, -10);
  Bus().transform().setPosition(yard.TransformPoint(behind) + glm::vec3(0, 1.15f, 0));
  Bus().transform().setRotation(yard.rotation());
  std::string why;
  Tap("startEngin");
  Step(30);
  ASSERT_TRUE(bl::ui::UiAutomation::Press(Obj("SetRaceInputdown"), 1, &why)) << why;
  const float took =
      RunUntil([&] { return hitch_->truckAttachDialouge->activeInHierarchy(); }, 30.0f);
  bl::ui::UiAutomation::Release(Obj("SetRaceInputdown"), 1, &why);
  ASSERT_GT(took, 0.0f) << "the mock-up never reached the point: " << MockUpPast() << " m; bus at "
                        << yard.InverseTransformPoint(Bus().transform().position()).z;
  EXPECT_GT(MockUpPast(), -2.5f) << "it hitches on the point";
  EXPECT_TRUE(body->isKinematic()) << "the mock-up is held";
  const glm::vec3 held = hitch_->faketruck->transform().position();
  Step(60);
  EXPECT_LT(glm::length(hitch_->faketruck->transform().position() - held), 0.05f)
      << "the bus no longer shoves it";
  EXPECT_FALSE(hitch_->originaltruck->activeInHierarchy()) << "nothing swaps before OK";

  Tap("okbuttonclicked");
  Step(1);
  EXPECT_FALSE(hitch_->truckAttachDialouge->activeInHierarchy());
  EXPECT_FALSE(hitch_->faketruck->activeInHierarchy());
  EXPECT_FALSE(hitch_->faketrailor->activeInHierarchy());
  EXPECT_TRUE(hitch_->originaltruck->activeInHierarchy());
  EXPECT_FALSE(hitch_->faketruckcamera->activeInHierarchy());
  EXPECT_FALSE(hitch_->gameObject().activeInHierarchy()) << "the point is retired";
  ASSERT_TRUE(hitch_->mycamera->activeInHierarchy());
  EXPECT_EQ(bl::Camera::Current(), hitch_->mycamera->GetComponent<bl::Camera>())
      << "the real truck's view fills the screen";
  EXPECT_TRUE(hitch_->mapcamera->activeInHierarchy());
  const auto& order = bl::Camera::DrawOrder();
  ASSERT_FALSE(order.empty());
  EXPECT_EQ(order.back(), hitch_->mapcamera->GetComponent<bl::Camera>()) << "the map on top";

  // The truck takes the controls: the throttle pulls it and its trailer away, the bus stands.
  auto* handOver = hitch_->originaltruck->GetComponent<TruckHandOver>();
  ASSERT_NE(handOver, nullptr);
  ASSERT_TRUE(handOver->truckDriven());
  bl::BusVehicle& truck = *handOver->truck;
  ASSERT_NE(truck.trailer(), nullptr);
  const bl::Transform& trailer = truck.trailer()->transform();
  const glm::vec3 bus0 = Bus().transform().position();
  const glm::vec3 cab0 = truck.transform().position();
  const glm::vec3 trailer0 = trailer.position();
  ASSERT_TRUE(bl::ui::UiAutomation::Press(Obj("SetRaceInputdown"), 1, &why)) << why;
  Step(150);
  const glm::vec3 ahead = truck.transform().forward();
  EXPECT_GT(glm::dot(truck.transform().position() - cab0, ahead), 2.0f) << "the truck drives";
  EXPECT_GT(glm::length(trailer.position() - trailer0), 2.0f) << "its trailer comes along";
  EXPECT_LT(glm::length(Bus().transform().position() - bus0), 0.1f) << "the bus stands";
  EXPECT_EQ(Bus().GetComponent<bl::BusVehicle>()->handbrakeInput(), 1.0f);
  EXPECT_NEAR(bl::SettingsStore::GetFloat(keys::BusSpeed, 0.0f), truck.forwardSpeed(), 0.05f)
      << "the speedometer reads the truck";
  EXPECT_GT(truck.forwardSpeed(), 1.0f);

  // Steering right turns it, the trailer swinging behind; the map keeps the truck in its middle.
  const float yaw0 = Heading(truck.transform());
  ASSERT_TRUE(bl::ui::UiAutomation::Press(Obj("RightButton"), 2, &why)) << why;
  Step(120);
  bl::ui::UiAutomation::Release(Obj("RightButton"), 2, &why);
  bl::ui::UiAutomation::Release(Obj("SetRaceInputdown"), 1, &why);
  EXPECT_GT(Turn(Heading(truck.transform()) - yaw0), 10.0f) << "the truck turns right";
  EXPECT_GT(std::abs(Turn(Heading(trailer) - Heading(truck.transform()))), 2.0f)
      << "the trailer swings on its coupling";
  Step(1);
  const bl::Transform& map = hitch_->mapcamera->transform();
  const glm::vec3 sight = map.position() + map.forward() * (map.position().y / -map.forward().y);
  EXPECT_LT(glm::length(glm::vec2(sight.x, sight.z) -
                        glm::vec2(truck.transform().position().x, truck.transform().position().z)),
            0.5f)
      << "the map follows the truck";

  // Pause holds the truck with the clock; a reset tap sets it upright where it stands, its
  // trailer straight behind, and leaves the bus where it is.
  Tap("PauseButtonClicked");
  Step(2);
  const glm::vec3 paused = truck.transform().position();
  Step(30);
  EXPECT_LT(glm::length(truck.transform().position() - paused), 0.01f) << "paused";
  Tap("ResumeButtonClicked");
  Step(2);
  ASSERT_GT(std::abs(Turn(Heading(trailer) - Heading(truck.transform()))), 2.0f);
  Tap("RsetDown");
  Step(4);
  EXPECT_LT(std::abs(Turn(Heading(trailer) - Heading(truck.transform()))), 1.0f);
  EXPECT_GT(truck.transform().position().y, paused.y + 0.5f) << "lifted where it stood";
  EXPECT_LT(glm::length(Bus().transform().position() - bus0), 0.1f) << "the bus stays";

  // The camera button hands the screen and the controls back to the bus, and again.
  ASSERT_TRUE(hitch_->camerabutton->activeInHierarchy());
  Tap("camerabutton");
  Step(1);
  EXPECT_EQ(bl::Camera::Current(), bl::Camera::main());
  EXPECT_FALSE(handOver->truckDriven());
  EXPECT_EQ(truck.handbrakeInput(), 1.0f) << "the truck is parked";
  EXPECT_GT(
      RunUntil(
          [&] { return truck.wheelOnGround(0) && glm::length(truck.body()->velocity()) < 0.05f; },
          3.0f),
      0.0f)
      << "it lands from the reset and stands";
  const glm::vec3 parked = truck.transform().position();
  const glm::vec3 bus1 = Bus().transform().position();
  ASSERT_TRUE(bl::ui::UiAutomation::Press(Obj("SetRaceInputdown"), 1, &why)) << why;
  Step(90);
  bl::ui::UiAutomation::Release(Obj("SetRaceInputdown"), 1, &why);
  EXPECT_GT(glm::length(Bus().transform().position() - bus1), 0.5f) << "the bus drives again";
  EXPECT_LT(glm::length(truck.transform().position() - parked), 0.1f) << "the truck stands";
  Tap("camerabutton");
  Step(1);
  EXPECT_EQ(bl::Camera::Current(), hitch_->mycamera->GetComponent<bl::Camera>());
  EXPECT_TRUE(handOver->truckDriven());
}

}  // namespace
}  // namespace e2e
