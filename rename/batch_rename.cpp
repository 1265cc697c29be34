#include "rename/batch_rename.h"

#include <new>
#include <optional>
#include <utility>
#include <variant>

#include "rename/rename_plan.h"

namespace batch {

namespace {

// Every entry in list order, each outcome noted for the notice.
class RenameEveryEntry final : public RenameJob {
 public:
  RenameEveryEntry(const RenamePlan& plan, RenameServices& services) : plan_(plan), services_(services) {}

  void RenameAll() override {
    // The plan's lines are counted in 32 bits.
    const auto total = static_cast<std::int32_t>(plan_.Entries().size());
    for (const PlanEntry& entry : plan_.Entries()) {
      notice_.Note(entry.number, entry.source, services_.RenameFile(entry.source, entry.target));
      services_.ShowProgress(notice_.Attempted(), total);
    }
  }

  const CompletionNotice& Notice() const { return notice_; }

 private:
  const RenamePlan& plan_;
  RenameServices& services_;
  CompletionNotice notice_;
};

}  // namespace

RunResult BatchRename(TextView listText, TextView baseName, const LeadBytes& leadBytes,
                      RenameServices& services) {
  std::optional<RenamePlan> plan;
  try {
    PlanResult formed = FormRenamePlan(listText, baseName, leadBytes);
    if (std::holds_alternative<IndexOutOfRange>(formed))
      return RunResult{.outcome = RunOutcome::kListWasEmpty};
    if (std::holds_alternative<FirstLineEmpty>(formed))
      return RunResult{.outcome = RunOutcome::kFirstLineEmpty};
    plan.emplace(std::move(std::get<RenamePlan>(formed)));
  } catch (const std::bad_alloc&) {
    return RunResult{.outcome = RunOutcome::kOutOfMemory};
  }

  RenameEveryEntry renames(*plan, services);
  if (!services.RunRenames(renames)) return RunResult{.outcome = RunOutcome::kOutOfMemory};
  // The notice keeps its failures in room of its own: showing it needs no memory.
  const CompletionNotice& notice = renames.Notice();
  services.ShowCompletionNotice(notice);
  return RunResult{.attempted = notice.Attempted(), .failed = notice.Failed()};
}

}  // namespace batch
