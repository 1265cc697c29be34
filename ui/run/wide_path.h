// A path of the list as the wide file calls take it on a Windows with its
// default settings, where the plain calls refuse a path of MAX_PATH units or
// more: the same file the plain call names, and also one past that length.
#pragma once

#include <optional>
#include <string>

#include "rename/text.h"

namespace ui {

// `path`, bytes of the process's code page, turned into UTF-16, made full as
// the plain call makes it (relative to the current directory, "/", "." and
// "..", trailing dots and spaces) and given the long-path prefix only where
// its length needs it (ui/run/long_path.h). Nothing for a name no path can hold:
// bytes that are no text of the code page, or past the longest path, which
// is never cut to fit.
std::optional<std::wstring> WidePathOf(batch::TextView path);

}  // namespace ui
