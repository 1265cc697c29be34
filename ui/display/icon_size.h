// The size of an icon at a dpi where the platform cannot say it for a dpi of
// its own (no GetSystemMetricsForDpi before Windows 10 1607): the system's
// size scaled in proportion, rounded to the nearest pixel, as Windows scales
// its metrics (16 px at 96 dpi is 20 at 120, 24 at 144, 32 at 192).
#pragma once

namespace ui {

constexpr int IconSizeScaled(int systemSize, int systemDpi, int dpi) {
  if (systemDpi <= 0 || dpi <= 0) return systemSize;
  return (systemSize * dpi + systemDpi / 2) / systemDpi;
}

}  // namespace ui
