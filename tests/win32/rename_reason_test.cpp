// What the rename service tells of a failed rename: the reason for the error
// the file call left, and the notice as the message box shows it.
#include "ui/run/rename_reason.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "ui/run/notice_text.h"

namespace {

using batch::RenameOutcome;
using batch::RenameReason;

TEST(OutcomeOfError, GivesEachKnownErrorItsReasonAndKeepsTheCodeOfAnyOther) {
  const std::pair<DWORD, RenameOutcome> rows[] = {
      {ERROR_ALREADY_EXISTS, {RenameReason::kTargetExists}},
      {ERROR_FILE_EXISTS, {RenameReason::kTargetExists}},
      {ERROR_FILE_NOT_FOUND, {RenameReason::kSourceMissing}},
      {ERROR_PATH_NOT_FOUND, {RenameReason::kSourceMissing}},
      {ERROR_SHARING_VIOLATION, {RenameReason::kInUse}},
      {ERROR_LOCK_VIOLATION, {RenameReason::kInUse}},
      {ERROR_ACCESS_DENIED, {RenameReason::kNoAccess}},
      {ERROR_INVALID_NAME, {RenameReason::kNameNotHeld}},
      {ERROR_BAD_PATHNAME, {RenameReason::kNameNotHeld}},
      {ERROR_NO_UNICODE_TRANSLATION, {RenameReason::kNameNotHeld}},
      {ERROR_FILENAME_EXCED_RANGE, {RenameReason::kPathTooLong}},
      {ERROR_NOT_SAME_DEVICE, {RenameReason::kFolderAcrossDrives}},
      {ERROR_WRITE_PROTECT, {RenameReason::kOther, ERROR_WRITE_PROTECT}},
      {ERROR_DISK_FULL, {RenameReason::kOther, ERROR_DISK_FULL}},
      {ERROR_NOT_READY, {RenameReason::kOther, ERROR_NOT_READY}},
  };
  for (const auto& [error, outcome] : rows) EXPECT_EQ(ui::OutcomeOfError(error), outcome) << error;
}

struct ShownRow {
  const char* what;
  std::wstring name;
  std::wstring shown;  // start, "|", end; the start alone when shown whole
};

std::wstring Shown(const std::wstring& name, std::size_t longest) {
  const ui::ShownName shown = ui::ShownNameOf(name, longest);
  return shown.end.empty() ? std::wstring(shown.start) : std::wstring(shown.start) + L"|" + std::wstring(shown.end);
}

// Ten names must fit the box: a long one keeps a third of the room for its
// start and the rest, less the ellipsis, for its end; a pair of surrogates
// (one emoji) is kept whole or left out whole.
TEST(ShownNameOf, KeepsAShortNameWholeAndALongOnesStartAndEndWithoutHalfACharacter) {
  const std::wstring emoji = L"\U0001F600";
  const ShownRow rows[] = {
      {"short", L"D:\\a.jpg", L"D:\\a.jpg"},
      {"exactly the longest", L"abcdefghi", L"abcdefghi"},
      {"one past", L"abcdefghij", L"abc|fghij"},
      {"an emoji across the start's end", L"ab" + emoji + L"cdefghij", L"ab|fghij"},
      {"an emoji across the end's start", L"abcdef" + emoji + L"ghij", L"abc|ghij"},
  };
  for (const ShownRow& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(Shown(row.name, 9), row.shown);
  }
}

// The program's words from GBK and a name from this process's code page
// (936 here) read the same in UTF-16; an error no reason fits is told in the
// system's words, on one line.
TEST(NoticeText, TurnsEachPieceFromItsOwnCodePageAndTellsOtherErrorsInTheSystemsWords) {
  ASSERT_EQ(GetACP(), 936u);
  batch::CompletionNotice notice;
  notice.Note(1, "D:\\\xd5\xd5\xc6\xac\\a.jpg", {RenameReason::kTargetExists});  // 照片
  notice.Note(2, "D:\\b.jpg", {RenameReason::kOther, ERROR_DISK_FULL});
  const ui::NoticeText text(notice);
  wchar_t systemWords[256] = {};
  FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK, nullptr,
                 ERROR_DISK_FULL, 0, systemWords, 256, nullptr);
  std::wstring words = systemWords;
  while (!words.empty() && (words.back() == L' ' || words.back() == L'\r' || words.back() == L'\n')) words.pop_back();
  ASSERT_FALSE(words.empty());
  EXPECT_EQ(std::wstring(text.Get()), L"OK\r\n2 个文件未能重命名（共 2 个）\r\n第 1 行 “D:\\照片\\a.jpg”：已有同名的文件或文件夹"
                                      L"\r\n第 2 行 “D:\\b.jpg”：" + words);
  EXPECT_EQ(words.find(L'\n'), std::wstring::npos);
}

}  // namespace
