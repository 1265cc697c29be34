#include "ui/run/wide_path.h"

#include <windows.h>

#include "ui/run/long_path.h"
#include "ui/text/code_page.h"

namespace ui {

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
