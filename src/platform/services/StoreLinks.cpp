/*
 * Checks links and hands the accepted ones to the system, or to a list when capturing. OpenURL and
 * IsAllowed share one check, Refusal, whose empty answer means yes. The store links are built from
 * the build settings, percent-encoded, and go through OpenURL like any other when a caller opens
 * them. The capture switch and the recorded links live in one static state.
 */
#include "platform/services/StoreLinks.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/core/Log.h"

#ifndef BUSLINE_APP_ID
#error "BUSLINE_APP_ID is a build setting"
#endif
#ifndef BUSLINE_PUBLISHER
#error "BUSLINE_PUBLISHER is a build setting"
#endif

namespace bl {
namespace {

constexpr size_t kMaxLength = 2048;
constexpr std::array<std::string_view, 3> kSchemes = {"http://", "https://", "market://"};

struct State {
  bool capture = false;
  std::vector<std::string> captured;
};

State& S() {
  static State s;
  return s;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

// Why a link is refused, or empty when it may be opened.
std::string Refusal(std::string_view link) {
  if (link.empty()) return "empty link";
  if (link.size() > kMaxLength) return "link longer than " + std::to_string(kMaxLength);
  const bool known = std::any_of(kSchemes.begin(), kSchemes.end(), [&](std::string_view s) {
    return StartsWithNoCase(link, s) && link.size() > s.size();
  });
  if (!known) return "only http, https and market links are opened";
  for (const char c : link) {
    const auto u = static_cast<unsigned char>(c);
    // Bytes from 0x80 up pass, so unescaped UTF-8 in a link is accepted. The unsigned copy
    // matters: as a signed char they would be negative and count as control characters.
    if (u <= 0x20 || u == 0x7f) return "link contains a space or control character";
  }
  return {};
}

// Percent-encodes everything but unreserved characters, for a query value.
std::string Encode(std::string_view s) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : s) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += c;
    } else {
      out += '%';
      // High half first, then low: a space, 0x20, gives "%20", and the byte 0xC3 gives "%C3".
      out += kHex[u >> 4];
      out += kHex[u & 15];
    }
  }
  return out;
}

// Quotes a link for a message, so that odd bytes in it are visible and harmless.
std::string Printable(std::string_view link) {
  std::string out;
  // Caps the message at 200 bytes, since a link refused for its length can be far longer.
  for (const char c : link.substr(0, 200)) {
    const auto u = static_cast<unsigned char>(c);
    out += u < 0x20 || u == 0x7f ? '?' : c;
  }
  if (link.size() > 200) out += "...";
  return "\"" + out + "\"";
}

}  // namespace

bool StoreLinks::IsAllowed(std::string_view link) {
  return Refusal(link).empty();
}

bool StoreLinks::OpenURL(std::string_view link) {
  const std::string why = Refusal(link);
  if (!why.empty()) {
    LogError("links: not opening " + Printable(link) + ": " + why);
    return false;
  }
  const std::string url(link);
  State& s = S();
  // Comes after the check, so a refused link is never recorded and capturing runs see the same
  // refusals.
  if (s.capture) {
    s.captured.push_back(url);
    return true;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    LogError("links: the system could not open " + url + ": " + SDL_GetError());
    return false;
  }
  return true;
}

std::string StoreLinks::RateLink() {
  return "market://details?id=" + Encode(AppId());
}

std::string StoreLinks::MoreAppsLink() {
  return "market://search?q=pub:" + Encode(Publisher());
}

std::string StoreLinks::AppId() {
  return BUSLINE_APP_ID;
}

std::string StoreLinks::Publisher() {
  return BUSLINE_PUBLISHER;
}

void StoreLinks::CaptureLinks(bool on) {
  S().capture = on;
}

const std::vector<std::string>& StoreLinks::CapturedLinks() {
  return S().captured;
}

void StoreLinks::ClearCaptured() {
  S().captured.clear();
}

}  // namespace bl
