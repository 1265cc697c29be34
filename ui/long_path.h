// When a full path needs the long-path prefix: the plain file calls take a
// path of at most 259 units (MAX_PATH, 260, counts the terminating NUL)
// unless the machine has turned long paths on, which Windows leaves off. A longer
// full path keeps its meaning only with "\\?\" (or "\\?\UNC\" for a share),
// and that prefix turns off the normalisation the plain call applies, so it
// is only ever put before a path GetFullPathNameW has already normalised.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

// MAX_PATH less its terminating NUL: the longest path the plain call takes.
inline constexpr std::size_t kLongestPlainPath = 259;
// The longest path Windows knows, prefix included: its counted strings' length.
inline constexpr std::size_t kLongestPath = 32'767;

// What the wide file call is given for `fullPath`, a path as GetFullPathNameW
// makes it: the path itself while the plain call takes it (or it is already
// prefixed or a device path), else the path with its prefix. Nothing when no
// path could name it as the plain call would: past the longest path, or a
// long path that is not normalised (a prefix would keep its "/", "." or
// trailing dot, which the plain call removes).
std::optional<std::wstring> PathForWideCall(std::wstring_view fullPath);

}  // namespace ui
