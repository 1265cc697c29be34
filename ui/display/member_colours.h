// Which colours the window's members are drawn in, from the user's colour
// scheme. Kept free of <windows.h> so that it is tested natively; a colour is
// a COLORREF value (0x00BBGGRR).
#pragma once

#include <cstdint>

namespace ui {

using Colour = std::uint32_t;

inline constexpr Colour kBlack = 0x000000;
inline constexpr Colour kWhite = 0xFFFFFF;

// The system colours the window is drawn from (GetSysColor).
struct SystemColours {
  Colour buttonFace;  // COLOR_BTNFACE
  Colour buttonText;  // COLOR_BTNTEXT
  Colour window;      // COLOR_WINDOW
  Colour windowText;  // COLOR_WINDOWTEXT
};

struct TextColours {
  Colour text;
  Colour background;
  friend bool operator==(const TextColours&, const TextColours&) = default;
};

struct MemberColours {
  TextColours label;  // the painted caption of the base name
  TextColours boxes;  // the file list and the base-name box
  friend bool operator==(const MemberColours&, const MemberColours&) = default;
};

// The label takes the button text on the button face, so it stays readable
// in any scheme. The boxes are black on white unless a contrast theme is on
// (SPI_GETHIGHCONTRAST with HCF_HIGHCONTRASTON): then the user's window
// colours hold there too.
MemberColours ColoursFor(bool highContrast, const SystemColours& system);

}  // namespace ui
