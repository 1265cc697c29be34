// Start-up time: from CreateProcess to the main window shown, for the tool
// against a window that does all the platform work the tool does before its
// first picture and nothing of its own (bench/same_setup_window.cpp, the
// goal's baseline), and against a minimal window with the same title (which
// tells what that set-up costs). All are started the same way, in turns, and
// found the same way (bench/child_process.h), polled every millisecond. Each
// is then closed with WM_CLOSE and waited for.
//   startup_bench.exe TOOL.exe MINIMAL.exe SAME_SETUP.exe [RUNS]

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "bench/bench_report.h"
#include "bench/child_process.h"

namespace {

constexpr int kDefaultRuns = 15;
constexpr double kGoal = 1.10;
constexpr DWORD kShowTimeoutMs = 30'000;

// Milliseconds from CreateProcess to the window shown; nothing on failure.
std::optional<double> TimeToWindow(const std::string& exe) {
  if (!bench::NoWindowLeft()) return std::nullopt;
  const bench::Clock::time_point start = bench::Clock::now();
  const bench::Child child(exe);
  if (!child.Started()) return std::nullopt;
  HWND window = nullptr;
  while ((window = bench::ShownWindowOf(child.Id())) == nullptr) {
    if (!child.Running() || bench::MillisecondsSince(start) > kShowTimeoutMs) return std::nullopt;
    Sleep(1);
  }
  const double ms = bench::MillisecondsSince(start);
  PostMessageA(window, WM_CLOSE, 0, 0);
  if (!child.WaitForExit()) return std::nullopt;
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: startup_bench TOOL.exe MINIMAL.exe SAME_SETUP.exe [RUNS]\n");
    return 2;
  }
  constexpr int kPrograms = 3;
  const std::string exes[kPrograms] = {argv[1], argv[2], argv[3]};
  const int runs = argc > 4 ? std::atoi(argv[4]) : kDefaultRuns;

  // One untimed start of each, so that all meet the same warm caches.
  for (const std::string& exe : exes) {
    if (!TimeToWindow(exe)) {
      std::printf("FAIL: %s showed no window\n", exe.c_str());
      return 1;
    }
  }
  std::vector<double> samples[kPrograms];
  for (int r = 0; r < runs; ++r) {
    for (int turn = 0; turn < kPrograms; ++turn) {
      const int which = (turn + r) % kPrograms;
      const std::optional<double> ms = TimeToWindow(exes[which]);
      if (!ms) {
        std::printf("FAIL: %s showed no window or did not close\n", exes[which].c_str());
        return 1;
      }
      samples[which].push_back(*ms);
    }
  }

  const bench::Spread tool = bench::SpreadOf(samples[0]);
  const bench::Spread minimal = bench::SpreadOf(samples[1]);
  const bench::Spread setup = bench::SpreadOf(samples[2]);
  std::printf("start-up to the window shown: %d starts each, in turns, median\n", runs);
  std::printf("  %-36s %10s %10s %10s\n", "program", "median ms", "min ms", "max ms");
  std::printf("  %-36s %10.1f %10.1f %10.1f\n", "minimal window", minimal.median, minimal.min, minimal.max);
  std::printf("  %-36s %10.1f %10.1f %10.1f\n", "same-setup window", setup.median, setup.min, setup.max);
  std::printf("  %-36s %10.1f %10.1f %10.1f\n", "BatchRename.exe", tool.median, tool.min, tool.max);
  const double ratio = tool.median / setup.median;
  const double minimalRatio = tool.median / minimal.median;
  std::printf("  ratio tool / same-setup window: %.3f (goal <= %.2f); tool / minimal window: %.3f\n", ratio,
              kGoal, minimalRatio);
  std::printf("  tool / same-setup window, %s\n\n", bench::PairedRatioSpread(samples[0], samples[2]).c_str());
  bench::PrintSummaryRow("start-up to window shown (ms)", bench::Figure("%.1f", tool.median),
                         bench::Figure("%.1f", setup.median) + " same-setup window",
                         bench::Figure("%.3f", ratio), "<= 1.10x the same-setup window",
                         bench::Verdict(ratio <= kGoal));
  bench::PrintSummaryRow("start-up, same runs (ms)", bench::Figure("%.1f", tool.median),
                         bench::Figure("%.1f", minimal.median) + " minimal window, no set-up",
                         bench::Figure("%.3f", minimalRatio), "(what the set-up costs)", "-");
  return 0;
}
