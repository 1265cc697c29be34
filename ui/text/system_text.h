// Text as the rename works on it: bytes of the process's ANSI code page
// (UTF-8 where Windows honours the program's manifest, else the system's).
// The boxes and the shell hold Unicode; this turns it into those bytes
// without the platform's look-alikes: its own conversion writes "lódz" for
// "łódź" on code page 1252, a name that may well be another file's. Here a
// character the code page cannot hold becomes '?', which no file name
// contains, so its line fails to rename and is counted as failed.
#pragma once

#include <windows.h>

#include <string_view>

#include "rename/text.h"

namespace ui {

// `text` in code page `codePage`. An unpaired surrogate, which no code page
// holds (UTF-8's own conversion would write U+FFFD, a character a file name
// may hold), becomes '?' as well. Should the platform refuse the conversion,
// every character outside ASCII becomes '?': a name the program cannot hold,
// never a lack of memory. Throws std::bad_alloc when memory runs out, and for
// a text too long for one conversion (over a billion characters).
batch::Text BytesOf(std::wstring_view text, UINT codePage);

// The same in this process's ANSI code page.
batch::Text SystemBytesOf(std::wstring_view text);

}  // namespace ui
