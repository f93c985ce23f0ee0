#pragma once
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace bl::test {

struct GameRun {
  int status = -1;     // exit status, -1 when killed by a signal
  std::string output;  // stdout and stderr together
};

// Runs the game binary with the given arguments (already quoted as needed), as a user would.
inline GameRun RunGame(const std::string& args, const std::string& envPrefix = "") {
  const std::string cmd = envPrefix + " '" + BUSLINE_BINARY + "' " + args + " 2>&1";
  GameRun r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
  const int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

}  // namespace bl::test
