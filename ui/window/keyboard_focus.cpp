#include "ui/window/keyboard_focus.h"

#include <optional>

#include "ui/window/focus_cycle.h"

namespace ui {

namespace {

bool KeyHeld(int key) { return GetKeyState(key) < 0; }

}  // namespace

const MemberSpec* SpecOf(const MemberWindows& members, HWND window) {
  for (const MemberSpec& spec : kMembers) {
    if (window != nullptr && members[static_cast<std::size_t>(spec.member)] == window) return &spec;
  }
  return nullptr;
}

void KeyboardFocus::RememberFocus() {
  HWND focus = GetFocus();
  focusWhenDeactivated_ = SpecOf(members_, focus) != nullptr ? focus : nullptr;
}

// Only the last deactivation counts: with none of ours focused then, the
// next activation starts again at the first member. A deactivation during a
// run counts for nothing: the run disables the window, which takes the focus
// from its member, and the member noted as the run began stays the one to
// come back to.
void KeyboardFocus::OnActivate(bool active, bool runInProgress) {
  if (active || runInProgress) return;
  RememberFocus();
}

void KeyboardFocus::RestoreFocus() {
  if (focusWhenDeactivated_ != nullptr && IsWindow(focusWhenDeactivated_) &&
      IsChild(window_, focusWhenDeactivated_)) {
    SetFocus(focusWhenDeactivated_);
    return;
  }
  const auto first =
      NextInTabOrder(std::nullopt, false, [this](Member member) { return TakesFocus(member); });
  if (first) SetFocus(MemberWindow(*first));
}

bool KeyboardFocus::PreTranslateMessage(const MSG& message) {
  if (message.message != WM_KEYDOWN || window_ == nullptr) return false;
  if (message.hwnd != window_ && !IsChild(window_, message.hwnd)) return false;
  const bool ctrl = KeyHeld(VK_CONTROL);
  const bool shift = KeyHeld(VK_SHIFT);
  const bool alt = KeyHeld(VK_MENU);
  switch (message.wParam) {
    case VK_TAB:
      return !ctrl && !alt && MoveFocus(shift);
    case VK_ESCAPE:
      if (ctrl || shift || alt) return false;
      SendMessageA(window_, WM_SYSCOMMAND, SC_CLOSE, 0);
      return true;
    case VK_RETURN:
      return !ctrl && !shift && !alt && PressDefaultButton();
    default:
      return false;
  }
}

bool KeyboardFocus::MoveFocus(bool backwards) {
  const MemberSpec* focused = SpecOf(members_, GetFocus());
  const auto next = NextInTabOrder(focused ? std::optional(focused->member) : std::nullopt, backwards,
                                   [this](Member member) { return TakesFocus(member); });
  if (!next) return false;
  HWND target = MemberWindow(*next);
  SetFocus(target);
  // As in dialogs, an edit box entered by Tab has its whole text selected.
  if (IsEditBox(kMembers[static_cast<std::size_t>(*next)].kind)) SendMessageA(target, EM_SETSEL, 0, -1);
  return true;
}

// Enter goes to the focused member when it takes Enter itself (the file
// list); otherwise it presses a default push button, the focused one first,
// then in layout order. The layout has none, so Enter never starts a run.
bool KeyboardFocus::PressDefaultButton() {
  HWND focus = GetFocus();
  const bool focusIsMember = SpecOf(members_, focus) != nullptr;
  if (focusIsMember && (SendMessageA(focus, WM_GETDLGCODE, VK_RETURN, 0) & DLGC_WANTALLKEYS)) return false;
  auto isDefaultButton = [](HWND window) {
    return (SendMessageA(window, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) != 0 && IsWindowEnabled(window);
  };
  HWND button = focusIsMember && isDefaultButton(focus) ? focus : nullptr;
  for (std::size_t i = 0; button == nullptr && i < members_.size(); ++i) {
    if (isDefaultButton(members_[i])) button = members_[i];
  }
  if (button == nullptr) return false;
  SendMessageA(window_, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
               reinterpret_cast<LPARAM>(button));
  return true;
}

// The member's own state: IsWindowVisible would also ask the main window,
// which is still hidden when the first focus comes as it is being shown.
bool KeyboardFocus::TakesFocus(Member member) const {
  HWND window = MemberWindow(member);
  return (GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE) != 0 && IsWindowEnabled(window);
}

}  // namespace ui
