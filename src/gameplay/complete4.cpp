/*
 * The finish test passes from two checkpoints up; 1 still fails.
 */
#include "gameplay/complete4.h"

#include "platform/base/RunState.h"

BL_STATIC_FIELD(int, complete4::chkpoint, 0)

bool complete4::CheckpointTestPasses() const {
  return chkpoint >= 2;
}
