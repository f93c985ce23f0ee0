#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Dsp.h"

namespace soundgen {

// 16-bit mono PCM at kRate. Samples beyond +-1 are limited (the recipes normalise below it).
std::vector<uint8_t> EncodeWav(const Buffer& samples);
// Writes through a temporary file and a rename, so an interrupted build never leaves a
// truncated clip behind. Returns false with a message in error.
bool WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes,
                         std::string& error);

}  // namespace soundgen
