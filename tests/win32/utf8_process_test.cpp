// The real main window and the program's own rename in a process whose code
// page is UTF-8, as the shipped program's manifest makes it: names in every
// script are renamed, and a name UTF-8 cannot hold (an unpaired surrogate, a
// character cut by the last three bytes) fails and is counted, never
// renaming another file.

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/notice_bytes.h"
#include "tests/support/real_folder.h"
#include "tests/win32/real_rename_caught_notice.h"
#include "ui/window/main_window.h"
#include "ui/run/run_services.h"

using test_support::FailedNotice;
using test_support::RealRenameCaughtNotice;
using ui::Member;

namespace {

void PumpMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

std::wstring Utf16Of(const std::string& utf8) {
  std::wstring text(utf8.size(), L'\0');
  text.resize(static_cast<std::size_t>(MultiByteToWideChar(
      CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(), static_cast<int>(text.size()))));
  return text;
}

std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const real_folder::Found& entry : real_folder::ListFolder(folder)) names.push_back(entry.name);
  return names;
}

class Utf8ProcessTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(GetACP(), static_cast<UINT>(CP_UTF8)) << "the manifest's UTF-8 setting was not honoured";
    ASSERT_TRUE(folder_.Ok());
    window_ = ui::MainWindow::Create(GetModuleHandleW(nullptr), services_, {}, [] {});
    ASSERT_NE(window_, nullptr);
    PumpMessages();
  }

  // The folder's path, then each name (UTF-16), one a line, as a drop writes them.
  std::wstring ListOf(const std::vector<std::wstring>& names) const {
    std::wstring list;
    for (const std::wstring& name : names) list += Utf16Of(folder_.Path()) + L"\\" + name + L"\r\n";
    return list;
  }

  // Puts Unicode text into both boxes, as a drop and typing do, and clicks.
  void Run(const std::wstring& list, const std::wstring& baseName) {
    SetWindowTextW(window_->MemberWindow(Member::kFileListBox), list.c_str());
    SetWindowTextW(window_->MemberWindow(Member::kBaseNameBox), baseName.c_str());
    SendMessageW(window_->MemberWindow(Member::kRenameButton), BM_CLICK, 0, 0);
    PumpMessages();
  }

  real_folder::TempFolder folder_{"br-utf8"};
  RealRenameCaughtNotice services_;
  std::unique_ptr<ui::MainWindow> window_;
};

TEST_F(Utf8ProcessTest, NamesInEveryScriptAreRenamed) {
  const std::vector<std::string> names = {"\xe5\x8c\x97\xe4\xba\xac.jpg",              // 北京
                                          "\xec\x82\xac\xec\xa7\x84.jpg",              // 사진
                                          "\xe0\xb8\xa0\xe0\xb8\xb2\xe0\xb8\x9e.jpg",  // ภาพ
                                          "\xf0\x9f\x98\x80.jpg"};                     // 😀
  std::vector<std::wstring> listed;
  for (const std::string& name : names) {
    ASSERT_TRUE(real_folder::WriteNewFile(folder_.Path() + "\\" + name, name));
    listed.push_back(Utf16Of(name));
  }
  Run(ListOf(listed), L"\x65c5\x884c");  // 旅行
  ASSERT_EQ(services_.notices, std::vector<std::string>{"OK"});
  const std::string base = "\xe6\x97\x85\xe8\xa1\x8c";
  const std::vector<std::string> renamed = {base + "1.jpg", base + "2.jpg", base + "3.jpg", base + "4.jpg"};
  ASSERT_EQ(Names(folder_.Path()), renamed);
  for (std::size_t i = 0; i < names.size(); ++i)
    EXPECT_EQ(real_folder::ReadWholeFile(folder_.Path() + "\\" + renamed[i]), names[i]);
}

TEST_F(Utf8ProcessTest, AnUnpairedSurrogateFailsAloneAndNamesNoOtherFile) {
  // U+FFFD is what UTF-8's own conversion writes for the surrogate.
  const std::string replacement = "a\xef\xbf\xbd.jpg";
  ASSERT_TRUE(real_folder::WriteNewFile(folder_.Path() + "\\" + replacement, replacement));
  // The other line, 北京.jpg, is renamed: only the surrogate's line fails.
  const std::string beijing = "\xe5\x8c\x97\xe4\xba\xac.jpg";
  ASSERT_TRUE(real_folder::WriteNewFile(folder_.Path() + "\\" + beijing, beijing));
  Run(ListOf({L"a\xd800.jpg", Utf16Of(beijing)}), L"n");
  ASSERT_EQ(services_.notices, std::vector<std::string>{FailedNotice(1, 2)});
  EXPECT_EQ(Names(folder_.Path()), (std::vector<std::string>{replacement, "n2.jpg"}));
  EXPECT_EQ(real_folder::ReadWholeFile(folder_.Path() + "\\n2.jpg"), beijing);
}

// The targets end in the first line's last three bytes, as on every code
// page; where they cut a character in two (an emoji is four bytes) they are
// no UTF-8, and every rename fails and is counted instead of naming a file
// with U+FFFD.
TEST_F(Utf8ProcessTest, LastThreeBytesThatCutACharacterRenameNothing) {
  const std::string emoji = "a.\xf0\x9f\x98\x80";  // a.😀
  ASSERT_TRUE(real_folder::WriteNewFile(folder_.Path() + "\\" + emoji, emoji));
  ASSERT_TRUE(real_folder::WriteNewFile(folder_.Path() + "\\b.jpg", "b.jpg"));
  Run(ListOf({Utf16Of(emoji), L"b.jpg"}), L"n");
  ASSERT_EQ(services_.notices, std::vector<std::string>{FailedNotice(2, 2)});
  EXPECT_EQ(Names(folder_.Path()), (std::vector<std::string>{emoji, "b.jpg"}));
}

}  // namespace
