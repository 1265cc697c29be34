// When a full path needs the long-path prefix: the plain file calls take a
// path of at most 259 units (MAX_PATH, 260, counts the terminating NUL)
// unless the machine has turned long paths on, which Windows leaves off. A
// longer full path keeps its meaning only with "\\?\" (or "\\?\UNC\" for a
// share), and that prefix turns off the normalisation the plain call
// applies, so it is only ever put before a path GetFullPathNameW has already
// normalised.
#pragma once

#include <cstddef>
#include <string_view>
#include <variant>

#include "rename/rename_outcome.h"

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

// The prefix, or why the path is not handed to the file call at all.
using PathDecision = std::variant<LongPathPrefix, batch::RenameReason>;

// Whether a path of the list goes to the file call as it is, not made full
// first: one that starts with "\\?\", a name the user gave exactly. Made
// full, it would lose its trailing dots and spaces and its ".." (Windows
// normalises even such a path), and name another file.
bool IsTakenAsItIs(std::wstring_view path);

// The prefix for `fullPath`, a path as GetFullPathNameW makes it or one taken
// as it is: none while the plain call takes the path (or it already has the
// prefix), else "\\?\" before a drive or "\\?\UNC\" in place of a share's
// "\\". Refused: a device ("\\.\", what GetFullPathNameW makes of a
// reserved name such as COM1 or NUL, or a "\\?\" path that names neither
// a drive, a share nor a volume), where a move would copy the file to the
// device and delete it; a path past the longest path; a long path that is
// not normalised (a prefix would keep its "/", "." or trailing dot, which the
// plain call removes).
PathDecision PrefixForWideCall(std::wstring_view fullPath);

}  // namespace ui
