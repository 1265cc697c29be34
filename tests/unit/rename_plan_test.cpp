#include "rename/rename_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "rename/program_texts.h"
#include "tests/support/code_pages.h"

using batch::FirstLineEmpty;
using batch::FormRenamePlan;
using batch::IndexOutOfRange;
using batch::RenamePlan;

namespace {

// One entry copied into owned strings; the defaulted == and the << let EXPECT_EQ compare and print
// whole vectors of rows.
struct Row {
  std::int32_t number;
  std::string source;
  std::string target;
  friend bool operator==(const Row&, const Row&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << row.number << " [" << row.source << "] -> [" << row.target << "]";
  }
};

// When FormRenamePlan refuses the list, this records a failure and returns an empty vector, so a
// refusal shows as a failed test rather than a bad variant access.
std::vector<Row> Plan(std::string_view list, std::string_view base,
                      const batch::LeadBytes& leadBytes = code_pages::kGbk) {
  // The result stays alive through the loop below, and each entry's source and target are copied
  // into std::string before it is destroyed.
  const auto result = FormRenamePlan(list, base, leadBytes);
  const auto* plan = std::get_if<RenamePlan>(&result);
  if (plan == nullptr) {
    ADD_FAILURE() << "expected a plan";
    return {};
  }
  std::vector<Row> rows;
  for (const auto& entry : plan->Entries()) {
    rows.push_back({entry.number, std::string(entry.source), std::string(entry.target)});
  }
  return rows;
}

TEST(FormRenamePlanTest, EmptyListIsIndexOutOfRange) {
  EXPECT_TRUE(std::holds_alternative<IndexOutOfRange>(FormRenamePlan("", "trip", code_pages::kGbk)));
}

TEST(FormRenamePlanTest, TargetsTakeDirectoryAndExtensionFromLineOne) {
  EXPECT_EQ(Plan("D:\\photo\\IMG_0001.JPG\r\nD:\\photo\\IMG_0002.JPG\r\nE:\\scan\\page.png\r\n", "trip"),
            (std::vector<Row>{{1, "D:\\photo\\IMG_0001.JPG", "D:\\photo\\trip1.JPG"},
                              {2, "D:\\photo\\IMG_0002.JPG", "D:\\photo\\trip2.JPG"},
                              {3, "E:\\scan\\page.png", "D:\\photo\\trip3.JPG"}}));
}

TEST(FormRenamePlanTest, EmptyLinesKeepTheirNumberAndEmptyBaseNameIsAllowed) {
  EXPECT_EQ(Plan("C:\\docs\\report.jpeg\r\n\r\nC:\\docs\\app.js", ""),
            (std::vector<Row>{{1, "C:\\docs\\report.jpeg", "C:\\docs\\1.peg"},
                              {2, "", "C:\\docs\\2.peg"},
                              {3, "C:\\docs\\app.js", "C:\\docs\\3.peg"}}));
}

TEST(FormRenamePlanTest, ExtensionIsTheLastThreeBytesDotIncluded) {
  EXPECT_EQ(Plan("C:\\docs\\app.js\r\nC:\\docs\\x.txt", "")[1].target, "C:\\docs\\2..js");
}

// Only the targets are compared, in order, for a list and base name.
struct TargetCase {
  const char* what;
  std::string list;
  std::string base;
  std::vector<std::string> targets;
};

// A failing case is named by its description instead of its raw list bytes.
std::ostream& operator<<(std::ostream& out, const TargetCase& c) { return out << c.what; }

class TargetTable : public testing::TestWithParam<TargetCase> {};

TEST_P(TargetTable, FormsTheseTargets) {
  std::vector<std::string> targets;
  for (const auto& row : Plan(GetParam().list, GetParam().base)) targets.push_back(row.target);
  EXPECT_EQ(targets, GetParam().targets) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TargetTable,
    testing::Values(
        TargetCase{"two trailing CR LF add one empty entry", "a\\b.txt\r\n\r\n", "t", {"a\\t1.txt", "a\\t2.txt"}},
        TargetCase{"no backslash in line 1", "C:/x/a.jpg\r\nD:\\y\\b.png", "n", {"n1.jpg", "n2.jpg"}},
        TargetCase{"0x5C as a second byte is no backslash", "D:\\photo\\\x9c\x5c.jpg", "t", {"D:\\photo\\t1.jpg"}},
        TargetCase{"line 1 shorter than three bytes", "ab", "t", {"t1.ab"}},
        TargetCase{"line 1 ending in a backslash", "D:\\\r\nD:\\x", "trip", {"D:\\trip1.D:\\", "D:\\trip2.D:\\"}},
        TargetCase{"half a two-byte character in the extension",
                   "D:\\\xce\xc4\xb5\xb5\\\xcb\xb5\xc3\xf7", "x", {"D:\\\xce\xc4\xb5\xb5\\x1.\xb5\xc3\xf7"}},
        TargetCase{"a lead byte as the last byte of line 1", "D:\\a\x81", "x", {"D:\\x1.\\a\x81"}},
        // On 936 before UTF-8, 0x80 is the euro sign, one byte: D:\报价€\ stays the folder.
        TargetCase{"936's euro sign 0x80 before a backslash", "D:\\\xb1\xa8\xbc\xdb\x80\\a.xls", "q",
                   {"D:\\\xb1\xa8\xbc\xdb\x80\\q1.xls"}},
        TargetCase{"trailing spaces belong to the extension", "D:\\a.b  ", "x", {"D:\\x1.b  "}},
        TargetCase{"a backslash in the base name is copied", "D:\\a.txt", "sub\\n", {"D:\\sub\\n1.txt"}},
        TargetCase{"GBK base name", "D:\\a.txt", "\xc2\xc3\xd0\xd0", {"D:\\\xc2\xc3\xd0\xd0" "1.txt"}}));

// Line 1 names the folder and the extension of every target: empty or blank,
// it would send every file into the current folder with no extension. That
// is refused; a line 1 with anything else in it forms a plan.
TEST(FormRenamePlanTest, AnEmptyOrBlankFirstLineFormsNoPlan) {
  const std::pair<const char*, std::string> refused[] = {
      {"one CR LF", "\r\n"},
      {"leading CR LF", "\r\nD:\\p\\a.jpg"},
      {"paths pasted below the list's hint", std::string(texts::kFileListHint) + "\r\nD:\\p\\a.jpg\r\nD:\\p\\b.jpg\r\n"},
      {"spaces and tabs", " \t \r\nD:\\p\\a.jpg"},
      {"spaces in quotes", "\"  \"\r\nD:\\p\\a.jpg"},
  };
  // Each refused list must give FirstLineEmpty, never a plan whose targets have no folder and no
  // extension.
  for (const auto& [what, list] : refused) {
    EXPECT_TRUE(std::holds_alternative<FirstLineEmpty>(FormRenamePlan(list, "x", code_pages::kGbk))) << what;
  }
  // Two quotes with nothing inside are not blank: the line stays as written, and its two bytes
  // become the whole extension, giving "x1.\"\"". The line " a" has a letter after its space, so
  // it forms a plan too.
  EXPECT_EQ(Plan("\"\"\r\n", "x"), (std::vector<Row>{{1, "\"\"", "x1.\"\""}}));
  EXPECT_EQ(Plan(" a\r\n", "x"), (std::vector<Row>{{1, " a", "x1. a"}}));
}

// A list and the whole plan expected from it with base name "x".
struct QuotedCase {
  const char* what;
  std::string list;
  std::vector<Row> plan;
};

std::ostream& operator<<(std::ostream& out, const QuotedCase& c) { return out << c.what; }

class QuotedTable : public testing::TestWithParam<QuotedCase> {};

// The shell's "copy as path" wraps each path in double quotes, which no file
// name holds: such a line stands for the path inside, line 1 included.
TEST_P(QuotedTable, ALineInQuotesIsThePathInside) { EXPECT_EQ(Plan(GetParam().list, "x"), GetParam().plan); }

// Traces: inside the quotes " D:\p\a.jpg " ends in "pg ", hence " D:\p\x1.pg "; a quote at one end
// only keeps the line as it is, so its quote joins the extension; in "\"\x81\"" the lead byte 0x81
// takes the last 0x22 as its second byte, so there is no closing quote and the line stays whole.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuotedTable,
    testing::Values(
        QuotedCase{"copied as paths",
                   "\"D:\\p\\a.jpg\"\r\n\"E:\\q\\b.png\"\r\n",
                   {{1, "D:\\p\\a.jpg", "D:\\p\\x1.jpg"}, {2, "E:\\q\\b.png", "D:\\p\\x2.jpg"}}},
        QuotedCase{"only some lines quoted",
                   "D:\\p\\a.jpg\r\n\"D:\\p\\b.jpg\"",
                   {{1, "D:\\p\\a.jpg", "D:\\p\\x1.jpg"}, {2, "D:\\p\\b.jpg", "D:\\p\\x2.jpg"}}},
        QuotedCase{"spaces inside the quotes are the path's", "\" D:\\p\\a.jpg \"",
                   {{1, " D:\\p\\a.jpg ", " D:\\p\\x1.pg "}}},
        QuotedCase{"one byte inside", "\"a\"", {{1, "a", "x1.a"}}},
        QuotedCase{"nothing inside: the line itself", "D:\\p\\a.jpg\r\n\"\"", {{1, "D:\\p\\a.jpg", "D:\\p\\x1.jpg"}, {2, "\"\"", "D:\\p\\x2.jpg"}}},
        QuotedCase{"a quote at the start only", "\"D:\\p\\a.jpg", {{1, "\"D:\\p\\a.jpg", "\"D:\\p\\x1.jpg"}}},
        QuotedCase{"a quote at the end only", "D:\\p\\a.jpg\"", {{1, "D:\\p\\a.jpg\"", "D:\\p\\x1.pg\""}}},
        QuotedCase{"two-byte characters inside", "\"D:\\\xd5\xd5\xc6\xac\\a.jpg\"",
                   {{1, "D:\\\xd5\xd5\xc6\xac\\a.jpg", "D:\\\xd5\xd5\xc6\xac\\x1.jpg"}}},
        // The last 0x22 is a pair's second byte here, not a closing quote.
        QuotedCase{"a lead byte takes the last quote", "\"\x81\"", {{1, "\"\x81\"", "x1.\"\x81\""}}},
        QuotedCase{"a whole pair before the last quote", "\"\x81\x81\"", {{1, "\x81\x81", "x1.\x81\x81"}}}));

// Each of the 1234 lines ends in CR LF, and a final CR LF adds no entry, so there are exactly 1234
// entries.
TEST(FormRenamePlanTest, NumbersPastNineAreNotPadded) {
  std::string list;
  for (int i = 0; i < 1234; ++i) list += "C:\\d\\f" + std::to_string(i) + ".txt\r\n";
  const auto rows = Plan(list, "trip");
  // ASSERT stops the test before rows[1233] is read if the count is wrong.
  ASSERT_EQ(rows.size(), 1234u);
  EXPECT_EQ(rows[8].target, "C:\\d\\trip9.txt");
  EXPECT_EQ(rows[9].target, "C:\\d\\trip10.txt");
  EXPECT_EQ(rows[99].target, "C:\\d\\trip100.txt");
  EXPECT_EQ(rows[1233].number, 1234);
  EXPECT_EQ(rows[1233].target, "C:\\d\\trip1234.txt");
  EXPECT_EQ(rows[1233].source, "C:\\d\\f1233.txt");
}

// A folder named with é on a Western system or with half-width katakana on a
// Japanese one: every target stays in that folder.
TEST(FormRenamePlanTest, TargetsStayInLineOnesFolderOnEveryCodePage) {
  // The byte just before the folder's last backslash must not take that backslash as its second
  // byte; if it did, the targets would leave that folder.
  EXPECT_EQ(Plan("Z:\\cafe\\Caf\xe9\\x.jpg\r\nZ:\\cafe\\Caf\xe9\\y.jpg\r\n", "t", code_pages::kWestern),
            (std::vector<Row>{{1, "Z:\\cafe\\Caf\xe9\\x.jpg", "Z:\\cafe\\Caf\xe9\\t1.jpg"},
                              {2, "Z:\\cafe\\Caf\xe9\\y.jpg", "Z:\\cafe\\Caf\xe9\\t2.jpg"}}));
  // The three bytes before the backslash each stand alone under these lead bytes, so the folder
  // ends at that backslash.
  EXPECT_EQ(Plan("Z:\\kata\\\xb6\xd2\xd7\\a.jpg\r\nZ:\\kata\\\xb6\xd2\xd7\\b.jpg\r\n", "k", code_pages::kJapanese),
            (std::vector<Row>{{1, "Z:\\kata\\\xb6\xd2\xd7\\a.jpg", "Z:\\kata\\\xb6\xd2\xd7\\k1.jpg"},
                              {2, "Z:\\kata\\\xb6\xd2\xd7\\b.jpg", "Z:\\kata\\\xb6\xd2\xd7\\k2.jpg"}}));
  // 表 (0x95 0x5C) is one character: its second byte cuts no directory.
  EXPECT_EQ(Plan("D:\\\x95\x5c\\a.jpg", "k", code_pages::kJapanese)[0].target, "D:\\\x95\x5c\\k1.jpg");
  // Here 0x95 takes the 0x5C as its second byte, so the last backslash is the one after "p" and
  // the extension is "jpg".
  EXPECT_EQ(Plan("D:\\p\\\x95\x5c.jpg", "k", code_pages::kJapanese)[0].target, "D:\\p\\k1.jpg");
}

// Each source and target must read as a NUL-terminated C string whose terminator sits at size(),
// and must still hold their bytes after the plan is moved out of the variant.
TEST(FormRenamePlanTest, EntriesAreNulTerminatedAndSurviveAMove) {
  auto result = FormRenamePlan("a\\b.c\r\nd", "n", code_pages::kGbk);
  RenamePlan plan = std::move(std::get<RenamePlan>(result));
  for (const auto& entry : plan.Entries()) {
    EXPECT_EQ(entry.source.CStr()[entry.source.size()], '\0');
    EXPECT_EQ(entry.target.CStr()[entry.target.size()], '\0');
  }
  EXPECT_EQ(plan.Entries()[1].source, "d");
  EXPECT_EQ(plan.Entries()[1].target, "a\\n2.b.c");
}

}  // namespace
