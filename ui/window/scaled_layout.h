// The window's layout at a display's scale. The member table is made for 96
// dpi; at d dpi every place and size in it is value * d / 96, rounded as
// Win32's MulDiv rounds (to the nearest, halves away from zero), so that 96
// dpi keeps the table exactly.
#pragma once

#include <cstdint>

#include "ui/window/member_table.h"

namespace ui {

inline constexpr int kLayoutDpi = 96;

constexpr int ScaleToDpi(int value, int dpi) {
  const std::int64_t product = std::int64_t{value} * dpi;
  constexpr std::int64_t kHalf = kLayoutDpi / 2;
  return static_cast<int>(product >= 0 ? (product + kHalf) / kLayoutDpi : -((-product + kHalf) / kLayoutDpi));
}

struct Extent {
  int width;
  int height;
  friend bool operator==(const Extent&, const Extent&) = default;
};

struct Placement {
  int left;
  int top;
  int width;
  int height;
  friend bool operator==(const Placement&, const Placement&) = default;
};

constexpr Placement PlacementAt(const MemberSpec& spec, int dpi) {
  return {ScaleToDpi(spec.left, dpi), ScaleToDpi(spec.top, dpi), ScaleToDpi(spec.width, dpi),
          ScaleToDpi(spec.height, dpi)};
}

// The client area at `dpi`: the area the window's outer size leaves inside
// its frame at 96 dpi (`frameAt96`, the frame's own width and height),
// scaled. The window's outer size at `dpi` is this plus the frame at `dpi`.
constexpr Extent ClientExtentAt(int dpi, Extent frameAt96) {
  return {ScaleToDpi(kWindowWidth - frameAt96.width, dpi), ScaleToDpi(kWindowHeight - frameAt96.height, dpi)};
}

}  // namespace ui
