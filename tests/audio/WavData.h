/*
 * Turns mono 16-bit samples into a WAV file and reads PCM WAV files back as samples plus their
 * format. The reader loads the whole file into memory and walks its chunks, taking rate, channels
 * and bit depth from the format chunk before it accepts the sample data. A file it can't use gives
 * an empty optional instead of an exception.
 */
#pragma once
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

// Reads and writes plain PCM WAV files for the audio tests, independently of the code
// under test.
namespace bl::test {

struct WavData {
  int rate = 0;
  int channels = 0;
  int bits = 0;
  std::vector<int16_t> samples;  // 16-bit files only
  // The samples of all channels count together, so 88200 samples in 2 channels at 44100 Hz make 1
  // second. A zero rate or channel count gives 0 instead of a division by zero.
  double seconds() const {
    return rate > 0 && channels > 0 ? static_cast<double>(samples.size()) / channels / rate : 0.0;
  }
};

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}

inline std::optional<WavData> ReadWav(const std::string& path) {
  const std::vector<uint8_t> b = ReadBytes(path);
  auto u32 = [&](size_t at) {
    return static_cast<uint32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | b[at + 3] << 24);
  };
  auto u16 = [&](size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); };
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4))
    return std::nullopt;
  WavData w;
  bool format = false;
  for (size_t at = 12; at + 8 <= b.size();) {
    const uint32_t size = u32(at + 4);
    const size_t body = at + 8;
    // A chunk that claims more bytes than the file holds rejects the whole file, which keeps the
    // copy below inside the buffer.
    if (body + size > b.size()) return std::nullopt;
    if (!std::memcmp(b.data() + at, "fmt ", 4) && size >= 16) {
      if (u16(body) != 1) return std::nullopt;  // PCM only
      w.channels = u16(body + 2);
      w.rate = static_cast<int>(u32(body + 4));
      w.bits = u16(body + 14);
      format = true;
    } else if (!std::memcmp(b.data() + at, "data", 4)) {
      // The format must come before the data, since the samples can't be interpreted without it.
      if (!format || w.bits != 16) return std::nullopt;
      w.samples.resize(size / 2);
      std::memcpy(w.samples.data(), b.data() + body, w.samples.size() * 2);
      return w;
    }
    // Chunks start on even offsets: a 5-byte body at 20 is followed by one pad byte, and the next
    // chunk starts at 26.
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

inline void WriteWav(const std::string& path, const std::vector<int16_t>& mono, int rate) {
  std::vector<uint8_t> b;
  auto put = [&](uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
  const uint32_t data = static_cast<uint32_t>(mono.size() * 2);
  tag("RIFF");
  // The size field counts what follows it: 4 bytes of form type, 24 of format chunk, 8 of data
  // header, then the samples.
  put(36 + data, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);
  put(1, 2);
  put(static_cast<uint32_t>(rate), 4);
  put(static_cast<uint32_t>(rate * 2), 4);
  put(2, 2);
  put(16, 2);
  tag("data");
  put(data, 4);
  for (int16_t s : mono) put(static_cast<uint16_t>(s), 2);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

}  // namespace bl::test
