/*
 * Decides whether the shell's integrity level keeps its drags from reaching this program.
 */
#include "ui/platform/drop_integrity.h"

namespace ui {

bool ShellLevelBlocksDrops(ShellLevel shell, std::optional<std::uint32_t> ownLevel) {
  if (!shell.found || !ownLevel) return false;
  if (!shell.level) return *ownLevel >= kHighIntegrity;
  return *shell.level < *ownLevel;
}

}  // namespace ui
