/*
 * Checks the order in which component callbacks run as scenes load, frames pass, objects are
 * switched on and off or destroyed, and one scene replaces another. Recorder components append
 * their id and the callback's name to the shared g_log; a test drives the scene through Load and
 * Frames, then compares the log with an expected list or counts entries in it. Because g_log
 * outlives a single test, the fixture empties it in SetUp, and tests clear it again when only
 * later events matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/SceneFixture.h"
#include "platform/core/Behaviour.h"

using namespace bl;

namespace {

std::vector<std::string> g_log;

class Recorder : public Behaviour {
 public:
  explicit Recorder(std::string id) : id_(std::move(id)) {}
  void Awake() override { g_log.push_back(id_ + ".Awake"); }
  void OnEnable() override { g_log.push_back(id_ + ".OnEnable"); }
  void Start() override { g_log.push_back(id_ + ".Start"); }
  void FixedUpdate() override { g_log.push_back(id_ + ".FixedUpdate"); }
  void Update() override {
    g_log.push_back(id_ + ".Update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { g_log.push_back(id_ + ".LateUpdate"); }
  void OnDisable() override { g_log.push_back(id_ + ".OnDisable"); }
  void OnDestroy() override { g_log.push_back(id_ + ".OnDestroy"); }
  // Runs after the ".Update" entry is logged, so whatever it appends follows that entry. Tests use
  // it to act in the middle of a frame; while it is empty, Update skips it.
  std::function<void()> onUpdate;

 private:
  std::string id_;
};

// The log without physics steps, whose number per frame depends on accumulated time.
std::vector<std::string> FrameLog() {
  std::vector<std::string> out;
  for (auto& e : g_log)
    if (e.find(".FixedUpdate") == std::string::npos) out.push_back(e);
  return out;
}

// Compares whole entries, so the argument needs both id and callback, as in "c.Awake"; a bare
// "Awake" would count 0.
int Count(const std::string& entry) {
  return static_cast<int>(std::count(g_log.begin(), g_log.end(), entry));
}

class Lifecycle : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    // Cleared after the base set-up, so entries from an earlier test or from that set-up do not
    // reach the test body.
    g_log.clear();
  }
};

TEST_F(Lifecycle, SceneStartOrderIsAwakeEnableThenStartBeforeFirstUpdate) {
  Load("Order", [](Scene&) {
    auto* a = GameObject::Create("A");
    a->AddComponent<Recorder>("a");
    auto* b = GameObject::Create("B", a);
    b->AddComponent<Recorder>("b");
    EXPECT_TRUE(g_log.empty()) << "nothing wakes while the scene is built";
  });
  // Awake and OnEnable run as a pair for one object before the next object's turn, parent first.
  // Start is absent because it waits for the first frame.
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  g_log.clear();
  Frames(1, 0.02f);  // exactly one fixed step
  // Each phase goes through both components before the next phase begins, and Start comes before
  // even the fixed step.
  EXPECT_EQ(g_log,
            (std::vector<std::string>{"a.Start", "b.Start", "a.FixedUpdate", "b.FixedUpdate",
                                      "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveAtLoadWaitsUntilFirstActivated) {
  GameObject* parent = nullptr;
  GameObject* child = nullptr;
  Load("Inactive", [&](Scene&) {
    parent = GameObject::Create("Parent");
    child = GameObject::Create("Child", parent);
    child->AddComponent<Recorder>("c");
    // Switched off while the scene is still being built, so the child is already inactive when the
    // load would wake it.
    parent->SetActive(false);
  });
  EXPECT_FALSE(child->activeInHierarchy()) << "a child of an inactive parent is inactive";
  EXPECT_TRUE(child->activeSelf());
  EXPECT_TRUE(g_log.empty());
  Frames(2);
  EXPECT_TRUE(g_log.empty());
  parent->SetActive(true);
  // No frame runs between SetActive and this check: the callbacks happen inside the call.
  EXPECT_EQ(g_log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  parent->SetActive(false);
  parent->SetActive(true);
  EXPECT_EQ(Count("c.Awake"), 1);
  // One OnEnable from the first activation and one from the off-and-on cycle; the cycle adds no
  // second Awake.
  EXPECT_EQ(Count("c.OnEnable"), 2);
  EXPECT_EQ(Count("c.OnDisable"), 1);
  Frames(1);
  EXPECT_EQ(Count("c.Start"), 1);
  EXPECT_EQ(Count("c.Update"), 1);
}

TEST_F(Lifecycle, DisabledComponentSkipsFramesAndStartsOnce) {
  Recorder* r = nullptr;
  Load("Enable", [&](Scene&) { r = &GameObject::Create("A")->AddComponent<Recorder>("a"); });
  Frames(1);
  r->setEnabled(false);
  EXPECT_EQ(Count("a.OnDisable"), 1);
  Frames(3);
  // The one Update is from the frame before disabling; the three disabled frames add none.
  EXPECT_EQ(Count("a.Update"), 1);
  r->setEnabled(true);
  Frames(1);
  EXPECT_EQ(Count("a.Start"), 1);
  EXPECT_EQ(Count("a.Update"), 2);
  EXPECT_EQ(Count("a.OnEnable"), 2);
}

TEST_F(Lifecycle, ComponentDisabledBeforeStartStartsWhenEnabled) {
  Recorder* r = nullptr;
  Load("Late", [&](Scene&) {
    r = &GameObject::Create("A")->AddComponent<Recorder>("a");
    // Disabled before anything wakes, so the load gives the component its Awake but no OnEnable,
    // and Start stays pending until it is enabled.
    r->setEnabled(false);
  });
  EXPECT_EQ(Count("a.Awake"), 1) << "Awake comes with the object, enabled or not";
  EXPECT_EQ(Count("a.OnEnable"), 0);
  Frames(2);
  EXPECT_EQ(Count("a.Start"), 0);
  r->setEnabled(true);
  Frames(1);
  EXPECT_EQ(Count("a.Start"), 1);
}

TEST_F(Lifecycle, ObjectCreatedMidFrameWakesAtOnceAndStartsBeforeItsFirstUpdate) {
  Recorder* spawner = nullptr;
  Load("Spawn", [&](Scene&) { spawner = &GameObject::Create("S")->AddComponent<Recorder>("s"); });
  Frames(1);
  g_log.clear();
  spawner->onUpdate = [&] {
    spawner->onUpdate = nullptr;
    GameObject::Create("New")->AddComponent<Recorder>("n");
    // This marker separates what happens inside AddComponent from what happens later in the frame:
    // n.Awake and n.OnEnable must stand before it.
    g_log.push_back("created");
  };
  Frames(1);
  // The new component gets no Start, Update or LateUpdate in the frame that created it.
  EXPECT_EQ(FrameLog(), (std::vector<std::string>{"s.Update", "n.Awake", "n.OnEnable", "created",
                                                  "s.LateUpdate"}));
  g_log.clear();
  Frames(1);
  // ASSERT ends the test if the log is too short, before g_log[0] is read.
  ASSERT_GE(g_log.size(), 2u);
  EXPECT_EQ(g_log[0], "n.Start") << "before its first FixedUpdate or Update";
  EXPECT_EQ(Count("n.Update"), 1);
}

TEST_F(Lifecycle, DestroyTakesEffectAtFrameEndWithDisableThenDestroy) {
  Recorder* a = nullptr;
  Load("Destroy", [&](Scene&) {
    auto* p = GameObject::Create("P");
    a = &p->AddComponent<Recorder>("p");
    GameObject::Create("C", p)->AddComponent<Recorder>("c");
  });
  Frames(1);
  g_log.clear();
  a->onUpdate = [&] {
    a->onUpdate = nullptr;
    Destroy(&a->gameObject());
    EXPECT_NE(GameObject::FindPath("P"), nullptr) << "still there until the frame ends";
    EXPECT_EQ(GameObject::Find("P"), nullptr) << "but no longer found by game lookups";
  };
  Frames(1);
  EXPECT_EQ(GameObject::FindPath("P"), nullptr);
  EXPECT_EQ(GameObject::FindPath("C"), nullptr);
  // Only the last four entries matter, since the frame's ordinary callbacks precede them. Both
  // OnDisable calls come before both OnDestroy calls, parent first, and C goes with P although
  // only P was passed to Destroy.
  const std::vector<std::string> tail(g_log.end() - 4, g_log.end());
  EXPECT_EQ(tail,
            (std::vector<std::string>{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
  EXPECT_EQ(SceneManager::current()->objectCount(), 0u);
}

TEST_F(Lifecycle, SceneLoadUnloadsOldObjects) {
  Load("First", [](Scene&) { GameObject::Create("A")->AddComponent<Recorder>("a"); });
  g_log.clear();
  Load("Second", [](Scene&) { GameObject::Create("B")->AddComponent<Recorder>("b"); });
  // The old scene's object is disabled and destroyed before the new one wakes.
  EXPECT_EQ(g_log,
            (std::vector<std::string>{"a.OnDisable", "a.OnDestroy", "b.Awake", "b.OnEnable"}));
  EXPECT_EQ(SceneManager::activeSceneName(), "Second");
}

TEST_F(Lifecycle, LoadRequestedInsideAnOperationTakesEffectAfterItReturns) {
  SceneManager::Register("Next", [](Scene&) {
    GameObject::Create("InNext");
    // The builder's result tells SceneManager whether the scene was built; the "Broken" scene
    // further down returns false and its load fails.
    return true;
  });
  Recorder* r = nullptr;
  Load("Here", [&](Scene&) { r = &GameObject::Create("A")->AddComponent<Recorder>("a"); });
  Frames(1);
  g_log.clear();
  r->onUpdate = [&] {
    r->onUpdate = nullptr;
    EXPECT_TRUE(SceneManager::LoadScene("Next"));
    g_log.push_back("after request");
    EXPECT_EQ(SceneManager::activeSceneName(), "Here");
  };
  Frames(1);
  // The old scene finishes its frame, LateUpdate included, before its objects go; the switch still
  // happens within the same Frames(1).
  EXPECT_EQ(FrameLog(), (std::vector<std::string>{"a.Update", "after request", "a.LateUpdate",
                                                  "a.OnDisable", "a.OnDestroy"}));
  EXPECT_EQ(SceneManager::activeSceneName(), "Next");
  EXPECT_NE(GameObject::Find("InNext"), nullptr);
}

TEST_F(Lifecycle, UnknownOrBrokenSceneIsReportedAndCurrentStays) {
  Load("Stay", [](Scene&) { GameObject::Create("Keep"); });
  testing::internal::CaptureStderr();
  EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
  SceneManager::Register("Broken", [](Scene&) {
    // Made before the builder fails, so the last check shows that a half-built scene leaves no
    // object behind.
    GameObject::Create("Half");
    return false;
  });
  EXPECT_FALSE(SceneManager::LoadSceneNow("Broken"));
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("unknown scene \"Nowhere\""), std::string::npos) << err;
  EXPECT_NE(err.find("\"Broken\" could not be built"), std::string::npos) << err;
  // Gives a switch that was queued in spite of the failure the chance to happen before the checks.
  Frames(1);
  EXPECT_EQ(SceneManager::activeSceneName(), "Stay");
  EXPECT_NE(GameObject::Find("Keep"), nullptr);
  EXPECT_EQ(GameObject::FindPath("Half"), nullptr);
}

TEST_F(Lifecycle, ReloadRebuildsTheScene) {
  int builds = 0;
  Load("Again", [&](Scene&) {
    ++builds;
    GameObject::Create("A")->AddComponent<Recorder>("a");
  });
  SceneManager::ReloadCurrent();
  Frames(1);
  // One build from Load and one from the reload. The log is not cleared in between, so the Awake
  // count of 2 also spans both.
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(Count("a.OnDestroy"), 1);
  EXPECT_EQ(Count("a.Awake"), 2);
}

}  // namespace
