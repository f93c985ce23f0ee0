#pragma once
#include "gameplay/GameplayScript.h"

class CameraDefault;
class SmoothFollow;

// The controller of free driving: the gameplay controller without a countdown, a result or a
// level to set up from the stored mode. It makes the map from the template "FreeMode", shows
// the controls of the stored scheme once the objective is read, and hands the chase view to
// SmoothFollow while the camera rig is in its chase mode (the rig keeps the other views).
class FreeModeScript : public GameplayScript {
 public:
  CameraDefault* rig = nullptr;
  SmoothFollow* chase = nullptr;

  void Awake() override;
  void Start() override;
  void Update() override;
};
