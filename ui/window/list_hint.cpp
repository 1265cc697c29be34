#include "ui/window/list_hint.h"

#include "rename/program_texts.h"

namespace ui {

bool ShellCannotDropOnUs(std::optional<std::uint32_t> shellLevel, std::optional<std::uint32_t> ownLevel) {
  return shellLevel && ownLevel && *shellLevel < *ownLevel;
}

std::string FileListHint(bool shellCannotDrop) {
  std::string hint = texts::kFileListHint;
  if (shellCannotDrop) hint.append("\r\n").append(texts::kShellCannotDrop);
  return hint;
}

}  // namespace ui
