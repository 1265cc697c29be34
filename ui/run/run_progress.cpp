#include "ui/run/run_progress.h"

#include "rename/program_texts.h"
#include "ui/run/progress_caption.h"
#include "ui/run/queue_during_run.h"
#include "ui/run/session_end_block.h"
#include "ui/text/program_text.h"

namespace ui {

namespace {

// Input that arrives faster than it is dropped must not hold the run's end.
constexpr int kMostInputDropped = 100'000;

void DropInput() {
  MSG message;
  for (const auto& [first, last] : kInputMessages) {
    for (int i = 0; i < kMostInputDropped && PeekMessageW(&message, nullptr, first, last, PM_REMOVE); ++i) {
    }
  }
}

// Points at the run's shared state for one scope, however it is left.
class SharedWhileRunning {
 public:
  SharedWhileRunning(WorkerShared*& pointer, WorkerShared& shared) : pointer_(pointer) { pointer_ = &shared; }
  ~SharedWhileRunning() { pointer_ = nullptr; }
  SharedWhileRunning(const SharedWhileRunning&) = delete;
  SharedWhileRunning& operator=(const SharedWhileRunning&) = delete;

 private:
  WorkerShared*& pointer_;
};

}  // namespace

RunProgress::RunProgress(HWND window, const TaskbarButton& button)
    : window_(window), focusAtStart_(GetFocus()), pacing_(GetTickCount64()), button_(button) {}

RunProgress::~RunProgress() {
  Finish();
  if (heldQuit_) PostQuitMessage(*heldQuit_);
}

// Needs no memory: the caption is made in room of its own.
void RunProgress::OnWake(const WorkerShared& shared) noexcept {
  const ProgressPacing::Step step = pacing_.After(GetTickCount64());
  if (step == ProgressPacing::Step::kNothing) return;
  if (!disabled_) Disable();
  if (step == ProgressPacing::Step::kShow) Show(shared.done, shared.total);
}

// Disabled, the window gets no input from the platform while it answers.
// Windows also takes the focus from the member of a window it disables,
// where Wine leaves it: taken here, the focus is the same on both.
void RunProgress::Disable() {
  disabled_ = true;
  EnableWindow(window_, FALSE);
  if (IsChild(window_, GetFocus())) SetFocus(nullptr);
}

void RunProgress::Show(std::int32_t done, std::int32_t total) {
  // Nothing to show before the worker's first report.
  if (total == 0) return;
  shown_ = true;
  SetWindowTextW(window_, ProgramText(ProgressCaption(done, total).Text()).Get());
  // The button's object of now: none before the button is there, a new one
  // once Explorer has made a new taskbar during the run.
  if (button_.Get() != taskbar_.Get()) {
    taskbar_ = button_.Share();
    if (taskbar_) taskbar_->SetProgressState(window_, TBPF_NORMAL);
  }
  if (taskbar_)
    taskbar_->SetProgressValue(window_, static_cast<ULONGLONG>(done), static_cast<ULONGLONG>(total));
}

void RunProgress::Finish() {
  if (finished_) return;
  finished_ = true;
  if (shown_) {
    SetWindowTextW(window_, ProgramText(texts::kWindowTitle).Get());
    if (taskbar_) taskbar_->SetProgressState(window_, TBPF_NOPROGRESS);
    taskbar_.Reset();
  }
  if (disabled_) {
    EnableWindow(window_, TRUE);
    // Disabling took the focus from the member that had it.
    if (GetActiveWindow() == window_ && GetFocus() != focusAtStart_ && IsChild(window_, focusAtStart_)) {
      SetFocus(focusAtStart_);
    }
  }
  // An impatient key must neither dismiss the notice unseen nor start a run
  // again once it has gone.
  DropInput();
}

bool ServicesWithProgress::RunRenames(batch::RenameJob& job) {
  WorkerShared shared(job);
  const SharedWhileRunning running(shared_, shared);
  const SessionEndBlock sessionEndBlock(window_);
  return RunOnWorker(shared, progress_);
}

void ServicesWithProgress::StopRenaming(DWORD waitMs) {
  services_.StopRenames();
  if (shared_ != nullptr && shared_->worker != nullptr) WaitForSingleObject(shared_->worker, waitMs);
}

void ServicesWithProgress::ShowProgress(std::int32_t done, std::int32_t total) {
  shared_->total = total;
  shared_->done = done;
}

}  // namespace ui
