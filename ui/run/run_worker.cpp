#include "ui/run/run_worker.h"

#include <process.h>

namespace ui {

namespace {

// Paints a window may ask for at one time; a window that never validates
// itself must not hold the wait.
constexpr int kMostPaintsAtOnce = 32;

class ThreadHandle {
 public:
  explicit ThreadHandle(HANDLE handle) : handle_(handle) {}
  ~ThreadHandle() { CloseHandle(handle_); }
  ThreadHandle(const ThreadHandle&) = delete;
  ThreadHandle& operator=(const ThreadHandle&) = delete;

  HANDLE Get() const { return handle_; }

 private:
  HANDLE handle_;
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

// Sent messages are handled inside PeekMessage itself, whatever it is asked
// for; of the posted ones only paints are taken.
void AnswerTheSystem() {
  MSG message;
  for (int i = 0; i < kMostPaintsAtOnce && PeekMessageW(&message, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE);
       ++i) {
    DispatchMessageW(&message);
  }
}

}  // namespace

bool RunOnWorker(WorkerShared& shared, WhileWaiting& waiting) {
  const std::uintptr_t started = _beginthreadex(nullptr, 0, &WorkerMain, &shared, 0, nullptr);
  if (started == 0) return false;
  const ThreadHandle worker(reinterpret_cast<HANDLE>(started));
  HANDLE handle = worker.Get();
  for (;;) {
    // Wakes for what arrives after the last look only: a paint left pending
    // by a window that does not validate itself would wake it at once, again
    // and again. The timeout takes another look in any case.
    const DWORD woke = MsgWaitForMultipleObjectsEx(1, &handle, kWakeEveryMs, QS_SENDMESSAGE | QS_PAINT, 0);
    if (woke == WAIT_OBJECT_0) break;
    if (woke == WAIT_FAILED) {
      // Not seen with a valid handle; the worker's end must still come first.
      WaitForSingleObject(handle, INFINITE);
      break;
    }
    AnswerTheSystem();
    waiting.Waited(shared);
  }
  if (shared.failure) std::rethrow_exception(shared.failure);
  return true;
}

}  // namespace ui
