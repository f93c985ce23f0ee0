#pragma once
#include <string>
#include <string_view>
#include <variant>

namespace bl {

class GameObject;
class Transform;
class Collider;
struct Collision;

// Argument of a message sent by name (SendMessage): none, an int, a float, a flag or a text.
using MessageArg = std::variant<std::monostate, int, float, bool, std::string>;

// Something attached to a GameObject. The engine calls the lifecycle moments; engine parts
// (colliders, renderers, audio sources) use OnEnable/OnDisable to join and leave their systems.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  // Enabling a component on an active object calls OnEnable (and Start before its next
  // Update); disabling calls OnDisable.
  void setEnabled(bool on);
  bool isActiveAndEnabled() const { return live_; }

  template <class T>
  T* GetComponent() const;

  // Lifecycle moments.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(Collision&) {}

  // Returns true when this component handles the message name.
  virtual bool HandleMessage(std::string_view name, const MessageArg& arg);

  bool started() const { return started_; }

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable delivered and OnDisable not yet: takes part in frames
  bool destroyed_ = false;
  int liveIndex_ = -1;  // slot in the scene's list of live components
};

}  // namespace bl
