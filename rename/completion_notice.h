// The notice that ends a run: "OK", and when entries failed, how many of how
// many, then the first few of them in list order, each with its line number,
// its name as the list holds it and why it failed.
//
// Its pieces are in different code pages: the program's own words are GBK,
// a name is bytes of the process's code page (UTF-8 or the system's), and an
// error no reason fits is told in the platform's own words. So the notice is
// not one byte string: it is written piece by piece to a NoticeWriter, which
// turns each piece into what the platform shows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "rename/rename_outcome.h"
#include "rename/text.h"

namespace batch {

// Failed entries named in the notice: enough to find them, few enough that
// the box fits the screen; the rest are only counted.
inline constexpr std::size_t kListedFailures = 10;

struct FailedEntry {
  std::int32_t number = 0;
  TextView source;  // views the plan, which outlives the notice
  RenameOutcome outcome;
};

// Kept during the run, one entry at a time, with room of its own: a run of
// any length keeps no more than the first kListedFailures failures and two
// counts, and asks for no memory.
class CompletionNotice {
 public:
  void Note(std::int32_t number, TextView source, RenameOutcome outcome) {
    ++attempted_;
    if (outcome.Renamed()) return;
    if (listedCount_ < listed_.size()) listed_[listedCount_++] = FailedEntry{number, source, outcome};
    ++failed_;
  }

  std::int32_t Attempted() const { return attempted_; }
  std::int32_t Failed() const { return failed_; }
  std::span<const FailedEntry> Listed() const { return {listed_.data(), listedCount_}; }
  // Failed entries the notice only counts.
  std::int32_t Unlisted() const { return failed_ - static_cast<std::int32_t>(listedCount_); }

 private:
  std::int32_t attempted_ = 0;
  std::int32_t failed_ = 0;
  std::array<FailedEntry, kListedFailures> listed_{};
  std::size_t listedCount_ = 0;
};

// Takes the notice's pieces in order.
class NoticeWriter {
 public:
  // The program's own words, GBK bytes.
  virtual void ProgramWords(TextView gbk) = 0;
  // A name as the list holds it: bytes of the process's code page.
  virtual void ListedName(TextView bytes) = 0;
  // An error no reason fits, in the platform's own words for its code.
  virtual void PlatformWords(std::uint32_t systemCode) = 0;

 protected:
  ~NoticeWriter() = default;
};

// One piece after another, lines separated by CR LF.
void WriteNotice(const CompletionNotice& notice, NoticeWriter& writer);

// The program's own words for a reason; empty for kRenamed and kOther.
TextView ReasonWords(RenameReason reason);

}  // namespace batch
