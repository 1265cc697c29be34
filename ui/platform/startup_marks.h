// Marks between the steps of the program's start-up, for the start-up
// benchmark: only the benchmark's own build of the program
// (BATCH_RENAME_STARTUP_MARKS, bench/CMakeLists.txt) records them, with the
// time of each (bench/startup_marks.cpp). In the program itself they are
// empty and compile to nothing.
#pragma once

namespace ui {

#ifdef BATCH_RENAME_STARTUP_MARKS
// `step`, a literal, has just ended.
void MarkStartupStep(const char* step);
// A window of the thread has just painted: called by the event loop after a
// WM_PAINT it dispatched.
void MarkStartupPaint();
#else
inline void MarkStartupStep(const char*) {}
inline void MarkStartupPaint() {}
#endif

}  // namespace ui
