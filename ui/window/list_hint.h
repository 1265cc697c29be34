// The file list's hint, and whether it must say that drops from the shell
// are blocked. Windows blocks every drag from a process of a lower integrity
// level (UIPI): a program run as administrator gets none from Explorer.
// Kept free of <windows.h> so that it is tested natively.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ui {

// Integrity levels are the last subauthority of a token's integrity SID
// (SECURITY_MANDATORY_*_RID: medium 0x2000, high 0x3000). A level that could
// not be read is nullopt; the hint then says nothing of it.
bool ShellCannotDropOnUs(std::optional<std::uint32_t> shellLevel, std::optional<std::uint32_t> ownLevel);

// The hint, and after its own line, when drops from the shell are blocked,
// the line that says so and that paths can be pasted.
std::string FileListHint(bool shellCannotDrop);

}  // namespace ui
