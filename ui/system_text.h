// Text as the rename works on it: bytes of the system's ANSI code page. The
// boxes and the shell hold Unicode; this turns it into those bytes without
// the platform's look-alikes: its own conversion writes "lodz" for "łódź" on
// code page 1252, a name that may well be another file's. Here a character
// the code page cannot hold becomes '?', which no file name contains, so its
// line fails to rename and is counted as failed.
#pragma once

#include <string_view>

#include "rename/text.h"

namespace ui {

// Throws std::bad_alloc when memory runs out, and for a text too long for
// one conversion (over a billion characters).
batch::Text SystemBytesOf(std::wstring_view text);

}  // namespace ui
