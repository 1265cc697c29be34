// IID_IAccessible, the interface a screen reader asks an accessible object
// for. mingw-w64's oleacc import library exports the name as an import thunk
// rather than the GUID, so it is spelled out here.
#pragma once

#include <windows.h>

namespace ui {

inline constexpr IID kIidAccessible = {
    0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

}  // namespace ui
