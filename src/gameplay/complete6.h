#pragma once
#include "gameplay/FinishVolume.h"

// A finish volume that completes the level after 4 or more checkpoints.
class complete6 : public FinishVolume {
 public:
  // Checkpoints passed in the current level (the checkpoints keep all ten counters equal).
  static int chkpoint;

 protected:
  bool CheckpointTestPasses() const override;
};
