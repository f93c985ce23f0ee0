/*
 * Holds one quit flag, raised on request and lowered again by RunState::Reset().
 */
#include "platform/core/Application.h"

#include "platform/base/RunState.h"

namespace bl {
namespace {
BL_STATIC_FIELD(bool, g_quitRequested, false)
}  // namespace

void Application::Quit() {
  g_quitRequested = true;
}

bool Application::quitRequested() {
  return g_quitRequested;
}

}  // namespace bl
