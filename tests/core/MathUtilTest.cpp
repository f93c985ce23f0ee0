#include <gtest/gtest.h>

#include <limits>

#include "platform/core/MathUtil.h"

namespace {

// A control reading that is not a number must not reach the vehicle as full lock or full
// throttle: infinity reads as 0 like NaN does, not as the nearest limit.
TEST(ClampFinite, KeepsReadingsInRangeAndDropsNonNumbers) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float v, lo, hi, expected;
  };
  const Case cases[] = {
      {0.4f, -1.0f, 1.0f, 0.4f}, {-3.0f, -1.0f, 1.0f, -1.0f}, {3.0f, -1.0f, 1.0f, 1.0f},
      {-0.5f, 0.0f, 1.0f, 0.0f}, {nan, -1.0f, 1.0f, 0.0f},    {inf, -1.0f, 1.0f, 0.0f},
      {-inf, 0.0f, 1.0f, 0.0f},
  };
  for (const Case& c : cases)
    EXPECT_EQ(bl::ClampFinite(c.v, c.lo, c.hi), c.expected)
        << c.v << " in " << c.lo << ".." << c.hi;
}

}  // namespace
