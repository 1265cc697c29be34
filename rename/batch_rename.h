// The rename run behind one click: form the plan, rename each entry in list
// order, then tell the user the run has finished.
#pragma once

#include <cstdint>

#include "rename/text.h"

namespace batch {

// The platform services a run needs, handed in by its caller.
class RenameServices {
 public:
  virtual ~RenameServices() = default;
  // Gives source the name target, never replacing an existing target.
  // Returns whether the rename happened.
  virtual bool RenameFile(TerminatedView source, TerminatedView target) = 0;
  // Called after each entry, renamed or not: `done` of `total` entries are
  // through. How often to show it is the caller's choice.
  virtual void ShowProgress(std::int32_t done, std::int32_t total) = 0;
  // Shows the completion notice with this text; returns once it is dismissed.
  virtual void ShowCompletionNotice(TerminatedView text) = 0;
};

enum class RunOutcome {
  kFinished,      // every entry was tried and the notice shown
  kListWasEmpty,  // no line: nothing renamed, no notice shown
  kOutOfMemory,   // the plan could not be stored: nothing renamed, no notice shown
};

struct RunResult {
  RunOutcome outcome = RunOutcome::kFinished;
  std::int32_t attempted = 0;
  std::int32_t failed = 0;
};

// "OK" when every rename succeeded; otherwise "OK", CR LF and how many of how
// many could not be renamed, so that a failure is never reported as success.
Text CompletionNoticeText(std::int32_t failed, std::int32_t attempted);

// Stores everything it needs before the first rename, so that running out of
// memory can only end a run that has moved no file.
RunResult BatchRename(TextView listText, TextView baseName, const LeadBytes& leadBytes,
                      RenameServices& services);

}  // namespace batch
