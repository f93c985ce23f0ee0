/*
 * A collider leaving the trigger schedules, one second later, a hook with an empty body.
 */
#include "world/CharcatersHandlerScript.h"

namespace {
constexpr float kIdleDelay = 1.0f;
}

void CharcatersHandlerScript::OnTriggerExit(bl::Collider&) {
  Invoke(&CharcatersHandlerScript::idleanimatorhandler, kIdleDelay);
}

void CharcatersHandlerScript::idleanimatorhandler() {}
