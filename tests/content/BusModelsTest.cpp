/*
 * Loads the first career level and checks the four bus models in it: their sizes, doors and
 * mounts, and that the bus chosen in the settings is the one in play. The choice has to be stored
 * before the level loads. Trucks are numbered from 1, and the door checks advance game time to let
 * the leaves move.
 */
#include <set>
#include <string>

#include "camera/CameraDefault.h"
#include "content/bus/BusModelCatalog.h"
#include "e2e/CareerFixture.h"
#include "gameplay/GameplayScript.h"
#include "gameplay/SettingsKeys.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Animator.h"

namespace {

using bl::GameObject;

class BusModels : public e2e::CareerFixture {
 protected:
  GameObject& Truck(int n) { return Obj("Vehicles/Truck" + std::to_string(n)); }
  // The leaves of bus n's doors, in the order they were made.
  std::vector<bl::Transform*> Leaves(int n) {
    // The door object's number is one less than the bus's, so bus 3 has its doors under
    // "Truck3/busanim:2". Children with other names are passed over.
    std::vector<bl::Transform*> out;
    bl::Transform& doors =
        Obj("Truck" + std::to_string(n) + "/busanim:" + std::to_string(n - 1)).transform();
    for (int i = 0; i < doors.childCount(); ++i)
      if (doors.GetChild(i)->gameObject().name() == "Leaf") out.push_back(doors.GetChild(i));
    return out;
  }
};

TEST_F(BusModels, TheFourBusesDifferInLengthColourAndWhereTheDoorIs) {
  LoadLevel1();
  // Sets drop duplicates, so a size of 4 at the end proves that no two buses share a value.
  // Colours are joined into strings because a vector has no ordering for a set.
  std::set<float> lengths, doors;
  std::set<std::string> paints;
  for (int n = 1; n <= bus::BusModelData::kCount; ++n) {
    GameObject& bus = Truck(n);
    EXPECT_EQ(bus.tag(), "Bus 1") << n;
    GameObject& player = Obj("Truck" + std::to_string(n) + "/PlayerCollider");
    EXPECT_EQ(player.tag(), "Player") << n;
    ASSERT_NE(player.GetComponent<bl::BoxCollider>(), nullptr);
    // The body the physics knows is as long as the bus that is drawn.
    const float length = bus.GetComponent<bl::BoxCollider>()->size().z;
    EXPECT_NEAR(length, bus::BusModel(n).length, 1e-4f);
    lengths.insert(length);
    doors.insert(bus::BusModel(n).boardingDoorZ);
    const glm::vec4 c = bus::BusModel(n).body;
    paints.insert(std::to_string(c.r) + std::to_string(c.g) + std::to_string(c.b));
    for (const char* mount : {"com", "FIX", "Top"})
      EXPECT_NE(bus.transform().Find(mount), nullptr) << n << " " << mount;
    EXPECT_EQ(Leaves(n).size(), 4u) << "two doors of two leaves";
  }
  EXPECT_EQ(lengths.size(), 4u);
  EXPECT_EQ(doors.size(), 4u);
  EXPECT_EQ(paints.size(), 4u);
}

class ChosenBus : public BusModels, public testing::WithParamInterface<int> {};

TEST_P(ChosenBus, IsTheOneShownDrivenAndFollowed) {
  const int chosen = GetParam();
  bl::SettingsStore::SetInt(keys::SelectedBus, chosen);
  LoadLevel1();
  Step(2);
  // The buses that were not chosen are still in the scene, only switched off, so the lookup has to
  // find inactive objects too.
  for (int n = 1; n <= bus::BusModelData::kCount; ++n)
    EXPECT_EQ(Truck(n).activeSelf(), n == chosen) << "bus " << n;
  const std::string t = "Truck" + std::to_string(chosen);
  auto* rig = Obj("Main Camera").GetComponent<CameraDefault>();
  EXPECT_EQ(rig->target, &Obj(t + "/com").transform());
  EXPECT_EQ(rig->targetFixedPosition, &Obj(t + "/FIX").transform());
  EXPECT_EQ(rig->toptarget, &Obj(t + "/Top").transform());
  EXPECT_EQ(Controller().truck, &Truck(chosen));
  // Every bus stands at the level's start, on its wheels.
  EXPECT_NEAR(Truck(chosen).transform().position().z, 8.0f, 0.05f);
  // Two seconds let the bus settle before its height and upright stance are measured; an up vector
  // with y near 1 means that it has not tipped over.
  Seconds(2.0f);
  EXPECT_NEAR(Truck(chosen).transform().position().y, bus::BusModelData::kRestHeight, 0.05f);
  EXPECT_NEAR(Truck(chosen).transform().up().y, 1.0f, 1e-3f);
}

// Applies to every test of the ChosenBus suite, including the door test defined below, so each
// runs once per bus.
INSTANTIATE_TEST_SUITE_P(Showroom, ChosenBus, testing::Values(1, 2, 3, 4));

TEST_P(ChosenBus, DoorsSlideOpenOnOpenAndShutOnClose) {
  const int n = GetParam();
  bl::SettingsStore::SetInt(keys::SelectedBus, n);
  LoadLevel1();
  Tap("OkButtonClicked");
  auto* anim = Obj("Truck" + std::to_string(n) + "/busanim:" + std::to_string(n - 1))
                   .GetComponent<bl::Animator>();
  ASSERT_NE(anim, nullptr);
  const std::vector<bl::Transform*> leaves = Leaves(n);
  std::vector<glm::vec3> shut;
  // The shut positions are recorded before the doors move, as the zero point for the opening
  // distance and as the place the leaves must return to.
  for (bl::Transform* l : leaves) shut.push_back(l->localPosition());
  anim->SetBool("open", true);
  Seconds(0.8f);
  for (size_t i = 0; i < leaves.size(); ++i) {
    const glm::vec3 moved = leaves[i]->localPosition() - shut[i];
    // Each leaf slides half the door's width along the bus and a little out.
    EXPECT_NEAR(std::abs(moved.z), bus::BusModel(n).doorWidth * 0.5f, 0.02f) << i;
    EXPECT_GT(moved.x, 0.05f) << i;
  }
  // Both flags change before any time passes, so the animator never runs a frame with only one of
  // them switched.
  anim->SetBool("close", true);
  anim->SetBool("open", false);
  Seconds(0.8f);
  for (size_t i = 0; i < leaves.size(); ++i)
    EXPECT_LT(glm::length(leaves[i]->localPosition() - shut[i]), 1e-3f) << i;
}

}  // namespace
