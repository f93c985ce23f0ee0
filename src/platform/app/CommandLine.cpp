#include "platform/app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/core/UiScale.h"

namespace bl::app {
namespace {

// Accepts a decimal whole number only if it uses up the entire string: "12x" stops at the x and
// fails. Empty text, a leading space or plus sign, and a value too large for long fail too.
bool ToLong(const std::string& s, long& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// The empty string is refused first, because strtod would stop at its start, which is also its
// end, and pass it as 0. The isfinite test turns away "inf", "nan" and numbers that overflow, all
// of which strtod itself accepts.
bool ToDouble(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size() && std::isfinite(out);
}

}  // namespace

// Written by hand, so a new option needs a line here as well as a branch in ParseCommandLine.
std::string UsageText() {
  return "Usage: busline [options]\n"
         "  --headless          run the game loop with no window and no audio device\n"
         "  --scene NAME        start in this scene (default: the first level)\n"
         "  --frames N          stop after N frames\n"
         "  --seconds S         stop after S seconds of frame time\n"
         "  --dt SECONDS        frame length in headless runs and scripts (default 1/60)\n"
         "  --data-dir DIR      keep settings and analytics in DIR\n"
         "  --ads ready|never   whether a rewarded video is available\n"
         "  --script FILE       run an automation script (see docs/automation.md)\n"
         "  --screenshot FILE   write a PNG of the last frame before quitting\n"
         "  --autopilot         let the level's autopilot drive the bus (with --script too)\n"
         "  --size WxH          window size (default 1280x720)\n"
         "  --safe-area L,T,R,B keep the HUD this many UI units (of 1080 high) off each edge,\n"
         "                      as on a phone with a notch\n"
         "  --dpi N             size the UI for a display of N pixels per inch (a phone's),\n"
         "                      instead of the density the display reports\n"
         "  --fullscreen        start in fullscreen (F11 toggles)\n"
         "  --help              show this text\n";
}

// A repeated option overwrites the earlier one, so the last wins. Parsing goes on after --help, so
// a bad option behind it is still reported as an error.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  // Moves i onto the value, so the loop does not read it as an option. Whatever follows is taken,
  // even text that begins with dashes.
  auto need = [&](size_t& i, const std::string& flag, std::string& value) {
    if (i + 1 >= args.size()) {
      r.error = flag + " needs a value";
      return false;
    }
    value = args[++i];
    return true;
  };
  // The loop ends at the first error, so that is the one reported.
  for (size_t i = 0; i < args.size() && r.error.empty(); ++i) {
    const std::string& a = args[i];
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--autopilot") {
      o.autopilot = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--scene") {
      if (need(i, a, v)) o.scene = v;
    } else if (a == "--frames") {
      long n = 0;
      // With the value missing, the else branch still runs and stores 0, but error is already set
      // and the options go unused. The other branches of this shape work the same way.
      if (need(i, a, v) && (!ToLong(v, n) || n < 0))
        r.error = "--frames needs a whole number of frames, got \"" + v + "\"";
      else
        o.frames = n;
    } else if (a == "--seconds") {
      double s = 0;
      if (need(i, a, v) && (!ToDouble(v, s) || s < 0))
        r.error = "--seconds needs a number of seconds, got \"" + v + "\"";
      else
        o.seconds = s;
    } else if (a == "--dt") {
      double s = 0;
      // Zero is refused here, though --frames and --seconds allow it, since a frame of no length
      // would never advance time.
      if (need(i, a, v) && (!ToDouble(v, s) || s <= 0 || s > 1))
        r.error = "--dt needs a frame length in seconds (0 < dt <= 1), got \"" + v + "\"";
      else
        o.dt = static_cast<float>(s);
    } else if (a == "--data-dir") {
      if (need(i, a, v)) o.dataDir = v;
    } else if (a == "--ads") {
      if (need(i, a, v) && v != "ready" && v != "never")
        r.error = "--ads takes ready or never, got \"" + v + "\"";
      else
        o.ads = v;
    } else if (a == "--script") {
      if (need(i, a, v)) o.script = v;
    } else if (a == "--screenshot") {
      if (need(i, a, v)) o.screenshot = v;
    } else if (a == "--size") {
      if (need(i, a, v)) {
        // Splits at the first x: "1280x720" gives "1280" and "720". In "1280x720x2" the second
        // part is "720x2", which ToLong refuses. The npos test must come first, as the substr
        // calls rely on a real position.
        const size_t x = v.find('x');
        long w = 0, h = 0;
        if (x == std::string::npos || !ToLong(v.substr(0, x), w) || !ToLong(v.substr(x + 1), h) ||
            w < 160 || h < 90 || w > 8192 || h > 8192)
          r.error = "--size takes WIDTHxHEIGHT, e.g. 1280x720, got \"" + v + "\"";
        else
          o.width = static_cast<int>(w), o.height = static_cast<int>(h);
      }
    } else if (a == "--safe-area") {
      if (need(i, a, v)) {
        double in[4] = {};
        size_t at = 0;
        bool ok = true;
        for (int k = 0; k < 4 && ok; ++k) {
          const size_t comma = k < 3 ? v.find(',', at) : v.size();
          ok = comma != std::string::npos && ToDouble(v.substr(at, comma - at), in[k]) &&
               in[k] >= 0.0f && in[k] <= 400.0f;
          at = comma + 1;
        }
        if (!ok || at != v.size() + 1)
          r.error =
              "--safe-area takes four insets L,T,R,B in UI units (0 to 400), e.g. "
              "100,0,100,40, got \"" +
              v + "\"";
        else
          o.safeArea = glm::vec4(static_cast<float>(in[0]), static_cast<float>(in[1]),
                                 static_cast<float>(in[2]), static_cast<float>(in[3]));
      }
    } else if (a == "--dpi") {
      double d = 0;
      // Both limits are themselves allowed.
      if (need(i, a, v) && (!ToDouble(v, d) || d < UiScale::kMinDpi || d > UiScale::kMaxDpi))
        r.error = "--dpi takes the display's pixels per inch (" +
                  std::to_string(static_cast<int>(UiScale::kMinDpi)) + " to " +
                  std::to_string(static_cast<int>(UiScale::kMaxDpi)) + "), got \"" + v + "\"";
      else
        o.dpi = static_cast<float>(d);
    } else {
      // Names are matched whole, so "--frames=10" and stray words end up here too.
      r.error = "unknown option \"" + a + "\"";
    }
  }
  return r;
}

}  // namespace bl::app
