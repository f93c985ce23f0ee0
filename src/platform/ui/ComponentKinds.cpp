/*
 * Works out which UI roles a component plays, running the dynamic_casts once per concrete type and
 * answering later calls from a remembered list.
 */
#include "platform/ui/ComponentKinds.h"

#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace bl::ui {

ComponentKinds ComponentKinds::Of(const Component& c) {
  // Few types ever meet the UI; a short list searched by type identity is enough.
  static auto* known = new std::vector<std::pair<const std::type_info*, ComponentKinds>>();
  // Compared by address; a second type_info object for the same type would only add another entry
  // with equal flags.
  const std::type_info* t = &typeid(c);
  for (const auto& k : *known)
    if (k.first == t) return k.second;
  ComponentKinds kinds;
  kinds.rect = dynamic_cast<const RectTransform*>(&c) != nullptr;
  kinds.graphic = dynamic_cast<const Graphic*>(&c) != nullptr;
  kinds.image = dynamic_cast<const Image*>(&c) != nullptr;
  kinds.text = dynamic_cast<const Text*>(&c) != nullptr;
  kinds.handler = dynamic_cast<const IPointerHandler*>(&c) != nullptr;
  known->emplace_back(t, kinds);
  return kinds;
}

RectTransform* ComponentKinds::RectOf(const GameObject& o) {
  // The first match wins, and the static_cast is valid because Of has already confirmed the type.
  for (const auto& c : o.components())
    if (Of(*c).rect) return static_cast<RectTransform*>(c.get());
  return nullptr;
}

}  // namespace bl::ui
