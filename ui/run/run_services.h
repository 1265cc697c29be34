// What a click on the rename button needs of the platform, handed to the main
// window by its creator so that tests can give it fakes.
#pragma once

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
};

// MoveFileW on paths as ui/run/wide_path.h makes them, its failures told by
// ui/run/rename_reason.h, and task-modal message boxes with no owner window.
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
