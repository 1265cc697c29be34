// The start-up step by step, from CreateProcess to the first picture: the
// tool's build with its start-up marks (ui/platform/startup_marks.h) and the
// same-setup window's, which marks the same steps, started in turns. Each
// writes its marks, the system's performance counter at the end of each
// step, once its first picture is complete (bench/startup_marks.cpp); they
// are set against the counter read here just before CreateProcess. Each step
// is shown with the median of its own length and the median time from the
// start at which it ended.
//   startup_steps_bench.exe TOOL_MARKED.exe SAME_SETUP_MARKED.exe [RUNS]

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "bench/bench_report.h"
#include "bench/child_process.h"

namespace {

constexpr int kDefaultRuns = 21;
constexpr double kGoal = 1.10;
constexpr DWORD kPictureTimeoutMs = 30'000;
constexpr int kRetries = 2;

struct Step {
  std::string name;
  double endMs;  // from just before CreateProcess
};
using Trace = std::vector<Step>;

LONGLONG CounterNow() {
  LARGE_INTEGER now{};
  QueryPerformanceCounter(&now);
  return now.QuadPart;
}

std::optional<Trace> ReadTrace(const std::string& path, LONGLONG start) {
  std::ifstream file(path);
  LONGLONG frequency = 0;
  if (!(file >> frequency) || frequency <= 0) return std::nullopt;
  Trace trace;
  LONGLONG counter = 0;
  std::string name;
  while (file >> counter && std::getline(file >> std::ws, name)) {
    trace.push_back({name, static_cast<double>(counter - start) * 1000.0 / static_cast<double>(frequency)});
  }
  return trace;
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// One start of `exe` to its first picture; nothing on failure, with the
// reason on stderr.
std::optional<Trace> TraceOneStart(const std::string& exe, const std::string& marksPath) {
  const auto failed = [](const char* why) {
    std::fprintf(stderr, "startup_steps_bench: %s\n", why);
    return std::optional<Trace>();
  };
  if (!bench::NoWindowLeft()) return failed("a window of an earlier start is still there");
  DeleteFileA(marksPath.c_str());
  const LONGLONG start = CounterNow();
  const bench::Child child(exe);
  if (!child.Started()) return failed("the program could not be started");
  const DWORD began = GetTickCount();
  while (!Exists(marksPath)) {
    if (!child.Running()) return failed("the program ended before its first picture");
    if (GetTickCount() - began > kPictureTimeoutMs) return failed("no first picture in time");
    Sleep(1);
  }
  std::optional<Trace> trace = ReadTrace(marksPath, start);
  HWND window = nullptr;
  while ((window = bench::ShownWindowOf(child.Id())) == nullptr) {
    if (!child.Running() || GetTickCount() - began > kPictureTimeoutMs) return failed("no window to close");
    Sleep(1);
  }
  PostMessageA(window, WM_CLOSE, 0, 0);
  if (!child.WaitForExit()) return failed("the program did not end when closed");
  if (!trace || trace->empty()) return failed("the marks could not be read");
  return trace;
}

// The median length of step `i` and its median end, over every trace.
struct StepFigures {
  double lengthMs;
  double endMs;
};

StepFigures FiguresOf(const std::vector<Trace>& traces, std::size_t i) {
  std::vector<double> lengths;
  std::vector<double> ends;
  for (const Trace& trace : traces) {
    if (i >= trace.size()) continue;
    ends.push_back(trace[i].endMs);
    lengths.push_back(trace[i].endMs - (i == 0 ? 0.0 : trace[i - 1].endMs));
  }
  return {bench::SpreadOf(lengths).median, bench::SpreadOf(ends).median};
}

// Every start of a program must mark the same steps, or their medians mean nothing.
bool SameSteps(const std::vector<Trace>& traces) {
  return std::all_of(traces.begin(), traces.end(), [&](const Trace& trace) {
    return trace.size() == traces.front().size() &&
           std::equal(trace.begin(), trace.end(), traces.front().begin(),
                      [](const Step& a, const Step& b) { return a.name == b.name; });
  });
}

void PrintSteps(const std::vector<Trace>& tool, const std::vector<Trace>& setup) {
  std::printf("  %-56s %9s %9s   %9s %9s\n", "step (ms; median over the starts)", "tool", "ends at",
              "same-setup", "ends at");
  const Trace& names = tool.front();
  for (std::size_t i = 0; i < names.size(); ++i) {
    const StepFigures t = FiguresOf(tool, i);
    const bool matched = i < setup.front().size() && setup.front()[i].name == names[i].name;
    if (matched) {
      const StepFigures s = FiguresOf(setup, i);
      std::printf("  %-56s %9.1f %9.1f   %9.1f %9.1f\n", names[i].name.c_str(), t.lengthMs, t.endMs,
                  s.lengthMs, s.endMs);
    } else {
      std::printf("  %-56s %9.1f %9.1f   %9s %9s\n", names[i].name.c_str(), t.lengthMs, t.endMs, "-", "-");
    }
  }
}

std::vector<double> PictureTimes(const std::vector<Trace>& traces) {
  std::vector<double> times;
  for (const Trace& trace : traces) times.push_back(trace.back().endMs);
  return times;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: startup_steps_bench TOOL_MARKED.exe SAME_SETUP_MARKED.exe [RUNS]\n");
    return 2;
  }
  const std::string exes[2] = {argv[1], argv[2]};
  const int runs = argc > 3 ? std::atoi(argv[3]) : kDefaultRuns;
  char folder[MAX_PATH];
  const DWORD length = GetTempPathA(MAX_PATH, folder);
  const std::string marksPath =
      std::string(folder, length) + "br-startup-marks-" + std::to_string(GetCurrentProcessId()) + ".txt";
  // The started programs inherit it.
  SetEnvironmentVariableA("BATCH_RENAME_STARTUP_MARKS", marksPath.c_str());

  std::vector<Trace> traces[2];
  int restarts = 0;
  for (int r = -1; r < runs; ++r) {
    for (int turn = 0; turn < 2; ++turn) {
      const int which = (turn + r + 1) % 2;
      // On a loaded machine a start now and then misses a deadline; it is
      // started again, at most twice, and the page says how often.
      std::optional<Trace> trace = TraceOneStart(exes[which], marksPath);
      for (int retry = 0; !trace && retry < kRetries; ++retry) {
        ++restarts;
        trace = TraceOneStart(exes[which], marksPath);
      }
      if (!trace) {
        std::printf("FAIL: %s wrote no marks of its first picture, or did not close\n", exes[which].c_str());
        return 1;
      }
      // The first round is untimed, so that both meet the same warm caches.
      if (r >= 0) traces[which].push_back(*trace);
    }
  }
  DeleteFileA(marksPath.c_str());
  if (!SameSteps(traces[0]) || !SameSteps(traces[1])) {
    std::printf("FAIL: the starts of one program marked different steps\n");
    return 1;
  }

  std::printf("start-up step by step, to the first picture: %d starts each, in turns; %d started again\n", runs,
              restarts);
  PrintSteps(traces[0], traces[1]);
  const bench::Spread tool = bench::SpreadOf(PictureTimes(traces[0]));
  const bench::Spread setup = bench::SpreadOf(PictureTimes(traces[1]));
  const double ratio = tool.median / setup.median;
  std::printf(
      "  first picture complete: tool %.1f ms (%.1f to %.1f), same-setup window %.1f ms (%.1f to %.1f)\n",
      tool.median, tool.min, tool.max, setup.median, setup.min, setup.max);
  std::printf("  ratio tool / same-setup window: %.3f (goal <= %.2f)\n", ratio, kGoal);
  std::printf("  %s\n\n",
              bench::PairedRatioSpread(PictureTimes(traces[0]), PictureTimes(traces[1])).c_str());
  bench::PrintSummaryRow("start-up to first picture, marked builds (ms)", bench::Figure("%.1f", tool.median),
                         bench::Figure("%.1f", setup.median) + " same-setup window",
                         bench::Figure("%.3f", ratio), "<= 1.10x the same-setup window",
                         bench::Verdict(ratio <= kGoal));
  return 0;
}
