#include "ui/run/wide_path.h"

#include <windows.h>

#include <climits>
#include <optional>

#include "ui/run/long_path.h"
#include "ui/text/code_page.h"

namespace ui {

using batch::RenameReason;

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

// As GetFullPathNameW makes it, or why it cannot.
WidePath FullPathOf(const std::wstring& units) {
  // The room it needs, its terminating NUL included.
  const DWORD room = GetFullPathNameW(units.c_str(), 0, nullptr, nullptr);
  if (room == 0) return batch::RenameOutcome{RenameReason::kOther, GetLastError()};
  if (room - 1 > kLongestPath) return batch::RenameOutcome{RenameReason::kPathTooLong};
  std::wstring full(room, L'\0');
  const DWORD length = GetFullPathNameW(units.c_str(), room, full.data(), nullptr);
  if (length == 0) return batch::RenameOutcome{RenameReason::kOther, GetLastError()};
  // Grown meanwhile: the current directory changed under it.
  if (length >= room) return batch::RenameOutcome{RenameReason::kPathTooLong};
  full.resize(length);
  return full;
}

}  // namespace

WidePath WidePathOf(batch::TextView path) {
  if (path.empty()) return batch::RenameOutcome{RenameReason::kEmptyLine};
  std::optional<std::wstring> units = Utf16OfSystemBytes(path);
  if (!units) {
    // Each unit comes from a byte at least, so only a path this long can
    // have been too long; a shorter one was no text of the code page.
    return batch::RenameOutcome{path.size() > kLongestPath ? RenameReason::kPathTooLong
                                                           : RenameReason::kNameNotHeld};
  }
  WidePath full = IsTakenAsItIs(*units) ? WidePath(std::move(*units)) : FullPathOf(*units);
  auto* made = std::get_if<std::wstring>(&full);
  if (made == nullptr) return full;
  const PathDecision decision = PrefixForWideCall(*made);
  if (const auto* refused = std::get_if<RenameReason>(&decision)) return batch::RenameOutcome{*refused};
  const auto& prefix = std::get<LongPathPrefix>(decision);
  made->replace(0, prefix.replaced, prefix.prefix);
  return full;
}

}  // namespace ui
