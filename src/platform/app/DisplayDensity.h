#pragma once
#include "platform/app/CommandLine.h"

namespace bl::app {

// Tells the UI the density of the screen it is shown on (UiScale::SetDisplayDpi): --dpi when
// given, else what SDL reports for the open window's display; a headless run without --dpi has
// none.
void ApplyDisplayDensity(const Options& options, bool windowOpen);

}  // namespace bl::app
