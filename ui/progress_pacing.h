// When a long run lets the window answer the system, and when it shows how
// far the run is: at most every 100 ms, so that the run spends its time
// renaming, and the progress only once the run has lasted half a second, so
// that a run shorter than that never changes the caption or the taskbar
// button. A run past 100 ms is still disabled at its first answer, as any
// longer run is.
#pragma once

#include <cstdint>

namespace ui {

class ProgressPacing {
 public:
  static constexpr std::uint64_t kAnswerEveryMs = 100;
  static constexpr std::uint64_t kShowAfterMs = 500;

  enum class Step {
    kNothing,        // keep renaming
    kAnswer,         // let the window answer the system
    kAnswerAndShow,  // that, and show how far the run is
  };

  explicit ProgressPacing(std::uint64_t startMs) : startMs_(startMs), nextMs_(startMs + kAnswerEveryMs) {}

  // What to do after an entry, at `nowMs` (a clock that never goes back).
  Step After(std::uint64_t nowMs) {
    if (nowMs < nextMs_) return Step::kNothing;
    nextMs_ = nowMs + kAnswerEveryMs;
    return nowMs - startMs_ >= kShowAfterMs ? Step::kAnswerAndShow : Step::kAnswer;
  }

 private:
  std::uint64_t startMs_;
  std::uint64_t nextMs_;
};

}  // namespace ui
