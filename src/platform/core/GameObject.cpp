/*
 * Creates objects, hands changes of activity, components and destruction to the owning scene, and
 * finds objects by name, tag or path. The lookups share a depth-first walk in which the callback's
 * return value decides whether to descend.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace bl {

GameObject::GameObject(Scene& scene, std::string name)
    : name_(std::move(name)), transform_(*this), scene_(&scene) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  // A parent's scene wins over the scene being built, so parent and child share one scene.
  Scene* s = parent ? &parent->scene() : Scene::target();
  if (!s) {
    LogError("object '" + name + "' created with no scene loaded");
    return nullptr;
  }
  return s->CreateObject(std::move(name), parent);
}

GameObject* GameObject::parentObject() const {
  return transform_.parent() ? &transform_.parent()->gameObject() : nullptr;
}

void GameObject::SetActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  scene_->OnActiveChanged(*this);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  // The back pointer must be set before the scene is told, because the scene may run Awake and
  // OnEnable at once.
  c->gameObject_ = this;
  Component& ref = *c;
  components_.push_back(std::move(c));
  scene_->OnComponentAdded(ref);
}

bool GameObject::SendMessage(std::string_view name, const MessageArg& arg) {
  bool handled = false;
  // The size is read again on each pass, so a component added by a handler also gets the message.
  for (size_t i = 0; i < components_.size(); ++i)
    if (components_[i]->HandleMessage(name, arg)) handled = true;
  return handled;
}

GameObject* GameObject::Find(std::string_view name) {
  return FirstActive([&](GameObject& o) { return o.name() == name; });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  return FirstActive([&](GameObject& o) { return o.tag() == tag; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  FirstActive([&](GameObject& o) {
    if (o.tag() == tag) out.push_back(&o);
    // Refusing every object keeps the search from stopping at the first match.
    return false;
  });
  return out;
}

namespace {
GameObject* FindBelow(GameObject& root, std::string_view name, bool includeRoot) {
  GameObject* found = nullptr;
  ForEachInHierarchy(root, [&](GameObject& o) {
    // Siblings of a matching object are still visited, so this keeps a later one from replacing
    // it.
    if (found) return false;
    if ((includeRoot || &o != &root) && o.name() == name) found = &o;
    return !found;
  });
  return found;
}
}  // namespace

GameObject* GameObject::FindPath(std::string_view path) {
  Scene* s = Scene::current();
  if (!s || path.empty()) return nullptr;
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  GameObject* at = nullptr;
  for (GameObject* r : s->roots()) {
    if ((at = FindBelow(*r, first, true))) break;
  }
  while (at && slash != std::string_view::npos) {
    // For "A/B/C" the path shrinks to "B/C", then "C"; there no slash is left, substr takes the
    // rest and the loop ends.
    path = path.substr(slash + 1);
    slash = path.find('/');
    at = FindBelow(*at, path.substr(0, slash), false);
  }
  return at;
}

void Destroy(GameObject* object) {
  if (object) object->scene().DestroyLater(*object);
}

void Destroy(Component* component) {
  if (component) component->gameObject().scene().DestroyLater(*component);
}

}  // namespace bl
