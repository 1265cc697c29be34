#include "rename/batch_rename.h"

#include <charconv>
#include <new>
#include <optional>
#include <utility>
#include <variant>

#include "rename/program_texts.h"
#include "rename/rename_plan.h"

namespace batch {

namespace {

// The notice with the most digits a count can have.
constexpr std::size_t kLongestNotice = sizeof texts::kNoticeDone + sizeof "\r\n-2147483648" +
                                       sizeof texts::kFailedMiddle + sizeof "-2147483648" +
                                       sizeof texts::kFailedEnd;

// Digits straight into `text`, with no string of their own.
void AppendDecimal(Text& text, std::int32_t i) {
  char digits[12];
  text.append(digits, std::to_chars(digits, digits + sizeof digits, i).ptr);
}

void AppendCompletionNotice(Text& text, std::int32_t failed, std::int32_t attempted) {
  text += texts::kNoticeDone;
  if (failed == 0) return;
  text += "\r\n";
  AppendDecimal(text, failed);
  text += texts::kFailedMiddle;
  AppendDecimal(text, attempted);
  text += texts::kFailedEnd;
}

// Every entry in list order, each result counted.
class RenameEveryEntry final : public RenameJob {
 public:
  RenameEveryEntry(const RenamePlan& plan, RenameServices& services) : plan_(plan), services_(services) {}

  void RenameAll() override {
    // The plan's lines are counted in 32 bits.
    const auto total = static_cast<std::int32_t>(plan_.Entries().size());
    for (const PlanEntry& entry : plan_.Entries()) {
      ++result_.attempted;
      if (!services_.RenameFile(entry.source, entry.target)) ++result_.failed;
      services_.ShowProgress(result_.attempted, total);
    }
  }

  const RunResult& Result() const { return result_; }

 private:
  const RenamePlan& plan_;
  RenameServices& services_;
  RunResult result_;
};

}  // namespace

Text CompletionNoticeText(std::int32_t failed, std::int32_t attempted) {
  Text text;
  AppendCompletionNotice(text, failed, attempted);
  return text;
}

RunResult BatchRename(TextView listText, TextView baseName, const LeadBytes& leadBytes,
                      RenameServices& services) {
  std::optional<RenamePlan> plan;
  // The notice is written into room taken now, before any file moves.
  Text notice;
  try {
    PlanResult formed = FormRenamePlan(listText, baseName, leadBytes);
    if (std::holds_alternative<IndexOutOfRange>(formed))
      return RunResult{.outcome = RunOutcome::kListWasEmpty};
    plan.emplace(std::move(std::get<RenamePlan>(formed)));
    notice.reserve(kLongestNotice);
  } catch (const std::bad_alloc&) {
    return RunResult{.outcome = RunOutcome::kOutOfMemory};
  }

  RenameEveryEntry renames(*plan, services);
  if (!services.RunRenames(renames)) return RunResult{.outcome = RunOutcome::kOutOfMemory};
  const RunResult& result = renames.Result();
  AppendCompletionNotice(notice, result.failed, result.attempted);
  services.ShowCompletionNotice(notice);
  return result;
}

}  // namespace batch
