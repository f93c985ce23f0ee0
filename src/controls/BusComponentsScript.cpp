/*
 * Runs the cab switches as small press-to-toggle states, where 1 means the next press switches on.
 * The three indicator buttons share two lamps and one tick sound, so each handler sets both lamps,
 * and switching off also resets the other buttons' states. Start must run first, as it finds the
 * lamps.
 */
#include "controls/BusComponentsScript.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"

using bl::GameObject;

namespace {

// The lamps are looked up by name; a lamp that starts hidden cannot be found that way, so
// the one the scene filled in stays.
GameObject* FindLamp(const char* name, GameObject* filled) {
  if (GameObject* o = GameObject::Find(name)) return o;
  if (!filled)
    bl::LogErrorOnce(std::string("BusComponentsScript: no scene object named '") + name + "'");
  return filled;
}

}  // namespace

// Resets the states only; the lamps keep whatever visibility the scene gave them.
void BusComponentsScript::Start() {
  LeftIndicator = FindLamp("Left-Ind", LeftIndicator);
  rightIndicator = FindLamp("right-ind", rightIndicator);
  headlights = FindLamp("Headlight", headlights);
  leftIndicatorState = 1;
  rightIndicatorState = 1;
  emergencyindicatorstate = 1;
  headlightstate = 1;
}

// A lamp under a hidden parent counts as not shown, even if it is active itself.
bool BusComponentsScript::Shown(const GameObject* lamp) {
  return lamp && lamp->activeInHierarchy();
}

void BusComponentsScript::Show(GameObject* lamp, bool on) {
  if (lamp) lamp->SetActive(on);
}

void BusComponentsScript::SetTick(bool on) {
  if (indicator) indicator->setEnabled(on);
}

// State 2 can outlast the lamp it stands for, so the right lamp decides what a second press does.
// Press left, right, left: the left state stays 2 throughout, and the third press finds the right
// lamp lit and swaps sides instead of switching off.
void BusComponentsScript::leftIndicatorclicked() {
  if (leftIndicatorState == 1) {
    SetTick(true);
    Show(LeftIndicator, true);
    Show(rightIndicator, false);
    leftIndicatorState = 2;
  } else if (leftIndicatorState == 2) {
    if (Shown(rightIndicator)) {
      // Hazard lights (or the other side) running: this side alone takes over.
      Show(LeftIndicator, true);
      Show(rightIndicator, false);
      SetTick(true);
    } else {
      // All three states go back to 1, so the next press of any indicator button switches on.
      emergencyindicatorstate = 1;
      SetTick(false);
      Show(LeftIndicator, false);
      rightIndicatorState = 1;
      leftIndicatorState = 1;
    }
  }
}

// Mirrors the left button, with the left lamp deciding between taking over and switching off.
void BusComponentsScript::rightIndicatorclicked() {
  if (rightIndicatorState == 1) {
    SetTick(true);
    Show(rightIndicator, true);
    Show(LeftIndicator, false);
    rightIndicatorState = 2;
  } else if (rightIndicatorState == 2) {
    if (Shown(LeftIndicator)) {
      SetTick(true);
      Show(rightIndicator, true);
      Show(LeftIndicator, false);
    } else {
      leftIndicatorState = 1;
      emergencyindicatorstate = 1;
      SetTick(false);
      Show(rightIndicator, false);
      rightIndicatorState = 1;
    }
  }
}

void BusComponentsScript::emergencyindicatorclicked() {
  if (emergencyindicatorstate == 1) {
    SetTick(true);
    Show(LeftIndicator, true);
    Show(rightIndicator, true);
    emergencyindicatorstate = 2;
  } else if (emergencyindicatorstate == 2) {
    // The side states are cleared as well, or the next side press would be taken for a second one
    // and switch off lamps that are already dark.
    leftIndicatorState = 1;
    rightIndicatorState = 1;
    SetTick(false);
    Show(LeftIndicator, false);
    Show(rightIndicator, false);
    emergencyindicatorstate = 1;
  }
}

void BusComponentsScript::headlightclicked() {
  // The picture names what the next press does.
  if (headlightstate == 1) {
    if (headlightonoff) headlightonoff->SetSprite("light-of");
    Show(headlights, true);
    headlightstate = 2;
  } else if (headlightstate == 2) {
    if (headlightonoff) headlightonoff->SetSprite("light-on");
    Show(headlights, false);
    headlightstate = 1;
  }
}

void BusComponentsScript::HornbtnClickeddown() {
  if (horn) horn->setEnabled(true);
}

void BusComponentsScript::HornbtnClickedup() {
  if (horn) horn->setEnabled(false);
}
