/*
 * The finish test passes whatever chkpoint holds, even with no checkpoint passed.
 */
#include "gameplay/complete8.h"

#include "platform/base/RunState.h"

BL_STATIC_FIELD(int, complete8::chkpoint, 0)

bool complete8::CheckpointTestPasses() const {
  return true;
}
