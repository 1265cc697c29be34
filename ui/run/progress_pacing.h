// When a run's window, which answers the system at once while the renames
// run on their worker, is disabled and shows how far the run is: it is
// disabled once the run has lasted 100 ms, and its caption and taskbar button
// show the progress at most every 100 ms once the run has lasted half a
// second, so that a run shorter than that never changes either.
#pragma once

#include <cstdint>

namespace ui {

class ProgressPacing {
 public:
  static constexpr std::uint64_t kStepEveryMs = 100;
  static constexpr std::uint64_t kShowAfterMs = 500;

  enum class Step {
    kNothing,  // nothing yet
    kDisable,  // disable the window, if not yet
    kShow,     // that, and show how far the run is
  };

  explicit ProgressPacing(std::uint64_t startMs) : startMs_(startMs), nextMs_(startMs + kStepEveryMs) {}

  // What to do at `nowMs` (a clock that never goes back).
  Step After(std::uint64_t nowMs) {
    if (nowMs < nextMs_) return Step::kNothing;
    nextMs_ = nowMs + kStepEveryMs;
    return nowMs - startMs_ >= kShowAfterMs ? Step::kShow : Step::kDisable;
  }

 private:
  std::uint64_t startMs_;
  std::uint64_t nextMs_;
};

}  // namespace ui
