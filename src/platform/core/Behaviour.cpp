/*
 * Passes named messages to registered handlers and converts message arguments to float.
 */
#include "platform/core/Behaviour.h"

namespace bl {

bool Behaviour::HandleMessage(std::string_view name, const MessageArg& arg) {
  bool handled = false;
  // Every handler registered under the name runs, not just the first.
  for (size_t i = 0; i < handlers_.size(); ++i)
    if (handlers_[i].first == name) {
      handlers_[i].second(arg);
      handled = true;
    }
  return handled;
}

float Behaviour::ArgToFloat(const MessageArg& a) {
  if (auto* f = std::get_if<float>(&a)) return *f;
  if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
  if (auto* b = std::get_if<bool>(&a)) return *b ? 1.0f : 0.0f;
  // No argument, or a text, reads as zero.
  return 0.0f;
}

}  // namespace bl
