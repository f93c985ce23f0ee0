#include "world/HurdleAnim.h"

#include "platform/core/RunState.h"

BL_STATIC_FIELD(bool, HurdleAnim::isup, false)
BL_STATIC_FIELD(bool, HurdleAnim::isdown, false)
