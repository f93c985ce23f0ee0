/*
 * The finish test passes from four checkpoints up; 3 still fails.
 */
#include "gameplay/complete6.h"

#include "platform/base/RunState.h"

BL_STATIC_FIELD(int, complete6::chkpoint, 0)

bool complete6::CheckpointTestPasses() const {
  return chkpoint >= 4;
}
