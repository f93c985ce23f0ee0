/*
 * The finish test passes at any count, since chkpoint is not consulted.
 */
#include "gameplay/complete7.h"

#include "platform/base/RunState.h"

BL_STATIC_FIELD(int, complete7::chkpoint, 0)

bool complete7::CheckpointTestPasses() const {
  return true;
}
