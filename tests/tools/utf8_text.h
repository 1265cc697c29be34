// Texts between the test tools and the Python tests: UTF-16 as Windows holds
// it, UTF-8 on the command line and in the tools' output, written in hex so
// that any byte crosses a pipe intact.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace test_tools {

inline std::string Utf8Of(std::wstring_view text) {
  const auto units = static_cast<int>(text.size());
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), units, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(bytes > 0 ? bytes : 0), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), units, utf8.data(), bytes, nullptr, nullptr);
  return utf8;
}

inline std::wstring Utf16Of(std::string_view utf8) {
  const auto bytes = static_cast<int>(utf8.size());
  const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), bytes, nullptr, 0);
  std::wstring text(static_cast<std::size_t>(units > 0 ? units : 0), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), bytes, text.data(), units);
  return text;
}

inline std::string Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 15];
  }
  return hex;
}

// A NUL-terminated Unicode text as UTF-8 in hex; no text at all is empty.
inline std::string HexOfUtf8(const wchar_t* text) {
  return text != nullptr ? Hex(Utf8Of(text)) : std::string();
}

}  // namespace test_tools
