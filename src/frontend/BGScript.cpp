#include "frontend/BGScript.h"

#include "platform/base/RunState.h"

BL_STATIC_FIELD(bool, BGScript::BGG, false)
