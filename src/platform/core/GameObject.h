#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace bl {

class Scene;

// A scene object: a name, a tag, an active flag, a transform and its components.
class GameObject {
 public:
  // Creates an object in the scene being built, or else the loaded scene. Active by default.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);

  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int layer = 0;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }

  void SetActive(bool on);
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  bool destroyPending() const { return destroyPending_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    Attach(std::move(c));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parentObject())
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  GameObject* parentObject() const;

  // Delivers a message to every component of this object that handles the name; returns
  // whether any did.
  bool SendMessage(std::string_view name, const MessageArg& arg = {});

  // Lookups over active objects of the loaded scene, in hierarchy order.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
  // "A/B/C": A anywhere in the scene, then the first B anywhere below A (depth first), ...
  // Finds inactive objects too; for automation and tools.
  static GameObject* FindPath(std::string_view path);
  // The first instance on an active object, whether the component is enabled or not.
  template <class T>
  static T* FindObjectOfType();
  template <class T>
  static std::vector<T*> FindObjectsOfType();
  // The first active object of the loaded scene, in hierarchy order, for which pred holds.
  template <class F>
  static GameObject* FirstActive(F&& pred);

 private:
  friend class Scene;
  friend class Transform;
  GameObject(Scene& scene, std::string name);
  void Attach(std::unique_ptr<Component> c);

  std::string name_;
  std::string tag_ = "Untagged";
  Transform transform_;
  Scene* scene_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyPending_ = false;
};

// Removes the object and its children at the end of the frame.
void Destroy(GameObject* object);
// Removes one component at the end of the frame.
void Destroy(Component* component);

// Visits the object and its descendants depth first; stops descending where fn returns false.
template <class F>
void ForEachInHierarchy(GameObject& root, F&& fn) {
  if (!fn(root)) return;
  Transform& t = root.transform();
  for (int i = 0; i < t.childCount(); ++i) ForEachInHierarchy(t.GetChild(i)->gameObject(), fn);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  ForEachInHierarchy(const_cast<GameObject&>(*this), [&](GameObject& o) {
    if (found || (!includeInactive && !o.activeInHierarchy())) return false;
    found = o.GetComponent<T>();
    return !found;
  });
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  ForEachInHierarchy(const_cast<GameObject&>(*this), [&](GameObject& o) {
    if (!includeInactive && !o.activeInHierarchy()) return false;
    for (auto* c : o.GetComponents<T>()) out.push_back(c);
    return true;
  });
  return out;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

template <class F>
GameObject* GameObject::FirstActive(F&& pred) {
  Scene* s = Scene::current();
  if (!s) return nullptr;
  GameObject* found = nullptr;
  const auto& roots = s->roots();
  for (size_t i = 0; i < roots.size() && !found; ++i) {
    ForEachInHierarchy(*roots[i], [&](GameObject& o) {
      if (found || !o.activeInHierarchy() || o.destroyPending()) return false;
      if (pred(o)) found = &o;
      return !found;
    });
  }
  return found;
}

template <class T>
T* GameObject::FindObjectOfType() {
  T* out = nullptr;
  FirstActive([&](GameObject& o) { return (out = o.GetComponent<T>()) != nullptr; });
  return out;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType() {
  std::vector<T*> out;
  FirstActive([&](GameObject& o) {
    for (auto* t : o.GetComponents<T>()) out.push_back(t);
    return false;
  });
  return out;
}

}  // namespace bl
