// The lead bytes the program takes from the system for each code page, read
// from the platform's own tables, against the tables the native tests use;
// what each conversion between a code page and UTF-16 is asked for, and what
// it gives.
#include "ui/text/code_page.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/code_pages.h"
#include "ui/text/system_text.h"

namespace {

TEST(LeadBytesOfCodePage, AreTheCodePagesOwn) {
  EXPECT_EQ(ui::LeadBytesOfCodePage(936), code_pages::kGbk);
  // 936's own table: 0x80, the euro sign, leads no pair.
  EXPECT_EQ(ui::LeadBytesOfCodePage(936),
            batch::LeadBytes::Where([](unsigned char byte) { return IsDBCSLeadByteEx(936, byte) != FALSE; }));
  EXPECT_EQ(ui::LeadBytesOfCodePage(1252), code_pages::kWestern);
  EXPECT_EQ(ui::LeadBytesOfCodePage(932), code_pages::kJapanese);
  // UTF-8 as the process's code page: backslash and CR never occur inside a
  // character, so no byte needs to lead.
  EXPECT_EQ(ui::LeadBytesOfCodePage(CP_UTF8), batch::LeadBytes::None());
}

}  // namespace

namespace {

// What Microsoft's MultiByteToWideChar and WideCharToMultiByte pages allow:
// UTF-8 and GB18030 only the "invalid characters" flags and no default
// character (Windows fails the call otherwise; Wine does not), the ISO-2022,
// ISCII, UTF-7 and Symbol pages no flag at all, every other page any flag.
struct ConversionRow {
  UINT codePage;
  DWORD toUtf16Flags;
  DWORD fromUtf16Flags;
  const char* unheldCharacter;
};

TEST(ConversionOf, AsksEachCodePageOnlyForWhatWindowsAllowsIt) {
  const ConversionRow rows[] = {
      {CP_UTF8, MB_ERR_INVALID_CHARS, WC_ERR_INVALID_CHARS, nullptr},
      {54936, MB_ERR_INVALID_CHARS, WC_ERR_INVALID_CHARS, nullptr},
      {936, MB_ERR_INVALID_CHARS, WC_NO_BEST_FIT_CHARS, "?"},
      {932, MB_ERR_INVALID_CHARS, WC_NO_BEST_FIT_CHARS, "?"},
      {949, MB_ERR_INVALID_CHARS, WC_NO_BEST_FIT_CHARS, "?"},
      {950, MB_ERR_INVALID_CHARS, WC_NO_BEST_FIT_CHARS, "?"},
      {1252, MB_ERR_INVALID_CHARS, WC_NO_BEST_FIT_CHARS, "?"},
      {50220, 0, 0, nullptr},
      {57011, 0, 0, nullptr},
      {CP_UTF7, 0, 0, nullptr},
      {CP_SYMBOL, 0, 0, nullptr},
  };
  for (const ConversionRow& row : rows) {
    SCOPED_TRACE(row.codePage);
    const ui::Conversion conversion = ui::ConversionOf(row.codePage);
    EXPECT_EQ(conversion.toUtf16Flags, row.toUtf16Flags);
    EXPECT_EQ(conversion.fromUtf16Flags, row.fromUtf16Flags);
    EXPECT_EQ(conversion.unheldCharacter == nullptr, row.unheldCharacter == nullptr);
    if (conversion.unheldCharacter != nullptr && row.unheldCharacter != nullptr) {
      EXPECT_STREQ(conversion.unheldCharacter, row.unheldCharacter);
    }
  }
}

struct BytesRow {
  const char* what;
  std::wstring text;
  UINT codePage;
  std::string bytes;
};

TEST(BytesOf, GivesNoLookAlikeAndNoOtherFilesName) {
  const BytesRow rows[] = {
      {"every script in UTF-8", L"北京사진ภาพ😀", CP_UTF8,
       "\xe5\x8c\x97\xe4\xba\xac\xec\x82\xac\xec\xa7\x84\xe0\xb8\xa0\xe0\xb8\xb2\xe0\xb8\x9e\xf0\x9f\x98"
       "\x80"},
      {"what 1252 cannot hold, as '?'", L"łąka.jpg", 1252, "??ka.jpg"},
      {"what 936 cannot hold, as '?'", L"北京사진.jpg", 936, "\xb1\xb1\xbe\xa9??.jpg"},
      // UTF-8's own conversion writes U+FFFD for it, a character a file name may hold.
      {"an unpaired high surrogate in UTF-8", L"a\xd800.jpg", CP_UTF8, "a?.jpg"},
      {"an unpaired low surrogate in UTF-8", L"a\xdc00.jpg", CP_UTF8, "a?.jpg"},
      {"a high surrogate last", L"a\xd83d", CP_UTF8, "a?"},
      {"two high surrogates, then a low one", L"\xd83d\xd83d\xde00", CP_UTF8, "?\xf0\x9f\x98\x80"},
      {"an unpaired surrogate in GB18030", L"a\xd800", 54936, "a?"},
      {"an unpaired surrogate in 936", L"a\xd800", 936, "a?"},
      // No such code page: the platform converts nothing.
      {"a conversion the platform refuses", L"a北😀", 12345, "a??"},
  };
  for (const BytesRow& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(ui::BytesOf(row.text, row.codePage), row.bytes);
  }
}

}  // namespace
