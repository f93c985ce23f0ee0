/*
 * Gives the physics tests an empty scene, builders for simple bodies and a component that logs
 * contacts. SetUp loads the scene before the test body runs, the builders then add named objects
 * to it, and Steps advances time so that an EventLog on an object fills with the names of what it
 * met.
 */
#pragma once
#include <string>
#include <vector>

#include "common/SceneFixture.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace bl::test {

// Writes down every contact event its object receives, as "enter:NAME", "exit:NAME" and
// "hit:NAME" with the other collider's object name.
class EventLog : public Component {
 public:
  std::vector<std::string> events;
  void OnTriggerEnter(Collider& other) override {
    events.push_back("enter:" + other.gameObject().name());
  }
  void OnTriggerExit(Collider& other) override {
    events.push_back("exit:" + other.gameObject().name());
  }
  void OnCollisionEnter(Collision& c) override {
    events.push_back("hit:" + c.collider->gameObject().name());
  }
  int Count(const std::string& e) const {
    int n = 0;
    for (auto& x : events) n += x == e ? 1 : 0;
    return n;
  }
};

class PhysicsFixture : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    Load("PhysicsTest", [](Scene&) {});
  }
  // Physics steps of 0.02 s, one frame each.
  void Steps(int n) { Frames(n, 0.02f); }

  // Size is the full edge length. No Rigidbody is added, so a test that wants a moving box adds
  // one itself.
  GameObject* Box(const std::string& name, glm::vec3 pos, glm::vec3 size, bool trigger = false) {
    GameObject* o = GameObject::Create(name);
    o->transform().setPosition(pos);
    auto& c = o->AddComponent<BoxCollider>();
    c.setSize(size);
    c.setIsTrigger(trigger);
    return o;
  }
  GameObject* Ball(const std::string& name, glm::vec3 pos, float radius, float mass = 1.0f) {
    GameObject* o = GameObject::Create(name);
    o->transform().setPosition(pos);
    o->AddComponent<SphereCollider>().setRadius(radius);
    o->AddComponent<Rigidbody>().setMass(mass);
    return o;
  }
  // A flat square of triangle mesh at height 0.
  GameObject* Ground(float half = 500.0f) {
    GameObject* o = GameObject::Create("Ground");
    auto& m = o->AddComponent<MeshCollider>();
    // The triangles share the diagonal from corner 0 to corner 2 and are wound so that their
    // normals point up. The check is non-fatal because ASSERT_TRUE cannot be used in a function
    // that returns a value.
    EXPECT_TRUE(m.SetMesh({{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}},
                          {0, 1, 2, 0, 2, 3}));
    return o;
  }
};

}  // namespace bl::test
