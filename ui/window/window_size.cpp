/*
 * Takes the client area from the 96-dpi frame that FrameAt reports, scales it, and adds the frame
 * at the target dpi to get the outer size.
 */
#include "ui/window/window_size.h"

#include "ui/display/dpi.h"

namespace ui {

namespace {

Extent ExtentOf(SIZE size) { return {size.cx, size.cy}; }

}  // namespace

Extent LayoutClientExtentAt(DWORD style, DWORD exStyle, int dpi) {
  return ClientExtentAt(dpi, ExtentOf(FrameAt(style, exStyle, kLayoutDpi)));
}

Extent OuterExtentAt(DWORD style, DWORD exStyle, int dpi) {
  const Extent client = LayoutClientExtentAt(style, exStyle, dpi);
  // The frame is measured at dpi itself rather than scaled from 96.
  const Extent frame = ExtentOf(FrameAt(style, exStyle, dpi));
  return {client.width + frame.width, client.height + frame.height};
}

}  // namespace ui
