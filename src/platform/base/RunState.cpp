/*
 * Keeps a list of reset callbacks, created on first use so registrars can add to it during static
 * initialisation.
 */
#include "platform/base/RunState.h"

#include <vector>

namespace bl {
namespace {
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}
}  // namespace

RunState::Registrar::Registrar(std::function<void()> reset) {
  Resets().push_back(std::move(reset));
}

void RunState::Reset() {
  for (auto& r : Resets()) r();
}

}  // namespace bl
