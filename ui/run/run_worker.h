// A run's renames on a worker thread, while the window's thread waits for it.
// A rename can block for a long time (a share that stopped answering, a disk
// waking up); on the window's thread it would keep every message from the
// window, and after 5 s Windows shows a window that takes no message as not
// responding and offers to end the program, cutting the run off halfway. So
// the renames run on a thread of their own, which owns no window and calls
// none, and the window's thread waits for it, taking every message meanwhile
// as ui/run/queue_during_run.h says: no key or click is handled during a run,
// and everything else is.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <exception>

#include "rename/batch_rename.h"

namespace ui {

// All that the worker and the window's thread share. The job is the worker's
// from its start to its end; the worker writes the counts and the failure and
// the window's thread reads them: the progress while the worker runs, what it
// threw once it has ended (its end orders that write before the read).
struct WorkerShared {
  explicit WorkerShared(batch::RenameJob& renames) : job(renames) {}

  batch::RenameJob& job;
  std::atomic<std::int32_t> done{0};   // entries through, after each entry
  std::atomic<std::int32_t> total{0};  // entries of the run, with the first report
  std::exception_ptr failure;
  // The worker's thread while it runs, for the window's thread to wait on.
  HANDLE worker = nullptr;
};

// What the window's thread does while it waits, besides answering.
class WhileWaiting {
 public:
  // On the window's thread, at least every kWakeEveryMs.
  virtual void OnWake(const WorkerShared& shared) noexcept = 0;
  // A quit request taken from the queue, with its exit code: to be posted
  // again once the run is over.
  virtual void HoldQuit(int exitCode) noexcept = 0;

 protected:
  ~WhileWaiting() = default;
};

inline constexpr DWORD kWakeEveryMs = 100;

// Runs shared.job on a worker thread and returns once that thread has ended;
// meanwhile the calling window's thread takes its messages and calls
// `waiting`. What the job threw is thrown again here. Returns false, having
// run nothing, when no thread can be started.
bool RunOnWorker(WorkerShared& shared, WhileWaiting& waiting);

}  // namespace ui
