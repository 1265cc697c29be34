// Gives a control the name a screen reader speaks for it. The platform names
// an edit box after the nearest caption before it, which for the file list
// is the base name's ("文件名："), so the two boxes would sound alike.
#pragma once

#include <windows.h>

#include "rename/text.h"

namespace ui {

// For the rest of its life the control answers a client's request for its
// accessible object (WM_GETOBJECT, OBJID_CLIENT) with an object that gives
// this name and hands every other question to the platform's own object for
// the control, so value, role, state and focus events stay the platform's.
// The accessibility library (oleacc.dll) is loaded only when a client first
// asks. `name` is one of the program's own texts.
void NameForScreenReaders(HWND control, batch::TextView name);

}  // namespace ui
