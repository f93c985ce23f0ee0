#include "controls/DrivingKeys.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"

namespace {

void ClickIfShown(bl::GameObject* o) {
  if (!o || !o->activeInHierarchy()) return;
  if (auto* button = o->GetComponent<bl::ui::Button>()) button->Click();
}

}  // namespace

void DrivingKeys::Update() {
  if (bl::Input::GetKeyDown(startEngineKey)) ClickIfShown(startEngine);
  // The door button belongs to whichever stop holds the bus; it is looked up only on a press.
  if (bl::Input::GetKeyDown(doorsKey)) ClickIfShown(bl::GameObject::Find("OpenGateButton"));
}
