#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

namespace bl {
class GameObject;
}

// The objective dialog that holds a level until its OK button starts it.
class ObjectiveDialogScript : public bl::Behaviour {
 public:
  bl::GameObject* ObjectiveDialog = nullptr;
  std::vector<bl::GameObject*> Objanim;

  void Start() override;
  void ShowObjectiveDialog();
  void HideObjectiveDialog();
  void OkButtonClicked();
};
