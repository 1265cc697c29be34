#include "ui/display/icon_size.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  int systemSize;
  int systemDpi;
  int dpi;
  int expected;
};

// The small and the large icon at 100 %, 125 %, 150 % and 200 % from a system
// at 96 dpi, and back from a system signed in at another scale.
TEST(IconSizeScaled, ScalesTheSystemsSizeToTheMonitorsDpi) {
  const Case cases[] = {
      {16, 96, 96, 16},  {16, 96, 120, 20}, {16, 96, 144, 24}, {16, 96, 192, 32}, {32, 96, 96, 32},
      {32, 96, 120, 40}, {32, 96, 144, 48}, {32, 96, 192, 64}, {24, 144, 96, 16}, {40, 120, 144, 48},
      {20, 120, 96, 16}, {32, 96, 0, 32},   {16, 0, 144, 16},  {32, 120, 96, 26},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ui::IconSizeScaled(c.systemSize, c.systemDpi, c.dpi), c.expected)
        << c.systemSize << " px at " << c.systemDpi << " dpi, asked at " << c.dpi;
  }
}

}  // namespace
