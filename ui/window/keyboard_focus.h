// The main window's keyboard and focus rules, as a dialog has them: Tab and
// Shift+Tab move the focus among the members, Esc closes the window, Enter
// presses a default button, and the member focused when the window was last
// left gets the focus back when it is activated again.
#pragma once

#include <windows.h>

#include <array>

#include "ui/window/member_table.h"

namespace ui {

// The members' windows in the table's order; null before they are made and
// once they are gone.
using MemberWindows = std::array<HWND, kMembers.size()>;

// The member's row of the table, or null when `window` is none of them.
const MemberSpec* SpecOf(const MemberWindows& members, HWND window);

class KeyboardFocus {
 public:
  // Reads the main window's handle and its members as they are at each call;
  // both must outlive this object (they are the main window's own fields).
  KeyboardFocus(const HWND& window, const MemberWindows& members) : window_(window), members_(members) {}

  // Looks at a message before it is translated and dispatched. Returns true
  // when the message was consumed.
  bool PreTranslateMessage(const MSG& message);

  // Notes the focused member (none, when the focus is not on one) as the one
  // to come back to.
  void RememberFocus();
  void OnActivate(bool active, bool runInProgress);
  // The window got the focus: it goes on to the member noted, else to the
  // first that takes it.
  void RestoreFocus();
  // The members are gone.
  void Forget() { focusWhenDeactivated_ = nullptr; }

 private:
  // Whether Tab and the restored focus may land on the member: its own
  // visible style and enabled state.
  bool TakesFocus(Member member) const;
  bool MoveFocus(bool backwards);
  bool PressDefaultButton();
  HWND MemberWindow(Member member) const { return members_[static_cast<std::size_t>(member)]; }

  const HWND& window_;
  const MemberWindows& members_;
  HWND focusWhenDeactivated_ = nullptr;
};

}  // namespace ui
