#include "rename/text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include "tests/support/code_pages.h"

using batch::DecimalText;
using batch::LastBackslashPos;
using batch::LeftBytes;
using batch::RightBytes;
using batch::SplitLines;
using code_pages::kGbk;
using code_pages::kJapanese;
using code_pages::kWestern;

namespace {

// A view of a named Text is made as of old; one of a temporary, which would
// dangle after its statement, does not compile.
static_assert(std::is_convertible_v<const batch::Text&, batch::TerminatedView>);
static_assert(!std::is_constructible_v<batch::TerminatedView, batch::Text&&>);
static_assert(!std::is_constructible_v<batch::TerminatedView, const batch::Text&&>);

std::vector<std::string> Lines(std::string_view text, const batch::LeadBytes& leadBytes = kGbk) {
  std::vector<std::string> lines;
  for (const auto line : SplitLines(text, leadBytes)) lines.emplace_back(line);
  return lines;
}

struct SplitCase {
  std::string text;
  std::vector<std::string> lines;
};

class SplitLinesTable : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitLinesTable, SplitsOnCrLfAtCharacterStarts) {
  EXPECT_EQ(Lines(GetParam().text), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitLinesTable,
    testing::Values(
        SplitCase{"", {}},
        SplitCase{"A", {"A"}},
        SplitCase{"A\r\nB", {"A", "B"}},
        SplitCase{"A\r\n", {"A"}},
        SplitCase{"A\r\n\r\n", {"A", ""}},
        SplitCase{"\r\nA", {"", "A"}},
        SplitCase{"A\r\n\r\nB", {"A", "", "B"}},
        SplitCase{"\r\n", {""}},
        SplitCase{"\r\n\r\n", {"", ""}},
        SplitCase{"A\rB", {"A\rB"}},
        SplitCase{"A\nB", {"A\nB"}},
        SplitCase{"A\r\r\nB", {"A\r", "B"}},
        // 0x81 and the CR form one character, so this CR LF is no separator.
        SplitCase{"A\x81\r\nB", {"A\x81\r\nB"}},
        // 0x80 and 0xFF lead no pair; the separator after a whole character counts.
        SplitCase{"\x80\x41\r\n\xff\x42", {"\x80\x41", "\xff\x42"}},
        // 0x80 (the euro sign) and 0xFF are characters of one byte: the CR
        // LF right after them separates.
        SplitCase{"\x80\r\n\xff\r\nB", {"\x80", "\xff", "B"}},
        // A lead byte as the very last byte ends the scan and stays in the line.
        SplitCase{"A\r\n\x81", {"A", "\x81"}},
        SplitCase{"\xb5", {"\xb5"}},
        // A lone trailing CR or LF is an ordinary byte.
        SplitCase{"A\r", {"A\r"}},
        SplitCase{"\n", {"\n"}}));

struct BackslashCase {
  std::string text;
  std::int32_t position;
};

class LastBackslashTable : public testing::TestWithParam<BackslashCase> {};

TEST_P(LastBackslashTable, CountsOnlyBackslashesThatStartACharacter) {
  EXPECT_EQ(LastBackslashPos(GetParam().text, kGbk), GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LastBackslashTable,
    testing::Values(BackslashCase{"", -1}, BackslashCase{"abc", -1},
                    BackslashCase{"\\", 1}, BackslashCase{"D:\\photo\\IMG_0001.JPG", 9},
                    // 淺 is 0x9C 0x5C: its second byte is no backslash.
                    BackslashCase{"D:\\photo\\\x9c\x5c.jpg", 9},
                    BackslashCase{"\x9c\x5c", -1},
                    // After an odd run of lead bytes the parity decides.
                    BackslashCase{"\x81\x81\x5c", 3},
                    BackslashCase{"\x81\x5c\\", 3},
                    BackslashCase{"C:/x/a.jpg", -1}));

// On other code pages a byte leads exactly when the code page says so: on
// 1252 none does, on 932 the half-width katakana (0xA1-0xDF) do not, and a
// real two-byte character keeps its second byte 0x5C (表 is 0x95 0x5C).
struct CodePageCase {
  const char* what;
  batch::LeadBytes leadBytes;
  std::string text;
  std::vector<std::string> lines;
  std::int32_t lastBackslash;
};

// A failing case is named by what it shows, not dumped as raw bytes.
void PrintTo(const CodePageCase& c, std::ostream* out) { *out << c.what; }

class OtherCodePages : public testing::TestWithParam<CodePageCase> {};

TEST_P(OtherCodePages, SplitAndFindTheBackslashByTheirOwnLeadBytes) {
  const CodePageCase& c = GetParam();
  SCOPED_TRACE(c.what);
  EXPECT_EQ(Lines(c.text, c.leadBytes), c.lines);
  EXPECT_EQ(LastBackslashPos(c.text, c.leadBytes), c.lastBackslash);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OtherCodePages,
    testing::Values(
        CodePageCase{"1252: a backslash after e-acute", kWestern, "Z:\\cafe\\Caf\xe9\\x.jpg", {"Z:\\cafe\\Caf\xe9\\x.jpg"}, 13},
        CodePageCase{"1252: a CR LF after e-acute", kWestern, "Caf\xe9\r\nB\xe9\r\n", {"Caf\xe9", "B\xe9"}, -1},
        CodePageCase{"1252: 0x80 and 0xFF", kWestern, "\x80\\\xff\r\n", {"\x80\\\xff"}, 2},
        CodePageCase{"932: katakana before a backslash", kJapanese, "Z:\\kata\\\xb6\xd2\xd7\\x.jpg",
                     {"Z:\\kata\\\xb6\xd2\xd7\\x.jpg"}, 12},
        CodePageCase{"932: katakana before CR LF", kJapanese, "\xb6\xd2\xd7\r\n\xb6\r\n", {"\xb6\xd2\xd7", "\xb6"}, -1},
        CodePageCase{"932: hyo, second byte 0x5C", kJapanese, "D:\\\x95\x5c.jpg", {"D:\\\x95\x5c.jpg"}, 3},
        CodePageCase{"932: a lead byte takes the CR", kJapanese, "A\x81\r\nB", {"A\x81\r\nB"}, -1}),
    [](const testing::TestParamInfo<CodePageCase>& param) { return "case" + std::to_string(param.index); });

TEST(ByteCuts, CountBytesAndClampToTheText) {
  EXPECT_EQ(LeftBytes("abcdef", 0), "");
  EXPECT_EQ(LeftBytes("abcdef", -5), "");
  EXPECT_EQ(LeftBytes("abcdef", 2), "ab");
  EXPECT_EQ(LeftBytes("abcdef", 6), "abcdef");
  EXPECT_EQ(LeftBytes("abcdef", 100), "abcdef");
  EXPECT_EQ(RightBytes("abcdef", 0), "");
  EXPECT_EQ(RightBytes("abcdef", -1), "");
  EXPECT_EQ(RightBytes("abcdef", 3), "def");
  EXPECT_EQ(RightBytes("ab", 3), "ab");
  EXPECT_EQ(RightBytes("", 3), "");
}

TEST(ByteCuts, MayCutATwoByteCharacterInHalf) {
  // D:\文档\说明: the last three bytes are the second byte of 说 and all of 明.
  EXPECT_EQ(RightBytes("D:\\\xce\xc4\xb5\xb5\\\xcb\xb5\xc3\xf7", 3), "\xb5\xc3\xf7");
  EXPECT_EQ(LeftBytes("\xce\xc4", 1), "\xce");
}

TEST(DecimalTextTest, WritesPlainDecimalLikePrintf) {
  EXPECT_EQ(DecimalText(1), "1");
  EXPECT_EQ(DecimalText(9), "9");
  EXPECT_EQ(DecimalText(10), "10");
  EXPECT_EQ(DecimalText(0), "0");
  EXPECT_EQ(DecimalText(-7), "-7");
  EXPECT_EQ(DecimalText(2147483647), "2147483647");
  EXPECT_EQ(DecimalText(-2147483647 - 1), "-2147483648");
}

}  // namespace
