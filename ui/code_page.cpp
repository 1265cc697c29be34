/*
 * Picks a code page's lead bytes: GBK's fixed set for 936, otherwise the bytes the platform's
 * table marks as lead.
 */
#include "ui/code_page.h"

namespace ui {

batch::LeadBytes LeadBytesOfCodePage(UINT codePage) {
  if (codePage == batch::kGbkCodePage) return batch::LeadBytes::Gbk();
  return batch::LeadBytes::Where(
      [codePage](unsigned char byte) { return IsDBCSLeadByteEx(codePage, byte) != FALSE; });
}

batch::LeadBytes SystemLeadBytes() { return LeadBytesOfCodePage(GetACP()); }

}  // namespace ui
