// A steady frame of a real level must not touch the heap: Career level 1 driven by its
// autopilot, HUD shown, counted headless and drawn.
#include <dlfcn.h>
#include <execinfo.h>
#include <unistd.h>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "CareerFixture.h"
#include "common/CountingNew.h"
#include "e2e/DrawnGame.h"

namespace {
// Counted on the thread that runs the frames only; the GL driver's own allocations (llvmpipe
// compiles shader variants as new states show up) are its business, not the game loop's.
thread_local bool t_counting = false;
thread_local bool t_inside = false;
std::atomic<long> g_allocations{0};
// BL_ALLOC_TRACE=1 prints the stack of each counted allocation, to find it.
bool g_trace = false;

bool IsGlDriver(const char* f) {
  for (const char* d : {"/dri/", "libLLVM", "libgallium", "libEGL", "libGLES", "libglapi", "libdrm",
                        "libxcb", "libX11", "libexpat", "libz."})
    if (std::strstr(f, d)) return true;
  return false;
}

// Whether the allocation the hook is in counts.
bool Counts() {
  void* frames[40];
  const int k = backtrace(frames, 40);
  // Anything the driver does on our behalf is left to it (it shows somewhere on the stack).
  bool counted = true;
  for (int i = 2; i < k && counted; ++i) {  // 0 this, 1 the hook
    Dl_info info{};
    if (dladdr(frames[i], &info) && info.dli_fname && IsGlDriver(info.dli_fname)) counted = false;
  }
  if (counted && g_trace) {
    for (int i = 2; i < k; ++i) {
      Dl_info info{};
      if (!dladdr(frames[i], &info) || !info.dli_fname) continue;
      char line[512];
      const int n = snprintf(line, sizeof line, "%s 0x%lx\n", info.dli_fname,
                             static_cast<unsigned long>(static_cast<char*>(frames[i]) -
                                                        static_cast<char*>(info.dli_fbase)) -
                                 1);
      (void)!write(STDERR_FILENO, line, static_cast<size_t>(n));
    }
    (void)!write(STDERR_FILENO, "----\n", 5);
  }
  return counted;
}

// Only the counting allocator below calls it, and sanitizer builds leave that out.
[[maybe_unused]] void Note() {
  if (!t_counting || t_inside) return;
  t_inside = true;
  if (Counts()) ++g_allocations;
  t_inside = false;
}
}  // namespace

// Operator new goes to malloc, where the count is taken; no sanitizer build has either.
#if defined(BL_COUNT_ALLOCATIONS)
// C allocations too (SQLite, Bullet and SDL allocate with malloc): glibc's own functions do
// the work under these.
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* malloc(size_t n) {
  Note();
  return __libc_malloc(n);
}
void* calloc(size_t n, size_t m) {
  Note();
  return __libc_calloc(n, m);
}
void* realloc(void* p, size_t n) {
  Note();
  return __libc_realloc(p, n);
}
}

#endif

namespace e2e {
namespace {

class Level1Allocations : public CareerFixture {
 protected:
  void SetUp() override {
    CareerFixture::SetUp();
    g_trace = std::getenv("BL_ALLOC_TRACE") != nullptr;
  }
  // Level 1 with the objective read and the autopilot driving, past the first seconds in
  // which the HUD, the route and the traffic make what they keep.
  void DriveIntoTheLevel() {
    LoadLevel1();
    Tap("ObjectiveDialog/OkButtonClicked");
    Autopilot(true);
    Seconds(4);
  }
  long CountFrames(int frames, const std::function<void()>& draw) {
    g_allocations = 0;
    t_counting = true;
    for (int i = 0; i < frames; ++i) {
      Step(1);
      if (draw) draw();
    }
    t_counting = false;
    return g_allocations.load();
  }
};

TEST_F(Level1Allocations, HeadlessFramesAllocateNothing) {
#if !defined(BL_COUNT_ALLOCATIONS)
  GTEST_SKIP() << "the address sanitizer replaces operator new in this build";
#endif
  DriveIntoTheLevel();
  const glm::vec3 from = Bus().transform().position();
  EXPECT_EQ(CountFrames(300, nullptr), 0) << "heap allocations in 300 steady frames";
  EXPECT_GT(glm::distance(from, Bus().transform().position()), 20.0f) << "the bus drove on";
}

TEST_F(Level1Allocations, DrawnFramesAllocateNothing) {
#if !defined(BL_COUNT_ALLOCATIONS)
  GTEST_SKIP() << "the address sanitizer replaces operator new in this build";
#endif
  DrawnGame view;
  if (!view.Open(640, 360)) {
    if (!view.device) GTEST_SKIP() << "no GL context can be made here: " << view.error;
    FAIL() << view.error;
  }
  auto draw = [&] { view.Draw(); };
  DriveIntoTheLevel();
  for (int i = 0; i < 60; ++i) {  // warm: uploads, atlases, buffers grown to the level's size
    Step(1);
    draw();
  }
  const glm::vec3 from = Bus().transform().position();
  EXPECT_EQ(CountFrames(300, draw), 0) << "heap allocations in 300 steady drawn frames";
  EXPECT_GT(glm::distance(from, Bus().transform().position()), 20.0f) << "the bus drove on";
  EXPECT_GT(view.renderer->stats().meshInstances, 50) << "the frame did draw the level";
  EXPECT_GT(view.renderer->stats().glyphs, 10) << "and its HUD";
}

}  // namespace
}  // namespace e2e
