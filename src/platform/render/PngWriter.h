#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace bl::gfx {

class PngWriter {
 public:
  // Writes RGBA pixels as an opaque PNG; GL read-backs come bottom row first.
  // false and a reason on failure.
  static bool Write(const std::string& path, int width, int height,
                    const std::vector<uint8_t>& rgba, bool bottomRowFirst, std::string* error);
  // Reads a PNG back as RGBA, top row first (tests and tools).
  static bool Read(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba,
                   std::string* error);
};

}  // namespace bl::gfx
