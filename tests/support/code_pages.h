// The lead bytes of the code pages the tests read lists in, as the tables of
// those code pages give them (ui::LeadBytesOfCodePage is checked against
// these under Wine).
#pragma once

#include "rename/lead_bytes.h"

namespace code_pages {

// 936, GBK: 0x81-0xFE lead; 0x80 (the euro sign) and 0xFF are one byte.
inline constexpr batch::LeadBytes kGbk = batch::LeadBytes::Gbk();

// 1252, English and Western European Windows: one byte per character.
inline constexpr batch::LeadBytes kWestern = batch::LeadBytes::None();

// 932, Japanese Windows (Shift_JIS): 0x81-0x9F and 0xE0-0xFC lead; the
// half-width katakana 0xA1-0xDF are characters of one byte.
constexpr bool LeadsOn932(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}
inline constexpr batch::LeadBytes kJapanese = batch::LeadBytes::Where(LeadsOn932);

}  // namespace code_pages
