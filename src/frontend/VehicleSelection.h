#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

namespace bl {
class GameObject;
}

// A vehicle carousel: its direct children are vehicles on show, one at a time. The arrows step
// through them, select stores the position on show and goes on to "Mainmenu"; every frame the
// carousel faces its target and, when asked, circles it.
class VehicleSelection : public bl::Behaviour {
 public:
  bl::GameObject* target1 = nullptr;
  bool orbitY = false;
  bl::GameObject* window1 = nullptr;  // hidden while the first vehicle is on show
  bl::GameObject* window2 = nullptr;  // hidden while the fourth is
  int speed = 18;                     // degrees per second of circling
  static int index;

  void Start() override;
  void Update() override;
  void LeftButton();
  void RightButton();
  void SelectButton();

  const std::vector<bl::GameObject*>& vehicles() const { return VehicleList; }

 protected:
  // What differs between the carousels: the class-level index and where select leads.
  virtual int& Index() { return index; }
  virtual const char* SelectScene() const { return "Mainmenu"; }

 private:
  void ShowAt(int position, bool on);
  // One frame's turn about the vertical through the target.
  void Circle();

  std::vector<bl::GameObject*> VehicleList;
};
