// Whether Windows lets a drag from the desktop shell reach this program.
// Windows blocks every drag from a process of a lower integrity level
// (UIPI): a program run as administrator gets none from Explorer.
// Kept free of <windows.h> so that it is tested natively.
#pragma once

#include <cstdint>
#include <optional>

namespace ui {

// Integrity levels are the last subauthority of a token's integrity SID
// (SECURITY_MANDATORY_*_RID: medium 0x2000, high 0x3000).
inline constexpr std::uint32_t kHighIntegrity = 0x3000;

// What could be learnt of the shell.
struct ShellLevel {
  bool found = false;                  // the desktop has a shell window
  std::optional<std::uint32_t> level;  // its process's level, where its token could be read
  friend bool operator==(const ShellLevel&, const ShellLevel&) = default;
};

// Blocked when the shell's level is below ours. A shell whose level cannot
// be read is taken as below a program of high level or more: run as
// administrator with another account's password, the shell is that other
// user's, whose token an elevated program may not open, and it cannot drop.
// Without a shell, or with our own level unread, nothing is said.
bool ShellLevelBlocksDrops(ShellLevel shell, std::optional<std::uint32_t> ownLevel);

}  // namespace ui
