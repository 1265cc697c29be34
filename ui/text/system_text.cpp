#include "ui/text/system_text.h"

#include <climits>
#include <new>
#include <string>

#include "ui/text/code_page.h"

namespace ui {

namespace {

bool IsHighSurrogate(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(wchar_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The text with every surrogate that is not half of a pair replaced by '?',
// copied into `room` only when it holds one (a long list is megabytes).
std::wstring_view WithoutUnpairedSurrogates(std::wstring_view text, std::wstring& room) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      ++i;
    } else if (IsHighSurrogate(text[i]) || IsLowSurrogate(text[i])) {
      if (room.empty()) room.assign(text);
      room[i] = L'?';
    }
  }
  return room.empty() ? text : room;
}

// What is left when the platform converts nothing: ASCII as it is (every
// code page the program can run on holds it alike), one '?' for every other
// character.
batch::Text AsciiOnly(std::wstring_view text) {
  batch::Text bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) ++i;
    bytes.push_back(text[i] < 0x80 ? static_cast<char>(text[i]) : '?');
  }
  return bytes;
}

}  // namespace

batch::Text BytesOf(std::wstring_view text, UINT codePage) {
  if (text.empty()) return {};
  // A double-byte code page may need two bytes a unit, UTF-8 three: the
  // result must still be countable in an int.
  if (text.size() > static_cast<std::size_t>(INT_MAX / 3)) throw std::bad_alloc();
  std::wstring room;
  const std::wstring_view paired = WithoutUnpairedSurrogates(text, room);
  const auto units = static_cast<int>(paired.size());
  const Conversion conversion = ConversionOf(codePage);
  const DWORD flags = conversion.fromUtf16Flags;
  const char* unheld = conversion.unheldCharacter;
  const int bytes = WideCharToMultiByte(codePage, flags, paired.data(), units, nullptr, 0, unheld, nullptr);
  if (bytes <= 0) return AsciiOnly(paired);
  batch::Text converted(static_cast<std::size_t>(bytes), '\0');
  if (WideCharToMultiByte(codePage, flags, paired.data(), units, converted.data(), bytes, unheld, nullptr) !=
      bytes)
    return AsciiOnly(paired);
  return converted;
}

batch::Text SystemBytesOf(std::wstring_view text) { return BytesOf(text, GetACP()); }

}  // namespace ui
