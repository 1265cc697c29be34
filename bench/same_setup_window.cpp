// The start-up baseline that does all the platform work the tool does before
// its first picture, in the tool's order, and nothing of the tool's own: the
// DLL search kept to the system folder; OLE; the program's folder made
// current; the icon loaded at both sizes; the scheme's colours read and
// their brushes made; the window class; the window created hidden and
// centred, the taskbar's message let through, the window placed at its
// monitor's dpi; the font for the dpi; the shell's integrity level read; the
// four controls with their texts and font; the file list subclassed as its
// accessible name is; the list registered as a drop target; the members and
// the window shown and brought to the front.
// Its first picture is the tool's: the label painted by the window in the
// scheme's colours, the boxes coloured by it. The manifest and the icon are
// the tool's own (same_setup_window.rc); the texts and places come from the
// program's tables. Built with BATCH_RENAME_STARTUP_MARKS, it marks the same
// steps as the tool (ui/platform/startup_marks.h).
#include <windows.h>
#include <ole2.h>

#include <string>

#include "app/resource_ids.h"
#include "bench/window_title.h"
#include "rename/lead_bytes.h"
#include "ui/platform/startup_marks.h"
#include "ui/window/member_table.h"

namespace {

constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr int kLayoutDpi = 96;
constexpr wchar_t kListNameProperty[] = L"SameSetupListName";

using GetDpiForWindowCall = UINT(WINAPI*)(HWND);
using AdjustWindowRectExForDpiCall = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
using SetDefaultDllDirectoriesCall = BOOL(WINAPI*)(DWORD);

std::wstring Utf16OfGbk(const char* gbk) {
  std::wstring units(
      static_cast<std::size_t>(MultiByteToWideChar(batch::kGbkCodePage, 0, gbk, -1, nullptr, 0)), L'\0');
  MultiByteToWideChar(batch::kGbkCodePage, 0, gbk, -1, units.data(), static_cast<int>(units.size()));
  if (!units.empty()) units.pop_back();
  return units;
}

template <typename Call>
Call SystemFunction(const wchar_t* library, const char* name) {
  wchar_t path[MAX_PATH];
  const UINT length = GetSystemDirectoryW(path, MAX_PATH);
  const std::wstring full = std::wstring(path, length) + L"\\" + library;
  const HMODULE module = LoadLibraryW(full.c_str());
  return module == nullptr ? nullptr
                           : reinterpret_cast<Call>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// What the window paints with, made before it and deleted after it.
struct Look {
  COLORREF labelText = 0;
  COLORREF labelBackground = 0;
  COLORREF boxText = 0;
  COLORREF boxBackground = 0;
  HBRUSH labelBrush = nullptr;
  HBRUSH boxBrush = nullptr;
  HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  bool ownFont = false;
  HICON large = nullptr;
  HICON small = nullptr;

  Look() = default;
  ~Look() {
    if (labelBrush != nullptr) DeleteObject(labelBrush);
    if (boxBrush != nullptr) DeleteObject(boxBrush);
    if (ownFont) DeleteObject(font);
    if (large != nullptr) DestroyIcon(large);
    if (small != nullptr) DestroyIcon(small);
  }
  Look(const Look&) = delete;
  Look& operator=(const Look&) = delete;
};

Look* look = nullptr;
HWND label = nullptr;
HWND list = nullptr;
WNDPROC listProcedure = nullptr;

// A drop target that takes nothing; it only has to be registered. It is
// reached only through Target(), so nothing deletes it as an IDropTarget.
class NoDropTarget final : private IDropTarget {
 public:
  IDropTarget* Target() { return this; }

 private:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** object) override {
    *object = this;
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject*, DWORD, POINTL, DWORD* effect) override {
    *effect = DROPEFFECT_NONE;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD* effect) override {
    *effect = DROPEFFECT_NONE;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DragLeave() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE Drop(IDataObject*, DWORD, POINTL, DWORD*) override { return E_FAIL; }
};

void PaintLabel(const DRAWITEMSTRUCT& item) {
  FillRect(item.hDC, &item.rcItem, look->labelBrush);
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, look->labelText);
  const HGDIOBJ previous = SelectObject(item.hDC, look->font);
  RECT place = item.rcItem;
  DrawTextW(item.hDC, Utf16OfGbk(ui::kMembers[0].initialText).c_str(), -1, &place,
            DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOCLIP);
  SelectObject(item.hDC, previous);
}

LRESULT ColourBox(HDC dc) {
  SetTextColor(dc, look->boxText);
  SetBkColor(dc, look->boxBackground);
  return reinterpret_cast<LRESULT>(look->boxBrush);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_DRAWITEM:
      if (reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem == label) {
        PaintLabel(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      }
      return TRUE;
    case WM_CTLCOLOREDIT:
      return ColourBox(reinterpret_cast<HDC>(wParam));
    case WM_SETFOCUS:
      // The first member in the tab order, as the tool's first activation.
      SetFocus(list);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

// The list's procedure put over the control's, as the tool's accessible name is.
LRESULT CALLBACK ListProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcW(listProcedure, control, message, wParam, lParam);
}

void KeepDllSearchToSystem() {
  const auto call = SystemFunction<SetDefaultDllDirectoriesCall>(L"kernel32.dll", "SetDefaultDllDirectories");
  if (call != nullptr) call(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

void MakeProgramFolderCurrent() {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path, length);
  folder.resize(folder.rfind('\\') == std::string::npos ? 0 : folder.rfind('\\'));
  if (!folder.empty()) SetCurrentDirectoryA(folder.c_str());
}

void LoadIcons(HINSTANCE instance) {
  look->large = static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(IDI_APP_ICON), IMAGE_ICON,
                                              GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
  look->small =
      static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(IDI_APP_ICON), IMAGE_ICON,
                                    GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
}

void ReadSchemeColours() {
  HIGHCONTRASTW contrast{};
  contrast.cbSize = sizeof contrast;
  const bool high = SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
                    (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
  look->labelBackground = GetSysColor(COLOR_BTNFACE);
  look->labelText = GetSysColor(COLOR_BTNTEXT);
  look->boxBackground = high ? GetSysColor(COLOR_WINDOW) : RGB(255, 255, 255);
  look->boxText = high ? GetSysColor(COLOR_WINDOWTEXT) : RGB(0, 0, 0);
  look->labelBrush = CreateSolidBrush(look->labelBackground);
  look->boxBrush = CreateSolidBrush(look->boxBackground);
}

bool RegisterWindowClass(HINSTANCE instance) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hIcon = look->large;
  windowClass.hIconSm = look->small;
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
  windowClass.lpszClassName = L"SameSetupWindow";
  return RegisterClassExW(&windowClass) != 0;
}

int SystemDpi() {
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

SIZE FrameAt(int dpi) {
  static const auto adjust =
      SystemFunction<AdjustWindowRectExForDpiCall>(L"user32.dll", "AdjustWindowRectExForDpi");
  RECT rect{};
  if (adjust == nullptr || !adjust(&rect, kWindowStyle, FALSE, 0, static_cast<UINT>(dpi))) {
    AdjustWindowRectEx(&rect, kWindowStyle, FALSE, 0);
  }
  return {rect.right - rect.left, rect.bottom - rect.top};
}

// Created hidden and centred at the layout's size, then placed at its
// monitor's dpi; returns the dpi.
int CreateAndPlace(HINSTANCE instance, HWND& window) {
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  window = CreateWindowExW(0, L"SameSetupWindow", bench::WindowTitle().text, kWindowStyle,
                           (screenWidth - ui::kWindowWidth) / 2, (screenHeight - ui::kWindowHeight) / 2,
                           ui::kWindowWidth, ui::kWindowHeight, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return 0;
  ui::MarkStartupStep("the window created, hidden");
  ChangeWindowMessageFilterEx(window, RegisterWindowMessageW(L"TaskbarButtonCreated"), MSGFLT_ALLOW, nullptr);
  const auto dpiOf = SystemFunction<GetDpiForWindowCall>(L"user32.dll", "GetDpiForWindow");
  const int dpi = dpiOf != nullptr ? static_cast<int>(dpiOf(window)) : SystemDpi();
  const SIZE frame96 = FrameAt(kLayoutDpi);
  const SIZE frame = FrameAt(dpi);
  const int width = MulDiv(ui::kWindowWidth - frame96.cx, dpi, kLayoutDpi) + frame.cx;
  const int height = MulDiv(ui::kWindowHeight - frame96.cy, dpi, kLayoutDpi) + frame.cy;
  RECT placed{};
  GetWindowRect(window, &placed);
  if (placed.right - placed.left != width || placed.bottom - placed.top != height) {
    SetWindowPos(window, nullptr, (screenWidth - width) / 2, (screenHeight - height) / 2, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  ui::MarkStartupStep("the window placed at its monitor's dpi");
  return dpi;
}

void SetFontAndIcons(HWND window, int dpi) {
  if (dpi != SystemDpi()) {
    LOGFONTW face{};
    GetObjectW(look->font, sizeof face, &face);
    face.lfHeight = MulDiv(face.lfHeight, dpi, SystemDpi());
    look->font = CreateFontIndirectW(&face);
    look->ownFont = true;
  }
  SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(look->font), FALSE);
  SendMessageA(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(look->large));
  SendMessageA(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(look->small));
  ui::MarkStartupStep("the font for the dpi made, the icons set");
}

void ReadIntegrityLevel(HANDLE process) {
  HANDLE token = nullptr;
  if (!OpenProcessToken(process, TOKEN_QUERY, &token)) return;
  alignas(TOKEN_MANDATORY_LABEL) unsigned char buffer[sizeof(TOKEN_MANDATORY_LABEL) + SECURITY_MAX_SID_SIZE];
  DWORD size = 0;
  GetTokenInformation(token, TokenIntegrityLevel, buffer, sizeof buffer, &size);
  CloseHandle(token);
}

void ReadShellIntegrityLevel() {
  DWORD shellId = 0;
  const HWND shell = GetShellWindow();
  if (shell != nullptr && GetWindowThreadProcessId(shell, &shellId) != 0) {
    if (const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, shellId)) {
      ReadIntegrityLevel(process);
      CloseHandle(process);
    }
  }
  ReadIntegrityLevel(GetCurrentProcess());
  ui::MarkStartupStep("the shell's integrity level read for the list's hint");
}

struct ControlClass {
  const wchar_t* name;
  DWORD style;
  DWORD exStyle;
};

ControlClass ControlClassOf(ui::MemberKind kind) {
  switch (kind) {
    case ui::MemberKind::kPaintedLabel:
      return {L"STATIC", SS_OWNERDRAW, 0};
    case ui::MemberKind::kSingleLineEdit:
      return {L"EDIT", ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
    case ui::MemberKind::kPushButton:
      return {L"BUTTON", BS_PUSHBUTTON | BS_CENTER | BS_VCENTER | BS_MULTILINE | WS_TABSTOP, 0};
    case ui::MemberKind::kMultiLineEdit:
      return {L"EDIT", ES_LEFT | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP,
              WS_EX_CLIENTEDGE};
  }
  return {L"STATIC", 0, 0};
}

bool CreateMembers(HWND window, HINSTANCE instance, int dpi, HWND (&members)[ui::kMembers.size()]) {
  for (std::size_t i = 0; i < ui::kMembers.size(); ++i) {
    const ui::MemberSpec& spec = ui::kMembers[i];
    const ControlClass control = ControlClassOf(spec.kind);
    members[i] = CreateWindowExW(
        control.exStyle, control.name, Utf16OfGbk(spec.initialText).c_str(), WS_CHILD | control.style,
        MulDiv(spec.left, dpi, kLayoutDpi), MulDiv(spec.top, dpi, kLayoutDpi),
        MulDiv(spec.width, dpi, kLayoutDpi), MulDiv(spec.height, dpi, kLayoutDpi), window,
        reinterpret_cast<HMENU>(INT_PTR{ui::ControlId(spec.member)}), instance, nullptr);
    if (members[i] == nullptr) return false;
    SendMessageA(members[i], WM_SETFONT, reinterpret_cast<WPARAM>(look->font), FALSE);
    if (spec.kind != ui::MemberKind::kPaintedLabel && spec.kind != ui::MemberKind::kPushButton) {
      SendMessageA(members[i], EM_LIMITTEXT, 0, 0);
    }
    ui::MarkStartupStep("a member created");
  }
  label = members[static_cast<std::size_t>(ui::Member::kNameLabel)];
  list = members[static_cast<std::size_t>(ui::Member::kFileListBox)];
  return true;
}

void NameTheList() {
  static std::wstring name = Utf16OfGbk(texts::kFileListName);
  SetPropW(list, kListNameProperty, name.data());
  listProcedure =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ListProc)));
  ui::MarkStartupStep("the list's name for screen readers set");
}

int RunLoop() {
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
    if (message.message == WM_PAINT) ui::MarkStartupPaint();
  }
  return static_cast<int>(message.wParam);
}

// Everything from the window class to the window brought to the front.
int ShowAndRun(HINSTANCE instance) {
  static NoDropTarget target;
  if (!RegisterWindowClass(instance)) return 1;
  ui::MarkStartupStep("the window class registered");
  HWND window = nullptr;
  const int dpi = CreateAndPlace(instance, window);
  if (window == nullptr) return 1;
  SetFontAndIcons(window, dpi);
  ReadShellIntegrityLevel();
  HWND members[ui::kMembers.size()] = {};
  if (!CreateMembers(window, instance, dpi, members)) return 1;
  NameTheList();
  // The tool asks for the drag-image helper only when a drag first enters.
  ui::MarkStartupStep("the drop receiver made");
  for (HWND member : members) ShowWindow(member, SW_SHOWNA);
  ui::MarkStartupStep("the members shown");
  const bool registered = RegisterDragDrop(list, target.Target()) == S_OK;
  ui::MarkStartupStep("the file list registered as a drop target");
  ShowWindow(window, SW_SHOWNORMAL);
  ui::MarkStartupStep("the window shown");
  SetForegroundWindow(window);
  ui::MarkStartupStep("the window brought to the front");
  const int code = RunLoop();
  if (registered) RevokeDragDrop(list);
  return code;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  ui::MarkStartupStep("the C runtime's start-up, to WinMain");
  KeepDllSearchToSystem();
  ui::MarkStartupStep("DLL search kept to the system folder");
  const HRESULT ole = OleInitialize(nullptr);
  ui::MarkStartupStep("OLE initialised");
  MakeProgramFolderCurrent();
  ui::MarkStartupStep("the program's folder made current");
  Look windowLook;
  look = &windowLook;
  LoadIcons(instance);
  ui::MarkStartupStep("the icons loaded at both sizes");
  ReadSchemeColours();
  ui::MarkStartupStep("the scheme's colours read and their brushes made");
  const int code = ShowAndRun(instance);
  if (SUCCEEDED(ole)) OleUninitialize();
  return code;
}
