#pragma once
#include <memory>
#include <string>

namespace bl::bench {

// The yardstick frame of the rendering budget, drawn with bare GL and nothing else:
// 2,000 instanced lit cubes, 50 textured quads and one line of text, one draw call each.
// Benchmarks time it next to the real renderer at the same size and thread count.
class ReferenceWorkload {
 public:
  // Needs a current GL context.
  static std::unique_ptr<ReferenceWorkload> Create(const std::string& fontPath, std::string* error);
  ~ReferenceWorkload();
  void Draw(int width, int height, float time);

 private:
  struct Impl;
  explicit ReferenceWorkload(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace bl::bench
