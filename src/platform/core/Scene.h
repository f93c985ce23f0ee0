#pragma once
#include <memory>
#include <string>
#include <vector>

namespace bl {

class GameObject;
class Component;

// The objects of one loaded scene and the per-frame bookkeeping of their components.
// While a scene (or a template inside it) is being built, lifecycle calls wait; EndBuild
// then wakes what was built, in hierarchy order, as a scene editor's load would.
class Scene {
 public:
  explicit Scene(std::string name);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  // Disables and destroys every object.
  ~Scene();

  // The loaded scene (nullptr before the first load).
  static Scene* current();
  static void SetCurrent(Scene* scene);
  // Where new objects go: the scene being built, else the loaded one.
  static Scene* target();

  const std::string& name() const { return name_; }
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  const std::vector<GameObject*>& roots() const { return roots_; }
  size_t objectCount() const { return objects_.size(); }

  // Builds nest: objects created between the outermost Begin and End wake at its end.
  void BeginBuild();
  // wake=false leaves the waking to the caller (a scene load wakes after the swap).
  void EndBuild(bool wake = true);
  void AwakenAll();
  bool building() const { return buildDepth_ > 0; }
  // Delivers Awake/OnEnable to active, not yet woken components below root.
  void Awaken(GameObject& root);

  // Frame phases.
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void FlushDestroys();

  void DestroyLater(GameObject& object);
  void DestroyLater(Component& component);

  // Engine internals, used by GameObject, Component and Transform.
  void OnActiveChanged(GameObject& object);
  void OnParentChanged(GameObject& object);
  void OnComponentAdded(Component& c);
  void OnComponentEnabledChanged(Component& c);
  void AddRoot(GameObject& o) { roots_.push_back(&o); }
  void RemoveRoot(GameObject& o);
  int RootIndex(const GameObject& o) const;
  void SetRootIndex(GameObject& o, int index);

 private:
  bool Woken() const;
  void RefreshHierarchy(GameObject& o, bool parentActive);
  void WakeComponent(Component& c);
  void GoLive(Component& c);
  void LeaveLive(Component& c);
  void CompactLive();
  void DestroyNow(GameObject& o);
  template <class F>
  void RunPhase(F&& call);

  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  std::vector<Component*> live_;
  size_t liveHoles_ = 0;
  std::vector<Component*> pendingStart_;
  std::vector<GameObject*> pendingDestroy_;
  std::vector<Component*> pendingComponentDestroy_;
  std::vector<GameObject*> built_;
  int buildDepth_ = 0;
  int iterating_ = 0;
  bool tearingDown_ = false;
};

}  // namespace bl
