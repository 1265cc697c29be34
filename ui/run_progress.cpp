#include "ui/run_progress.h"

#include <array>
#include <utility>

#include "rename/program_texts.h"
#include "ui/program_text.h"
#include "ui/progress_caption.h"
#include "ui/taskbar_button.h"

namespace ui {

namespace {

// Paints a window may ask for at one time; a window that never validates
// itself must not hold the run.
constexpr int kMostPaintsAtOnce = 32;
// Input that arrives faster than it is dropped must not hold the run's end.
constexpr int kMostInputDropped = 100'000;
// Keys and characters, mouse messages in the client area and on the frame.
// Asked for by message range: Wine answers a request by kind of input
// (PM_QS_INPUT) with no more than one message.
constexpr std::array<std::pair<UINT, UINT>, 3> kInputMessages{
    {{WM_KEYFIRST, WM_KEYLAST}, {WM_MOUSEFIRST, WM_MOUSELAST}, {WM_NCMOUSEMOVE, WM_NCXBUTTONDBLCLK}}};

// Sent messages are handled inside PeekMessage itself, whatever it is asked
// for; of the posted ones only paints are taken.
void AnswerTheSystem() {
  MSG message;
  for (int i = 0; i < kMostPaintsAtOnce && PeekMessageW(&message, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE);
       ++i) {
    DispatchMessageW(&message);
  }
}

void DropInput() {
  MSG message;
  for (const auto& [first, last] : kInputMessages) {
    for (int i = 0; i < kMostInputDropped && PeekMessageW(&message, nullptr, first, last, PM_REMOVE); ++i) {
    }
  }
}

}  // namespace

RunProgress::RunProgress(HWND window) : window_(window), pacing_(GetTickCount64()) {}

void RunProgress::Entered(std::int32_t done, std::int32_t total) {
  const ProgressPacing::Step step = pacing_.After(GetTickCount64());
  if (step == ProgressPacing::Step::kNothing) return;
  if (!disabled_) Disable();
  if (step == ProgressPacing::Step::kAnswerAndShow) Show(done, total);
  AnswerTheSystem();
}

// Disabled, the window gets no input from the platform while it answers.
void RunProgress::Disable() {
  disabled_ = true;
  focusBefore_ = GetFocus();
  EnableWindow(window_, FALSE);
}

void RunProgress::Show(std::int32_t done, std::int32_t total) {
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
    // Disabling may have taken the focus from the member that had it.
    if (GetActiveWindow() == window_ && GetFocus() != focusBefore_ && IsWindow(focusBefore_)) {
      SetFocus(focusBefore_);
    }
  }
  // An impatient key must neither dismiss the notice unseen nor start a run
  // again once it has gone.
  DropInput();
}

}  // namespace ui
