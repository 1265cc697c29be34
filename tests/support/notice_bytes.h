// A completion notice as one byte string, for tests that compare notices:
// the program's words and the names as their bytes are (the tests' lists are
// ASCII or GBK, the program's own code page), an error told in the platform's
// words as "[system N]".
#pragma once

#include <string>

#include "rename/completion_notice.h"

namespace test_support {

inline std::string NoticeBytes(const batch::CompletionNotice& notice) {
  class Bytes final : public batch::NoticeWriter {
   public:
    std::string text;
    void ProgramWords(batch::TextView gbk) override { text += gbk; }
    void ListedName(batch::TextView bytes) override { text += bytes; }
    void PlatformWords(std::uint32_t systemCode) override {
      text += "[system " + std::to_string(systemCode) + "]";
    }
  } bytes;
  batch::WriteNotice(notice, bytes);
  return bytes.text;
}

}  // namespace test_support
