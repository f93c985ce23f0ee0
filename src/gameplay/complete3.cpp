/*
 * The finish test wants chkpoint equal to 1, so a second checkpoint fails it.
 */
#include "gameplay/complete3.h"

#include "platform/base/RunState.h"

BL_STATIC_FIELD(int, complete3::chkpoint, 0)

bool complete3::CheckpointTestPasses() const {
  return chkpoint == 1;
}
