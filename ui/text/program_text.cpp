#include "ui/text/program_text.h"

#include <algorithm>

namespace ui {

ProgramText::ProgramText(batch::TextView gbk) {
  // A GBK character is one UTF-16 unit, never more, so kCapacity bytes give
  // at most kCapacity units.
  const auto bytes = static_cast<int>(std::min(gbk.size(), kCapacity));
  const int units = bytes == 0 ? 0
                               : MultiByteToWideChar(batch::kGbkCodePage, 0, gbk.data(), bytes, units_.data(),
                                                     static_cast<int>(kCapacity));
  units_[static_cast<std::size_t>(units)] = L'\0';
}

}  // namespace ui
