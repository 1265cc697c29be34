#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "rename/program_texts.h"
#include "ui/window/list_hint.h"

using ui::FileListHint;
using ui::ShellCannotDropOnUs;

namespace {

constexpr std::uint32_t kLow = 0x1000;
constexpr std::uint32_t kMedium = 0x2000;
constexpr std::uint32_t kMediumPlus = 0x2100;
constexpr std::uint32_t kHigh = 0x3000;
constexpr std::uint32_t kSystem = 0x4000;

struct LevelCase {
  std::optional<std::uint32_t> shell;
  std::optional<std::uint32_t> own;
  bool blocked;
};

void PrintTo(const LevelCase& c, std::ostream* out) {
  auto level = [](std::optional<std::uint32_t> l) { return l ? std::to_string(*l) : std::string("unread"); };
  *out << "shell " << level(c.shell) << ", own " << level(c.own);
}

class ShellDropTable : public testing::TestWithParam<LevelCase> {};

TEST_P(ShellDropTable, BlockedOnlyWhenTheShellIsReadAndBelowUs) {
  const LevelCase& c = GetParam();
  EXPECT_EQ(ShellCannotDropOnUs(c.shell, c.own), c.blocked);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShellDropTable,
    testing::Values(LevelCase{kMedium, kHigh, true},  // run as administrator from a user's Explorer
                    LevelCase{kMedium, kSystem, true}, LevelCase{kLow, kMedium, true},
                    LevelCase{kMedium, kMediumPlus, true},  // a single step above is already blocked
                    LevelCase{kMedium, kMedium, false},     // started as usual
                    LevelCase{kHigh, kHigh, false},         // both elevated, as under Wine
                    LevelCase{kHigh, kMedium, false},       // a shell above us drops freely
                    LevelCase{std::nullopt, kHigh, false},  // no shell, or its token unreadable
                    LevelCase{kMedium, std::nullopt, false}, LevelCase{std::nullopt, std::nullopt, false}));

TEST(FileListHintTest, IsTheHintAloneUnlessTheShellCannotDrop) {
  EXPECT_EQ(FileListHint(false), texts::kFileListHint);
  EXPECT_EQ(FileListHint(true), std::string(texts::kFileListHint) + "\r\n" + texts::kShellCannotDrop);
}

}  // namespace
