#include "ui/run/long_path.h"

#include <algorithm>

namespace ui {

namespace {

constexpr std::wstring_view kLongPrefix = L"\\\\?\\";
constexpr std::wstring_view kLongUncPrefix = L"\\\\?\\UNC\\";
constexpr std::wstring_view kDevicePrefix = L"\\\\.\\";
constexpr std::wstring_view kUncStart = L"\\\\";

bool IsLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

bool IsDriveAbsolute(std::wstring_view path) {
  return path.size() >= 3 && IsLetter(path[0]) && path[1] == L':' && path[2] == L'\\';
}

// Names in the object namespace ignore case.
bool StartsWithIgnoringCase(std::wstring_view text, std::wstring_view start) {
  if (text.size() < start.size()) return false;
  const auto lower = [](wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c; };
  for (std::size_t i = 0; i < start.size(); ++i)
    if (lower(text[i]) != lower(start[i])) return false;
  return true;
}

// After "\\?\": a drive ("C:"), a share ("UNC\") or a volume ("Volume{...}").
// Anything else is a name in the device namespace: "\\?\COM1" is the port.
bool NamesAFileSystem(std::wstring_view afterPrefix) {
  if (afterPrefix.size() >= 2 && IsLetter(afterPrefix[0]) && afterPrefix[1] == L':') return true;
  return StartsWithIgnoringCase(afterPrefix, L"UNC\\") || StartsWithIgnoringCase(afterPrefix, L"Volume{");
}

// What GetFullPathNameW never leaves in a path: "/", a "." or ".." component,
// a trailing dot or space.
bool IsNormalised(std::wstring_view path) {
  if (path.find(L'/') != std::wstring_view::npos) return false;
  if (path.back() == L'.' || path.back() == L' ') return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find(L'\\', start), path.size());
    const std::wstring_view component = path.substr(start, end - start);
    if (component == L"." || component == L"..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

bool IsTakenAsItIs(std::wstring_view path) { return path.starts_with(kLongPrefix); }

PathDecision PrefixForWideCall(std::wstring_view fullPath) {
  if (fullPath.starts_with(kDevicePrefix)) return batch::RenameReason::kDevice;
  if (fullPath.starts_with(kLongPrefix) && !NamesAFileSystem(fullPath.substr(kLongPrefix.size())))
    return batch::RenameReason::kDevice;
  if (fullPath.size() > kLongestPath) return batch::RenameReason::kPathTooLong;
  // Already in the namespace the caller chose: passed on as it is.
  if (fullPath.starts_with(kLongPrefix)) return LongPathPrefix{};
  if (fullPath.size() <= kLongestPlainPath) return LongPathPrefix{};
  if (!IsNormalised(fullPath)) return batch::RenameReason::kNameNotHeld;
  LongPathPrefix needed;
  if (IsDriveAbsolute(fullPath)) {
    needed = {kLongPrefix, 0};
  } else if (fullPath.starts_with(kUncStart)) {
    // \\server\share\... becomes \\?\UNC\server\share\...
    needed = {kLongUncPrefix, kUncStart.size()};
  } else {
    // Neither a drive nor a share: what the plain call makes of it is left to it.
    return LongPathPrefix{};
  }
  if (fullPath.size() - needed.replaced + needed.prefix.size() > kLongestPath)
    return batch::RenameReason::kPathTooLong;
  return needed;
}

}  // namespace ui
