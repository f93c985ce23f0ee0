/*
 * The finish test passes at one checkpoint or any higher count.
 */
#include "gameplay/complete1.h"

#include "platform/base/RunState.h"

BL_STATIC_FIELD(int, complete1::chkpoint, 0)

bool complete1::CheckpointTestPasses() const {
  return chkpoint >= 1;
}
