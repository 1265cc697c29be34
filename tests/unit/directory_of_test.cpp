#include "app/directory_of.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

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

// In UTF-16 every backslash is one: a folder named in any script, whatever
// the code page, is the directory.
TEST(DirectoryOfTest, OfAUtf16PathKeepsEverythingUpToTheLastBackslash) {
  const std::pair<std::wstring, std::wstring> rows[] = {
      {L"C:\\tools\\x.exe", L"C:\\tools\\"},
      {L"C:\\x.exe", L"C:\\"},
      {L"\\\\server\\share\\x.exe", L"\\\\server\\share\\"},
      {L"D:\\\u6DFA\\x.exe", L"D:\\\u6DFA\\"},           // 淺, 0x9C 0x5C in GBK
      {L"D:\\\uC0AC\uC9C4\\x.exe", L"D:\\\uC0AC\uC9C4\\"},  // 사진, in no code page of Chinese Windows
      {L"x.exe", L""},
      {L"", L""},
  };
  for (const auto& [path, directory] : rows) EXPECT_EQ(app::DirectoryOf(path), directory);
}

}  // namespace
