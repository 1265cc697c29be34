// An in-memory file system with the rename rules the tool relies on: a rename
// never replaces an existing name, and a missing or empty source fails; a
// failed rename changes nothing. Names are compared byte for byte.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rename/batch_rename.h"

class MemoryFileSystem final : public batch::RenameServices {
 public:
  // Name -> content.
  using Files = std::map<std::string, std::string, std::less<>>;
  Files files;
  std::vector<std::pair<std::string, std::string>> renameCalls;
  std::vector<std::string> notices;

  explicit MemoryFileSystem(Files initial = {})
      : files(std::move(initial)) {}

  bool RenameFile(batch::TerminatedView from, batch::TerminatedView to) override {
    const std::string_view source = from;
    const std::string_view target = to;
    renameCalls.emplace_back(source, target);
    const auto found = files.find(source);
    if (source.empty() || found == files.end() || files.contains(target)) return false;
    std::string content = std::move(found->second);
    files.erase(found);
    files.emplace(target, std::move(content));
    return true;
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

  void ShowCompletionNotice(batch::TerminatedView text) override { notices.emplace_back(text); }
};
