/*
 * Owns a scene's objects and moves their components through waking, enabling, starting, frame
 * calls, disabling and destruction. Objects made between BeginBuild and EndBuild stay dormant
 * until the outermost EndBuild wakes them; outside a build, changes act at once if this is the
 * current scene. Components taking part in frames sit in a live list, and those not yet started
 * also wait in a pending list, which RunStarts must process before the frame phases will call
 * them. Destroy requests queue until FlushDestroys.
 */
#include "platform/core/Scene.h"

#include <algorithm>
#include <unordered_set>

#include "platform/core/GameObject.h"

namespace bl {
namespace {
Scene* g_current = nullptr;
std::vector<Scene*> g_buildStack;
}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
  // Set first so that Woken() and Awaken() refuse from here on, and callbacks cannot bring
  // components to life during teardown.
  tearingDown_ = true;
  // Everything is told first, then everything goes, so callbacks may still look at
  // other objects of the scene.
  for (size_t i = 0; i < roots_.size(); ++i) {
    ForEachInHierarchy(*roots_[i], [&](GameObject& o) {
      for (size_t k = 0; k < o.components_.size(); ++k)
        if (o.components_[k]->live_) LeaveLive(*o.components_[k]);
      return true;
    });
  }
  for (size_t i = 0; i < roots_.size(); ++i) {
    ForEachInHierarchy(*roots_[i], [&](GameObject& o) {
      for (size_t k = 0; k < o.components_.size(); ++k) {
        Component& c = *o.components_[k];
        if (c.awoken_ && !c.destroyed_) {
          c.destroyed_ = true;
          c.OnDestroy();
        }
      }
      return true;
    });
  }
  if (g_current == this) g_current = nullptr;
  g_buildStack.erase(std::remove(g_buildStack.begin(), g_buildStack.end(), this),
                     g_buildStack.end());
  live_.clear();
  pendingStart_.clear();
  // Free children before parents is not needed: destructors do not touch other objects.
  objects_.clear();
}

Scene* Scene::current() {
  return g_current;
}
void Scene::SetCurrent(Scene* scene) {
  g_current = scene;
}
Scene* Scene::target() {
  // The innermost open build receives new objects, even while another scene is current.
  return g_buildStack.empty() ? g_current : g_buildStack.back();
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
  objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
  GameObject* o = objects_.back().get();
  if (parent) {
    o->transform_.parent_ = &parent->transform_;
    parent->transform_.children_.push_back(&o->transform_);
  } else {
    roots_.push_back(o);
  }
  // A new object has no components yet, so only its flag needs setting.
  o->activeInHierarchy_ = !parent || parent->activeInHierarchy_;
  if (buildDepth_ > 0) built_.push_back(o);
  return o;
}

void Scene::BeginBuild() {
  ++buildDepth_;
  g_buildStack.push_back(this);
}

void Scene::EndBuild(bool wake) {
  auto it = std::find(g_buildStack.rbegin(), g_buildStack.rend(), this);
  // Turns the reverse iterator into a forward one for the same element, so only this scene's
  // innermost entry is removed.
  if (it != g_buildStack.rend()) g_buildStack.erase(std::next(it).base());
  if (--buildDepth_ > 0) return;
  std::vector<GameObject*> built;
  // Emptied before any callback runs, because an Awake may open another build on this scene and
  // needs a fresh list.
  built.swap(built_);
  if (!wake) return;
  std::unordered_set<GameObject*> set(built.begin(), built.end());
  for (GameObject* o : built) {
    GameObject* p = o->parentObject();
    if (p && set.count(p)) continue;  // woken with its top-most built ancestor
    if (!o->destroyPending_) Awaken(*o);
  }
}

void Scene::AwakenAll() {
  for (size_t i = 0; i < roots_.size(); ++i) Awaken(*roots_[i]);
}

void Scene::Awaken(GameObject& root) {
  if (tearingDown_) return;
  ForEachInHierarchy(root, [&](GameObject& o) {
    // An inactive branch is skipped whole; its components get Awake only when it is later
    // activated.
    if (!o.activeInHierarchy_ || o.destroyPending_) return false;
    for (size_t k = 0; k < o.components_.size(); ++k) WakeComponent(*o.components_[k]);
    return true;
  });
}

void Scene::WakeComponent(Component& c) {
  GameObject& o = *c.gameObject_;
  if (c.destroyed_) return;
  if (!c.awoken_) {
    // Marked before the call, so a wake triggered from inside Awake does not deliver it twice.
    c.awoken_ = true;
    c.Awake();
  }
  // Awake may have disabled the component or deactivated its object, so the conditions are read
  // after it.
  if (c.enabled_ && !c.live_ && o.activeInHierarchy_ && !c.destroyed_) GoLive(c);
}

void Scene::GoLive(Component& c) {
  // All bookkeeping is finished before OnEnable, so a component that disables itself there can
  // leave the list correctly.
  c.live_ = true;
  c.liveIndex_ = static_cast<int>(live_.size());
  live_.push_back(&c);
  if (!c.started_) pendingStart_.push_back(&c);
  c.OnEnable();
}

void Scene::LeaveLive(Component& c) {
  c.live_ = false;
  if (c.liveIndex_ >= 0 && static_cast<size_t>(c.liveIndex_) < live_.size() &&
      live_[static_cast<size_t>(c.liveIndex_)] == &c) {
    // The slot is nulled rather than erased, because a running phase walks this list by index.
    // CompactLive() closes the hole later.
    live_[static_cast<size_t>(c.liveIndex_)] = nullptr;
    ++liveHoles_;
  }
  c.liveIndex_ = -1;
  c.OnDisable();
}

void Scene::CompactLive() {
  if (liveHoles_ == 0 || iterating_ > 0) return;
  size_t w = 0;
  for (size_t r = 0; r < live_.size(); ++r) {
    if (!live_[r]) continue;
    // Survivors slide down and learn their new slot: with A, null, C, the component C moves from
    // slot 2 to 1 and the size becomes 2.
    live_[r]->liveIndex_ = static_cast<int>(w);
    live_[w++] = live_[r];
  }
  live_.resize(w);
  liveHoles_ = 0;
}

bool Scene::Woken() const {
  return !tearingDown_ && buildDepth_ == 0 && (this == g_current);
}

void Scene::RefreshHierarchy(GameObject& o, bool parentActive) {
  const bool now = o.activeSelf_ && parentActive;
  if (now != o.activeInHierarchy_) {
    o.activeInHierarchy_ = now;
    // During a build, or in a scene that is not current, only the flags change; no callbacks are
    // sent.
    if (Woken()) {
      for (size_t k = 0; k < o.components_.size(); ++k) {
        Component& c = *o.components_[k];
        if (now) {
          // An earlier component's callback may have deactivated the object again, so the flag is
          // checked for each one.
          if (o.activeInHierarchy_) WakeComponent(c);
        } else if (c.live_) {
          LeaveLive(c);
        }
      }
    }
  }
  Transform& t = o.transform_;
  for (size_t i = 0; i < t.children_.size(); ++i)
    RefreshHierarchy(t.children_[i]->gameObject(), o.activeInHierarchy_);
}

void Scene::OnActiveChanged(GameObject& o) {
  GameObject* p = o.parentObject();
  RefreshHierarchy(o, !p || p->activeInHierarchy_);
}

void Scene::OnParentChanged(GameObject& o) {
  OnActiveChanged(o);
}

void Scene::OnComponentAdded(Component& c) {
  if (Woken() && c.gameObject_->activeInHierarchy_) WakeComponent(c);
}

void Scene::OnComponentEnabledChanged(Component& c) {
  // A component that has not had Awake is left to WakeComponent(), which delivers Awake before
  // OnEnable.
  if (!Woken() || !c.awoken_ || c.destroyed_) return;
  if (c.enabled_ && !c.live_ && c.gameObject_->activeInHierarchy_)
    GoLive(c);
  else if (!c.enabled_ && c.live_)
    LeaveLive(c);
}

void Scene::RemoveRoot(GameObject& o) {
  roots_.erase(std::remove(roots_.begin(), roots_.end(), &o), roots_.end());
}

int Scene::RootIndex(const GameObject& o) const {
  // An object that is not a root yields the number of roots.
  return static_cast<int>(std::find(roots_.begin(), roots_.end(), &o) - roots_.begin());
}

void Scene::SetRootIndex(GameObject& o, int index) {
  RemoveRoot(o);
  // The object is already out of the list here, so with three roots an index of 9 becomes 2, the
  // last place.
  index = std::clamp(index, 0, static_cast<int>(roots_.size()));
  roots_.insert(roots_.begin() + index, &o);
}

void Scene::RunStarts() {
  // The size is read on each pass, so components that go live during a Start are started in the
  // same run.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    // Disabling and enabling before the first Start queues a component twice; the started flag
    // makes the second entry harmless.
    if (c && c->live_ && !c->started_) {
      c->started_ = true;
      c->Start();
    }
  }
  pendingStart_.clear();
}

template <class F>
void Scene::RunPhase(F&& call) {
  CompactLive();
  ++iterating_;
  // The count is fixed up front, so components that go live during this phase wait for a later
  // one.
  const size_t n = live_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = live_[i];
    if (c && c->live_ && c->started_) call(*c);
  }
  --iterating_;
}

void Scene::RunFixedUpdate() {
  RunPhase([](Component& c) { c.FixedUpdate(); });
}
void Scene::RunUpdate() {
  RunPhase([](Component& c) { c.Update(); });
}
void Scene::RunLateUpdate() {
  RunPhase([](Component& c) { c.LateUpdate(); });
}

void Scene::DestroyLater(GameObject& o) {
  if (o.destroyPending_) return;
  // The whole subtree is marked at once, which hides it from active lookups and from waking before
  // it is removed.
  ForEachInHierarchy(o, [](GameObject& x) {
    x.destroyPending_ = true;
    return true;
  });
  pendingDestroy_.push_back(&o);
}

void Scene::DestroyLater(Component& c) {
  if (c.destroyed_) return;
  pendingComponentDestroy_.push_back(&c);
}

void Scene::FlushDestroys() {
  // Component removals first: their objects may go in the same flush.
  std::vector<Component*> comps;
  comps.swap(pendingComponentDestroy_);
  for (Component* c : comps) {
    if (c->destroyed_) continue;
    if (c->live_) LeaveLive(*c);
    c->destroyed_ = true;
    if (c->awoken_) c->OnDestroy();
    // Cleared before the component is freed below, or RunStarts() would follow a dangling pointer.
    std::replace(pendingStart_.begin(), pendingStart_.end(), c, static_cast<Component*>(nullptr));
    auto& list = c->gameObject_->components_;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const std::unique_ptr<Component>& p) { return p.get() == c; }),
               list.end());
  }
  // OnDisable and OnDestroy may request more destruction, so batches are taken until none remain.
  while (!pendingDestroy_.empty()) {
    std::vector<GameObject*> batch;
    batch.swap(pendingDestroy_);
    std::unordered_set<GameObject*> doomed;
    for (GameObject* o : batch) {
      // Skip those already gone with an ancestor of the same batch.
      if (doomed.count(o)) continue;
      // The whole subtree leaves the live list before its first OnDestroy, so those callbacks see
      // it already disabled.
      ForEachInHierarchy(*o, [&](GameObject& x) {
        for (size_t k = 0; k < x.components_.size(); ++k)
          if (x.components_[k]->live_) LeaveLive(*x.components_[k]);
        return true;
      });
      ForEachInHierarchy(*o, [&](GameObject& x) {
        for (size_t k = 0; k < x.components_.size(); ++k) {
          Component& c = *x.components_[k];
          if (c.awoken_ && !c.destroyed_) {
            c.destroyed_ = true;
            c.OnDestroy();
          }
        }
        doomed.insert(&x);
        return true;
      });
      // Unlinked while the object still exists, so that a surviving parent does not keep a pointer
      // to it.
      o->transform_.DetachFromParent();
    }
    // Must come before the objects are erased, since the test reads each waiting component's
    // owner.
    std::replace_if(
        pendingStart_.begin(), pendingStart_.end(),
        [&](Component* c) { return c && doomed.count(c->gameObject_); }, nullptr);
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [&](const std::unique_ptr<GameObject>& p) {
                                    return doomed.count(p.get()) != 0;
                                  }),
                   objects_.end());
  }
  CompactLive();
}

}  // namespace bl
