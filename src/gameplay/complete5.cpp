/*
 * The finish test passes from five checkpoints up; 4 still fails.
 */
#include "gameplay/complete5.h"

#include "platform/base/RunState.h"

BL_STATIC_FIELD(int, complete5::chkpoint, 0)

bool complete5::CheckpointTestPasses() const {
  return chkpoint >= 5;
}
