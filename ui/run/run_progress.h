// How the main window goes through a long run. The renames run on a worker
// (ui/run/run_worker.h) while the window's thread takes its messages; once the
// run has lasted 100 ms the window is disabled, and once it has lasted half a
// second its caption and taskbar button show how far it is, at most every
// 100 ms. It handles no input meanwhile: it is disabled, the keys and clicks
// taken from the queue are dropped, and so is the input made during the run
// that is still queued when the run ends. Until the last rename the session
// may not end (ui/run/session_end_block.h).
#pragma once

#include <windows.h>
#include <shobjidl.h>

#include <cstdint>
#include <optional>

#include "rename/batch_rename.h"
#include "ui/platform/com_ptr.h"
#include "ui/run/progress_pacing.h"
#include "ui/run/run_services.h"
#include "ui/run/run_worker.h"
#include "ui/run/taskbar_button.h"

namespace ui {

class RunProgress final : public WhileWaiting {
 public:
  // At the run's start; the window and its button must outlive this object.
  RunProgress(HWND window, const TaskbarButton& button);
  // A quit request held during the run is posted again here, after the notice.
  ~RunProgress();
  RunProgress(const RunProgress&) = delete;
  RunProgress& operator=(const RunProgress&) = delete;

  // On the window's thread while the worker runs.
  void OnWake(const WorkerShared& shared) noexcept override;
  void HoldQuit(int exitCode) noexcept override { heldQuit_ = exitCode; }

  // The window as it was: its caption, its taskbar button, enabled, the
  // focus on the member that had it when the run began; the run's input
  // dropped. Before the notice, so that the notice finds the window as a
  // short run leaves it.
  void Finish();

 private:
  void Disable();
  void Show(std::int32_t done, std::int32_t total);

  HWND window_;
  HWND focusAtStart_;
  ProgressPacing pacing_;
  bool finished_ = false;
  bool disabled_ = false;
  bool shown_ = false;
  const TaskbarButton& button_;
  ComPtr<ITaskbarList3> taskbar_;  // the button's object the progress shows on
  std::optional<int> heldQuit_;
};

// The services a run of the main window gets: the program's own rename and
// notice, the renames on a worker, the window's progress around them.
class ServicesWithProgress final : public batch::RenameServices {
 public:
  ServicesWithProgress(RunServices& services, HWND window, const TaskbarButton& button)
      : services_(services), window_(window), progress_(window, button) {}

  bool RunRenames(batch::RenameJob& job) override;
  // On the worker. Once the renames are stopped no further entry starts.
  batch::RenameOutcome RenameFile(batch::TerminatedView source, batch::TerminatedView target) override {
    if (services_.RenamesStopped()) return batch::RenameOutcome{batch::RenameReason::kOther, ERROR_CANCELLED};
    return services_.RenameFile(source, target);
  }
  // On the worker: only the counts the window's thread reads.
  void ShowProgress(std::int32_t done, std::int32_t total) override;
  void ShowCompletionNotice(const batch::CompletionNotice& notice) override {
    progress_.Finish();
    services_.ShowCompletionNotice(notice);
  }

  // From the first rename to the last, on the window's thread.
  bool Renaming() const { return shared_ != nullptr; }
  // The session ends: no rename starts any more, one under way is cancelled
  // where it can be, and the worker is given at most `waitMs` to end.
  void StopRenaming(DWORD waitMs);

 private:
  RunServices& services_;
  HWND window_;
  RunProgress progress_;
  WorkerShared* shared_ = nullptr;  // while the worker runs; set before it starts
};

}  // namespace ui
