#include "ui/text/code_page.h"

namespace ui {

namespace {

constexpr UINT kGb18030CodePage = 54936;

// The code pages whose conversions take no flag at all (Microsoft's
// MultiByteToWideChar and WideCharToMultiByte pages): ISO-2022, ISCII, UTF-7, Symbol.
bool TakesNoFlags(UINT codePage) {
  switch (codePage) {
    case CP_SYMBOL:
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

}  // namespace ui
