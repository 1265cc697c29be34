/*
 * Tests the window's rules as plain functions of numbers, so no window is created: centring, the
 * member table's layout at 96 dpi and scaled, progress pacing and caption, and the tab order. The
 * layout tests check the member table against itself: no two members overlap, and every member
 * fits the client extent from 96 to 480 dpi. The pacing test drives one ProgressPacing through a
 * fixed series of times, and the focus tests pass a predicate telling which members can take the
 * focus.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ui/window/focus_cycle.h"
#include "ui/window/member_table.h"
#include "ui/run/progress_caption.h"
#include "ui/run/progress_pacing.h"
#include "ui/window/scaled_layout.h"
#include "ui/window/window_placement.h"

using ui::CentredOrigin;
using ui::Member;
using ui::NextInTabOrder;
using ui::Origin;
using ui::Placement;
using ui::ScaleToDpi;

namespace {

// A screen size and the origin expected for a window of 386 by 244.
struct CentringCase {
  int screenWidth;
  int screenHeight;
  Origin origin;
};

class CentringTable : public testing::TestWithParam<CentringCase> {};

// The origin is (screen minus window) / 2 with integer division toward zero: (1024 - 386) / 2 =
// 319, (380 - 386) / 2 = -3, and (0 - 386) / 2 = -193.
TEST_P(CentringTable, HalvesTowardZero) {
  const auto& c = GetParam();
  EXPECT_EQ(CentredOrigin(c.screenWidth, c.screenHeight, 386, 244), c.origin);
}

INSTANTIATE_TEST_SUITE_P(Cases, CentringTable,
                         testing::Values(CentringCase{1024, 768, {319, 262}},
                                         CentringCase{1920, 1080, {767, 418}},
                                         CentringCase{385, 243, {0, 0}},   // -1 / 2 is 0
                                         CentringCase{380, 240, {-3, -2}},
                                         CentringCase{387, 245, {0, 0}},
                                         CentringCase{0, 0, {-193, -122}}));

// Two members are apart when one lies wholly left of, right of, above or below the other; shared
// edges count as apart because the tests use <=.
TEST(MemberTableTest, MembersStayInsideTheClientAreaAndDoNotOverlap) {
  int right = 0;
  int bottom = 0;
  for (const auto& a : ui::kMembers) {
    right = std::max(right, a.left + a.width);
    bottom = std::max(bottom, a.top + a.height);
    for (const auto& b : ui::kMembers) {
      if (&a == &b) continue;
      const bool apart = a.left + a.width <= b.left || b.left + b.width <= a.left ||
                         a.top + a.height <= b.top || b.top + b.height <= a.top;
      EXPECT_TRUE(apart) << static_cast<int>(a.member) << " overlaps " << static_cast<int>(b.member);
    }
  }
  // These pin the table's extent at 96 dpi; ClientExtentAt(96, {6, 29}) below gives 380 by 215,
  // which holds it.
  EXPECT_EQ(right, 377);
  EXPECT_EQ(bottom, 208);
}

// As MulDiv(value, dpi, 96): to the nearest, halves away from zero.
TEST(ScaledLayoutTest, ScalesAsMulDivRounds) {
  // 179 * 144 / 96 is 268.5 and rounds up to 269; -3 * 144 / 96 is -4.5 and rounds away from zero
  // to -5.
  EXPECT_EQ(ScaleToDpi(386, 96), 386);
  EXPECT_EQ(ScaleToDpi(1, 120), 1);    // 1.25
  EXPECT_EQ(ScaleToDpi(2, 120), 3);    // 2.5
  EXPECT_EQ(ScaleToDpi(5, 144), 8);    // 7.5
  EXPECT_EQ(ScaleToDpi(179, 144), 269);  // 268.5
  EXPECT_EQ(ScaleToDpi(-3, 144), -5);  // -4.5
  EXPECT_EQ(ScaleToDpi(0, 192), 0);
  EXPECT_EQ(ScaleToDpi(376, 192), 752);
}

TEST(ScaledLayoutTest, At96DpiTheTableItselfAt144AndHalfAgainEachValueOnItsOwn) {
  for (const auto& spec : ui::kMembers) {
    EXPECT_EQ(ui::PlacementAt(spec, 96), (Placement{spec.left, spec.top, spec.width, spec.height}));
  }
  const auto& list = ui::kMembers[static_cast<std::size_t>(Member::kFileListBox)];
  // At 144 dpi each field is scaled on its own, so a member's right edge is the sum of two rounded
  // values rather than one scaled edge.
  EXPECT_EQ(ui::PlacementAt(list, 144), (Placement{2, 8, 564, 240}));
  const auto& baseName = ui::kMembers[static_cast<std::size_t>(Member::kBaseNameBox)];
  EXPECT_EQ(ui::PlacementAt(baseName, 120), (Placement{90, 224, 160, 30}));
  EXPECT_EQ(ui::ClientExtentAt(96, {6, 29}), (ui::Extent{380, 215}));
  EXPECT_EQ(ui::ClientExtentAt(144, {6, 29}), (ui::Extent{570, 323}));
}

// Whatever the scale, rounding never makes members overlap or leave the
// client area.
TEST(ScaledLayoutTest, AtEveryScaleMembersStayApartAndInsideTheClientArea) {
  // The 97 scales from 96 to 480 in steps of 4 repeat both checks, since rounding each field on
  // its own could push an edge into a neighbour or past the client extent.
  for (int dpi = 96; dpi <= 480; dpi += 4) {
    SCOPED_TRACE("dpi " + std::to_string(dpi));
    const ui::Extent client = ui::ClientExtentAt(dpi, {6, 29});
    for (const auto& spec : ui::kMembers) {
      const Placement a = ui::PlacementAt(spec, dpi);
      EXPECT_LE(a.left + a.width, client.width);
      EXPECT_LE(a.top + a.height, client.height);
      for (const auto& other : ui::kMembers) {
        if (&spec == &other) continue;
        const Placement b = ui::PlacementAt(other, dpi);
        EXPECT_TRUE(a.left + a.width <= b.left || b.left + b.width <= a.left || a.top + a.height <= b.top ||
                    b.top + b.height <= a.top);
      }
    }
  }
}

// A run's window is disabled once the run has lasted 100 ms, and shows the
// progress at most every 100 ms, only from half a second on.
TEST(ProgressPacingTest, DisablesFrom100MsAndShowsEvery100MsFromHalfASecond) {
  using Step = ui::ProgressPacing::Step;
  // The run starts at 10'000 ms. Each step other than kNothing comes at least 100 ms after the one
  // before: 10'100, 10'230, 10'499, 10'600 and 14'000. Before 10'500 such a step is kDisable and
  // from then on kShow; 10'500 itself gives nothing, being only 1 ms after 10'499.
  ui::ProgressPacing pacing(10'000);
  const std::vector<std::pair<std::uint64_t, Step>> steps{
      {10'000, Step::kNothing}, {10'099, Step::kNothing}, {10'100, Step::kDisable},
      {10'150, Step::kNothing}, {10'199, Step::kNothing}, {10'230, Step::kDisable},
      {10'329, Step::kNothing}, {10'499, Step::kDisable},  {10'500, Step::kNothing},
      {10'600, Step::kShow}, {10'650, Step::kNothing}, {14'000, Step::kShow},
  };
  // The same ProgressPacing takes every call, and 10'329 gives nothing though 10'100 gave
  // kDisable, so each result depends on the earlier calls and their order matters.
  for (const auto& [now, step] : steps) EXPECT_EQ(pacing.After(now), step) << "at " << now;
}

TEST(ProgressCaptionTest, IsTheTitleThenHowManyOfHowMany) {
  // 文件批量更名工具 - 正在重命名 12/345
  EXPECT_EQ(ui::ProgressCaption(12, 345).Text(),
            "\xce\xc4\xbc\xfe\xc5\xfa\xc1\xbf\xb8\xfc\xc3\xfb\xb9\xa4\xbe\xdf"
            " - \xd5\xfd\xd4\xda\xd6\xd8\xc3\xfc\xc3\xfb 12/345");
  // Both counts at the largest int32 fill the last 21 bytes (10 digits, a slash, 10 digits), so
  // the caption holds both numbers in full.
  const std::string longest(ui::ProgressCaption(2147483647, 2147483647).Text());
  EXPECT_EQ(longest.substr(longest.size() - 21), "2147483647/2147483647");
}

// Forward the order is list, button, base name and back to the list; with the shift flag set it
// runs the other way.
TEST(FocusCycleTest, TabGoesListButtonBaseNameAndAround) {
  const auto all = [](Member) { return true; };
  EXPECT_EQ(NextInTabOrder(Member::kFileListBox, false, all), Member::kRenameButton);
  EXPECT_EQ(NextInTabOrder(Member::kRenameButton, false, all), Member::kBaseNameBox);
  EXPECT_EQ(NextInTabOrder(Member::kBaseNameBox, false, all), Member::kFileListBox);
  EXPECT_EQ(NextInTabOrder(Member::kFileListBox, true, all), Member::kBaseNameBox);
  EXPECT_EQ(NextInTabOrder(Member::kBaseNameBox, true, all), Member::kRenameButton);
  EXPECT_EQ(NextInTabOrder(Member::kRenameButton, true, all), Member::kFileListBox);
}

// With nothing focused, forward starts at the first member of the order and backward at the last.
TEST(FocusCycleTest, WithoutAFocusedMemberStartsAtEitherEnd) {
  const auto all = [](Member) { return true; };
  EXPECT_EQ(NextInTabOrder(std::nullopt, false, all), Member::kFileListBox);
  EXPECT_EQ(NextInTabOrder(std::nullopt, true, all), Member::kBaseNameBox);
  // The label is never in the tab order: from it Tab behaves as from nowhere.
  EXPECT_EQ(NextInTabOrder(Member::kNameLabel, false, all), Member::kFileListBox);
}

// With the button unable to take the focus, the step goes straight past it; when no member can
// take the focus, the result is nullopt.
TEST(FocusCycleTest, SkipsMembersThatCannotTakeTheFocus) {
  const auto noButton = [](Member m) { return m != Member::kRenameButton; };
  EXPECT_EQ(NextInTabOrder(Member::kFileListBox, false, noButton), Member::kBaseNameBox);
  EXPECT_EQ(NextInTabOrder(Member::kBaseNameBox, true, noButton), Member::kFileListBox);
  EXPECT_EQ(NextInTabOrder(Member::kFileListBox, false, [](Member) { return false; }), std::nullopt);
}

}  // namespace
