// What a click on the rename button needs of the platform, handed to the main
// window by its creator so that tests can give it fakes.
#pragma once

#include <atomic>

#include "rename/batch_rename.h"

namespace ui {

class RunServices : public batch::RenameServices {
 public:
  // Tells the user the list was empty and nothing was renamed.
  virtual void ShowEmptyListMessage() = 0;
  // Tells the user line 1 names no file, which it must, and nothing was renamed.
  virtual void ShowFirstLineEmptyMessage() = 0;
  // Tells the user memory ran out before the first rename, so nothing was renamed.
  virtual void ShowOutOfMemoryMessage() = 0;

  // The session is ending, and the process with it: from any thread. No
  // rename starts after it, and a copy under way is cancelled where the
  // platform lets it be, so that no half-copied file is left under a new name.
  // For good: a process whose session ends runs no second run.
  void StopRenames() { stopped_ = true; }
  bool RenamesStopped() const { return stopped_; }

 private:
  std::atomic<bool> stopped_{false};
};

// MoveFileWithProgressW on paths as ui/run/wide_path.h makes them, its
// failures told by ui/run/rename_reason.h, and task-modal message boxes with
// no owner window.
class Win32RunServices final : public RunServices {
 public:
  batch::RenameOutcome RenameFile(batch::TerminatedView source, batch::TerminatedView target) override;
  // The main window shows a run's progress itself (ui/run/run_progress.h).
  void ShowProgress(std::int32_t, std::int32_t) override {}
  void ShowCompletionNotice(const batch::CompletionNotice& notice) override;
  void ShowEmptyListMessage() override;
  void ShowFirstLineEmptyMessage() override;
  void ShowOutOfMemoryMessage() override;
};

}  // namespace ui
