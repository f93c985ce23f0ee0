/*
 * The finish test passes at exactly one checkpoint; 0 or 2 fails.
 */
#include "gameplay/complete2.h"

#include "platform/base/RunState.h"

BL_STATIC_FIELD(int, complete2::chkpoint, 0)

bool complete2::CheckpointTestPasses() const {
  return chkpoint == 1;
}
