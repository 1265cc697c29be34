#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "ui/run/long_path.h"

using batch::RenameReason;
using ui::LongPathPrefix;
using ui::PrefixForWideCall;

namespace {

// A path of exactly `units` units: `start`, then as many 'n' as it takes, then `end`.
std::wstring PathOf(std::size_t units, const std::wstring& start = L"C:\\", const std::wstring& end = L"") {
  return start + std::wstring(units - start.size() - end.size(), L'n') + end;
}

struct PrefixRow {
  const char* what;
  std::wstring fullPath;
  std::variant<std::wstring, RenameReason> given;  // what the wide call is given, or why nothing
};

void PrintTo(const PrefixRow& row, std::ostream* out) { *out << row.what; }

class LongPathPrefixTable : public testing::TestWithParam<PrefixRow> {};

// The path with its prefix, as the wide call is given it.
std::variant<std::wstring, RenameReason> Given(const std::wstring& fullPath) {
  const ui::PathDecision decision = PrefixForWideCall(fullPath);
  if (const auto* refused = std::get_if<RenameReason>(&decision)) return *refused;
  const auto& prefix = std::get<LongPathPrefix>(decision);
  return std::wstring(prefix.prefix) + fullPath.substr(prefix.replaced);
}

TEST_P(LongPathPrefixTable, IsAddedOnlyWhereThePlainCallRefusesTheLength) {
  EXPECT_EQ(Given(GetParam().fullPath), GetParam().given);
}

const std::wstring kAtLimit = PathOf(259);
const std::wstring kPastLimit = PathOf(260);
// 300 units of Chinese folders: a camera's import tree.
const std::wstring kLong = PathOf(300, L"D:\\照片\\二〇二四年春节旅行\\", L"\\IMG_0001.JPG");
const std::wstring kLongShare = PathOf(300, L"\\\\nas\\photos\\", L"\\a.jpg");
const std::wstring kLongPrefixed = L"\\\\?\\" + kLong;
const std::wstring kLongestPrefixed = PathOf(ui::kLongestPath - 4);
const std::wstring kLongestShare = PathOf(ui::kLongestPath - 6, L"\\\\nas\\s\\");

INSTANTIATE_TEST_SUITE_P(
    Table, LongPathPrefixTable,
    testing::Values(
        PrefixRow{"short", L"C:\\photos\\a.jpg", L"C:\\photos\\a.jpg"},
        PrefixRow{"259 units, the longest the plain call takes", kAtLimit, kAtLimit},
        PrefixRow{"260 units, one past the limit", kPastLimit, L"\\\\?\\" + kPastLimit},
        PrefixRow{"long, in Chinese folders", kLong, L"\\\\?\\" + kLong},
        PrefixRow{"short share", L"\\\\nas\\photos\\a.jpg", L"\\\\nas\\photos\\a.jpg"},
        PrefixRow{"long share", kLongShare, L"\\\\?\\UNC\\" + kLongShare.substr(2)},
        PrefixRow{"already prefixed", kLongPrefixed, kLongPrefixed},
        PrefixRow{"already prefixed share", L"\\\\?\\UNC\\" + kLongShare.substr(2),
                  L"\\\\?\\UNC\\" + kLongShare.substr(2)},
        // A reserved name made full (COM1, NUL, and on Windows 10 and
        // earlier COM1.jpg too) and any other path of the device namespace:
        // a move there copies the file to the device and deletes it.
        PrefixRow{"a reserved name made full", L"\\\\.\\COM1", RenameReason::kDevice},
        PrefixRow{"device path, long", L"\\\\.\\" + kLong, RenameReason::kDevice},
        PrefixRow{"a port in the \"\\\\?\\\" namespace", L"\\\\?\\COM1", RenameReason::kDevice},
        PrefixRow{"the object root", L"\\\\?\\GLOBALROOT\\Device\\Null", RenameReason::kDevice},
        // A "\\?\" path on a drive, a share or a volume names a file.
        PrefixRow{"prefixed, short, with its trailing dot", L"\\\\?\\D:\\x\\a.jpg.", L"\\\\?\\D:\\x\\a.jpg."},
        PrefixRow{"prefixed share, in lower case", L"\\\\?\\unc\\nas\\p\\a.jpg", L"\\\\?\\unc\\nas\\p\\a.jpg"},
        PrefixRow{"prefixed volume", L"\\\\?\\Volume{0b1c2d3e-0000-0000-0000-100000000000}\\a.jpg",
                  L"\\\\?\\Volume{0b1c2d3e-0000-0000-0000-100000000000}\\a.jpg"},
        // What GetFullPathNameW makes of a relative name is a full path like
        // any other; a relative name itself is never prefixed, since "\\?\"
        // takes no relative path: the plain call refuses it as before.
        PrefixRow{"relative, short", L"photos\\a.jpg", L"photos\\a.jpg"},
        PrefixRow{"relative, long", PathOf(300, L"photos\\"), PathOf(300, L"photos\\")},
        PrefixRow{"drive-relative C:x, short", L"C:x.jpg", L"C:x.jpg"},
        PrefixRow{"drive-relative C:x, long", PathOf(300, L"C:"), PathOf(300, L"C:")},
        // The plain call removes trailing dots and spaces and turns "/" into
        // "\"; a prefix would keep them and name another file.
        PrefixRow{"trailing dot and space, short", L"C:\\photos\\a.jpg. ", L"C:\\photos\\a.jpg. "},
        PrefixRow{"trailing dot, long", PathOf(300, L"C:\\", L"."), RenameReason::kNameNotHeld},
        PrefixRow{"trailing space, long", PathOf(300, L"C:\\", L" "), RenameReason::kNameNotHeld},
        PrefixRow{"forward slashes, short", L"C:/photos/a.jpg", L"C:/photos/a.jpg"},
        PrefixRow{"forward slashes, long", PathOf(300, L"C:/photos/"), RenameReason::kNameNotHeld},
        PrefixRow{"a \"..\" component, long", PathOf(300, L"C:\\photos\\..\\"), RenameReason::kNameNotHeld},
        PrefixRow{"a \".\" component, long", PathOf(300, L"C:\\.\\"), RenameReason::kNameNotHeld},
        PrefixRow{"the longest path, prefix included", kLongestPrefixed, L"\\\\?\\" + kLongestPrefixed},
        PrefixRow{"one past the longest path", PathOf(ui::kLongestPath - 3), RenameReason::kPathTooLong},
        PrefixRow{"the longest share, prefix included", kLongestShare,
                  L"\\\\?\\UNC\\" + kLongestShare.substr(2)},
        PrefixRow{"one past the longest share", PathOf(ui::kLongestPath - 5, L"\\\\nas\\s\\"),
                  RenameReason::kPathTooLong},
        PrefixRow{"past the longest path, prefixed", L"\\\\?\\" + PathOf(ui::kLongestPath),
                  RenameReason::kPathTooLong}));

// A "\\?\" line is the name the user gave exactly and is not made full:
// Windows would drop its trailing dots and spaces and its "..", and rename
// another file. Every other path is made full as the plain call makes it.
TEST(LongPathTakenAsItIs, OnlyAPathThatStartsWithTheLongPrefix) {
  const std::pair<const wchar_t*, bool> rows[] = {
      {L"\\\\?\\D:\\x\\a.jpg.", true},
      {L"\\\\?\\D:\\x\\..\\a.jpg", true},
      {L"\\\\?\\UNC\\nas\\p\\a.jpg ", true},
      {L"D:\\x\\a.jpg.", false},
      {L"\\\\.\\D:\\x\\a.jpg", false},
      {L"\\\\nas\\p\\a.jpg", false},
      {L"//?/D:/x/a.jpg", false},
      {L"a.jpg", false},
  };
  for (const auto& [path, asItIs] : rows) EXPECT_EQ(ui::IsTakenAsItIs(path), asItIs) << path;
}

}  // namespace
