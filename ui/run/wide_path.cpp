#include "ui/run/wide_path.h"

#include <windows.h>

#include <climits>

#include "ui/run/long_path.h"
#include "ui/text/code_page.h"

namespace ui {

namespace {

// Bytes of this process's code page as UTF-16; nothing when they are no text
// of it or longer than the longest path, so the name cannot be held.
std::optional<std::wstring> Utf16OfSystemBytes(batch::TextView bytes) {
  if (bytes.empty()) return std::wstring();
  // Too long for one conversion, and far past the longest path.
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
  const UINT codePage = GetACP();
  const DWORD flags = ConversionOf(codePage).toUtf16Flags;
  const auto size = static_cast<int>(bytes.size());
  const int units = MultiByteToWideChar(codePage, flags, bytes.data(), size, nullptr, 0);
  if (units <= 0 || static_cast<std::size_t>(units) > kLongestPath) return std::nullopt;
  std::wstring text(static_cast<std::size_t>(units), L'\0');
  if (MultiByteToWideChar(codePage, flags, bytes.data(), size, text.data(), units) != units)
    return std::nullopt;
  return text;
}

}  // namespace

std::optional<std::wstring> WidePathOf(batch::TextView path) {
  const std::optional<std::wstring> units = Utf16OfSystemBytes(path);
  if (!units || units->empty()) return std::nullopt;
  // The room it needs, its terminating NUL included.
  const DWORD room = GetFullPathNameW(units->c_str(), 0, nullptr, nullptr);
  if (room == 0 || room - 1 > kLongestPath) return std::nullopt;
  std::wstring full(room, L'\0');
  const DWORD length = GetFullPathNameW(units->c_str(), room, full.data(), nullptr);
  if (length == 0 || length >= room) return std::nullopt;
  full.resize(length);
  const std::optional<LongPathPrefix> prefix = PrefixForWideCall(full);
  if (!prefix) return std::nullopt;
  full.replace(0, prefix->replaced, prefix->prefix);
  return full;
}

}  // namespace ui
