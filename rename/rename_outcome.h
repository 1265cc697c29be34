// What became of one rename: done, or the reason it failed, in words the
// notice can tell the user. The platform's own error codes stay with the
// platform, which maps them to these reasons; only an error no reason fits
// carries its code, so that the platform can tell it in its own words.
#pragma once

#include <cstdint>

namespace batch {

enum class RenameReason : std::uint8_t {
  kRenamed,
  kTargetExists,
  kSourceMissing,      // the file, or a folder on its way, is not there
  kEmptyLine,          // the line names no file at all
  kInUse,              // another program holds the file open
  kNoAccess,
  kNameNotHeld,        // a name Windows or this system's code page cannot hold
  kPathTooLong,
  kFolderAcrossDrives,
  kDevice,             // the source or the target names a device, not a file
  kOther,              // told by the platform in its own words, from systemCode
};

struct RenameOutcome {
  RenameReason reason = RenameReason::kRenamed;
  // For kOther: the platform's error code, meaningful to the platform alone.
  std::uint32_t systemCode = 0;

  constexpr bool Renamed() const { return reason == RenameReason::kRenamed; }
  friend constexpr bool operator==(const RenameOutcome&, const RenameOutcome&) = default;
};

inline constexpr RenameOutcome kRenamed{};

}  // namespace batch
