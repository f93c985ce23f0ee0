#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace bl::gfx {

class Utf8 {
 public:
  static constexpr uint32_t kReplacement = 0xFFFD;
  // Decodes the code point at text[i] and moves i past it. A malformed or cut-off sequence
  // gives kReplacement and moves one byte on, so decoding never stalls.
  static uint32_t Next(std::string_view text, size_t& i);
};

}  // namespace bl::gfx
