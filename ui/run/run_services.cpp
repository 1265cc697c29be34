#include "ui/run/run_services.h"

#include <windows.h>

#include <new>
#include <optional>
#include <string>

#include "rename/program_texts.h"
#include "ui/run/wide_path.h"
#include "ui/text/program_text.h"

namespace ui {

namespace {

// Task-modal: every window of this thread stays disabled until the box is
// dismissed, so no second run can start meanwhile. What it returns is of no use.
void ShowInformation(batch::TextView text) {
  MessageBoxW(nullptr, ProgramText(text).Get(), ProgramText(texts::kNoticeCaption).Get(),
              MB_OK | MB_TASKMODAL);
}

}  // namespace

bool Win32RunServices::RenameFile(batch::TerminatedView source, batch::TerminatedView target) {
  try {
    const std::optional<std::wstring> from = WidePathOf(source);
    const std::optional<std::wstring> to = WidePathOf(target);
    if (!from || !to) return false;
    // What MoveFileA does after its conversion: never replaces an existing
    // target, moves a file to another volume.
    return MoveFileW(from->c_str(), to->c_str()) != FALSE;
  } catch (const std::bad_alloc&) {
    // No room for this entry's paths: it is counted as not renamed.
    return false;
  }
}

// Shown with no request for memory, which could fail after the renames.
void Win32RunServices::ShowCompletionNotice(batch::TerminatedView text) { ShowInformation(text); }

void Win32RunServices::ShowEmptyListMessage() { ShowInformation(texts::kEmptyList); }

void Win32RunServices::ShowOutOfMemoryMessage() { ShowInformation(texts::kOutOfMemory); }

}  // namespace ui
