// The file list's hint, and the line it gains when drops from the shell are
// blocked (ui/platform/drop_integrity.h).
// Kept free of <windows.h> so that it is tested natively.
#pragma once

#include <string>

namespace ui {

// The hint, and after its own line, when drops from the shell are blocked,
// the line that says so and that paths can be pasted.
std::string FileListHint(bool shellCannotDrop);

}  // namespace ui
