/*
 * Checks that CheckedSize adds byte counts with Add and products with AddTimes, and that Total
 * gives the sum while every step has fit the type. Once any step has passed the type's largest
 * value, Total gives nothing, and later steps that fit do not bring a total back. Add and AddTimes
 * return the same object, so calls can be chained into one expression.
 */
#include "rename/checked_size.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

using batch::CheckedSize;

namespace {

constexpr std::uint32_t kMax32 = std::numeric_limits<std::uint32_t>::max();

// One step of a 32-bit count: Add(bytes) when count is 0, else AddTimes(count, bytes).
struct Step {
  std::uint32_t count;
  std::uint32_t bytes;
};

struct SizeCase {
  const char* what;
  std::vector<Step> steps;
  std::optional<std::uint32_t> total;
};

TEST(CheckedSizeTest, A32BitCountReportsEveryWrapAndKeepsReportingIt) {
  // In the 5 GB case, 100,000 × 50,000 is 5,000,000,000, past the 4,294,967,295 a 32-bit count
  // holds. 0x10000 × 0xFFFF is 0xFFFF0000 and fits, but adding 0x10000 more reaches 0x100000000,
  // one past the largest value.
  const std::vector<SizeCase> cases{
      {"sums up to the largest value", {{0, kMax32 - 1}, {0, 1}}, kMax32},
      {"one byte past the largest value", {{0, kMax32}, {0, 1}}, std::nullopt},
      {"two halves that do not fit", {{0, 0x80000000u}, {0, 0x80000000u}}, std::nullopt},
      {"100,000 targets of a 50,000-byte base name", {{100'000, 50'000}}, std::nullopt},
      {"a product that just fits", {{0x10000, 0xFFFF}}, 0xFFFF0000u},
      {"a product that fits, then a sum that does not", {{0x10000, 0xFFFF}, {0, 0x10000}}, std::nullopt},
      {"a product one past the largest value", {{0x10000, 0x10000}}, std::nullopt},
      {"no entries of any size", {{0, 5}, {0, 0}}, 5u},
      {"a wrap stays reported after smaller steps", {{2, 0x80000000u}, {0, 0}, {0, 1}}, std::nullopt},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.what);
    CheckedSize<std::uint32_t> size;
    for (const Step& step : c.steps) {
      if (step.count == 0) {
        size.Add(step.bytes);
      } else {
        size.AddTimes(step.count, step.bytes);
      }
    }
    EXPECT_EQ(size.Total(), c.total);
  }
}

TEST(CheckedSizeTest, ASizeTCountWrapsOnlyPastItsLargestValue) {
  constexpr std::size_t kMax = std::numeric_limits<std::size_t>::max();
  // With a 32- or 64-bit size_t the largest value divides by 3, so this product is exactly kMax.
  // One more item, in the next line, passes it by 3.
  EXPECT_EQ(CheckedSize<std::size_t>().AddTimes(kMax / 3, 3).Total(), kMax / 3 * 3);
  EXPECT_EQ(CheckedSize<std::size_t>().AddTimes(kMax / 3 + 1, 3).Total(), std::nullopt);
  EXPECT_EQ(CheckedSize<std::size_t>().Add(kMax).Add(1).Total(), std::nullopt);
}

}  // namespace
