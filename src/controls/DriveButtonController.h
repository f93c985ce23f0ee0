#pragma once

#include "platform/core/Behaviour.h"

// The press and release handlers of the on-screen drive buttons, for the button-driven vehicle
// physics. Every drive-button controller offers the same eight, whatever buses it brings in.
class DriveButtonController : public bl::Behaviour {
 public:
  void Racedown();
  void Raceup();
  void Revrsedown();
  void Revrseup();
  void lftdown();
  void lfteup();
  void rgtdown();
  void rgteup();
};
