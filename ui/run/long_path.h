// When a full path needs the long-path prefix: the plain file calls take a
// path of at most 259 units (MAX_PATH, 260, counts the terminating NUL)
// unless the machine has turned long paths on, which Windows leaves off. A
// longer full path keeps its meaning only with "\\?\" (or "\\?\UNC\" for a
// share), and that prefix turns off the normalisation the plain call
// applies, so it is only ever put before a path GetFullPathNameW has already
// normalised.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace ui {

// MAX_PATH less its terminating NUL: the longest path the plain call takes.
inline constexpr std::size_t kLongestPlainPath = 259;
// The longest path Windows knows, prefix included: its counted strings' length.
inline constexpr std::size_t kLongestPath = 32'767;

// What the wide file call is given for a full path: `prefix` in place of
// the path's first `replaced` units (none of either: the path as it is).
struct LongPathPrefix {
  std::wstring_view prefix;
  std::size_t replaced = 0;

  friend constexpr bool operator==(const LongPathPrefix&, const LongPathPrefix&) = default;
};

// The prefix for `fullPath`, a path as GetFullPathNameW makes it: none while
// the plain call takes the path (or it is already prefixed or a device
// path), else "\\?\" before a drive or "\\?\UNC\" in place of a share's
// "\\". Nothing when no path could name it as the plain call would: past the
// longest path, or a long path that is not normalised (a prefix would keep
// its "/", "." or trailing dot, which the plain call removes).
std::optional<LongPathPrefix> PrefixForWideCall(std::wstring_view fullPath);

}  // namespace ui
