// The main window's client area and outer size at a display's scale: the
// scaled layout inside the frame the platform draws at that scale.
#pragma once

#include <windows.h>

#include "ui/window/scaled_layout.h"

namespace ui {

// The main window's client area at `dpi`, for a window of this style: the
// area its 96-dpi outer size leaves inside the frame at 96 dpi, scaled.
Extent LayoutClientExtentAt(DWORD style, DWORD exStyle, int dpi);

// The outer size of a window of this style whose client area is the main
// window's at `dpi`. At 96 dpi it is the layout's outer size itself.
Extent OuterExtentAt(DWORD style, DWORD exStyle, int dpi);

}  // namespace ui
