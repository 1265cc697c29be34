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

// Called between the chunks of a copy to another volume: a copy cancelled
// here has its partial target removed by the platform.
DWORD CALLBACK CopyGoesOn(LARGE_INTEGER, LARGE_INTEGER, LARGE_INTEGER, LARGE_INTEGER, DWORD, DWORD, HANDLE,
                          HANDLE, LPVOID services) {
  return static_cast<const RunServices*>(services)->RenamesStopped() ? PROGRESS_CANCEL : PROGRESS_CONTINUE;
}

}  // namespace

bool Win32RunServices::RenameFile(batch::TerminatedView source, batch::TerminatedView target) {
  try {
    const std::optional<std::wstring> from = WidePathOf(source);
    const std::optional<std::wstring> to = WidePathOf(target);
    if (!from || !to) return false;
    // What MoveFileA does after its conversion: never replaces an existing
    // target, moves a file to another volume; a copy stops once the renames
    // are stopped.
    return MoveFileWithProgressW(from->c_str(), to->c_str(), &CopyGoesOn, static_cast<RunServices*>(this),
                                 MOVEFILE_COPY_ALLOWED) != FALSE;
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
