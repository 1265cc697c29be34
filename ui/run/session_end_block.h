// While a run lasts the session may not end: a log-off or shut-down would
// cut the list off halfway, with no notice of which files were renamed.
// Windows is told so, with a reason it shows the user beside the program's
// name, and the window refuses WM_QUERYENDSESSION meanwhile
// (ui/window/main_window.cpp). Windows Vista and later.
#pragma once

#include <windows.h>

namespace ui {

class SessionEndBlock {
 public:
  // On the thread that made `window`, the program's main window.
  explicit SessionEndBlock(HWND window);
  ~SessionEndBlock();
  SessionEndBlock(const SessionEndBlock&) = delete;
  SessionEndBlock& operator=(const SessionEndBlock&) = delete;

 private:
  HWND window_;
  bool blocked_;
};

}  // namespace ui
