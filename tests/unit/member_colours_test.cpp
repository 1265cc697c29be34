#include <gtest/gtest.h>

#include <ostream>

#include "ui/display/member_colours.h"

using ui::ColoursFor;
using ui::MemberColours;
using ui::SystemColours;
using ui::TextColours;

namespace {

// The standard scheme, a dark one and a light contrast theme; each colour of
// a scheme differs from the others and from the boxes' own black and white,
// so a colour taken from the wrong place, or a contrast flag ignored, shows.
// The standard one is off by a shade where it would meet them.
constexpr SystemColours kStandard{0xF0F0F0, 0x000000, 0xFFFFFE, 0x010101};
constexpr SystemColours kDark{0x000000, 0xFFFFFF, 0x202020, 0x00FFFF};
constexpr SystemColours kLightContrast{0xFFFFFF, 0x800000, 0xFFFFEE, 0x0000C0};

struct SchemeCase {
  const char* name;
  bool highContrast;
  SystemColours system;
  MemberColours expected;
};

void PrintTo(const SchemeCase& c, std::ostream* out) {
  *out << c.name << (c.highContrast ? ", contrast on" : "");
}

constexpr TextColours kBlackOnWhite{0x000000, 0xFFFFFF};

class ColourSchemeTable : public testing::TestWithParam<SchemeCase> {};

TEST_P(ColourSchemeTable, LabelTakesButtonColoursBoxesTakeWindowColoursOnlyInAContrastTheme) {
  const SchemeCase& c = GetParam();
  EXPECT_EQ(ColoursFor(c.highContrast, c.system), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColourSchemeTable,
    testing::Values(
        // The standard scheme looks as it always has: black on the face, black on white.
        SchemeCase{"standard", false, kStandard, {{0x000000, 0xF0F0F0}, kBlackOnWhite}},
        // A dark button face without a contrast theme: the label follows, the boxes stay.
        SchemeCase{"dark", false, kDark, {{0xFFFFFF, 0x000000}, kBlackOnWhite}},
        SchemeCase{"dark contrast", true, kDark, {{0xFFFFFF, 0x000000}, {0x00FFFF, 0x202020}}},
        SchemeCase{"light contrast", true, kLightContrast, {{0x800000, 0xFFFFFF}, {0x0000C0, 0xFFFFEE}}},
        SchemeCase{"standard contrast", true, kStandard, {{0x000000, 0xF0F0F0}, {0x010101, 0xFFFFFE}}}));

}  // namespace
