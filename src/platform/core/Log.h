#pragma once
#include <cstdio>
#include <string>

namespace bl {

// The one place the engine reports problems to the player or developer (stderr).
void LogError(const std::string& message);
void LogInfo(const std::string& message);
// Reports a message only the first time this exact text is seen in the run.
void LogErrorOnce(const std::string& message);

}  // namespace bl
