/*
 * Loads the program's icon at the large and the small size of one dpi and destroys both handles
 * when the object goes or is overwritten by a move. Each size comes from GetSystemMetricsForDpi
 * where user32 has it, else from the system's metric scaled to the dpi.
 */
#include "ui/display/dpi_icons.h"

#include <utility>

#include "ui/display/dpi.h"
#include "ui/display/icon_size.h"
#include "ui/platform/system_library.h"

namespace ui {

namespace {

// Windows 10 1607 and later.
using GetSystemMetricsForDpiCall = int(WINAPI*)(int, UINT);

HICON LoadAtSize(HINSTANCE module, int resourceId, int size) {
  return static_cast<HICON>(LoadImageA(module, MAKEINTRESOURCEA(resourceId), IMAGE_ICON, size, size, 0));
}

}  // namespace

int IconMetricAt(int metric, int dpi) {
  const auto forDpi =
      LoadedSystemFunction<GetSystemMetricsForDpiCall>(L"user32.dll", "GetSystemMetricsForDpi");
  const int size = forDpi != nullptr ? forDpi(metric, static_cast<UINT>(dpi)) : 0;
  // A zero or a missing call falls back to scaling: a 32 px system icon at 96 dpi gives
  // (32*144+48)/96 = 48 at 144 dpi.
  return size > 0 ? size : IconSizeScaled(GetSystemMetrics(metric), SystemDpi(), dpi);
}

DpiIcons::DpiIcons(HINSTANCE module, int resourceId, int dpi)
    : large_(LoadAtSize(module, resourceId, IconMetricAt(SM_CXICON, dpi))),
      small_(LoadAtSize(module, resourceId, IconMetricAt(SM_CXSMICON, dpi))) {}

DpiIcons::~DpiIcons() { Destroy(); }

DpiIcons::DpiIcons(DpiIcons&& other) noexcept
    : large_(std::exchange(other.large_, nullptr)), small_(std::exchange(other.small_, nullptr)) {}

DpiIcons& DpiIcons::operator=(DpiIcons&& other) noexcept {
  if (this != &other) {
    // The held icons go before the other's are taken; the other is left null, so its destructor
    // destroys nothing.
    Destroy();
    large_ = std::exchange(other.large_, nullptr);
    small_ = std::exchange(other.small_, nullptr);
  }
  return *this;
}

void DpiIcons::Destroy() {
  if (large_ != nullptr) DestroyIcon(large_);
  if (small_ != nullptr) DestroyIcon(small_);
  large_ = nullptr;
  small_ = nullptr;
}

}  // namespace ui
