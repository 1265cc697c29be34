#include "ui/run/run_services.h"

#include <windows.h>

#include <new>
#include <variant>

#include "rename/program_texts.h"
#include "ui/run/notice_text.h"
#include "ui/run/rename_reason.h"
#include "ui/run/wide_path.h"
#include "ui/text/program_text.h"

namespace ui {

namespace {

// Task-modal: every window of this thread stays disabled until the box is
// dismissed, so no second run can start meanwhile. What it returns is of no use.
void ShowInformation(const wchar_t* text) {
  MessageBoxW(nullptr, text, ProgramText(texts::kNoticeCaption).Get(), MB_OK | MB_TASKMODAL);
}

// Called between the chunks of a copy to another volume: a copy cancelled
// here has its partial target removed by the platform.
DWORD CALLBACK CopyGoesOn(LARGE_INTEGER, LARGE_INTEGER, LARGE_INTEGER, LARGE_INTEGER, DWORD, DWORD, HANDLE,
                          HANDLE, LPVOID services) {
  return static_cast<const RunServices*>(services)->RenamesStopped() ? PROGRESS_CANCEL : PROGRESS_CONTINUE;
}

}  // namespace

batch::RenameOutcome Win32RunServices::RenameFile(batch::TerminatedView source, batch::TerminatedView target) {
  try {
    const WidePath from = WidePathOf(source);
    if (const auto* refused = std::get_if<batch::RenameOutcome>(&from)) return *refused;
    const WidePath to = WidePathOf(target);
    if (const auto* refused = std::get_if<batch::RenameOutcome>(&to)) return *refused;
    // What MoveFileA does after its conversion: never replaces an existing
    // target, moves a file to another volume; a copy stops once the renames
    // are stopped.
    if (MoveFileWithProgressW(std::get<std::wstring>(from).c_str(), std::get<std::wstring>(to).c_str(),
                              &CopyGoesOn, static_cast<RunServices*>(this), MOVEFILE_COPY_ALLOWED) != FALSE)
      return batch::kRenamed;
    return OutcomeOfError(GetLastError());
  } catch (const std::bad_alloc&) {
    // No room for this entry's paths: it is counted as not renamed.
    return batch::RenameOutcome{batch::RenameReason::kOther, ERROR_NOT_ENOUGH_MEMORY};
  }
}

// Put together in room of its own: only a long name asks for memory, and
// without it the name is left out, not the notice.
void Win32RunServices::ShowCompletionNotice(const batch::CompletionNotice& notice) {
  const NoticeText text(notice);
  ShowInformation(text.Get());
}

void Win32RunServices::ShowEmptyListMessage() { ShowInformation(ProgramText(texts::kEmptyList).Get()); }

void Win32RunServices::ShowFirstLineEmptyMessage() {
  ShowInformation(ProgramText(texts::kFirstLineEmpty).Get());
}

void Win32RunServices::ShowOutOfMemoryMessage() { ShowInformation(ProgramText(texts::kOutOfMemory).Get()); }

}  // namespace ui
