// Byte-level text rules of the rename plan.
//
// Text is a byte string in the system's multibyte code page. Every rule counts
// bytes and steps over two-byte characters by the code page's lead bytes
// (rename/lead_bytes.h); the second byte of such a character is never tested
// for a separator or a backslash.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rename/lead_bytes.h"

namespace batch {

using Text = std::string;
using TextView = std::string_view;

// Bytes that a NUL byte follows in memory, so that they go to C APIs as they
// are, with no copy. A Text promises its NUL (c_str); the rename plan's own
// storage is the only other maker.
class TerminatedView {
 public:
  // Implicit: every Text is one that outlives the view. A temporary Text
  // would end with the statement and leave the view dangling.
  TerminatedView(const Text& text) : view_(text) {}
  TerminatedView(const Text&& text) = delete;

  const char* CStr() const { return view_.data(); }
  TextView View() const { return view_; }
  operator TextView() const { return view_; }
  std::size_t size() const { return view_.size(); }
  bool empty() const { return view_.empty(); }
  friend bool operator==(TerminatedView a, TextView b) { return a.view_ == b; }

 private:
  friend class PlanBuilder;
  explicit TerminatedView(TextView followedByNul) : view_(followedByNul) {}

  TextView view_;
};

// Lines separated by CR LF. An empty text yields no line; one trailing CR LF
// adds no line. The views point into `text`.
std::vector<TextView> SplitLines(TextView text, const LeadBytes& leadBytes);

// The lines of SplitLines one at a time, without a list of them.
class LineScanner {
 public:
  LineScanner(TextView text, const LeadBytes& leadBytes) : text_(text), leadBytes_(leadBytes) {}
  // Sets `line` to the next line; false once every line has been given.
  bool Next(TextView& line);

 private:
  TextView text_;
  LeadBytes leadBytes_;
  std::size_t lineStart_ = 0;
  std::size_t known_ = 0;  // starts a character; no separator begins before it
};

// The path inside a line wrapped in double quotes, as the shell's "copy as
// path" gives it: the bytes between the quotes, when the line starts and
// ends with a quote character and holds at least one byte between them.
// Any other line is its own path. No file name holds a quote, so only lines
// that could never be renamed change.
TextView PathInside(TextView line, const LeadBytes& leadBytes);

// Empty, or only spaces and tabs: no path at all.
bool IsBlank(TextView line);

// 1-based byte position of the last backslash that starts a character, or -1.
std::int32_t LastBackslashPos(TextView text, const LeadBytes& leadBytes);

// The first / last n bytes; empty for n <= 0, the whole text for n >= size.
// Cuts ignore character boundaries.
TextView LeftBytes(TextView text, std::int32_t n);
TextView RightBytes(TextView text, std::int32_t n);

// i in decimal as "%d" writes it.
Text DecimalText(std::int32_t i);

}  // namespace batch
