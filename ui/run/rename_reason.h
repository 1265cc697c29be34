// Why the file call refused a rename, from the error it left
// (GetLastError), as a reason the completion notice tells in the program's
// own words. An error no reason fits keeps its code, for the system's own
// words (FormatMessageW).
#pragma once

#include <windows.h>

#include "rename/rename_outcome.h"

namespace ui {

batch::RenameOutcome OutcomeOfError(DWORD error);

}  // namespace ui
