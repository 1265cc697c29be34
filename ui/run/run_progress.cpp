#include "ui/run/run_progress.h"

#include <array>
#include <utility>

#include "rename/program_texts.h"
#include "ui/run/progress_caption.h"
#include "ui/run/taskbar_button.h"
#include "ui/text/program_text.h"

namespace ui {

namespace {

// Input that arrives faster than it is dropped must not hold the run's end.
constexpr int kMostInputDropped = 100'000;
// Keys and characters, mouse messages in the client area and on the frame.
// Asked for by message range: Wine answers a request by kind of input
// (PM_QS_INPUT) with no more than one message.
constexpr std::array<std::pair<UINT, UINT>, 3> kInputMessages{
    {{WM_KEYFIRST, WM_KEYLAST}, {WM_MOUSEFIRST, WM_MOUSELAST}, {WM_NCMOUSEMOVE, WM_NCXBUTTONDBLCLK}}};

void DropInput() {
  MSG message;
  for (const auto& [first, last] : kInputMessages) {
    for (int i = 0; i < kMostInputDropped && PeekMessageW(&message, nullptr, first, last, PM_REMOVE); ++i) {
    }
  }
}

}  // namespace

RunProgress::RunProgress(HWND window)
    : window_(window), focusAtStart_(GetFocus()), pacing_(GetTickCount64()) {}

void RunProgress::Waited(const WorkerShared& shared) {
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
  if (!taskbarAsked_) {
    taskbarAsked_ = true;
    // The window's object once its button is there; without one the
    // caption alone shows the progress.
    taskbar_ = TaskbarOf(window_);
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
  shared_ = &shared;
  const bool ran = RunOnWorker(shared, progress_);
  shared_ = nullptr;
  return ran;
}

void ServicesWithProgress::ShowProgress(std::int32_t done, std::int32_t total) {
  shared_->total = total;
  shared_->done = done;
}

}  // namespace ui
