#include "rename/rename_plan.h"

#include <charconv>
#include <cstring>

namespace batch {

namespace {

constexpr std::int32_t kExtensionBytes = 3;

std::size_t DigitCount(std::int32_t i) {
  std::size_t digits = 1;
  for (; i >= 10; i /= 10) ++digits;
  return digits;
}

}  // namespace

// Forms a plan with one scan of the list: its lines become the entries'
// sources, still viewing into the list text, while their bytes are counted;
// then one block of storage takes every source and target, each followed by
// a NUL byte, and the entries are pointed into it.
class PlanBuilder {
 public:
  static PlanResult Form(TextView listText, TextView baseName) {
    RenamePlan plan;
    const std::size_t lineBytes = TakeLines(listText, plan.entries_);
    if (plan.entries_.empty()) return IndexOutOfRange{};

    const TextView firstLine = plan.entries_.front().source;
    const TextView directory = LeftBytes(firstLine, LastBackslashPos(firstLine));
    const TextView extension = RightBytes(firstLine, kExtensionBytes);

    // Each entry stores source NUL target NUL; a target is the directory, the
    // base name, the number, a dot and the extension.
    const std::size_t fixedTargetBytes = directory.size() + baseName.size() + 1 + extension.size();
    std::size_t bytes = lineBytes + plan.entries_.size() * (fixedTargetBytes + 2);
    for (const PlanEntry& entry : plan.entries_) bytes += DigitCount(entry.number);

    plan.storage_ = std::make_unique_for_overwrite<char[]>(bytes);
    PlanBuilder builder(plan.storage_.get());
    for (PlanEntry& entry : plan.entries_) {
      entry.source = builder.Copy(entry.source);
      entry.target = builder.Target(directory, baseName, entry.number, extension);
    }
    return plan;
  }

 private:
  explicit PlanBuilder(char* storage) : cursor_(storage) {}

  // Returns the lines' total bytes.
  static std::size_t TakeLines(TextView listText, std::vector<PlanEntry>& entries) {
    LineScanner scanner(listText);
    std::size_t bytes = 0;
    for (TextView line; scanner.Next(line);) {
      entries.push_back(PlanEntry{static_cast<std::int32_t>(entries.size() + 1), line, {}});
      bytes += line.size();
    }
    return bytes;
  }

  TextView Copy(TextView piece) {
    const char* start = cursor_;
    Append(piece);
    return Finish(start);
  }

  TextView Target(TextView directory, TextView baseName, std::int32_t number, TextView extension) {
    const char* start = cursor_;
    Append(directory);
    Append(baseName);
    cursor_ = std::to_chars(cursor_, cursor_ + DigitCount(number), number).ptr;
    *cursor_++ = '.';
    Append(extension);
    return Finish(start);
  }

  void Append(TextView piece) {
    if (piece.empty()) return;
    std::memcpy(cursor_, piece.data(), piece.size());
    cursor_ += piece.size();
  }

  // Ends the piece that began at `start` with a NUL byte.
  TextView Finish(const char* start) {
    const TextView piece(start, static_cast<std::size_t>(cursor_ - start));
    *cursor_++ = '\0';
    return piece;
  }

  char* cursor_;
};

PlanResult FormRenamePlan(TextView listText, TextView baseName) {
  return PlanBuilder::Form(listText, baseName);
}

}  // namespace batch
