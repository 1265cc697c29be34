// How the main window goes through a long run. The run holds the window's
// thread from its first rename to its notice; between renames, at most every
// 100 ms, the window answers what the system sends it and paints, so that it
// never looks hung, and once the run has lasted half a second its caption
// and taskbar button show how far it is. It handles no input meanwhile: it
// is disabled, no key, click or drop is taken from the queue, and the input
// made during the run is dropped when the run ends.
#pragma once

#include <windows.h>
#include <shobjidl.h>

#include <cstdint>

#include "rename/batch_rename.h"
#include "ui/com_ptr.h"
#include "ui/progress_pacing.h"

namespace ui {

class RunProgress {
 public:
  // At the run's start; the window must outlive this object.
  explicit RunProgress(HWND window);
  ~RunProgress() { Finish(); }
  RunProgress(const RunProgress&) = delete;
  RunProgress& operator=(const RunProgress&) = delete;

  // After each entry: `done` of `total` entries are through.
  void Entered(std::int32_t done, std::int32_t total);

  // The window as it was: its caption, its taskbar button, enabled, the
  // focus on the member that had it; the run's input dropped. Before the
  // notice, so that the notice finds the window as a short run leaves it.
  void Finish();

 private:
  void Disable();
  void Show(std::int32_t done, std::int32_t total);

  HWND window_;
  ProgressPacing pacing_;
  bool finished_ = false;
  bool disabled_ = false;
  HWND focusBefore_ = nullptr;
  bool shown_ = false;
  bool taskbarAsked_ = false;
  ComPtr<ITaskbarList3> taskbar_;  // where the platform has one
};

// The services a run of the main window gets: the program's own rename and
// notice, with the window's progress around them.
class ServicesWithProgress final : public batch::RenameServices {
 public:
  ServicesWithProgress(batch::RenameServices& services, HWND window)
      : services_(services), progress_(window) {}

  bool RenameFile(batch::TerminatedView source, batch::TerminatedView target) override {
    return services_.RenameFile(source, target);
  }
  void ShowProgress(std::int32_t done, std::int32_t total) override { progress_.Entered(done, total); }
  void ShowCompletionNotice(batch::TerminatedView text) override {
    progress_.Finish();
    services_.ShowCompletionNotice(text);
  }

 private:
  batch::RenameServices& services_;
  RunProgress progress_;
};

}  // namespace ui
