#include <string>

#include "CareerFixture.h"
#include "gameplay/SettingsKeys.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/UiAutomation.h"
#include "world/AttachTruckscript.h"

namespace e2e {
namespace {

using bl::GameObject;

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

  Tap("HitchOk");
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

  // The camera button hands the screen back to the bus and again.
  ASSERT_TRUE(hitch_->camerabutton->activeInHierarchy());
  Tap("TruckViewButton");
  Step(1);
  EXPECT_EQ(bl::Camera::Current(), bl::Camera::main());
  Tap("TruckViewButton");
  Step(1);
  EXPECT_EQ(bl::Camera::Current(), hitch_->mycamera->GetComponent<bl::Camera>());
}

}  // namespace
}  // namespace e2e
