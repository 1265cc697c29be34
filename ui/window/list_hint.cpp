#include "ui/window/list_hint.h"

#include "rename/program_texts.h"

namespace ui {

bool ShellCannotDropOnUs(ShellLevel shell, std::optional<std::uint32_t> ownLevel) {
  if (!shell.found || !ownLevel) return false;
  if (!shell.level) return *ownLevel >= kHighIntegrity;
  return *shell.level < *ownLevel;
}

std::string FileListHint(bool shellCannotDrop) {
  std::string hint = texts::kFileListHint;
  if (shellCannotDrop) hint.append("\r\n").append(texts::kShellCannotDrop);
  return hint;
}

}  // namespace ui
