// The completion notice as the message box shows it: UTF-16, each piece
// turned from its own code page (the program's words from GBK, the names
// from the process's code page), so that the names read right whatever the
// code page and the program's words read the same on every system.
#pragma once

#include <windows.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "rename/completion_notice.h"

namespace ui {

class NoticeText final : public batch::NoticeWriter {
 public:
  // Room for the longest notice: its count lines and ten failed entries,
  // each with a name cut to kLongestName and the system's words cut to
  // kLongestPlatformWords.
  static constexpr std::size_t kCapacity = 4095;
  // A longer name keeps its start and its end (the file's own name) around
  // an ellipsis, so that ten of them fit on the screen.
  static constexpr std::size_t kLongestName = 120;
  static constexpr std::size_t kLongestPlatformWords = 255;

  explicit NoticeText(const batch::CompletionNotice& notice) { batch::WriteNotice(notice, *this); }

  const wchar_t* Get() const { return units_.data(); }

  void ProgramWords(batch::TextView gbk) override;
  void ListedName(batch::TextView bytes) override;
  void PlatformWords(std::uint32_t systemCode) override;

 private:
  void Append(std::wstring_view units);

  std::array<wchar_t, kCapacity + 1> units_{};
  std::size_t size_ = 0;
};

// The part of a name that is shown: the whole name up to kLongest units, else
// its start and end around "…", never splitting a surrogate pair.
struct ShownName {
  std::wstring_view start;
  std::wstring_view end;  // empty when the name is shown whole
};
ShownName ShownNameOf(std::wstring_view name, std::size_t longest);

}  // namespace ui
