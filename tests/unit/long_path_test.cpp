#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ui/run/long_path.h"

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
  std::optional<std::wstring> given;  // what the wide call is given; nothing: refused
};

void PrintTo(const PrefixRow& row, std::ostream* out) { *out << row.what; }

class LongPathPrefixTable : public testing::TestWithParam<PrefixRow> {};

// The path with its prefix, as the wide call is given it.
std::optional<std::wstring> Given(const std::wstring& fullPath) {
  const std::optional<LongPathPrefix> prefix = PrefixForWideCall(fullPath);
  if (!prefix) return std::nullopt;
  return std::wstring(prefix->prefix) + fullPath.substr(prefix->replaced);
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
        PrefixRow{"device path", L"\\\\.\\" + kLong, L"\\\\.\\" + kLong},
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
        PrefixRow{"trailing dot, long", PathOf(300, L"C:\\", L"."), std::nullopt},
        PrefixRow{"trailing space, long", PathOf(300, L"C:\\", L" "), std::nullopt},
        PrefixRow{"forward slashes, short", L"C:/photos/a.jpg", L"C:/photos/a.jpg"},
        PrefixRow{"forward slashes, long", PathOf(300, L"C:/photos/"), std::nullopt},
        PrefixRow{"a \"..\" component, long", PathOf(300, L"C:\\photos\\..\\"), std::nullopt},
        PrefixRow{"a \".\" component, long", PathOf(300, L"C:\\.\\"), std::nullopt},
        PrefixRow{"the longest path, prefix included", kLongestPrefixed, L"\\\\?\\" + kLongestPrefixed},
        PrefixRow{"one past the longest path", PathOf(ui::kLongestPath - 3), std::nullopt},
        PrefixRow{"the longest share, prefix included", kLongestShare,
                  L"\\\\?\\UNC\\" + kLongestShare.substr(2)},
        PrefixRow{"one past the longest share", PathOf(ui::kLongestPath - 5, L"\\\\nas\\s\\"), std::nullopt},
        PrefixRow{"past the longest path, prefixed", L"\\\\?\\" + PathOf(ui::kLongestPath), std::nullopt}));

}  // namespace
