// A byte count for storage that reports a wrap instead of taking it, on any
// unsigned type, so that a 32-bit size_t is as safe as a 64-bit one. A count
// that does not fit its type names storage that cannot exist.
#pragma once

#include <limits>
#include <optional>
#include <type_traits>

namespace batch {

template <typename Unsigned>
class CheckedSize {
  static_assert(std::is_unsigned_v<Unsigned>);

 public:
  CheckedSize& Add(Unsigned bytes) {
    if (fits_ && bytes > kMax - total_) fits_ = false;
    if (fits_) total_ += bytes;
    return *this;
  }

  CheckedSize& AddTimes(Unsigned count, Unsigned bytesEach) {
    if (count != 0 && bytesEach > kMax / count) fits_ = false;
    return fits_ ? Add(static_cast<Unsigned>(count * bytesEach)) : *this;
  }

  // Empty once any step wrapped; a later step never brings it back.
  std::optional<Unsigned> Total() const { return fits_ ? std::optional<Unsigned>(total_) : std::nullopt; }

 private:
  static constexpr Unsigned kMax = std::numeric_limits<Unsigned>::max();
  Unsigned total_ = 0;
  bool fits_ = true;
};

}  // namespace batch
