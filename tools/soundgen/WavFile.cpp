/*
 * Encodes samples into a complete WAV image in memory, then stores such bytes on disk as a
 * separate step. Only the disk step reports failure.
 */
#include "WavFile.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace soundgen {
namespace {
// Little-endian writer into a buffer sized up front.
class Writer {
 public:
  // Keeps a reference, so the vector must outlive the writer and already hold room for every byte
  // written.
  explicit Writer(std::vector<uint8_t>& out) : out_(out) {}
  void U16(uint32_t v) {
    out_[at_++] = static_cast<uint8_t>(v & 0xff);
    out_[at_++] = static_cast<uint8_t>((v >> 8) & 0xff);
  }
  void U32(uint32_t v) {
    U16(v & 0xffff);
    U16(v >> 16);
  }
  // The array type admits four characters plus the terminator, which is not written.
  void Tag(const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out_[at_++] = static_cast<uint8_t>(tag[i]);
  }

 private:
  std::vector<uint8_t>& out_;
  size_t at_ = 0;
};
}  // namespace

std::vector<uint8_t> EncodeWav(const Buffer& samples) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> out(44 + dataBytes);
  Writer w(out);
  w.Tag("RIFF");
  // The RIFF size leaves out its own first 8 bytes: 1000 samples give 2000 data bytes, 2036 here
  // and a 2044-byte file.
  w.U32(36 + dataBytes);
  w.Tag("WAVE");
  w.Tag("fmt ");
  w.U32(16);
  w.U16(1);  // PCM
  w.U16(1);  // mono
  w.U32(kRate);
  w.U32(kRate * 2);
  w.U16(2);
  w.U16(16);
  w.Tag("data");
  w.U32(dataBytes);
  for (float s : samples) {
    // Clamping first keeps the result within -32767 to 32767, so the narrowing below cannot wrap.
    const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    w.U16(static_cast<uint16_t>(static_cast<int16_t>(v)));
  }
  return out;
}

bool WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes,
                         std::string& error) {
  const std::string tmp = path + ".tmp";
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) {
    error = "cannot write " + tmp + ": " + std::strerror(errno);
    return false;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // Closed even after a short write, and checked because buffered bytes may fail only at this
  // point.
  const bool closed = std::fclose(f) == 0;
  if (!written || !closed) {
    error = "cannot write " + tmp + ": " + std::strerror(errno);
    std::remove(tmp.c_str());
    return false;
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    error = "cannot rename " + tmp + " to " + path + ": " + ec.message();
    std::remove(tmp.c_str());
    return false;
  }
  return true;
}

}  // namespace soundgen
