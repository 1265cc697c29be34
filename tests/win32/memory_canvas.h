// A picture drawn by the code under test, in memory, read pixel by pixel.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace test_support {

// A 32-bit top-down bitmap in a memory device context, with its pixels readable.
class MemoryCanvas {
 public:
  MemoryCanvas(int width, int height) : width_(width), height_(height), dc_(CreateCompatibleDC(nullptr)) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
    previous_ = SelectObject(dc_, bitmap_);
    // Neither colour may occur in a correct picture, so unpainted pixels show.
    const RECT all{0, 0, width, height};
    HBRUSH magenta = CreateSolidBrush(RGB(255, 0, 255));
    FillRect(dc_, &all, magenta);
    DeleteObject(magenta);
    GdiFlush();
  }
  ~MemoryCanvas() {
    SelectObject(dc_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  MemoryCanvas(const MemoryCanvas&) = delete;
  MemoryCanvas& operator=(const MemoryCanvas&) = delete;

  HDC Dc() const { return dc_; }
  RECT Rect() const { return {0, 0, width_, height_}; }
  std::vector<std::uint32_t> Pixels() const {
    GdiFlush();
    return {bits_, bits_ + static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)};
  }
  // The leftmost column holding a pixel of exactly this colour, or the width.
  int FirstColumnWith(std::uint32_t colour) const {
    const std::vector<std::uint32_t> pixels = Pixels();
    for (int x = 0; x < width_; ++x) {
      for (int y = 0; y < height_; ++y) {
        if ((pixels[static_cast<std::size_t>(y * width_ + x)] & 0xFFFFFF) == colour) return x;
      }
    }
    return width_;
  }
  // Rows holding a pixel of exactly this colour (0x00RRGGBB).
  std::vector<int> RowsWith(std::uint32_t colour) const {
    const std::vector<std::uint32_t> pixels = Pixels();
    std::vector<int> rows;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        if ((pixels[static_cast<std::size_t>(y * width_ + x)] & 0xFFFFFF) == colour) {
          rows.push_back(y);
          break;
        }
      }
    }
    return rows;
  }

 private:
  int width_;
  int height_;
  HDC dc_;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  std::uint32_t* bits_ = nullptr;
};

// A member its window draws itself (an owner-drawn static, as the name label
// is), painted as WM_DRAWITEM asks the window to, into a canvas of the
// member's client size.
class OwnerDrawnPicture final : public MemoryCanvas {
 public:
  OwnerDrawnPicture(HWND window, HWND member) : OwnerDrawnPicture(window, member, ClientRectOf(member)) {}

  // Whether a pixel of exactly this colour (0x00RRGGBB) is in the picture.
  bool Holds(std::uint32_t colour) const { return !RowsWith(colour).empty(); }

 private:
  OwnerDrawnPicture(HWND window, HWND member, RECT place) : MemoryCanvas(place.right, place.bottom) {
    DRAWITEMSTRUCT item{
        ODT_STATIC, static_cast<UINT>(GetDlgCtrlID(member)), 0, ODA_DRAWENTIRE, 0, member, Dc(), Rect(), 0};
    SendMessageW(window, WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
  }
  static RECT ClientRectOf(HWND member) {
    RECT place{};
    GetClientRect(member, &place);
    return place;
  }
};

}  // namespace test_support
