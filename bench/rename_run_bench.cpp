// The rename run on Windows file semantics: 10,000 real files renamed by the
// tool's run as the program runs it (plan, BatchRename and the program's
// rename service on a worker thread, while the window's thread waits for it,
// answering the system and showing the progress in its caption and taskbar
// button, on a window of its own) against a bare loop of the same calls
// (bench/program_rename.h) over the same source and target pairs. The files are
// made afresh before every timed run, and the two take turns going first, so
// that neither always meets a warmer directory. Runs under Wine.
//   rename_run_bench.exe [FILES] [REPETITIONS]
//
// The sources lie in folders of 1,000 and every target in the first one's:
// Wine looks for a new name through the whole folder (it compares names
// without case), so making files costs time in proportion to the folder's
// size, and small folders keep the untimed part short.

#include <windows.h>
#include <ole2.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_report.h"
#include "bench/file_set.h"
#include "rename/batch_rename.h"
#include "ui/run/run_progress.h"
#include "ui/run/run_services.h"
#include "ui/run/taskbar_button.h"
#include "ui/text/code_page.h"

namespace {

constexpr std::size_t kDefaultFiles = 10'000;
constexpr int kDefaultRepetitions = 5;
constexpr std::size_t kFilesPerFolder = 1'000;
constexpr double kGoal = 0.99;
constexpr char kBaseName[] = "renamed_";

// The program's own rename service; only the notice is left out.
class SilentRunServices final : public ui::RunServices {
 public:
  batch::RenameOutcome RenameFile(batch::TerminatedView source, batch::TerminatedView target) override {
    return real_.RenameFile(source, target);
  }
  void ShowProgress(std::int32_t, std::int32_t) override {}
  void ShowCompletionNotice(const batch::CompletionNotice&) override {}
  void ShowEmptyListMessage() override {}
  void ShowFirstLineEmptyMessage() override {}
  void ShowOutOfMemoryMessage() override {}

 private:
  ui::Win32RunServices real_;
};

std::size_t ToolRun(const std::string& listText, HWND window) {
  SilentRunServices silent;
  const ui::TaskbarButton taskbar;
  ui::ServicesWithProgress services(silent, window, taskbar);
  return static_cast<std::size_t>(
      batch::BatchRename(listText, kBaseName, ui::SystemLeadBytes(), services).failed);
}

// A shown window for the run's progress, as the main window shows it.
HWND ProgressWindow() {
  return CreateWindowExW(0, L"STATIC", L"rename run", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 0, 0, 400, 200,
                         nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  // A count past what a 32-bit size holds is no sensible run: it is cut.
  const auto files = static_cast<std::size_t>(argc > 1 ? std::strtoull(argv[1], nullptr, 10) : kDefaultFiles);
  const int repetitions = argc > 2 ? std::atoi(argv[2]) : kDefaultRepetitions;
  const auto filesPerSecond = [files](double ms) { return static_cast<double>(files) / (ms / 1000.0); };
  const real_folder::TempFolder directory("br-run-bench");
  if (!directory.Ok()) {
    std::printf("FAIL: cannot make a folder in the temp folder\n");
    return 1;
  }
  const std::vector<std::string> sources =
      bench::NumberedPaths(directory.Path(), "IMG_", ".jpg", files, kFilesPerFolder);
  const std::string listText = bench::ListText(sources);
  const std::vector<bench::RenamePair> pairs = bench::PairsOf(listText, kBaseName);
  if (pairs.size() != files) {
    std::printf("FAIL: the plan holds %zu pairs, not %zu\n", pairs.size(), files);
    return 1;
  }

  // The thread an OLE apartment, as the program's is, so that the taskbar
  // button's progress is shown where the platform has it.
  const HRESULT ole = OleInitialize(nullptr);
  const HWND window = ProgressWindow();
  if (window == nullptr) {
    std::printf("FAIL: no window for the run's progress\n");
    return 1;
  }
  std::printf("rename run: %zu files under %s, median of %d runs each, order alternating\n", files,
              directory.Path().c_str(), repetitions);
  std::vector<double> toolMs;
  std::vector<double> bareMs;
  std::vector<double> createMs;
  bool faultless = true;
  for (int r = 0; r < repetitions; ++r) {
    for (int turn = 0; turn < 2; ++turn) {
      const bool toolTurn = (turn == 0) == (r % 2 == 0);
      auto start = bench::Clock::now();
      if (!bench::MakeFilesAfresh(directory.Path(), sources)) {
        std::printf("FAIL: could not make the %zu files afresh\n", files);
        return 1;
      }
      createMs.push_back(bench::MillisecondsSince(start));
      start = bench::Clock::now();
      const std::size_t failed = toolTurn ? ToolRun(listText, window) : bench::BareRenameLoop(pairs);
      (toolTurn ? toolMs : bareMs).push_back(bench::MillisecondsSince(start));
      if (failed != 0) {
        std::printf("FAIL: %zu of %zu renames failed in the %s\n", failed, files,
                    toolTurn ? "tool's run" : "bare loop");
        faultless = false;
      }
    }
  }

  const bench::Spread tool = bench::SpreadOf(toolMs);
  const bench::Spread bare = bench::SpreadOf(bareMs);
  const bench::Spread create = bench::SpreadOf(createMs);
  std::printf("  %-30s %10s %10s %10s %12s\n", "case", "median ms", "min ms", "max ms", "files/s");
  std::printf("  %-30s %10.1f %10.1f %10.1f %12.0f\n", bench::BareLoopName().c_str(), bare.median, bare.min,
              bare.max, filesPerSecond(bare.median));
  std::printf("  %-30s %10.1f %10.1f %10.1f %12.0f\n", "BatchRename, the program's run", tool.median,
              tool.min, tool.max, filesPerSecond(tool.median));
  std::printf("  %-30s %10.1f %10.1f %10.1f %12.0f\n", "(making the files, untimed)", create.median,
              create.min, create.max, filesPerSecond(create.median));
  const double ratio = filesPerSecond(tool.median) / filesPerSecond(bare.median);
  std::printf("  rate ratio tool / bare loop: %.3f (goal >= %.2f)\n", ratio, kGoal);
  // A rate ratio is the bare loop's time over the tool's.
  std::printf("  rate %s\n\n", bench::PairedRatioSpread(bareMs, toolMs).c_str());
  bench::PrintSummaryRow(
      "rename run, " + bench::Figure("%.0f", static_cast<double>(files)) + " files (files/s)",
      bench::Figure("%.0f", filesPerSecond(tool.median)),
      bench::Figure("%.0f", filesPerSecond(bare.median)) + " " + bench::BareLoopName(),
      bench::Figure("%.3f", ratio), ">= 0.99 of the bare rate",
      faultless ? bench::Verdict(ratio >= kGoal) : "FAIL");
  DestroyWindow(window);
  if (SUCCEEDED(ole)) OleUninitialize();
  return faultless ? 0 : 1;
}
