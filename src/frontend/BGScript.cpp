#include "frontend/BGScript.h"

#include "platform/core/RunState.h"

BL_STATIC_FIELD(bool, BGScript::BGG, false)
