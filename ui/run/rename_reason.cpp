#include "ui/run/rename_reason.h"

namespace ui {

batch::RenameOutcome OutcomeOfError(DWORD error) {
  using batch::RenameReason;
  switch (error) {
    // MoveFile never replaces a target; the code depends on the file system.
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
      return {RenameReason::kTargetExists};
    // The file itself, or a folder on the way to it or to its new name.
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return {RenameReason::kSourceMissing};
    // Another program opened it without letting others delete or rename it.
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return {RenameReason::kInUse};
    case ERROR_ACCESS_DENIED:
      return {RenameReason::kNoAccess};
    // A character the file system refuses (a '?' put where the code page
    // had no character, a quote, '*', '<' ...), or a name no text can hold.
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_NO_UNICODE_TRANSLATION:
      return {RenameReason::kNameNotHeld};
    case ERROR_FILENAME_EXCED_RANGE:
      return {RenameReason::kPathTooLong};
    // A file is copied to another drive and its source deleted; a folder is not.
    case ERROR_NOT_SAME_DEVICE:
      return {RenameReason::kFolderAcrossDrives};
    default:
      return {RenameReason::kOther, error};
  }
}

}  // namespace ui
