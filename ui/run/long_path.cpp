#include "ui/run/long_path.h"

#include <algorithm>

namespace ui {

namespace {

constexpr std::wstring_view kLongPrefix = L"\\\\?\\";
constexpr std::wstring_view kLongUncPrefix = L"\\\\?\\UNC\\";
constexpr std::wstring_view kDevicePrefix = L"\\\\.\\";
constexpr std::wstring_view kUncStart = L"\\\\";

bool IsDriveAbsolute(std::wstring_view path) {
  const auto isLetter = [](wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); };
  return path.size() >= 3 && isLetter(path[0]) && path[1] == L':' && path[2] == L'\\';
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

std::optional<LongPathPrefix> PrefixForWideCall(std::wstring_view fullPath) {
  if (fullPath.size() > kLongestPath) return std::nullopt;
  // Already in the namespace the caller chose: passed on as it is.
  if (fullPath.starts_with(kLongPrefix) || fullPath.starts_with(kDevicePrefix)) return LongPathPrefix{};
  if (fullPath.size() <= kLongestPlainPath) return LongPathPrefix{};
  if (!IsNormalised(fullPath)) return std::nullopt;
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
  if (fullPath.size() - needed.replaced + needed.prefix.size() > kLongestPath) return std::nullopt;
  return needed;
}

}  // namespace ui
