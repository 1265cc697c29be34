// The lead bytes the program takes from the system for each code page, read
// from the platform's own tables, against the tables the native tests use.
#include "ui/code_page.h"

#include <gtest/gtest.h>

#include "tests/support/code_pages.h"

namespace {

TEST(LeadBytesOfCodePage, AreTheCodePagesOwnExceptGbkWhichTakesEveryHighByte) {
  EXPECT_EQ(ui::LeadBytesOfCodePage(936), code_pages::kGbk);
  EXPECT_EQ(ui::LeadBytesOfCodePage(1252), code_pages::kWestern);
  EXPECT_EQ(ui::LeadBytesOfCodePage(932), code_pages::kJapanese);
  // UTF-8 as the system code page: backslash and CR never occur inside a
  // character, so no byte needs to lead.
  EXPECT_EQ(ui::LeadBytesOfCodePage(CP_UTF8), code_pages::kWestern);
}

}  // namespace
