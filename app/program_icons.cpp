/*
 * Loads the icon resource twice, at the system's large and small icon sizes, without sharing, so
 * each loaded handle belongs to this object; a size that fails to load stays null and the
 * destructor skips it.
 */
#include "app/program_icons.h"

namespace app {

namespace {

HICON LoadIconAtSize(HINSTANCE module, int resourceId, int widthMetric, int heightMetric) {
  // Flags 0 (no LR_SHARED): every call makes a new icon that must be destroyed.
  return static_cast<HICON>(LoadImageA(module, MAKEINTRESOURCEA(resourceId), IMAGE_ICON,
                                       GetSystemMetrics(widthMetric), GetSystemMetrics(heightMetric), 0));
}

}  // namespace

ProgramIcons::ProgramIcons(HINSTANCE module, int resourceId)
    : icons_{LoadIconAtSize(module, resourceId, SM_CXICON, SM_CYICON),
             LoadIconAtSize(module, resourceId, SM_CXSMICON, SM_CYSMICON), resourceId} {}

ProgramIcons::~ProgramIcons() {
  if (icons_.large != nullptr) DestroyIcon(icons_.large);
  if (icons_.small != nullptr) DestroyIcon(icons_.small);
}

}  // namespace app
