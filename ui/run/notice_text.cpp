#include "ui/run/notice_text.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <new>
#include <string>

#include "rename/program_texts.h"

namespace ui {

namespace {

constexpr wchar_t kEllipsis[] = L"\u2026";

bool IsHighSurrogate(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(wchar_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The name in UTF-16. Bytes that are no text of the code page (the reason
// such a line failed) are shown as the platform's replacement character.
std::wstring Utf16OfListedName(batch::TextView bytes) {
  const auto size = static_cast<int>(std::min<std::size_t>(bytes.size(), INT_MAX));
  const int units = MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, nullptr, 0);
  if (units <= 0) return std::wstring();
  std::wstring name(static_cast<std::size_t>(units), L'\0');
  MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, name.data(), units);
  return name;
}

// The system's words end with a line break and often spaces.
std::wstring_view Trimmed(std::wstring_view words) {
  while (!words.empty() && (words.back() == L'\r' || words.back() == L'\n' || words.back() == L' '))
    words.remove_suffix(1);
  return words;
}

}  // namespace

ShownName ShownNameOf(std::wstring_view name, std::size_t longest) {
  if (name.size() <= longest) return {name, {}};
  // A third for the start (the drive and the first folders), the rest for
  // the end, which holds the file's own name.
  std::size_t startUnits = longest / 3;
  std::size_t endUnits = longest - startUnits - 1;
  if (IsHighSurrogate(name[startUnits - 1])) --startUnits;
  if (IsLowSurrogate(name[name.size() - endUnits])) --endUnits;
  return {name.substr(0, startUnits), name.substr(name.size() - endUnits)};
}

void NoticeText::Append(std::wstring_view units) {
  const std::size_t taken = std::min(units.size(), kCapacity - size_);
  std::copy_n(units.begin(), taken, units_.begin() + static_cast<std::ptrdiff_t>(size_));
  size_ += taken;
  units_[size_] = L'\0';
}

void NoticeText::ProgramWords(batch::TextView gbk) {
  // A GBK character is one UTF-16 unit, never more.
  std::array<wchar_t, 256> units;
  const auto bytes = static_cast<int>(std::min(gbk.size(), units.size()));
  if (bytes == 0) return;
  const int made = MultiByteToWideChar(batch::kGbkCodePage, 0, gbk.data(), bytes, units.data(),
                                       static_cast<int>(units.size()));
  Append(std::wstring_view(units.data(), static_cast<std::size_t>(std::max(made, 0))));
}

void NoticeText::ListedName(batch::TextView bytes) {
  try {
    const std::wstring name = Utf16OfListedName(bytes);
    const ShownName shown = ShownNameOf(name, kLongestName);
    Append(shown.start);
    if (shown.end.empty()) return;
    Append(kEllipsis);
    Append(shown.end);
  } catch (const std::bad_alloc&) {
    // The notice still comes, with the line number to find the file by.
    Append(kEllipsis);
  }
}

void NoticeText::PlatformWords(std::uint32_t systemCode) {
  std::array<wchar_t, kLongestPlatformWords + 1> words;
  // On one line: the notice gives each failed entry one.
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK, nullptr,
      systemCode, 0, words.data(), static_cast<DWORD>(words.size()), nullptr);
  if (length > 0) {
    Append(Trimmed(std::wstring_view(words.data(), length)));
    return;
  }
  // No words for it, or more than the notice has room for: its number.
  ProgramWords(texts::kSystemError);
  char digits[12];
  ProgramWords(batch::TextView(digits, std::to_chars(digits, digits + sizeof digits, systemCode).ptr));
}

}  // namespace ui
