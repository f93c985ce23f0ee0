/*
 * Switches the siren and swaps its two button faces, so only one face shows after a press.
 */
#include "controls/SironScript.h"

#include "platform/core/GameObject.h"

namespace {

void Show(bl::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

void SironScript::Sirenbtn1() {
  Show(siren1, false);
  Show(siren2, true);
  Show(siren, true);
}

void SironScript::Sirenbtn2() {
  Show(siren1, true);
  Show(siren2, false);
  Show(siren, false);
}
