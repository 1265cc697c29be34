// The tool's title as the tool shows it: its GBK bytes turned into UTF-16,
// so that the start-up baselines and their probe find the same title whatever
// the process's code page (the tool's manifest makes it UTF-8).
#pragma once

#include <windows.h>

#include "rename/lead_bytes.h"
#include "rename/program_texts.h"

namespace bench {

struct Title {
  wchar_t text[64];
};

inline Title WindowTitle() {
  Title title{};
  MultiByteToWideChar(batch::kGbkCodePage, 0, texts::kWindowTitle, -1, title.text,
                      static_cast<int>(sizeof title.text / sizeof title.text[0]));
  return title;
}

}  // namespace bench
