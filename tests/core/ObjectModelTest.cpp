/*
 * Checks the object layer: Euler angle conventions, transforms under a parent, lookups by name,
 * tag, path and type, messages sent by name, and the reset of class-level fields. The ObjectModel
 * fixture loads a scene whose builder makes nothing, and its tests then create the objects they
 * look up. The Euler and RunState tests use no scene and call the functions directly.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "common/SceneFixture.h"
#include "platform/base/RunState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/MathUtil.h"

using namespace bl;

namespace {

// The tolerance is absolute and applies to each axis, because float rotations give values close to
// 0 or 1 rather than exact ones.
void ExpectVec(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class ObjectModel : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    Load("Objects", [](Scene&) {});
  }
};

TEST(Euler, ConventionYawRightPitchDown) {
  // Angles are degrees about x, y and z, with +z forward and +y up. A yaw of 90 takes forward to
  // +x, a pitch of 90 takes it to -y, and a roll of 90 takes +x to +y.
  ExpectVec(EulerToQuat({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
  ExpectVec(EulerToQuat({90, 0, 0}) * glm::vec3(0, 0, 1), {0, -1, 0});
  ExpectVec(EulerToQuat({0, 0, 90}) * glm::vec3(1, 0, 0), {0, 1, 0});
}

TEST(Euler, RoundTripsIntoZeroTo360) {
  const glm::vec3 cases[] = {{0, 0, 0},     {10, 20, 30},   {-10, -20, -30}, {45, 300, 0},
                             {80, 170, 10}, {0, 359.5f, 0}, {350, 90, 180}};
  for (const glm::vec3& c : cases) {
    const glm::vec3 back = QuatToEuler(EulerToQuat(c));
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      // The range is half-open: a full turn has to come back as 0, not 360.
      EXPECT_LT(back[i], 360.0f);
    }
    // Same rotation, whichever equivalent angles come back.
    const glm::quat a = EulerToQuat(c), b = EulerToQuat(back);
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1;
    // hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-4f) << c.x << " " << c.y << " " << c.z;
  }
  EXPECT_NEAR(QuatToEuler(EulerToQuat({0, -90, 0})).y, 270.0f, 1e-3f);
}

TEST_F(ObjectModel, ReparentKeepsWorldPose) {
  auto* parent = GameObject::Create("Parent");
  parent->transform().setPosition({10, 0, 5});
  parent->transform().setEulerAngles({0, 90, 0});
  parent->transform().setLocalScale({2, 2, 2});
  auto* child = GameObject::Create("Child");
  child->transform().setPosition({1, 2, 3});
  child->transform().setEulerAngles({0, 45, 0});
  // SetParent keeps the world pose, so the child's local values must absorb the parent's offset,
  // turn of 90 degrees and scale of 2.
  child->transform().SetParent(&parent->transform());
  ExpectVec(child->transform().position(), {1, 2, 3});
  EXPECT_NEAR(child->transform().eulerAngles().y, 45.0f, 1e-3f);
  parent->transform().setPosition({20, 0, 5});
  // The parent moved by 10 along x and the child follows by the same amount, 1 + 10 = 11; the
  // parent's scale does not stretch its own movement.
  ExpectVec(child->transform().position(), {11, 2, 3});
  child->transform().SetParent(nullptr);
  ExpectVec(child->transform().position(), {11, 2, 3});
  ExpectVec(child->transform().lossyScale(), {1, 1, 1});
}

TEST_F(ObjectModel, LocalOffsetsFollowParentRotation) {
  auto* bus = GameObject::Create("Bus");
  auto* door = GameObject::Create("Door", bus);
  door->transform().setLocalPosition({1, 0, 0});
  bus->transform().setEulerAngles({0, 90, 0});
  // The turn that takes +z to +x takes +x to -z, so the door's local (1, 0, 0) ends up at (0, 0,
  // -1).
  ExpectVec(door->transform().position(), {0, 0, -1});
  ExpectVec(bus->transform().forward(), {1, 0, 0});
  ExpectVec(bus->transform().InverseTransformPoint(door->transform().position()), {1, 0, 0});
}

TEST_F(ObjectModel, LookupsSeeActiveObjectsOnly) {
  auto* a = GameObject::Create("Same");
  a->setTag("Player");
  auto* b = GameObject::Create("Same");
  b->setTag("Player");
  a->SetActive(false);
  EXPECT_EQ(GameObject::Find("Same"), b);
  EXPECT_EQ(GameObject::FindWithTag("Player"), b);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 1u);
  EXPECT_EQ(GameObject::FindPath("Same"), a) << "automation paths see inactive objects";
  EXPECT_EQ(GameObject::Find("Nothing"), nullptr);
}

TEST_F(ObjectModel, PathFindsFirstDescendantDepthFirst) {
  auto* ui = GameObject::Create("UI");
  auto* d1 = GameObject::Create("Dialog", ui);
  auto* ok1 = GameObject::Create("OK", d1);
  auto* d2 = GameObject::Create("Other", ui);
  GameObject::Create("OK", d2);
  // A path step matches any descendant, not just a direct child: Dialog is left out here. Its OK
  // wins over the one in Other because Dialog comes first.
  EXPECT_EQ(GameObject::FindPath("UI/OK"), ok1);
  // The first step need not be a root object either; Other sits below UI.
  EXPECT_EQ(GameObject::FindPath("Other/OK")->transform().parent(), &d2->transform());
  EXPECT_EQ(GameObject::FindPath("UI/Missing"), nullptr);
  EXPECT_EQ(ui->transform().Find("OK"), nullptr) << "Find on a transform looks at direct children";
  EXPECT_EQ(ui->transform().GetChild(1), &d2->transform());
}

struct Flagged : Behaviour {};

TEST_F(ObjectModel, FindObjectOfTypeIgnoresEnabledFlagButNotActivity) {
  auto* off = GameObject::Create("Off");
  off->AddComponent<Flagged>();
  off->SetActive(false);
  EXPECT_EQ(GameObject::FindObjectOfType<Flagged>(), nullptr);
  auto* on = GameObject::Create("On");
  auto& f = on->AddComponent<Flagged>();
  f.setEnabled(false);
  EXPECT_EQ(GameObject::FindObjectOfType<Flagged>(), &f);
}

class Steer : public Behaviour {
 public:
  // Registering in the constructor makes both names known by the time AddComponent returns.
  Steer() {
    OnMessage("SetSteerInput", &Steer::SetSteerInput);
    OnMessage("Honk", &Steer::Honk);
  }
  void SetSteerInput(float v) { value = v; }
  void Honk() { ++honks; }
  float value = 0;
  int honks = 0;
};

TEST_F(ObjectModel, SendMessageReachesEveryHandlerOnTheObject) {
  auto* bus = GameObject::Create("Bus");
  auto& a = bus->AddComponent<Steer>();
  auto& b = bus->AddComponent<Steer>();
  bus->AddComponent<Flagged>();
  // True as soon as some component handles the name; Flagged, which registers nothing, does not
  // spoil it.
  EXPECT_TRUE(bus->SendMessage("SetSteerInput", 0.5f));
  EXPECT_FLOAT_EQ(a.value, 0.5f);
  EXPECT_FLOAT_EQ(b.value, 0.5f);
  // An int argument reaches the float parameter converted.
  EXPECT_TRUE(bus->SendMessage("SetSteerInput", -1));
  EXPECT_FLOAT_EQ(a.value, -1.0f);
  EXPECT_TRUE(bus->SendMessage("Honk"));
  EXPECT_EQ(a.honks, 1);
  EXPECT_FALSE(bus->SendMessage("NoSuchOperation"));
}

struct Holder {
  static int counter;
  static bool flag;
  static glm::vec3 pose;
};
// Defines the static member and records its start value, which RunState::Reset puts back.
BL_STATIC_FIELD(int, Holder::counter, 0)
BL_STATIC_FIELD(bool, Holder::flag, true)
BL_STATIC_FIELD(glm::vec3, Holder::pose, glm::vec3(1, 2, 3))

TEST(RunStateTest, ResetRestoresClassLevelFields) {
  Holder::counter = 42;
  Holder::flag = false;
  Holder::pose = {0, 0, 0};
  // Not registered here, yet Reset returns it to 1 as well.
  Time::timeScale = 0.3f;
  RunState::Reset();
  EXPECT_EQ(Holder::counter, 0);
  EXPECT_TRUE(Holder::flag);
  EXPECT_EQ(Holder::pose, glm::vec3(1, 2, 3));
  EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
}

}  // namespace
