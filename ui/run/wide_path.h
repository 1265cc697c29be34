// A path of the list as the wide file calls take it on a Windows with its
// default settings, where the plain calls refuse a path of MAX_PATH units or
// more: the same file the plain call names, and also one past that length.
#pragma once

#include <string>
#include <variant>

#include "rename/rename_outcome.h"
#include "rename/text.h"

namespace ui {

// What the wide call is given, or why it is not called.
using WidePath = std::variant<std::wstring, batch::RenameOutcome>;

// `path`, bytes of the process's code page, turned into UTF-16, made full as
// the plain call makes it (relative to the current directory, "/", "." and
// "..", trailing dots and spaces) and given the long-path prefix only where
// its length needs it (ui/run/long_path.h); a "\\?\" path is passed on as it
// is. Refused, with the reason: an empty line, bytes that are no text of the
// code page, a path past the longest path (never cut to fit), a device.
WidePath WidePathOf(batch::TextView path);

}  // namespace ui
