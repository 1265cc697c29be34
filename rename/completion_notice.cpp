/*
 * Writes the notice that ends a run to a NoticeWriter, one piece at a time: the done words, and
 * when any entry failed, failed-of-attempted counts, each listed failure on its own line with its
 * number, listed name and reason, then how many more failed. Numbers are formatted into stack
 * buffers, so writing asks for no memory.
 */
#include "rename/completion_notice.h"

#include <charconv>

#include "rename/program_texts.h"

namespace batch {

namespace {

// Digits with no string of their own: the notice asks for no memory.
void WriteDecimal(std::int32_t i, NoticeWriter& writer) {
  // Twelve bytes hold any int32, the longest being "-2147483648" at eleven; no terminator is
  // needed, as the view spans only the digits written.
  char digits[12];
  writer.ProgramWords(TextView(digits, std::to_chars(digits, digits + sizeof digits, i).ptr));
}

void WriteFailedEntry(const FailedEntry& entry, NoticeWriter& writer) {
  writer.ProgramWords("\r\n");
  writer.ProgramWords(texts::kLineStart);
  WriteDecimal(entry.number, writer);
  writer.ProgramWords(texts::kNameStart);
  writer.ListedName(entry.source);
  writer.ProgramWords(texts::kNameEnd);
  // ReasonWords has no words for kOther, so the platform describes the system code instead.
  if (entry.outcome.reason == RenameReason::kOther)
    writer.PlatformWords(entry.outcome.systemCode);
  else
    writer.ProgramWords(ReasonWords(entry.outcome.reason));
}

}  // namespace

TextView ReasonWords(RenameReason reason) {
  switch (reason) {
    case RenameReason::kTargetExists:
      return texts::kTargetExists;
    case RenameReason::kSourceMissing:
      return texts::kSourceMissing;
    case RenameReason::kEmptyLine:
      return texts::kEmptyLine;
    case RenameReason::kInUse:
      return texts::kInUse;
    case RenameReason::kNoAccess:
      return texts::kNoAccess;
    case RenameReason::kNameNotHeld:
      return texts::kNameNotHeld;
    case RenameReason::kPathTooLong:
      return texts::kPathTooLong;
    case RenameReason::kFolderAcrossDrives:
      return texts::kFolderAcrossDrives;
    case RenameReason::kDevice:
      return texts::kDeviceName;
    case RenameReason::kRenamed:
    case RenameReason::kOther:
      break;
  }
  return {};
}

void WriteNotice(const CompletionNotice& notice, NoticeWriter& writer) {
  writer.ProgramWords(texts::kNoticeDone);
  // With no failures the notice is the done words alone.
  if (notice.Failed() == 0) return;
  writer.ProgramWords("\r\n");
  WriteDecimal(notice.Failed(), writer);
  writer.ProgramWords(texts::kFailedMiddle);
  WriteDecimal(notice.Attempted(), writer);
  writer.ProgramWords(texts::kFailedEnd);
  for (const FailedEntry& entry : notice.Listed()) WriteFailedEntry(entry, writer);
  // Failures past kListedFailures are only counted: 13 failures list 10, then report 3 more.
  if (notice.Unlisted() == 0) return;
  writer.ProgramWords("\r\n");
  writer.ProgramWords(texts::kMoreStart);
  WriteDecimal(notice.Unlisted(), writer);
  writer.ProgramWords(texts::kMoreEnd);
}

}  // namespace batch
