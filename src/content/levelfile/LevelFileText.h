#pragma once
#include <cstdio>
#include <string>

namespace levelfile {

// printf-style text for a problem's message; messages are short, so one line's buffer does.
template <class... Args>
std::string Fmt(const char* format, Args... args) {
  char buf[240];
  std::snprintf(buf, sizeof buf, format, args...);
  return buf;
}

}  // namespace levelfile
