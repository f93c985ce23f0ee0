/*
 * Operates the UI by object, sending EventSystem pointer events at the centre of the object's
 * rectangle. Reachable works out whether a press there would be taken by the object or an
 * ancestor, and Tap and Press go ahead only if so. After Press, Drag and Release continue with the
 * same pointer id; whether it is held is asked of EventSystem, not stored here. Failure returns
 * false and puts a reason in why, if given.
 */
#include "platform/ui/UiAutomation.h"

#include <cmath>
#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiLayout.h"

namespace bl::ui {
namespace {

bool Fail(std::string* why, std::string text) {
  if (why) *why = std::move(text);
  return false;
}

std::string Quoted(const GameObject& o) {
  return "\"" + o.name() + "\"";
}

std::string PointText(glm::vec2 p) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%.0f, %.0f)", p.x, p.y);
  return buf;
}

// The centre of the object's rectangle in UI space, when it has one a finger could find.
bool Centre(const GameObject& o, glm::vec2* at, std::string* why) {
  // The negated comparisons make a NaN size fail too, and a mapping that cannot be inverted, such
  // as a scale of zero, counts as having no size.
  const UiNode n = UiLayout::Resolve(o);
  glm::mat3 inv;
  if (!(n.rect.width > 0.0f) || !(n.rect.height > 0.0f) || !UiLayout::Invert(n.toUi, inv))
    return Fail(why, Quoted(o) + " has no size on screen");
  *at = UiLayout::Apply(n.toUi, n.rect.center());
  return true;
}

bool Held(int pointer, bool want, std::string* why) {
  if (EventSystem::IsHeld(pointer) == want) return true;
  const std::string p = "pointer " + std::to_string(pointer);
  return Fail(why, want ? p + " is not held" : p + " is already held; release it first");
}

}  // namespace

// The first obstacle met is the one reported, so the order of the checks decides the message. The
// point is written to at only on success, and at may be null.
bool UiAutomation::Reachable(GameObject& o, glm::vec2* at, std::string* why) {
  if (!o.activeInHierarchy()) {
    const GameObject* hidden = &o;
    // The walk does not stop at the first inactive object, so hidden ends as the topmost one;
    // switching on a lower one alone would not show the object.
    for (const GameObject* a = &o; a; a = a->parentObject())
      if (!a->activeSelf()) hidden = a;
    return Fail(why, hidden == &o
                         ? Quoted(o) + " is not active"
                         : Quoted(o) + " is hidden: " + Quoted(*hidden) + " is not active");
  }
  const Canvas* canvas = Canvas::RootOf(o);
  if (!canvas) return Fail(why, Quoted(o) + " is not on a canvas");
  if (!canvas->isActiveAndEnabled())
    return Fail(why, Quoted(o) + " is on the canvas " + Quoted(canvas->gameObject()) +
                         ", which is switched off");
  glm::vec2 p;
  if (!Centre(o, &p, why)) return false;
  const UiNode screen = UiLayout::Screen();
  if (!screen.rect.Contains(p)) return Fail(why, Quoted(o) + " is off screen at " + PointText(p));

  // HitTest tells who would take the press, HitGraphic what lies in front. They differ when, say,
  // a picture is hit and its parent has the handler.
  GameObject* target = EventSystem::HitTest(p);
  GameObject* graphic = EventSystem::HitGraphic(p);
  // An ancestor taking the press counts as success, since presses travel upwards to the nearest
  // handler. A child with its own handler does not: it is reported as covering the object.
  const bool ours = target && (target == &o || o.transform().IsChildOf(target->transform()));
  if (!ours) {
    if (!graphic) return Fail(why, "nothing at the centre of " + Quoted(o) + " takes a press");
    const bool own = graphic == &o || graphic->transform().IsChildOf(o.transform());
    // The object's own graphic is in front, but no active handler was found from it upwards.
    if (own && !target) return Fail(why, Quoted(o) + " does not react to a press");
    std::string by = Quoted(*graphic);
    if (target && target != graphic) by += " (of " + Quoted(*target) + ")";
    return Fail(why, Quoted(o) + " is covered by " + by + " at " + PointText(p));
  }
  for (const Button* b : target->GetComponents<Button>())
    if (b->isActiveAndEnabled() && !b->interactable)
      return Fail(why, Quoted(*target) + " is not interactable");
  if (at) *at = p;
  return true;
}

// The press is applied before the release is sent, so its handlers have already run, and may have
// changed the UI, by the time PointerUp looks for a click.
bool UiAutomation::Tap(GameObject& o, std::string* why) {
  glm::vec2 p;
  if (!Reachable(o, &p, why) || !Held(0, false, why)) return false;
  EventSystem::PointerDown(0, p);
  EventSystem::PointerUp(0, p);
  return true;
}

bool UiAutomation::Press(GameObject& o, int pointer, std::string* why) {
  glm::vec2 p;
  if (!Reachable(o, &p, why) || !Held(pointer, false, why)) return false;
  EventSystem::PointerDown(pointer, p);
  return true;
}

// Needs only a held pointer, not a reachable object, so a press can still be ended after the
// object was hidden or covered. In that case the release falls back to the pointer's last position
// when no centre can be found.
bool UiAutomation::Release(GameObject& o, int pointer, std::string* why) {
  if (!Held(pointer, true, why)) return false;
  glm::vec2 p(0.0f);
  EventSystem::Position(pointer, &p);
  glm::vec2 centre;
  if (o.activeInHierarchy() && Canvas::RootOf(o) && Centre(o, &centre, nullptr)) {
    // The move comes first so that the pressed object sees the pointer arrive before it is lifted;
    // it is left out when the pointer is already there.
    if (centre != p) EventSystem::PointerMove(pointer, centre);
    p = centre;
  }
  EventSystem::PointerUp(pointer, p);
  return true;
}

bool UiAutomation::Drag(int pointer, glm::vec2 uiPos, std::string* why) {
  // Checked before the pointer, so NaN or infinity never reaches EventSystem from here.
  if (!std::isfinite(uiPos.x) || !std::isfinite(uiPos.y))
    return Fail(why, "a drag needs a finite point");
  if (!Held(pointer, true, why)) return false;
  EventSystem::PointerMove(pointer, uiPos);
  return true;
}

}  // namespace bl::ui
