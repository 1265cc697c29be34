// Gives a control the name a screen reader speaks for it. The platform names
// an edit box after the nearest caption before it, which for the file list
// is the base name's ("文件名："), so the two boxes would sound alike.
#pragma once

#include <windows.h>
#include <oleacc.h>

#include "rename/text.h"
#include "ui/com_ptr.h"
#include "ui/program_text.h"

namespace ui {

// While it lives, the control answers a client's request for its accessible
// object (WM_GETOBJECT, OBJID_CLIENT) with an object that gives this name and
// hands every other question to the platform's own object for the control, so
// value, role, state and focus events stay the platform's. oleacc.dll is
// loaded only when a client first asks. The control must outlive this object.
class AccessibleName {
 public:
  AccessibleName(HWND control, batch::TextView name);
  ~AccessibleName();
  AccessibleName(const AccessibleName&) = delete;
  AccessibleName& operator=(const AccessibleName&) = delete;

 private:
  static LRESULT CALLBACK ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                      DWORD_PTR self);
  LRESULT AnswerGetObject(WPARAM wParam, LPARAM lParam);

  HWND control_;
  ProgramText name_;
  ComPtr<IAccessible> named_;  // made on the first request, then handed out again
};

}  // namespace ui
