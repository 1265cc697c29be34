// An in-memory file system with the rename rules the tool relies on: a rename
// never replaces an existing name, and a missing or empty source fails, each
// with its reason; a failed rename changes nothing. Names are compared byte
// for byte.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rename/batch_rename.h"
#include "tests/support/notice_bytes.h"

class MemoryFileSystem final : public batch::RenameServices {
 public:
  // Name -> content.
  using Files = std::map<std::string, std::string, std::less<>>;
  Files files;
  std::vector<std::pair<std::string, std::string>> renameCalls;
  std::vector<std::string> notices;

  explicit MemoryFileSystem(Files initial = {})
      : files(std::move(initial)) {}

  batch::RenameOutcome RenameFile(batch::TerminatedView from, batch::TerminatedView to) override {
    using batch::RenameReason;
    const std::string_view source = from;
    const std::string_view target = to;
    renameCalls.emplace_back(source, target);
    if (source.empty()) return {RenameReason::kEmptyLine};
    const auto found = files.find(source);
    if (found == files.end()) return {RenameReason::kSourceMissing};
    if (files.contains(target)) return {RenameReason::kTargetExists};
    std::string content = std::move(found->second);
    files.erase(found);
    files.emplace(target, std::move(content));
    return batch::kRenamed;
  }

  // Each progress call with how many renames had been asked for by then.
  struct Progress {
    std::int32_t done;
    std::int32_t total;
    std::size_t renamesBefore;
    friend bool operator==(const Progress&, const Progress&) = default;
  };
  std::vector<Progress> progress;

  void ShowProgress(std::int32_t done, std::int32_t total) override {
    progress.push_back({done, total, renameCalls.size()});
  }

  void ShowCompletionNotice(const batch::CompletionNotice& notice) override {
    notices.push_back(test_support::NoticeBytes(notice));
  }
};
