#include "ui/display/dpi.h"

#include <utility>

#include "ui/platform/system_library.h"

namespace ui {

namespace {

using GetDpiForWindowCall = UINT(WINAPI*)(HWND);
// GetDpiForMonitor with MDT_EFFECTIVE_DPI (0), shcore.dll, Windows 8.1.
using GetDpiForMonitorCall = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
constexpr int kEffectiveDpi = 0;
using AdjustWindowRectExForDpiCall = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);

// The device context of the screen for one scope.
class ScreenDc {
 public:
  ScreenDc() : dc_(GetDC(nullptr)) {}
  ~ScreenDc() {
    if (dc_ != nullptr) ReleaseDC(nullptr, dc_);
  }
  ScreenDc(const ScreenDc&) = delete;
  ScreenDc& operator=(const ScreenDc&) = delete;
  HDC Get() const { return dc_; }

 private:
  HDC dc_;
};

int MulDivOrKeep(int value, int numerator, int denominator) {
  return denominator > 0 ? MulDiv(value, numerator, denominator) : value;
}

}  // namespace

int SystemDpi() {
  const ScreenDc screen;
  const int dpi = screen.Get() != nullptr ? GetDeviceCaps(screen.Get(), LOGPIXELSY) : 0;
  return dpi > 0 ? dpi : USER_DEFAULT_SCREEN_DPI;
}

namespace {

// Windows 8.1 and Windows 10 before 1607 have no GetDpiForWindow; there the
// scale of the window's monitor is its monitor's, which after a change of
// scale without signing out is no longer the system's.
int MonitorDpi(HWND window) {
  SystemLibrary shcore;
  shcore.Load(L"shcore.dll");
  const auto getDpiForMonitor = shcore.Function<GetDpiForMonitorCall>("GetDpiForMonitor");
  UINT dpiX = 0;
  UINT dpiY = 0;
  if (getDpiForMonitor == nullptr ||
      FAILED(getDpiForMonitor(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), kEffectiveDpi, &dpiX,
                              &dpiY))) {
    return 0;
  }
  return static_cast<int>(dpiY);
}

}  // namespace

int DpiOfWindow(HWND window) {
  const auto getDpiForWindow = LoadedSystemFunction<GetDpiForWindowCall>(L"user32.dll", "GetDpiForWindow");
  const UINT dpi = getDpiForWindow != nullptr ? getDpiForWindow(window) : 0;
  if (dpi > 0) return static_cast<int>(dpi);
  const int monitorDpi = MonitorDpi(window);
  return monitorDpi > 0 ? monitorDpi : SystemDpi();
}

SIZE FrameAt(DWORD style, DWORD exStyle, int dpi) {
  const auto adjustForDpi =
      LoadedSystemFunction<AdjustWindowRectExForDpiCall>(L"user32.dll", "AdjustWindowRectExForDpi");
  RECT rect{0, 0, 0, 0};
  if (adjustForDpi != nullptr && adjustForDpi(&rect, style, FALSE, exStyle, static_cast<UINT>(dpi))) {
    return {rect.right - rect.left, rect.bottom - rect.top};
  }
  rect = RECT{0, 0, 0, 0};
  AdjustWindowRectEx(&rect, style, FALSE, exStyle);
  const int system = SystemDpi();
  return {MulDivOrKeep(rect.right - rect.left, dpi, system),
          MulDivOrKeep(rect.bottom - rect.top, dpi, system)};
}

DpiFont::DpiFont(int dpi) {
  const int system = SystemDpi();
  if (dpi == system) return;
  LOGFONTW face{};
  if (GetObjectW(font_, sizeof face, &face) != sizeof face) return;
  face.lfHeight = MulDivOrKeep(face.lfHeight, dpi, system);
  // Without a font of its own the stock one still shows every text, only at
  // the system's size.
  if (HFONT made = CreateFontIndirectW(&face)) {
    font_ = made;
    owned_ = true;
  }
}

DpiFont::~DpiFont() { Release(); }

DpiFont::DpiFont(DpiFont&& other) noexcept
    : font_(std::exchange(other.font_, static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)))),
      owned_(std::exchange(other.owned_, false)) {}

DpiFont& DpiFont::operator=(DpiFont&& other) noexcept {
  if (this != &other) {
    Release();
    font_ = std::exchange(other.font_, static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    owned_ = std::exchange(other.owned_, false);
  }
  return *this;
}

void DpiFont::Release() {
  if (owned_) DeleteObject(font_);
  owned_ = false;
}

}  // namespace ui
