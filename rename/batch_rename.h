// The rename run behind one click: form the plan, rename each entry in list
// order, then tell the user the run has finished.
#pragma once

#include <cstdint>

#include "rename/completion_notice.h"
#include "rename/rename_outcome.h"
#include "rename/text.h"

namespace batch {

// The renames of one run, from the first entry to the last, as one job.
class RenameJob {
 public:
  virtual void RenameAll() = 0;

 protected:
  ~RenameJob() = default;
};

// The platform services a run needs, handed in by its caller.
class RenameServices {
 public:
  virtual ~RenameServices() = default;
  // Does `job.RenameAll()` and returns once it has returned, on the run's
  // thread or on another one while the run's thread stays free. Returns
  // false, having renamed nothing, when the job cannot be started.
  virtual bool RunRenames(RenameJob& job) {
    job.RenameAll();
    return true;
  }
  // Gives source the name target, never replacing an existing target.
  // Returns kRenamed, or why the rename did not happen. Called where the job runs.
  virtual RenameOutcome RenameFile(TerminatedView source, TerminatedView target) = 0;
  // Called after each entry, renamed or not, where the job runs: `done` of
  // `total` entries are through. How often to show it is the caller's choice.
  virtual void ShowProgress(std::int32_t done, std::int32_t total) = 0;
  // Shows the completion notice (rename/completion_notice.h), on the run's
  // thread once the job has ended; returns once it is dismissed.
  virtual void ShowCompletionNotice(const CompletionNotice& notice) = 0;
};

enum class RunOutcome {
  kFinished,      // every entry was tried and the notice shown
  kListWasEmpty,  // no line: nothing renamed, no notice shown
  kFirstLineEmpty,  // line 1 names no file: nothing renamed, no notice shown
  kOutOfMemory,   // the plan could not be stored or the renames not started: nothing renamed, no notice
};

struct RunResult {
  RunOutcome outcome = RunOutcome::kFinished;
  std::int32_t attempted = 0;
  std::int32_t failed = 0;
};

// Stores everything it needs before the first rename, so that running out of
// memory can only end a run that has moved no file. The renames run where the
// services' RunRenames puts them; the plan and the notice stay on the caller's
// thread.
RunResult BatchRename(TextView listText, TextView baseName, const LeadBytes& leadBytes,
                      RenameServices& services);

}  // namespace batch
