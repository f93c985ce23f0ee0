/*
 * Fires rays and overlap spheres at one fixed row of colliders and checks which objects come back,
 * at what distance and with which body. SetUp rebuilds the row for each test, and some tests look
 * an object up by name to change its layer or hide it. No test here advances the physics, so the
 * queries have to see new colliders and changes at once.
 */
#include <algorithm>

#include "physics/PhysicsFixture.h"
#include "platform/physics/Physics.h"

namespace bl::test {
namespace {

class QueryTest : public PhysicsFixture {
 protected:
  void SetUp() override {
    PhysicsFixture::SetUp();
    // Along +Z: a trigger at 3, a wall at 5, a body of two boxes at 10 and 12, far wall at 5 km.
    Box("Volume", {0, 0, 3}, {2, 2, 1}, true);
    Box("Wall", {0, 0, 5}, {2, 2, 0.5f});
    GameObject* cart = Box("Cart", {0, 0, 10}, {1, 1, 1});
    auto& rb = cart->AddComponent<Rigidbody>();
    rb.setIsKinematic(true);
    // A child with no Rigidbody of its own, so its box belongs to the Cart's body. The local
    // offset puts it at world (3, 0, 12), clear of the rays fired along x 0.
    GameObject* rear = GameObject::Create("CartRear", cart);
    rear->transform().setLocalPosition({3, 0, 2});
    rear->AddComponent<BoxCollider>();
    Box("FarWall", {0, 0, 5000}, {10, 10, 1});
  }
};

// Expected distances run to the near face, not the centre: the wall at 5 is 0.5 deep, so a ray
// from 0 meets it at 4.75, and a limit of 4 stops short. A zero direction counts as a miss.
TEST_F(QueryTest, RayFindsTheNearestCollider) {
  struct Case {
    glm::vec3 origin, direction;
    float maxDistance;
    bool triggers;
    const char* expected;  // nullptr: no hit
    float distance;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 1}, Physics::kInfinity, false, "Wall", 4.75f},
      {{0, 0, 0}, {0, 0, 1}, Physics::kInfinity, true, "Volume", 2.5f},
      {{0, 0, 0}, {0, 0, 1}, 4.0f, false, nullptr, 0},
      {{0, 0, 7}, {0, 0, 1}, Physics::kInfinity, false, "Cart", 2.5f},
      {{3, 0, 7}, {0, 0, 1}, Physics::kInfinity, false, "CartRear", 4.5f},
      {{0, 0, 6}, {0, 0, -1}, Physics::kInfinity, false, "Wall", 0.75f},
      {{0, 0, 100}, {0, 0, 1}, Physics::kInfinity, false, "FarWall", 4899.5f},
      {{0, 0, 0}, {0, 1, 0}, Physics::kInfinity, false, nullptr, 0},
      {{0, 0, 0}, {0, 0, 0}, Physics::kInfinity, false, nullptr, 0},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    const bool got = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance,
                                      Physics::kAllLayers, c.triggers);
    const std::string where = "from z " + std::to_string(c.origin.z);
    if (!c.expected) {
      EXPECT_FALSE(got) << where;
      continue;
    }
    ASSERT_TRUE(got) << where;
    EXPECT_EQ(hit.collider->gameObject().name(), c.expected) << where;
    EXPECT_NEAR(hit.distance, c.distance, 0.01f) << where;
    EXPECT_NEAR(glm::length(hit.point - c.origin), c.distance, 0.01f) << where;
    EXPECT_NEAR(std::abs(hit.normal.z), 1.0f, 1e-3f) << where;
  }
}

TEST_F(QueryTest, RayHitOnABodyReportsItsBody) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({3, 0, 7}, {0, 0, 1}, hit));
  ASSERT_NE(hit.rigidbody, nullptr);
  EXPECT_EQ(hit.rigidbody->gameObject().name(), "Cart");
}

TEST_F(QueryTest, LayerMaskLeavesOutOtherLayers) {
  GameObject::Find("Wall")->layer = 3;
  RaycastHit hit;
  // Clears bit 3 and keeps the rest, so the ray passes the wall and meets the Cart.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::kInfinity, ~(1 << 3)));
  EXPECT_EQ(hit.collider->gameObject().name(), "Cart");
}

TEST_F(QueryTest, HiddenColliderIsNoLongerHit) {
  GameObject::Find("Wall")->SetActive(false);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Cart");
}

TEST_F(QueryTest, OverlapSphereFindsTouchingAndInsideColliders) {
  auto names = [](const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (Collider* c : cs) out.push_back(c->gameObject().name());
    std::sort(out.begin(), out.end());
    return out;
  };
  // The sphere lies wholly inside the 1 m box and touches none of its faces.
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 10}, 0.2f)), std::vector<std::string>{"Cart"});
  // Reaches from z 3 to 13. The nearest edge of CartRear, at x 2.5 and z 11.5, is about 4.3 away
  // and so within the radius.
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 8}, 5.0f)),
            (std::vector<std::string>{"Cart", "CartRear", "Wall"}));
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 8}, 5.0f, Physics::kAllLayers, true)),
            (std::vector<std::string>{"Cart", "CartRear", "Volume", "Wall"}));
  EXPECT_TRUE(Physics::OverlapSphere({0, 50, 0}, 5.0f).empty());
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 8}, -1.0f).empty());
}

}  // namespace
}  // namespace bl::test
