#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "rename/program_texts.h"
#include "ui/platform/drop_integrity.h"
#include "ui/window/list_hint.h"

using ui::FileListHint;
using ui::ShellLevelBlocksDrops;

namespace {

constexpr std::uint32_t kLow = 0x1000;
constexpr std::uint32_t kMedium = 0x2000;
constexpr std::uint32_t kMediumPlus = 0x2100;
constexpr std::uint32_t kHigh = 0x3000;
constexpr std::uint32_t kSystem = 0x4000;

// A shell whose level was read, one whose token could not be read, none.
ui::ShellLevel Shell(std::uint32_t level) { return {.found = true, .level = level}; }
const ui::ShellLevel kUnreadShell{.found = true, .level = std::nullopt};
const ui::ShellLevel kNoShell{};

struct LevelCase {
  ui::ShellLevel shell;
  std::optional<std::uint32_t> own;
  bool blocked;
};

void PrintTo(const LevelCase& c, std::ostream* out) {
  auto level = [](std::optional<std::uint32_t> l) { return l ? std::to_string(*l) : std::string("unread"); };
  *out << "shell " << (c.shell.found ? level(c.shell.level) : std::string("none")) << ", own " << level(c.own);
}

class ShellDropTable : public testing::TestWithParam<LevelCase> {};

TEST_P(ShellDropTable, BlockedWhenTheShellIsBelowUsOrUnreadAndWeAreHigh) {
  const LevelCase& c = GetParam();
  EXPECT_EQ(ShellLevelBlocksDrops(c.shell, c.own), c.blocked);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShellDropTable,
    testing::Values(LevelCase{Shell(kMedium), kHigh, true},  // run as administrator from a user's Explorer
                    LevelCase{Shell(kMedium), kSystem, true}, LevelCase{Shell(kLow), kMedium, true},
                    LevelCase{Shell(kMedium), kMediumPlus, true},  // a single step above is already blocked
                    LevelCase{Shell(kMedium), kMedium, false},     // started as usual
                    LevelCase{Shell(kHigh), kHigh, false},         // both elevated
                    LevelCase{Shell(kHigh), kMedium, false},       // a shell above us drops freely
                    // Run as administrator with another account's password:
                    // that account's shell, whose token we may not open.
                    LevelCase{kUnreadShell, kHigh, true}, LevelCase{kUnreadShell, kSystem, true},
                    LevelCase{kUnreadShell, kMedium, false},  // not elevated: nothing to say
                    LevelCase{kNoShell, kHigh, false},        // no shell at all, as under Wine
                    LevelCase{Shell(kMedium), std::nullopt, false}, LevelCase{kUnreadShell, std::nullopt, false},
                    LevelCase{kNoShell, std::nullopt, false}));

TEST(FileListHintTest, IsTheHintAloneUnlessTheShellCannotDrop) {
  EXPECT_EQ(FileListHint(false), texts::kFileListHint);
  EXPECT_EQ(FileListHint(true), std::string(texts::kFileListHint) + "\r\n" + texts::kShellCannotDrop);
}

}  // namespace
