#pragma once
#include "platform/core/Behaviour.h"

// The shape shared by the finish volumes complete1..complete10: the bus entering the volume
// completes the level once the class's checkpoint test passes, and the camera rig stops so
// the view holds still while the level ends.
class FinishVolume : public bl::Behaviour {
 public:
  void OnTriggerEnter(bl::Collider& other) override;

 protected:
  virtual bool CheckpointTestPasses() const = 0;
};
