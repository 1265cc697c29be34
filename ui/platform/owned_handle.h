// A kernel handle (a thread, a process, a token) closed with its scope.
#pragma once

#include <windows.h>

namespace ui {

class OwnedHandle {
 public:
  // Null is no handle: a failed open can be owned and tested like a good one.
  explicit OwnedHandle(HANDLE handle) : handle_(handle) {}
  ~OwnedHandle() {
    if (handle_ != nullptr) CloseHandle(handle_);
  }
  OwnedHandle(const OwnedHandle&) = delete;
  OwnedHandle& operator=(const OwnedHandle&) = delete;

  HANDLE Get() const { return handle_; }

 private:
  HANDLE handle_;
};

}  // namespace ui
