// The rename plan: which path becomes which, in list order.
//
// Line i of the list text becomes <directory of line 1><base name><i>.<last
// three bytes of line 1>. Directory and extension come from line 1 alone. A
// line wrapped in double quotes stands for the path inside them.
#pragma once

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "rename/text.h"

namespace batch {

struct PlanEntry {
  std::int32_t number;  // 1-based position of the line, empty lines included
  // Both point into the plan's own storage, each followed there by a NUL.
  TerminatedView source;
  TerminatedView target;
};

// Owns one block holding every source and target; entries view into it, so
// moving a plan keeps them valid.
class RenamePlan {
 public:
  const std::vector<PlanEntry>& Entries() const { return entries_; }

 private:
  friend class PlanBuilder;
  std::unique_ptr<char[]> storage_;
  std::vector<PlanEntry> entries_;
};

// The list text yielded no line.
struct IndexOutOfRange {};

// Line 1 is empty or holds only spaces and tabs. It names the folder and the
// extension of every target, so every file would go to the current folder
// (the program's) with no extension: a slip, such as paths pasted below the
// list's hint, not a wish.
struct FirstLineEmpty {};

using PlanResult = std::variant<RenamePlan, IndexOutOfRange, FirstLineEmpty>;

// Throws std::bad_alloc when memory runs out, and likewise when the plan's
// size does not fit a size_t or its line count a 32-bit number.
PlanResult FormRenamePlan(TextView listText, TextView baseName, const LeadBytes& leadBytes);

}  // namespace batch
