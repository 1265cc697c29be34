// Where the program lives: it works in its own directory, so that relative
// paths in the list are resolved there wherever it was started from.
#pragma once

#include <windows.h>

#include <string>

#include "rename/text.h"

namespace app {

// The program's own full path, read into a buffer that grows until the whole
// path fits (no 260-byte limit).
batch::Text ProgramPath(HMODULE module);

// The same in UTF-16, as the program finds its directory at start: the ANSI
// call writes "?" for a character of a folder's name the code page cannot
// hold (before Windows 10 1903), and no directory has that name.
std::wstring WideProgramPath(HMODULE module);

}  // namespace app
