// The program's only window: the file list, the base-name box with its
// caption, the rename button, and the drop target on the file list.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>

#include "rename/lead_bytes.h"
#include "ui/display/dpi.h"
#include "ui/display/scheme_colours.h"
#include "ui/run/run_services.h"
#include "ui/run/taskbar_button.h"
#include "ui/window/keyboard_focus.h"
#include "ui/window/member_table.h"
#include "ui/window/scaled_layout.h"

namespace ui {

class DropReceiver;

struct WindowIcons {
  HICON large = nullptr;
  HICON small = nullptr;
};

class MainWindow {
 public:
  using DestroyedHandler = std::function<void()>;

  // Builds the window, raises WindowLoaded (which binds the drop target) and
  // shows it. Returns nullptr when the window cannot be built. `services`
  // must outlive the window; `onDestroyed` runs once the window and its
  // members are gone.
  static std::unique_ptr<MainWindow> Create(HINSTANCE instance, RunServices& services,
                                            const WindowIcons& icons, DestroyedHandler onDestroyed);
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Null once the window has been destroyed.
  HWND Handle() const { return window_; }
  HWND MemberWindow(Member member) const { return members_[static_cast<std::size_t>(member)]; }

  // Looks at a message before it is translated and dispatched: Tab and
  // Shift+Tab move the focus, Esc closes the window, Enter presses a default
  // button if there is one. Returns true when the message was consumed.
  bool PreTranslateMessage(const MSG& message) { return keyboard_.PreTranslateMessage(message); }

 private:
  MainWindow(RunServices& services, DestroyedHandler onDestroyed);

  bool Build(HINSTANCE instance, const WindowIcons& icons);
  bool CreateMembers(HINSTANCE instance);
  void OnWindowLoaded();

  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void OnCommand(int controlId, int notification);
  void OnRenameClicked();
  batch::RunResult RunOnBoxTexts();
  void TakeInputBack();
  void OnFilesDropped(batch::TextView droppedFileText);
  void OnDpiChanged(int dpi, const RECT& suggested);
  void FitClientToLayout();
  LRESULT OnGetDpiScaledSize(int dpi, SIZE& size) const;
  void PaintLabel(const DRAWITEMSTRUCT& item) const;
  LRESULT ColourBox(HDC dc) const;
  bool IsEditMember(HWND window) const;
  void OnSchemeChanged();
  void OnNcDestroy();

  RunServices& services_;
  DestroyedHandler onDestroyed_;
  HWND window_ = nullptr;
  MemberWindows members_{};
  KeyboardFocus keyboard_{window_, members_};
  bool runInProgress_ = false;  // from a click's reading of the boxes to the end of its notice
  int dpi_ = kLayoutDpi;        // the scale the window is laid out at
  DpiFont font_;                // the default GUI font made for dpi_
  SchemeColours colours_;       // the members' colours in the user's scheme
  // The list's lines are bytes of the system's code page.
  const batch::LeadBytes leadBytes_;
  std::unique_ptr<DropReceiver> dropReceiver_;
  TaskbarButton taskbar_;  // the object for the button once it is there
};

}  // namespace ui
