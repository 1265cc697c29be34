// A program started for a start-up benchmark, and its main window as the
// benchmarks find it: by the tool's title (every program they start shows
// it), owned by the started process and visible.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "bench/window_title.h"
#include "tests/support/real_folder.h"

namespace bench {

inline constexpr DWORD kExitTimeoutMs = 10'000;

class Child {
 public:
  explicit Child(const std::string& exe) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    std::string commandLine = "\"" + exe + "\"";
    if (CreateProcessA(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                       &startup, &info)) {
      process_ = std::make_unique<real_folder::FileHandle>(info.hProcess);
      thread_ = std::make_unique<real_folder::FileHandle>(info.hThread);
      id_ = info.dwProcessId;
    }
  }
  // Ends the process if it is still running.
  ~Child() {
    if (Running()) {
      TerminateProcess(process_->Get(), 1);
      WaitForSingleObject(process_->Get(), kExitTimeoutMs);
    }
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool Started() const { return process_ != nullptr; }
  bool Running() const { return Started() && WaitForSingleObject(process_->Get(), 0) == WAIT_TIMEOUT; }
  DWORD Id() const { return id_; }
  bool WaitForExit() const { return WaitForSingleObject(process_->Get(), kExitTimeoutMs) == WAIT_OBJECT_0; }

 private:
  std::unique_ptr<real_folder::FileHandle> process_;
  std::unique_ptr<real_folder::FileHandle> thread_;
  DWORD id_ = 0;
};

inline HWND ShownWindowOf(DWORD processId) {
  HWND window = FindWindowW(nullptr, WindowTitle().text);
  if (window == nullptr || !IsWindowVisible(window)) return nullptr;
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  return owner == processId ? window : nullptr;
}

// Waits until no window of the title is left, as a program of an earlier
// start closes; false after the exit timeout.
inline bool NoWindowLeft() {
  const DWORD start = GetTickCount();
  while (FindWindowW(nullptr, WindowTitle().text) != nullptr) {
    if (GetTickCount() - start > kExitTimeoutMs) return false;
    Sleep(1);
  }
  return true;
}

}  // namespace bench
