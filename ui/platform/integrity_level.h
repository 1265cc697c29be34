// The integrity levels of this program and of the desktop shell, as Windows
// compares them before it lets a drag from one reach the other.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

#include "ui/platform/drop_integrity.h"

namespace ui {

// The level of a process's token (the last subauthority of its integrity
// SID), or nullopt where it cannot be read.
std::optional<std::uint32_t> IntegrityLevelOf(HANDLE process);

// Whether the desktop has a shell window (GetShellWindow), and the level of
// the process that owns it where its token can be read.
ShellLevel ShellIntegrityLevel();

// Whether the shell runs below this program, so that Windows lets no drag
// from it in (run as administrator).
bool ShellCannotDropOnThisProgram();

}  // namespace ui
