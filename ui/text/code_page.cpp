#include "ui/text/code_page.h"

#include <climits>

#include "ui/run/long_path.h"

namespace ui {

namespace {

constexpr UINT kGb18030CodePage = 54936;

// The code pages whose conversions take no flag at all (Microsoft's
// MultiByteToWideChar and WideCharToMultiByte pages): ISO-2022, ISCII, UTF-7, Symbol.
bool TakesNoFlags(UINT codePage) {
  switch (codePage) {
    case 42:
    case 50220:
    case 50221:
    case 50222:
    case 50225:
    case 50227:
    case 50229:
    case CP_UTF7:
      return true;
    default:
      return codePage >= 57002 && codePage <= 57011;
  }
}

}  // namespace

batch::LeadBytes LeadBytesOfCodePage(UINT codePage) {
  if (codePage == batch::kGbkCodePage) return batch::LeadBytes::Gbk();
  if (codePage == CP_UTF8) return batch::LeadBytes::None();
  return batch::LeadBytes::Where(
      [codePage](unsigned char byte) { return IsDBCSLeadByteEx(codePage, byte) != FALSE; });
}

batch::LeadBytes SystemLeadBytes() { return LeadBytesOfCodePage(GetACP()); }

Conversion ConversionOf(UINT codePage) {
  // They hold every character, take the "invalid characters" flags only and
  // no default character.
  if (codePage == CP_UTF8 || codePage == kGb18030CodePage)
    return {MB_ERR_INVALID_CHARS, WC_ERR_INVALID_CHARS, nullptr};
  if (TakesNoFlags(codePage)) return {0, 0, nullptr};
  // No look-alike for a character the code page lacks: '?', which no file
  // name holds.
  return {MB_ERR_INVALID_CHARS, WC_NO_BEST_FIT_CHARS, "?"};
}

std::optional<std::wstring> Utf16OfSystemBytes(batch::TextView bytes) {
  if (bytes.empty()) return std::wstring();
  // Too long for one conversion, and far past the longest path.
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
  const UINT codePage = GetACP();
  const DWORD flags = ConversionOf(codePage).toUtf16Flags;
  const auto size = static_cast<int>(bytes.size());
  const int units = MultiByteToWideChar(codePage, flags, bytes.data(), size, nullptr, 0);
  if (units <= 0 || static_cast<std::size_t>(units) > kLongestPath) return std::nullopt;
  std::wstring text(static_cast<std::size_t>(units), L'\0');
  if (MultiByteToWideChar(codePage, flags, bytes.data(), size, text.data(), units) != units)
    return std::nullopt;
  return text;
}

}  // namespace ui
