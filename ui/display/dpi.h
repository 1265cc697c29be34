// The display scale of the main window, and the platform's sizes at a scale:
// the window's frame and the default GUI font. The calls newer than Windows
// 7 are looked up at run time; without them the system's dpi serves, which
// Windows 7 and 8 apply to every window of a program that declares itself
// dpi-aware.
#pragma once

#include <windows.h>

namespace ui {

// Sent before WM_DPICHANGED (Windows 10 1703 and later) to ask the window's
// outer size at the coming dpi; the Windows 7 API level does not declare it.
inline constexpr UINT kGetDpiScaledSize = 0x02E4;  // WM_GETDPISCALEDSIZE

// The dpi the system's stock objects, the default GUI font among them, are
// made for.
int SystemDpi();

// The dpi of the monitor the window is on; the system's where the platform
// has no call to tell (before Windows 8.1).
int DpiOfWindow(HWND window);

// The width and height of the frame a window of this style has at `dpi`.
// Without the Windows 10 call the frame is the one at the system's dpi,
// scaled.
SIZE FrameAt(DWORD style, DWORD exStyle, int dpi);

// The default GUI font made for `dpi`: the stock font itself at the system's
// dpi; at any other a font of its own, of the stock font's face and height
// scaled, deleted with this object.
class DpiFont {
 public:
  DpiFont() = default;  // the stock font
  explicit DpiFont(int dpi);
  ~DpiFont();
  DpiFont(DpiFont&& other) noexcept;
  DpiFont& operator=(DpiFont&& other) noexcept;
  DpiFont(const DpiFont&) = delete;
  DpiFont& operator=(const DpiFont&) = delete;

  HFONT Get() const { return font_; }

 private:
  void Release();

  HFONT font_ = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  bool owned_ = false;
};

}  // namespace ui
