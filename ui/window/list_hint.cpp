/*
 * Builds the file list's hint, adding a second line on CRLF when shell drops are blocked.
 */
#include "ui/window/list_hint.h"

#include "rename/program_texts.h"

namespace ui {

std::string FileListHint(bool shellCannotDrop) {
  std::string hint = texts::kFileListHint;
  if (shellCannotDrop) hint.append("\r\n").append(texts::kShellCannotDrop);
  return hint;
}

}  // namespace ui
