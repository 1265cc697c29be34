#include "rename/rename_plan.h"

#include <charconv>
#include <cstring>
#include <limits>
#include <new>

#include "rename/checked_size.h"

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
  static PlanResult Form(TextView listText, TextView baseName, const LeadBytes& leadBytes) {
    RenamePlan plan;
    const std::size_t lineBytes = TakeLines(listText, leadBytes, plan.entries_);
    if (plan.entries_.empty()) return IndexOutOfRange{};

    const TextView firstLine = plan.entries_.front().source;
    if (IsBlank(firstLine)) return FirstLineEmpty{};
    const TextView directory = LeftBytes(firstLine, LastBackslashPos(firstLine, leadBytes));
    const TextView extension = RightBytes(firstLine, kExtensionBytes);

    plan.storage_ = std::make_unique_for_overwrite<char[]>(
        StorageBytes(plan.entries_, lineBytes, directory, baseName, extension));
    PlanBuilder builder(plan.storage_.get());
    for (PlanEntry& entry : plan.entries_) {
      entry.source = builder.Copy(entry.source);
      entry.target = builder.Target(directory, baseName, entry.number, extension);
    }
    return plan;
  }

 private:
  explicit PlanBuilder(char* storage) : cursor_(storage) {}

  // Each entry stores source NUL target NUL; a target is the directory, the
  // base name, the number, a dot and the extension. Every target holds the
  // base name, so a long one times many lines can outgrow any size_t: such a
  // plan cannot be stored, the same as when memory runs out.
  static std::size_t StorageBytes(const std::vector<PlanEntry>& entries, std::size_t lineBytes,
                                  TextView directory, TextView baseName, TextView extension) {
    const std::size_t count = entries.size();
    CheckedSize<std::size_t> bytes;
    bytes.Add(lineBytes)
        .AddTimes(count, directory.size())
        .AddTimes(count, baseName.size())
        .AddTimes(count, extension.size() + 3);  // the dot and two NUL bytes
    for (const PlanEntry& entry : entries) bytes.Add(DigitCount(entry.number));
    if (!bytes.Total()) throw std::bad_alloc();
    return *bytes.Total();
  }

  // Returns the lines' total bytes. The numbers are 32-bit, so a list with
  // more lines than they can count is refused like one too big to store.
  static std::size_t TakeLines(TextView listText, const LeadBytes& leadBytes,
                               std::vector<PlanEntry>& entries) {
    LineScanner scanner(listText, leadBytes);
    std::size_t bytes = 0;
    for (TextView line; scanner.Next(line);) {
      if (entries.size() >= std::size_t{std::numeric_limits<std::int32_t>::max()}) throw std::bad_alloc();
      // The source views the list itself until Form copies it into the storage.
      const TextView path = PathInside(line, leadBytes);
      entries.push_back(PlanEntry{static_cast<std::int32_t>(entries.size() + 1), TerminatedView(path),
                                  TerminatedView(TextView())});
      bytes += path.size();
    }
    return bytes;
  }

  TerminatedView Copy(TextView piece) {
    const char* start = cursor_;
    Append(piece);
    return Finish(start);
  }

  TerminatedView Target(TextView directory, TextView baseName, std::int32_t number, TextView extension) {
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
  TerminatedView Finish(const char* start) {
    const TextView piece(start, static_cast<std::size_t>(cursor_ - start));
    *cursor_++ = '\0';
    return TerminatedView(piece);
  }

  char* cursor_;
};

PlanResult FormRenamePlan(TextView listText, TextView baseName, const LeadBytes& leadBytes) {
  return PlanBuilder::Form(listText, baseName, leadBytes);
}

}  // namespace batch
