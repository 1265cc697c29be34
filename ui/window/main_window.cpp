#include "ui/window/main_window.h"

#include <new>
#include <string>
#include <utility>

#include "rename/program_texts.h"
#include "ui/accessibility/accessible_name.h"
#include "ui/display/dpi.h"
#include "ui/display/scheme_colours.h"
#include "ui/drop/drop_receiver.h"
#include "ui/platform/startup_marks.h"
#include "ui/run/run_progress.h"
#include "ui/text/code_page.h"
#include "ui/text/program_text.h"
#include "ui/window/answer_or_default.h"
#include "ui/window/box_text.h"
#include "ui/platform/integrity_level.h"
#include "ui/window/list_hint.h"
#include "ui/window/window_size.h"
#include "ui/window/window_placement.h"

namespace ui {

namespace {

constexpr wchar_t kWindowClass[] = L"BatchRenameMainWindow";
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

struct ControlClass {
  const wchar_t* name;
  DWORD style;
  DWORD exStyle;
};

ControlClass ControlClassOf(MemberKind kind) {
  switch (kind) {
    case MemberKind::kPaintedLabel:
      return {L"STATIC", SS_OWNERDRAW, 0};
    case MemberKind::kSingleLineEdit:
      return {L"EDIT", ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case MemberKind::kPushButton:
      return {L"BUTTON", BS_PUSHBUTTON | BS_CENTER | BS_VCENTER | BS_MULTILINE, 0};
    case MemberKind::kMultiLineEdit:
      return {L"EDIT", ES_LEFT | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL,
              WS_EX_CLIENTEDGE};
  }
  return {L"STATIC", 0, 0};
}

bool RegisterWindowClass(HINSTANCE instance, const WindowIcons& icons, WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = icons.large;
  windowClass.hIconSm = icons.small;
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  // The colour index, not a brush of it: the background follows a change of
  // scheme wherever the platform makes the system's brushes anew (Wine).
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
  windowClass.lpszClassName = kWindowClass;
  return RegisterClassExW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

// Gives a member a value for one scope and its former one back, however the
// scope is left.
template <typename Value>
class ForTheScope {
 public:
  ForTheScope(Value& member, Value value) : member_(member), former_(std::exchange(member, value)) {}
  ~ForTheScope() { member_ = former_; }
  ForTheScope(const ForTheScope&) = delete;
  ForTheScope& operator=(const ForTheScope&) = delete;

 private:
  Value& member_;
  Value former_;
};

// How long the worker may go on once the session has ended: Windows gives
// a program about 5 s after WM_ENDSESSION before it ends the process.
constexpr DWORD kEndSessionWaitMs = 4000;

// Selects a GDI object into a device context for one scope.
class ScopedSelect {
 public:
  ScopedSelect(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~ScopedSelect() { SelectObject(dc_, previous_); }
  ScopedSelect(const ScopedSelect&) = delete;
  ScopedSelect& operator=(const ScopedSelect&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

}  // namespace

MainWindow::MainWindow(RunServices& services, DestroyedHandler onDestroyed)
    : services_(services), onDestroyed_(std::move(onDestroyed)), leadBytes_(SystemLeadBytes()) {
  MarkStartupStep("the scheme's colours read and their brushes made");
}

MainWindow::~MainWindow() {
  if (window_ != nullptr) DestroyWindow(window_);
}

std::unique_ptr<MainWindow> MainWindow::Create(HINSTANCE instance, RunServices& services,
                                               const WindowIcons& icons, DestroyedHandler onDestroyed) {
  std::unique_ptr<MainWindow> mainWindow(new MainWindow(services, std::move(onDestroyed)));
  if (!mainWindow->Build(instance, icons)) return nullptr;
  return mainWindow;
}

bool MainWindow::Build(HINSTANCE instance, const WindowIcons& icons) {
  if (!RegisterWindowClass(instance, icons, &MainWindow::WindowProc)) return false;
  MarkStartupStep("the window class registered");
  instance_ = instance;
  iconResource_ = icons.resourceId;

  // Hidden and centred. A Unicode window: its caption reads the same on
  // every system code page.
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  Origin origin = CentredOrigin(screenWidth, screenHeight, kWindowWidth, kWindowHeight);
  CreateWindowExW(0, kWindowClass, ProgramText(texts::kWindowTitle).Get(), kWindowStyle, origin.left,
                  origin.top, kWindowWidth, kWindowHeight, nullptr, nullptr, instance, this);
  if (window_ == nullptr) return false;
  MarkStartupStep("the window created, hidden");
  taskbar_.AcceptFrom(window_);
  // At the scale of the monitor it opened on, at exactly the outer size the
  // layout has there (at 96 dpi the table's own).
  dpi_ = DpiOfWindow(window_);
  const Extent outer = OuterExtentAt(kWindowStyle, 0, dpi_);
  origin = CentredOrigin(screenWidth, screenHeight, outer.width, outer.height);
  RECT placed{};
  GetWindowRect(window_, &placed);
  if (placed.left != origin.left || placed.top != origin.top || placed.right - placed.left != outer.width ||
      placed.bottom - placed.top != outer.height) {
    SetWindowPos(window_, nullptr, origin.left, origin.top, outer.width, outer.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  MarkStartupStep("the window placed at its monitor's dpi");

  // Font and icon.
  font_ = DpiFont(dpi_);
  SendMessageA(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
  SendMessageA(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icons.large));
  SendMessageA(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icons.small));
  MarkStartupStep("the font for the dpi made, the icons set");
  // Those are the system scale's; a monitor of another one has sizes of its own.
  if (dpi_ != SystemDpi()) LoadIconsForDpi();

  // Members, created hidden and then shown together, so that the
  // window's first picture already holds all of them.
  if (!CreateMembers(instance)) {
    DestroyWindow(window_);
    return false;
  }
  for (HWND member : members_) ShowWindow(member, SW_SHOWNA);
  MarkStartupStep("the members shown");

  // WindowLoaded, then shown: a handler could have closed the window meanwhile.
  OnWindowLoaded();
  MarkStartupStep("the file list registered as a drop target");
  if (window_ == nullptr) return true;
  ShowWindow(window_, SW_SHOWNORMAL);
  MarkStartupStep("the window shown");
  SetForegroundWindow(window_);
  MarkStartupStep("the window brought to the front");
  return true;
}

bool MainWindow::CreateMembers(HINSTANCE instance) {
  // Run as administrator, the window gets no drop from the shell: the hint
  // says so and how else to fill the list.
  const std::string listHint = FileListHint(ShellCannotDropOnThisProgram());
  MarkStartupStep("the shell's integrity level read for the list's hint");
  for (const MemberSpec& spec : kMembers) {
    const ControlClass controlClass = ControlClassOf(spec.kind);
    const DWORD tabStop = spec.tabIndex == kNotInTabOrder ? 0 : WS_TABSTOP;
    // Unicode controls show the program's texts alike everywhere; the list and
    // the base name are still read and written as the system's bytes.
    const Placement place = PlacementAt(spec, dpi_);
    HWND member = CreateWindowExW(
        controlClass.exStyle, controlClass.name,
        ProgramText(spec.member == Member::kFileListBox ? batch::TextView(listHint) : spec.initialText).Get(),
        WS_CHILD | tabStop | controlClass.style, place.left, place.top, place.width, place.height, window_,
        reinterpret_cast<HMENU>(INT_PTR{ControlId(spec.member)}), instance, nullptr);
    if (member == nullptr) return false;
    members_[static_cast<std::size_t>(spec.member)] = member;
    SendMessageA(member, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
    // No limit of the program's own: the platform's maximum.
    if (IsEditBox(spec.kind)) SendMessageA(member, EM_LIMITTEXT, 0, 0);
    MarkStartupStep("a member created");
  }
  // Without memory for its name the list keeps the platform's.
  NameForScreenReaders(MemberWindow(Member::kFileListBox), texts::kFileListName);
  MarkStartupStep("the list's name for screen readers set");
  dropReceiver_ = std::make_unique<DropReceiver>(
      [this](std::string_view droppedFileText) { OnFilesDropped(droppedFileText); });
  MarkStartupStep("the drop receiver made");
  return true;
}

void MainWindow::OnWindowLoaded() {
  // Without a registration the window works on, only without drops.
  dropReceiver_->BindTarget(MemberWindow(Member::kFileListBox));
}

LRESULT CALLBACK MainWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  // The handlers catch what they expect (a click's lack of memory); this is
  // the last guard.
  return AnswerOrDefault(window, message, wParam, lParam,
                         [&] { return self->HandleMessage(message, wParam, lParam); });
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Registered messages, whose values are known only while the program runs.
  if (message != 0 && message == taskbar_.CreatedMessage()) {
    taskbar_.OnButtonCreated();
    return 0;
  }
  switch (message) {
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_CTLCOLOREDIT:
      return ColourBox(reinterpret_cast<HDC>(wParam));
    case WM_CTLCOLORSTATIC:
      // A read-only or disabled edit box asks with this message.
      if (IsEditMember(reinterpret_cast<HWND>(lParam))) return ColourBox(reinterpret_cast<HDC>(wParam));
      break;
    case WM_SYSCOLORCHANGE:
      // The members learn of it only from their window.
      for (HWND member : members_) SendMessageW(member, WM_SYSCOLORCHANGE, wParam, lParam);
      OnSchemeChanged();
      return 0;
    case WM_SETTINGCHANGE:
    case WM_THEMECHANGED:
      OnSchemeChanged();
      break;
    case WM_DRAWITEM:
      PaintLabel(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_ACTIVATE:
      keyboard_.OnActivate(LOWORD(wParam) != WA_INACTIVE, runInProgress_);
      break;
    case WM_SETFOCUS:
      keyboard_.RestoreFocus();
      return 0;
    case WM_DPICHANGED:
      OnDpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case kGetDpiScaledSize:
      return OnGetDpiScaledSize(static_cast<int>(wParam), *reinterpret_cast<SIZE*>(lParam));
    case WM_CLOSE:
      // A run is not cut short by a close, and its notice still comes; the
      // close is carried out once the notice has gone. The close box, the
      // system menu's Close (also the taskbar's), Alt+F4 and Esc all come as
      // SC_CLOSE, which the default procedure turns into WM_CLOSE.
      if (!runInProgress_) break;
      closeAfterRun_ = true;
      return 0;
    case WM_QUERYENDSESSION:
      // Until the last rename the session's end is held up, with a reason the
      // user reads (ui/run/session_end_block.h); the notice holds nothing up.
      if (renames_ != nullptr && renames_->Renaming()) return FALSE;
      break;
    case WM_ENDSESSION:
      // The session ends all the same: shut down anyway, or not asked at all.
      if (wParam != FALSE && renames_ != nullptr && renames_->Renaming())
        renames_->StopRenaming(kEndSessionWaitMs);
      return 0;
    case WM_DESTROY:
      // The file list still exists here, so its registration can be withdrawn.
      dropReceiver_.reset();
      return 0;
    case WM_NCDESTROY: {
      // The default procedure frees what the platform keeps for the window.
      HWND window = window_;
      OnNcDestroy();
      return DefWindowProcW(window, message, wParam, lParam);
    }
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

void MainWindow::OnCommand(int controlId, int notification) {
  if (controlId == ControlId(Member::kRenameButton) && notification == BN_CLICKED) OnRenameClicked();
}

// A click that reaches the button while a run lasts (sent by another
// program; the window itself takes no input then) starts no second run.
void MainWindow::OnRenameClicked() {
  if (runInProgress_) return;
  const batch::RunResult result = RunOnBoxTexts();
  if (result.outcome == batch::RunOutcome::kListWasEmpty) services_.ShowEmptyListMessage();
  if (result.outcome == batch::RunOutcome::kFirstLineEmpty) services_.ShowFirstLineEmptyMessage();
  if (result.outcome == batch::RunOutcome::kOutOfMemory) services_.ShowOutOfMemoryMessage();
  TakeInputBack();
  // Posted: the button that sent this click is still in its handler.
  if (std::exchange(closeAfterRun_, false) && window_ != nullptr) PostMessageW(window_, WM_CLOSE, 0, 0);
}

// Lack of memory for the texts, as for the plan, stops the run before the
// first rename. The member focused as the run begins is the one to come back
// to after its notice, however the user comes and goes meanwhile.
batch::RunResult MainWindow::RunOnBoxTexts() {
  const ForTheScope<bool> running(runInProgress_, true);
  if (GetActiveWindow() == window_) keyboard_.RememberFocus();
  batch::Text listText;
  batch::Text baseName;
  try {
    listText = ReadBoxText(MemberWindow(Member::kFileListBox));
    baseName = ReadBoxText(MemberWindow(Member::kBaseNameBox));
  } catch (const std::bad_alloc&) {
    return batch::RunResult{.outcome = batch::RunOutcome::kOutOfMemory};
  }
  ServicesWithProgress services(services_, window_, taskbar_);
  const ForTheScope<ServicesWithProgress*> renames(renames_, &services);
  return batch::BatchRename(listText, baseName, leadBytes_, services);
}

// A task-modal box with no owner disables this window and enables it again
// only after the box has gone, so the platform finds no window of ours to
// activate then: the window takes the input back itself. The focus then
// returns to the member that had it when the box came (the button, after a
// click or Space on it), as after any other activation.
void MainWindow::TakeInputBack() {
  // The platform may refuse when another program has taken the foreground
  // meanwhile; the window then waits to be activated as usual.
  if (window_ != nullptr) SetForegroundWindow(window_);
}

// Moved to a monitor of another scale: the layout and the font at the new
// dpi, at the place the platform suggests. The suggested size assumes a
// frame scaled with the window, which per-monitor v1 (Windows 8.1, 10 before
// 1703) never does: the frame is measured and the window sized so that its
// client area is exactly the layout's.
void MainWindow::OnDpiChanged(int dpi, const RECT& suggested) {
  dpi_ = dpi;
  // The members take the new font before the old one is deleted.
  DpiFont previous = std::exchange(font_, DpiFont(dpi_));
  SendMessageA(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
  for (const MemberSpec& spec : kMembers) {
    HWND member = MemberWindow(spec.member);
    const Placement place = PlacementAt(spec, dpi_);
    SetWindowPos(member, nullptr, place.left, place.top, place.width, place.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageA(member, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), TRUE);
  }
  SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  FitClientToLayout();
  LoadIconsForDpi();
}

// The icons drawn for the sizes of the window's scale; the pair of the scale
// before goes once the new one is set. Without either the window keeps its own.
void MainWindow::LoadIconsForDpi() {
  if (iconResource_ == 0) return;
  DpiIcons icons(instance_, iconResource_, dpi_);
  if (icons.Large() == nullptr || icons.Small() == nullptr) return;
  SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icons.Large()));
  SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icons.Small()));
  dpiIcons_ = std::move(icons);
}

void MainWindow::FitClientToLayout() {
  RECT outer{};
  RECT client{};
  if (!GetWindowRect(window_, &outer) || !GetClientRect(window_, &client)) return;
  const Extent layout = LayoutClientExtentAt(kWindowStyle, 0, dpi_);
  if (client.right == layout.width && client.bottom == layout.height) return;
  const int frameWidth = (outer.right - outer.left) - client.right;
  const int frameHeight = (outer.bottom - outer.top) - client.bottom;
  SetWindowPos(window_, nullptr, 0, 0, layout.width + frameWidth, layout.height + frameHeight,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Asked before a move to a monitor of another scale: the outer size the
// layout has there, so that the suggested rectangle fits it exactly.
LRESULT MainWindow::OnGetDpiScaledSize(int dpi, SIZE& size) const {
  const Extent outer = OuterExtentAt(kWindowStyle, 0, dpi);
  size = {outer.width, outer.height};
  return TRUE;
}

void MainWindow::OnFilesDropped(batch::TextView droppedFileText) {
  // Neither box changes during a run.
  if (runInProgress_) return;
  WriteBoxText(MemberWindow(Member::kFileListBox), droppedFileText);
}

// The edit boxes' colours in the scheme of now.
LRESULT MainWindow::ColourBox(HDC dc) const {
  SetTextColor(dc, colours_.Colours().boxes.text);
  SetBkColor(dc, colours_.Colours().boxes.background);
  return reinterpret_cast<LRESULT>(colours_.BoxBackground());
}

bool MainWindow::IsEditMember(HWND window) const {
  const MemberSpec* spec = SpecOf(members_, window);
  return spec != nullptr && IsEditBox(spec->kind);
}

// The user chose other colours or a contrast theme: the whole window is
// drawn again in them at once.
void MainWindow::OnSchemeChanged() {
  colours_.Reload();
  if (window_ != nullptr) {
    RedrawWindow(window_, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  }
}

void MainWindow::PaintLabel(const DRAWITEMSTRUCT& item) const {
  const MemberSpec& label = kMembers[static_cast<std::size_t>(Member::kNameLabel)];
  if (item.hwndItem != MemberWindow(Member::kNameLabel)) return;
  FillRect(item.hDC, &item.rcItem, colours_.LabelBackground());
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, colours_.Colours().label.text);
  const ScopedSelect font(item.hDC, font_.Get());
  RECT place = item.rcItem;
  DrawTextW(item.hDC, ProgramText(label.initialText).Get(), -1, &place,
            DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOCLIP);
}

void MainWindow::OnNcDestroy() {
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  window_ = nullptr;
  members_.fill(nullptr);
  keyboard_.Forget();
  if (onDestroyed_) onDestroyed_();
}

}  // namespace ui
