// The window's taskbar button as a run's progress shows on it. Windows
// takes ITaskbarList3 calls for a window only once the taskbar has sent it
// the registered "TaskbarButtonCreated" message; it sends it again when
// Explorer starts anew, whose new taskbar needs a new object. The object is
// the window's thread's, the run's too: it is handed over directly, never
// through a message, which any program on the desktop could post.
#pragma once

#include <windows.h>
#include <shobjidl.h>

#include "ui/platform/com_ptr.h"

namespace ui {

class TaskbarButton {
 public:
  TaskbarButton();

  // The taskbar's message; 0 where it could not be registered.
  UINT CreatedMessage() const { return createdMessage_; }

  // Lets the taskbar's message through to `window` when this program runs
  // above Explorer's integrity level, which would otherwise filter it out.
  void AcceptFrom(HWND window) const;

  // On the taskbar's message: a new object for the new button.
  void OnButtonCreated();

  // Null until the button is there, or where the platform has no taskbar
  // object (before Windows 7).
  ITaskbarList3* Get() const { return taskbar_.Get(); }
  // The same as a reference of the caller's own.
  ComPtr<ITaskbarList3> Share() const;

 private:
  UINT createdMessage_;
  ComPtr<ITaskbarList3> taskbar_;
};

}  // namespace ui
