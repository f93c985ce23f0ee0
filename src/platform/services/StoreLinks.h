#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace bl {

// Opens web and app-store links with the system. The app's store identifier and the
// publisher's name are build settings (BUSLINE_APP_ID, BUSLINE_PUBLISHER).
class StoreLinks {
 public:
  // Only http, https and market links are opened; anything else is refused with a message,
  // as is a link with spaces or control characters. True when the system took the link.
  static bool OpenURL(std::string_view link);
  // Whether OpenURL would hand this link to the system.
  static bool IsAllowed(std::string_view link);

  // The app's own store page, and the store's search for the publisher's apps.
  static std::string RateLink();
  static std::string MoreAppsLink();
  static std::string AppId();
  static std::string Publisher();

  // Headless runs and tests: allowed links are recorded instead of opened.
  static void CaptureLinks(bool on);
  static const std::vector<std::string>& CapturedLinks();
  static void ClearCaptured();
};

}  // namespace bl
