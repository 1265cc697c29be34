// The program's icon at the large and the small size of one dpi, each loaded
// at exactly its size and owned until this object goes: after a move to a
// monitor of another scale the window shows images drawn for that size, not
// ones stretched from the sizes of the scale it opened at.
#pragma once

#include <windows.h>

namespace ui {

class DpiIcons {
 public:
  DpiIcons() = default;
  // From `module`'s icon resource `resourceId`; a size that cannot be loaded is null.
  DpiIcons(HINSTANCE module, int resourceId, int dpi);
  ~DpiIcons();
  DpiIcons(DpiIcons&& other) noexcept;
  DpiIcons& operator=(DpiIcons&& other) noexcept;
  DpiIcons(const DpiIcons&) = delete;
  DpiIcons& operator=(const DpiIcons&) = delete;

  HICON Large() const { return large_; }
  HICON Small() const { return small_; }

 private:
  void Destroy();

  HICON large_ = nullptr;
  HICON small_ = nullptr;
};

// The size of an icon metric (SM_CXICON, SM_CXSMICON) at `dpi`.
int IconMetricAt(int metric, int dpi);

}  // namespace ui
