// How the main window goes through a long run. The renames run on a worker
// (ui/run/run_worker.h) while the window's thread answers what the system sends
// it and paints; once the run has lasted 100 ms the window is disabled, and
// once it has lasted half a second its caption and taskbar button show how
// far it is, at most every 100 ms. It handles no input meanwhile: it is
// disabled, no key, click or drop is taken from the queue, and the input
// made during the run is dropped when the run ends.
#pragma once

#include <windows.h>
#include <shobjidl.h>

#include <cstdint>

#include "rename/batch_rename.h"
#include "ui/platform/com_ptr.h"
#include "ui/run/progress_pacing.h"
#include "ui/run/run_worker.h"

namespace ui {

class RunProgress final : public WhileWaiting {
 public:
  // At the run's start; the window must outlive this object.
  explicit RunProgress(HWND window);
  ~RunProgress() { Finish(); }
  RunProgress(const RunProgress&) = delete;
  RunProgress& operator=(const RunProgress&) = delete;

  // On the window's thread while the worker runs.
  void Waited(const WorkerShared& shared) override;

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
  bool taskbarAsked_ = false;
  ComPtr<ITaskbarList3> taskbar_;  // where the platform has one
};

// The services a run of the main window gets: the program's own rename and
// notice, the renames on a worker, the window's progress around them.
class ServicesWithProgress final : public batch::RenameServices {
 public:
  ServicesWithProgress(batch::RenameServices& services, HWND window)
      : services_(services), progress_(window) {}

  bool RunRenames(batch::RenameJob& job) override;
  // On the worker.
  batch::RenameOutcome RenameFile(batch::TerminatedView source, batch::TerminatedView target) override {
    return services_.RenameFile(source, target);
  }
  // On the worker: only the counts the window's thread reads.
  void ShowProgress(std::int32_t done, std::int32_t total) override;
  void ShowCompletionNotice(const batch::CompletionNotice& notice) override {
    progress_.Finish();
    services_.ShowCompletionNotice(notice);
  }

 private:
  batch::RenameServices& services_;
  RunProgress progress_;
  WorkerShared* shared_ = nullptr;  // while the worker runs; set before it starts
};

}  // namespace ui
