// The program's own texts (rename/program_texts.h and the notices made from
// them) are GBK bytes; shown through the platform's Unicode calls, they read
// the same on a system of any code page.
#pragma once

#include <windows.h>

#include <array>

#include "rename/text.h"

namespace ui {

// One text of the program's own, as UTF-16, in room of its own: showing it
// needs no memory, so the notice after a run can always be shown.
class ProgramText {
 public:
  // Every text of the program fits; a longer one is cut.
  static constexpr std::size_t kCapacity = 255;

  explicit ProgramText(batch::TextView gbk);

  const wchar_t* Get() const { return units_.data(); }

 private:
  std::array<wchar_t, kCapacity + 1> units_{};
};

}  // namespace ui
