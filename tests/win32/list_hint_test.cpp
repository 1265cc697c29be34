// The file list's hint as the window shows it: the program's GBK texts
// through the platform's conversion.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "ui/platform/integrity_level.h"
#include "ui/window/list_hint.h"
#include "ui/text/program_text.h"

namespace {

// Six CR LF, 25 spaces, 把文件拖到这里.
const std::wstring kHint =
    L"\r\n\r\n\r\n\r\n\r\n\r\n" + std::wstring(25, L' ') + L"\u628A\u6587\u4EF6\u62D6\u5230\u8FD9\u91CC";
// Windows 不允许资源管理器把文件拖放到以管理员身份运行的程序上；可以把路径粘贴到这里，每行一个。
const std::wstring kShellCannotDropLine =
    L"Windows "
    L"\u4E0D\u5141\u8BB8\u8D44\u6E90\u7BA1\u7406\u5668\u628A\u6587\u4EF6\u62D6\u653E\u5230\u4EE5\u7BA1\u7406"
    L"\u5458\u8EAB\u4EFD\u8FD0\u884C\u7684\u7A0B\u5E8F\u4E0A\uFF1B\u53EF\u4EE5\u628A\u8DEF\u5F84\u7C98\u8D34"
    L"\u5230\u8FD9\u91CC\uFF0C\u6BCF\u884C\u4E00\u4E2A\u3002";

TEST(FileListHintText, ReadsTheHintAndWhenTheShellCannotDropSaysWhyAndThatPathsCanBePasted) {
  EXPECT_EQ(ui::ProgramText(ui::FileListHint(false)).Get(), kHint);
  EXPECT_EQ(ui::ProgramText(ui::FileListHint(true)).Get(), kHint + L"\r\n" + kShellCannotDropLine);
}

// The level is read from a process's token, also through a handle opened
// as the shell's is. Under Wine every process is elevated at high integrity,
// and the session has no shell window: drops are not taken for blocked.
TEST(IntegrityLevels, AreReadFromTheTokenAndWithoutAShellNothingIsBlocked) {
  const std::optional<std::uint32_t> own = ui::IntegrityLevelOf(GetCurrentProcess());
  ASSERT_TRUE(own.has_value());
  EXPECT_EQ(*own, static_cast<std::uint32_t>(SECURITY_MANDATORY_HIGH_RID));
  HANDLE opened = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, GetCurrentProcessId());
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(ui::IntegrityLevelOf(opened), own);
  CloseHandle(opened);
  // The test session's premise: with a shell window this would read its level.
  ASSERT_EQ(GetShellWindow(), nullptr) << "the test session has a shell window";
  EXPECT_FALSE(ui::ShellIntegrityLevel().found);
  EXPECT_FALSE(ui::ShellCannotDropOnThisProgram());
}

}  // namespace
