// The start-up marks of the benchmark's builds (ui/platform/startup_marks.h):
// each step's name and the performance counter as it ended, kept in memory
// while the program starts, then written, once its first picture is
// complete, to the file the environment variable BATCH_RENAME_STARTUP_MARKS
// names, for bench/startup_steps_bench.cpp. The counter is the system's own,
// so the benchmark sets these against its own reading as it started the
// process. The picture is complete when a window has painted and no window
// of the thread is left to paint.
//
// File: the counter's frequency on the first line, then "<counter> <step>"
// a line. It is written under another name and renamed, so that a reader
// never sees half of it.
#include <windows.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ui/platform/startup_marks.h"

namespace {

struct Mark {
  LONGLONG counter;
  const char* step;
};

constexpr std::size_t kMostMarks = 64;
std::array<Mark, kMostMarks> marks{};
std::size_t markCount = 0;
bool firstPaintSeen = false;
bool written = false;

LONGLONG CounterNow() {
  LARGE_INTEGER now{};
  QueryPerformanceCounter(&now);
  return now.QuadPart;
}

// A window of the thread still waits for its WM_PAINT.
bool PaintPending() { return (HIWORD(GetQueueStatus(QS_PAINT)) & QS_PAINT) != 0; }

void WriteMarks() {
  const char* path = std::getenv("BATCH_RENAME_STARTUP_MARKS");
  if (path == nullptr) return;
  const std::string part = std::string(path) + ".part";
  std::FILE* file = std::fopen(part.c_str(), "w");
  if (file == nullptr) return;
  LARGE_INTEGER frequency{};
  QueryPerformanceFrequency(&frequency);
  std::fprintf(file, "%lld\n", frequency.QuadPart);
  for (std::size_t i = 0; i < markCount; ++i)
    std::fprintf(file, "%lld %s\n", marks[i].counter, marks[i].step);
  std::fclose(file);
  MoveFileExA(part.c_str(), path, MOVEFILE_REPLACE_EXISTING);
}

}  // namespace

namespace ui {

void MarkStartupStep(const char* step) {
  if (markCount < kMostMarks) marks[markCount++] = {CounterNow(), step};
}

void MarkStartupPaint() {
  if (written) return;
  if (!firstPaintSeen) {
    firstPaintSeen = true;
    MarkStartupStep("the first window painted");
  }
  if (PaintPending()) return;
  MarkStartupStep("the first picture complete: no window left to paint");
  written = true;
  WriteMarks();
}

}  // namespace ui
