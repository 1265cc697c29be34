#include "app/directory_of.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/code_pages.h"

namespace {

struct DirectoryCase {
  std::string path;
  std::string directory;
};

class DirectoryOfTable : public testing::TestWithParam<DirectoryCase> {};

TEST_P(DirectoryOfTable, KeepsEverythingUpToTheLastRealBackslash) {
  EXPECT_EQ(app::DirectoryOf(GetParam().path, code_pages::kGbk), GetParam().directory);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DirectoryOfTable,
    testing::Values(DirectoryCase{"C:\\tools\\x.exe", "C:\\tools\\"},
                    // In a drive's root the backslash keeps it the root.
                    DirectoryCase{"C:\\x.exe", "C:\\"},
                    DirectoryCase{"\\\\server\\share\\x.exe", "\\\\server\\share\\"},
                    // 淺 (0x9C 0x5C) in the file name is no cut.
                    DirectoryCase{"D:\\a\\\x9c\x5c.exe", "D:\\a\\"},
                    DirectoryCase{"D:\\\x9c\x5c\\x.exe", "D:\\\x9c\x5c\\"},
                    DirectoryCase{"x.exe", ""},
                    DirectoryCase{"", ""},
                    DirectoryCase{std::string(300, 'd') + "\\x.exe", std::string(300, 'd') + "\\"}));

// A byte of 0x80 and above before a backslash is a character of its own
// where the code page says so: é (0xE9) on 1252, the half-width katakana ｶﾒﾗ on 932.
TEST(DirectoryOfTest, FollowsTheCodePagesLeadBytes) {
  EXPECT_EQ(app::DirectoryOf("C:\\Caf\xe9\\x.exe", code_pages::kWestern), "C:\\Caf\xe9\\");
  EXPECT_EQ(app::DirectoryOf("C:\\\xb6\xd2\xd7\\x.exe", code_pages::kJapanese), "C:\\\xb6\xd2\xd7\\");
}

}  // namespace
