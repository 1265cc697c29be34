// The paths the rename gives the wide file call, as this process makes them
// from bytes of its code page (936 in the test session): full as the plain
// call makes them, prefixed only where their length needs it; or why the
// call is not made.
#include "ui/run/wide_path.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace {

std::wstring CurrentDirectory() {
  std::wstring directory(MAX_PATH * 4, L'\0');
  directory.resize(GetCurrentDirectoryW(static_cast<DWORD>(directory.size()), directory.data()));
  if (directory.back() == L'\\') directory.pop_back();
  return directory;
}

using batch::RenameOutcome;
using batch::RenameReason;

struct WidePathRow {
  const char* what;
  std::string bytes;
  ui::WidePath given;
};

TEST(WidePathOf, IsTheFullPathPrefixedOnlyWhereItsLengthNeedsIt) {
  const std::wstring here = CurrentDirectory();
  const std::string longName(300, 'n');
  const std::wstring wideLongName(300, L'n');
  const WidePathRow rows[] = {
      {"short", "C:\\photos\\a.jpg", L"C:\\photos\\a.jpg"},
      {"relative, resolved in the current folder", "a.jpg", here + L"\\a.jpg"},
      {"relative, long", longName + "\\a.jpg", L"\\\\?\\" + here + L"\\" + wideLongName + L"\\a.jpg"},
      {"forward slashes, a trailing dot and space", "C:/photos/a.jpg. ", L"C:\\photos\\a.jpg"},
      {"forward slashes, \"..\", a trailing dot and space, long",
       "C:/" + longName + "/../" + longName + "/a.jpg. ", L"\\\\?\\C:\\" + wideLongName + L"\\a.jpg"},
      {"drive-relative C:x, on another drive than the current one's", "C:x.jpg", L"C:\\x.jpg"},
      {"a share, long", "\\\\nas\\photos\\" + longName, L"\\\\?\\UNC\\nas\\photos\\" + wideLongName},
      {"already prefixed", "\\\\?\\C:\\" + longName, L"\\\\?\\C:\\" + wideLongName},
      {"already prefixed, with a trailing dot: as it is", "\\\\?\\C:\\x\\a.jpg.", L"\\\\?\\C:\\x\\a.jpg."},
      {"a reserved device name", "COM1", RenameOutcome{RenameReason::kDevice}},
      {"a device path", "\\\\.\\C:\\x\\a.jpg", RenameOutcome{RenameReason::kDevice}},
      // GBK, this process's code page: 照片 is D5 D5 C6 AC.
      {"GBK bytes, long", "D:\\\xd5\xd5\xc6\xac\\" + longName, L"\\\\?\\D:\\照片\\" + wideLongName},
      {"a lead byte with no second byte: no text of the code page", "D:\\a\x81",
       RenameOutcome{RenameReason::kNameNotHeld}},
      {"past the longest path", "C:\\" + std::string(32'765, 'n'), RenameOutcome{RenameReason::kPathTooLong}},
      {"empty", "", RenameOutcome{RenameReason::kEmptyLine}},
  };
  ASSERT_EQ(GetACP(), 936u);
  ASSERT_NE(here.substr(0, 2), L"C:") << "the drive-relative row needs another current drive";
  for (const WidePathRow& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(ui::WidePathOf(row.bytes), row.given);
  }
}

}  // namespace
