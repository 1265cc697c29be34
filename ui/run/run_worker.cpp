#include "ui/run/run_worker.h"

#include <process.h>

#include "ui/platform/owned_handle.h"
#include "ui/run/queue_during_run.h"

namespace ui {

namespace {

// Messages taken at one wake: a window that never validates itself, or a
// flood from another program, must not hold the wait from the worker's end.
constexpr int kMostMessagesAtOnce = 256;

// The worker's handle in the shared state for as long as it is open.
class SharedWorker {
 public:
  SharedWorker(WorkerShared& shared, HANDLE worker) : shared_(shared) { shared_.worker = worker; }
  ~SharedWorker() { shared_.worker = nullptr; }
  SharedWorker(const SharedWorker&) = delete;
  SharedWorker& operator=(const SharedWorker&) = delete;

 private:
  WorkerShared& shared_;
};

// Started through the C runtime, which the renames use.
unsigned __stdcall WorkerMain(void* argument) {
  auto& shared = *static_cast<WorkerShared*>(argument);
  try {
    shared.job.RenameAll();
  } catch (...) {
    shared.failure = std::current_exception();
  }
  return 0;
}

// Sent messages are handled inside PeekMessage itself; every posted one is
// taken too.
void TakeQueue(WhileWaiting& waiting) {
  MSG message;
  for (int i = 0; i < kMostMessagesAtOnce && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++i) {
    switch (ActionDuringRun(message.message)) {
      case DuringRun::kDispatch:
        DispatchMessageW(&message);
        break;
      case DuringRun::kDrop:
        break;
      case DuringRun::kHoldQuit:
        waiting.HoldQuit(static_cast<int>(message.wParam));
        break;
    }
  }
}

}  // namespace

bool RunOnWorker(WorkerShared& shared, WhileWaiting& waiting) {
  const std::uintptr_t started = _beginthreadex(nullptr, 0, &WorkerMain, &shared, 0, nullptr);
  if (started == 0) return false;
  const OwnedHandle worker(reinterpret_cast<HANDLE>(started));
  const SharedWorker known(shared, worker.Get());
  HANDLE handle = worker.Get();
  for (;;) {
    // Wakes for what arrives after the last look only: a paint left pending
    // by a window that does not validate itself would wake it at once, again
    // and again. The timeout takes another look in any case; a failed wait
    // (not seen with a valid handle) is taken as one, so that the window
    // still answers while the worker ends.
    const DWORD woke = MsgWaitForMultipleObjectsEx(1, &handle, kWakeEveryMs, QS_ALLINPUT, 0);
    if (woke == WAIT_OBJECT_0) break;
    TakeQueue(waiting);
    waiting.OnWake(shared);
  }
  if (shared.failure) std::rethrow_exception(shared.failure);
  return true;
}

}  // namespace ui
