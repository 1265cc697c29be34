// The program's only window: the file list, the base-name box with its
// caption, the rename button, and the drop target on the file list.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>

#include "rename/lead_bytes.h"
#include "ui/display/dpi.h"
#include "ui/display/dpi_icons.h"
#include "ui/display/scheme_colours.h"
#include "ui/run/run_services.h"
#include "ui/run/taskbar_button.h"
#include "ui/window/keyboard_focus.h"
#include "ui/window/member_table.h"
#include "ui/window/scaled_layout.h"

namespace ui {

class DropReceiver;
class ServicesWithProgress;

struct WindowIcons {
  HICON large = nullptr;
  HICON small = nullptr;
  // The icon resource of the window's module both come from, loaded again at
  // the sizes of another scale; 0 for none.
  int resourceId = 0;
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
  // The window's taskbar button: its object once the taskbar has said it is there.
  const TaskbarButton& Taskbar() const { return taskbar_; }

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
  void LoadIconsForDpi();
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
  bool runInProgress_ = false;               // from a click's reading of the boxes to the end of its notice
  bool closeAfterRun_ = false;               // a close asked for during the run, carried out after it
  ServicesWithProgress* renames_ = nullptr;  // the run's, from its plan to the end of its notice
  HINSTANCE instance_ = nullptr;
  int iconResource_ = 0;
  DpiIcons dpiIcons_;      // the icons of a scale other than the system's, once loaded
  int dpi_ = kLayoutDpi;   // the scale the window is laid out at
  DpiFont font_;           // the default GUI font made for dpi_
  SchemeColours colours_;  // the members' colours in the user's scheme
  // The list's lines are bytes of the system's code page.
  const batch::LeadBytes leadBytes_;
  std::unique_ptr<DropReceiver> dropReceiver_;
  TaskbarButton taskbar_;  // the object for the button once it is there
};

}  // namespace ui
