/*
 * The label always takes the button colours; the boxes take the window colours only under high
 * contrast, else black on white.
 */
#include "ui/display/member_colours.h"

namespace ui {

MemberColours ColoursFor(bool highContrast, const SystemColours& system) {
  const TextColours boxes =
      highContrast ? TextColours{system.windowText, system.window} : TextColours{kBlack, kWhite};
  return {{system.buttonText, system.buttonFace}, boxes};
}

}  // namespace ui
