/*
 * Reads the contrast flag and four system colours, decides the members' colours from them and
 * makes a solid brush for each background. Reload replaces both brushes, and the move assignment
 * deletes the old ones. Where a brush could not be made, the getters fall back to a system brush,
 * which is never deleted here.
 */
#include "ui/display/scheme_colours.h"

#include <utility>

namespace ui {

namespace {

// Off where the platform cannot tell.
bool HighContrastOn() {
  HIGHCONTRASTW contrast{};
  contrast.cbSize = sizeof contrast;
  // A failed query counts as contrast off.
  return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
         (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

SystemColours ReadSystemColours() {
  return {GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNTEXT), GetSysColor(COLOR_WINDOW),
          GetSysColor(COLOR_WINDOWTEXT)};
}

}  // namespace

SolidBrush::SolidBrush(SolidBrush&& other) noexcept : brush_(std::exchange(other.brush_, nullptr)) {}

SolidBrush& SolidBrush::operator=(SolidBrush&& other) noexcept {
  if (this != &other) {
    Release();
    brush_ = std::exchange(other.brush_, nullptr);
  }
  return *this;
}

void SolidBrush::Release() {
  if (brush_ != nullptr) DeleteObject(brush_);
  brush_ = nullptr;
}

void SchemeColours::Reload() {
  highContrast_ = HighContrastOn();
  colours_ = ColoursFor(highContrast_, ReadSystemColours());
  label_ = SolidBrush(colours_.label.background);
  boxes_ = SolidBrush(colours_.boxes.background);
}

HBRUSH SchemeColours::LabelBackground() const {
  return label_.Get() != nullptr ? label_.Get() : GetSysColorBrush(COLOR_BTNFACE);
}

HBRUSH SchemeColours::BoxBackground() const {
  if (boxes_.Get() != nullptr) return boxes_.Get();
  // Outside high contrast the boxes are always white, so the stock white brush matches them.
  return highContrast_ ? GetSysColorBrush(COLOR_WINDOW) : static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
}

}  // namespace ui
