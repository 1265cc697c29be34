// The version resource of the built program, read back as Explorer's
// Properties and Task Manager read it: the UTF-16 texts of the string block
// that the translation entry names.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/win32/built_program.h"
#include "version.h"

namespace {

// "文件批量更名工具": the program's name, as UTF-16.
const std::wstring kProgramName = L"\u6587\u4EF6\u6279\u91CF\u66F4\u540D\u5DE5\u5177";
// The translation entry must hold exactly this language and code page; the next test builds the
// string block's path from them as eight lowercase hex digits, 080403a8.
constexpr WORD kSimplifiedChinese = 0x0804;
constexpr WORD kGbkCodePage = 936;

// Asks first for the needed length with no output buffer, then converts into a string of exactly
// that size, reading the bytes in the process's ANSI code page; if the conversion fails, the
// length is 0 and the result is empty.
std::wstring WideFromAnsi(const std::string& text) {
  const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

std::wstring ProgramExe() { return WideFromAnsi(test_support::BuiltProgramPath()); }

class ProgramVersionTest : public testing::Test {
 protected:
  // A size of 0 means the file has no version resource; a failed ASSERT here stops the test before
  // its body runs, so the tests never read an empty block_.
  void SetUp() override {
    const DWORD size = GetFileVersionInfoSizeW(ProgramExe().c_str(), nullptr);
    ASSERT_NE(size, 0u) << "no version resource, error " << GetLastError();
    block_.resize(size);
    ASSERT_TRUE(GetFileVersionInfoW(ProgramExe().c_str(), 0, size, block_.data()));
  }

  // The value at `path` in the version block, or nullptr with length 0.
  const void* Value(const std::wstring& path, UINT& length) {
    void* value = nullptr;
    length = 0;
    // On success the pointer points into block_, so it stays valid only while block_ is neither
    // resized nor destroyed; on failure the caller gets nullptr and length stays 0.
    if (!VerQueryValueW(block_.data(), path.c_str(), &value, &length)) return nullptr;
    return value;
  }

  std::vector<BYTE> block_;
};

TEST_F(ProgramVersionTest, TranslationNamesSimplifiedChineseInCodePage936) {
  UINT length = 0;
  const auto* translation = static_cast<const WORD*>(Value(L"\\VarFileInfo\\Translation", length));
  ASSERT_NE(translation, nullptr);
  // The entry is a list of language and code-page WORD pairs, so this demands exactly one pair (4
  // bytes).
  ASSERT_EQ(length, 2 * sizeof(WORD));
  EXPECT_EQ(translation[0], kSimplifiedChinese);
  EXPECT_EQ(translation[1], kGbkCodePage);
}

TEST_F(ProgramVersionTest, TextsOfTheTranslatedBlockReadBackAsUtf16) {
  UINT length = 0;
  const auto* translation = static_cast<const WORD*>(Value(L"\\VarFileInfo\\Translation", length));
  ASSERT_NE(translation, nullptr);
  wchar_t block[64];
  // For 0x0804 and 936 (0x03a8) this gives "\StringFileInfo\080403a8\", the block whose texts the
  // loop below reads.
  swprintf(block, 64, L"\\StringFileInfo\\%04x%04x\\", translation[0], translation[1]);

  const struct {
    const wchar_t* name;
    std::wstring expected;
  } cases[] = {
      {L"FileDescription", kProgramName},
      {L"ProductName", kProgramName},
      {L"OriginalFilename", L"BatchRename.exe"},
      {L"FileVersion", BATCH_RENAME_VERSION_WTEXT},
      {L"ProductVersion", BATCH_RENAME_VERSION_WTEXT},
  };
  for (const auto& c : cases) {
    // The value is read as a null-terminated UTF-16 text; the length VerQueryValueW writes back is
    // not compared.
    const auto* text = static_cast<const wchar_t*>(Value(std::wstring(block) + c.name, length));
    ASSERT_NE(text, nullptr) << "no " << testing::PrintToString(std::wstring(c.name));
    EXPECT_EQ(std::wstring(text), c.expected) << testing::PrintToString(std::wstring(c.name));
  }
}

TEST_F(ProgramVersionTest, FixedVersionNumbersMatchTheTexts) {
  constexpr WORD kParts[] = {BATCH_RENAME_VERSION_NUMBERS};
  UINT length = 0;
  // The root path "\" yields the fixed-size record, whose signature field confirms it really is a
  // VS_FIXEDFILEINFO.
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(Value(L"\\", length));
  ASSERT_NE(fixed, nullptr);
  ASSERT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  for (const DWORD ms : {fixed->dwFileVersionMS, fixed->dwProductVersionMS}) {
    EXPECT_EQ(HIWORD(ms), kParts[0]);
    EXPECT_EQ(LOWORD(ms), kParts[1]);
  }
  for (const DWORD ls : {fixed->dwFileVersionLS, fixed->dwProductVersionLS}) {
    EXPECT_EQ(HIWORD(ls), kParts[2]);
    EXPECT_EQ(LOWORD(ls), kParts[3]);
  }
}

}  // namespace
