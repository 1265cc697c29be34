// The last guard of a window procedure: no C++ exception may unwind through
// the platform's frames.
#pragma once

#include <windows.h>

namespace ui {

// Runs a message's handler. When it throws, the message gets the answer the
// default procedure gives it, right for every message: a bare 0 would fail
// WM_NCCREATE, and WM_CLOSE would close nothing.
template <typename Handler>
LRESULT AnswerOrDefault(HWND window, UINT message, WPARAM wParam, LPARAM lParam, Handler&& handler) noexcept {
  try {
    return handler();
  } catch (...) {
    return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace ui
