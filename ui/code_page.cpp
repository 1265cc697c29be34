#include "ui/code_page.h"

namespace ui {

namespace {

constexpr UINT kGbkCodePage = 936;

}  // namespace

batch::LeadBytes LeadBytesOfCodePage(UINT codePage) {
  if (codePage == kGbkCodePage) return batch::LeadBytes::Gbk();
  return batch::LeadBytes::Where(
      [codePage](unsigned char byte) { return IsDBCSLeadByteEx(codePage, byte) != FALSE; });
}

batch::LeadBytes SystemLeadBytes() { return LeadBytesOfCodePage(GetACP()); }

}  // namespace ui
