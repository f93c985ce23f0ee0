#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "platform/base/RunState.h"
#include "platform/core/GameObject.h"
#include "platform/core/UiScale.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ComponentKinds.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayout.h"

namespace bl::ui {
namespace {

// An object aimed at by a pointer, with the handlers it had then: when all of them are gone
// the object may be gone too, and the aim is dropped.
struct Target {
  static constexpr int kMaxHandlers = 8;
  GameObject* object = nullptr;
  const IPointerHandler* handlers[kMaxHandlers] = {};
  int count = 0;

  void Aim(GameObject* o) {
    object = o;
    count = 0;
    if (!o) return;
    for (const auto& c : o->components())
      if (ComponentKinds::Of(*c).handler && count < kMaxHandlers)
        handlers[count++] = dynamic_cast<const IPointerHandler*>(c.get());
    if (count == 0) object = nullptr;
  }
  void Forget(const IPointerHandler* h) {
    const auto end = std::remove(handlers, handlers + count, h);
    count = static_cast<int>(end - handlers);
    if (count == 0) object = nullptr;
  }
};

struct Pointer {
  int id = 0;
  bool held = false;
  glm::vec2 position{0.0f};
  glm::vec2 pressPosition{0.0f};
  Target press;
  Target hover;
};

// Never destroyed: handlers may be destroyed by static teardown after this file's statics.
std::vector<Pointer>& Pointers() {
  static auto* p = new std::vector<Pointer>();
  return *p;
}

// A fresh run starts with no pointer down (nothing is told: its objects are gone already).
const RunState::Registrar kFreshRun([] { Pointers().clear(); });

Pointer* Find(int id) {
  for (Pointer& p : Pointers())
    if (p.id == id) return &p;
  return nullptr;
}

Pointer& Get(int id) {
  if (Pointer* p = Find(id)) return *p;
  Pointers().push_back(Pointer{});
  Pointers().back().id = id;
  return Pointers().back();
}

void Erase(int id) {
  auto& v = Pointers();
  v.erase(std::remove_if(v.begin(), v.end(), [id](const Pointer& p) { return p.id == id; }),
          v.end());
}

// Front to back: later children cover earlier ones and every child covers its parent.
GameObject* HitTree(GameObject& o, const UiNode& node, glm::vec2 p) {
  const Transform& t = o.transform();
  for (int i = t.childCount() - 1; i >= 0; --i) {
    GameObject& c = t.GetChild(i)->gameObject();
    if (!c.activeInHierarchy() || c.destroyPending()) continue;
    // One look at the child's parts serves both its layout and its own hit.
    const RectTransform* rt = nullptr;
    bool target = false;
    for (const auto& comp : c.components()) {
      const ComponentKinds k = ComponentKinds::Of(*comp);
      if (k.rect && !rt) rt = static_cast<const RectTransform*>(comp.get());
      if (k.graphic && !target) {
        const auto* g = static_cast<const Graphic*>(comp.get());
        target = g->raycastTarget && g->isActiveAndEnabled();
      }
    }
    const UiNode child = UiLayout::Place(rt, c.transform(), node);
    if (GameObject* hit = HitTree(c, child, p)) return hit;
    glm::vec2 local;
    if (target && UiLayout::ToLocal(child.toUi, p, &local) && child.rect.Contains(local)) return &c;
  }
  return nullptr;
}

// The canvas object itself may carry a graphic (a full-screen backdrop).
bool HitsRoot(const GameObject& o, glm::vec2 p) {
  for (const auto& comp : o.components()) {
    if (!ComponentKinds::Of(*comp).graphic) continue;
    const auto* g = static_cast<const Graphic*>(comp.get());
    if (g->raycastTarget && g->isActiveAndEnabled()) return UiLayout::Screen().rect.Contains(p);
  }
  return false;
}

bool HasLiveHandler(const GameObject& o) {
  for (const auto& c : o.components())
    if (ComponentKinds::Of(*c).handler && c->isActiveAndEnabled()) return true;
  return false;
}

bool IsRaycastTarget(const GameObject& o) {
  for (const auto& comp : o.components()) {
    if (!ComponentKinds::Of(*comp).graphic) continue;
    const auto* g = static_cast<const Graphic*>(comp.get());
    if (g->raycastTarget && g->isActiveAndEnabled()) return true;
  }
  return false;
}

// A finger that lands beside every widget (on the road between the controls) goes to the
// control whose own rectangle is nearest, if that rectangle grown to a fingertip's width
// around its centre takes the point in: on a small dense screen the touch targets are wider
// than they are drawn, as far as the empty space around them goes.
GameObject* NearestWithin(glm::vec2 p, float fingertip) {
  GameObject* best = nullptr;
  float bestDistance = 0.0f;
  const auto& order = Canvas::DrawOrder();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    ForEachInHierarchy((*it)->gameObject(), [&](GameObject& o) {
      if (!o.activeInHierarchy() || o.destroyPending()) return false;
      const auto* rt = o.GetComponent<RectTransform>();
      if (!rt || !HasLiveHandler(o) || !IsRaycastTarget(o)) return true;
      const auto corners = rt->GetWorldCorners();
      glm::vec2 lo(corners[0]), hi(corners[0]);
      for (const auto& c : corners) {
        lo = glm::min(lo, glm::vec2(c));
        hi = glm::max(hi, glm::vec2(c));
      }
      const glm::vec2 centre = (lo + hi) * 0.5f;
      const glm::vec2 reach = glm::max(hi - lo, glm::vec2(fingertip)) * 0.5f;
      if (glm::any(glm::greaterThan(glm::abs(p - centre), reach))) return true;
      const float distance = glm::length(glm::max(glm::max(lo - p, p - hi), glm::vec2(0.0f)));
      if (!best || distance < bestDistance) {
        best = &o;
        bestDistance = distance;
      }
      return true;
    });
  }
  return best;
}

enum class Kind { Down, Up, Click, Drag, Enter, Exit };

// Sends one event to every live handler of the object. The handlers are gathered first, so
// a handler that adds components or switches others off does not upset the loop.
void Deliver(GameObject& o, Kind kind, const PointerEventData& e) {
  Component* found[Target::kMaxHandlers];
  int n = 0;
  for (const auto& c : o.components())
    if (ComponentKinds::Of(*c).handler && n < Target::kMaxHandlers) found[n++] = c.get();
  for (int i = 0; i < n; ++i) {
    if (!found[i]->isActiveAndEnabled()) continue;
    auto* h = dynamic_cast<IPointerHandler*>(found[i]);
    switch (kind) {
      case Kind::Down:
        h->OnPointerDown(e);
        break;
      case Kind::Up:
        h->OnPointerUp(e);
        break;
      case Kind::Click:
        h->OnPointerClick(e);
        break;
      case Kind::Drag:
        h->OnDrag(e);
        break;
      case Kind::Enter:
        h->OnPointerEnter(e);
        break;
      case Kind::Exit:
        h->OnPointerExit(e);
        break;
    }
  }
}

PointerEventData EventFor(const Pointer& p, glm::vec2 delta) {
  PointerEventData e;
  e.pointerId = p.id;
  e.position = p.position;
  e.delta = delta;
  e.pressPosition = p.pressPosition;
  e.pointerPress = p.press.object;
  return e;
}

void SetHover(int id, GameObject* now) {
  Pointer* p = Find(id);
  if (!p || p->hover.object == now) return;
  GameObject* before = p->hover.object;
  p->hover.Aim(now);
  const PointerEventData e = EventFor(*p, {0.0f, 0.0f});
  if (before) Deliver(*before, Kind::Exit, e);
  p = Find(id);
  if (p && now && p->hover.object == now) Deliver(*now, Kind::Enter, e);
}

// A touch that lifts is gone; the mouse stays where it is and keeps hovering.
void Lifted(int id) {
  if (id == 0) return;
  SetHover(id, nullptr);
  if (Pointer* p = Find(id); p && !p->held) Erase(id);
}

void Release(int id, glm::vec2 position, bool click) {
  Pointer* p = Find(id);
  if (!p || !p->held) return;
  p->position = position;
  p->held = false;
  const PointerEventData e = EventFor(*p, {0.0f, 0.0f});
  if (GameObject* o = p->press.object) Deliver(*o, Kind::Up, e);
  // Re-read: a handler may have pressed or lifted pointers meanwhile.
  p = Find(id);
  if (click && p && p->press.object && !p->held &&
      EventSystem::HitTest(position) == p->press.object)
    Deliver(*p->press.object, Kind::Click, e);
  p = Find(id);
  if (p && !p->held) p->press.Aim(nullptr);
}

}  // namespace

IPointerHandler::~IPointerHandler() {
  EventSystem::ForgetHandler(this);
}

void EventSystem::ForgetHandler(const IPointerHandler* handler) {
  for (Pointer& p : Pointers()) {
    p.press.Forget(handler);
    p.hover.Forget(handler);
  }
}

GameObject* EventSystem::HitGraphic(glm::vec2 position) {
  const auto& order = Canvas::DrawOrder();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    GameObject& root = (*it)->gameObject();
    if (root.destroyPending()) continue;
    if (GameObject* hit = HitTree(root, UiLayout::Screen(), position)) return hit;
    if (HitsRoot(root, position)) return &root;
  }
  return nullptr;
}

GameObject* EventSystem::HitTest(glm::vec2 position) {
  GameObject* graphic = HitGraphic(position);
  for (GameObject* o = graphic; o; o = o->parentObject())
    if (HasLiveHandler(*o)) return o;
  if (graphic) return nullptr;
  const float fingertip =
      UiScale::FingertipUnits(glm::vec2(Canvas::screenSizePx()), UiScale::displayDpi());
  return fingertip > 0.0f ? NearestWithin(position, fingertip) : nullptr;
}

void EventSystem::PointerDown(int pointerId, glm::vec2 position) {
  // A second press without a release: the first one lifts where the pointer was.
  if (Pointer* p = Find(pointerId); p && p->held) Release(pointerId, p->position, false);
  GameObject* target = HitTest(position);
  Pointer& p = Get(pointerId);
  p.position = position;
  SetHover(pointerId, target);
  Pointer* q = Find(pointerId);
  if (!q) return;
  q->held = true;
  q->position = q->pressPosition = position;
  q->press.Aim(target);
  if (q->press.object) Deliver(*q->press.object, Kind::Down, EventFor(*q, {0.0f, 0.0f}));
}

void EventSystem::PointerMove(int pointerId, glm::vec2 position) {
  Pointer& p = Get(pointerId);
  const glm::vec2 delta = position - p.position;
  p.position = position;
  if (p.held && p.press.object && delta != glm::vec2(0.0f))
    Deliver(*p.press.object, Kind::Drag, EventFor(p, delta));
  const Pointer* q = Find(pointerId);
  if (q && (q->held || pointerId == 0))
    SetHover(pointerId, HitTest(position));
  else if (q && pointerId != 0)
    Erase(pointerId);  // a finger that is not down leaves no trace
}

void EventSystem::PointerUp(int pointerId, glm::vec2 position) {
  Release(pointerId, position, true);
  Lifted(pointerId);
}

void EventSystem::CancelAll() {
  std::vector<int> ids;
  for (const Pointer& p : Pointers()) ids.push_back(p.id);
  for (int id : ids) {
    if (Pointer* p = Find(id)) Release(id, p->position, false);
    SetHover(id, nullptr);
  }
  Pointers().clear();
}

GameObject* EventSystem::Pressed(int pointerId) {
  const Pointer* p = Find(pointerId);
  return p && p->held ? p->press.object : nullptr;
}

bool EventSystem::IsHeld(int pointerId) {
  const Pointer* p = Find(pointerId);
  return p && p->held;
}

bool EventSystem::Position(int pointerId, glm::vec2* out) {
  const Pointer* p = Find(pointerId);
  if (!p) return false;
  if (out) *out = p->position;
  return true;
}

}  // namespace bl::ui
