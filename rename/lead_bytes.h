// Which bytes lead a two-byte character: such a byte is taken together with
// the byte after it, and that second byte is never tested for a separator or
// a backslash. The rule belongs to the system's code page, so the caller
// hands it in.
#pragma once

#include <array>
#include <cstddef>

namespace batch {

// GBK: the code page of the program's own texts, which every Windows has,
// and the system code page of Simplified Chinese Windows.
inline constexpr unsigned kGbkCodePage = 936;

class LeadBytes {
 public:
  // Code page 936 (GBK): 0x81-0xFE, its own table. 0x80 is the euro sign,
  // one byte, and must not swallow the backslash after it.
  static constexpr LeadBytes Gbk() {
    LeadBytes rule;
    for (std::size_t byte = 0x81; byte <= 0xFE; ++byte) rule.table_[byte] = true;
    return rule;
  }

  // A code page without two-byte characters (1252, say).
  static constexpr LeadBytes None() { return LeadBytes(); }

  // The bytes for which `leads(byte)` holds: what a code page's own table says.
  template <typename Predicate>
  static constexpr LeadBytes Where(Predicate leads) {
    LeadBytes rule;
    for (std::size_t byte = 0; byte < kValues; ++byte)
      rule.table_[byte] = leads(static_cast<unsigned char>(byte));
    return rule;
  }

  constexpr bool Leads(char byte) const { return table_[static_cast<unsigned char>(byte)]; }

  friend constexpr bool operator==(const LeadBytes&, const LeadBytes&) = default;

 private:
  static constexpr std::size_t kValues = 256;
  std::array<bool, kValues> table_{};
};

}  // namespace batch
