// The program's icon at the large and the small size, each loaded at exactly
// the size the system asks for and owned until this object goes. A shared
// icon (LR_SHARED) would be the first one cached under its name, whatever
// size is asked, so that Windows would shrink the large one for the caption.
#pragma once

#include <windows.h>

#include "ui/window/main_window.h"

namespace app {

class ProgramIcons {
 public:
  // From `module`'s icon resource `resourceId`; a size that cannot be loaded
  // is null, and the window shows the system's default there.
  ProgramIcons(HINSTANCE module, int resourceId);
  ~ProgramIcons();
  ProgramIcons(const ProgramIcons&) = delete;
  ProgramIcons& operator=(const ProgramIcons&) = delete;

  // Valid while this object lives: it must outlive the window.
  const ui::WindowIcons& Get() const { return icons_; }

 private:
  ui::WindowIcons icons_;
};

}  // namespace app
