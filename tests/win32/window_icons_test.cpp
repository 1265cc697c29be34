// The main window's icons after a move to a monitor of another scale: the
// program's icon loaded again at that scale's sizes from its resource (this
// test program carries the same icon, tests/win32/program_icon.rc).
#include <windows.h>

#include <gtest/gtest.h>

#include "app/resource_ids.h"
#include "tests/win32/no_renames.h"
#include "ui/window/main_window.h"

namespace {

// The width of an icon's image; 0 for none.
int WidthOf(LRESULT icon) {
  ICONINFO info{};
  if (icon == 0 || !GetIconInfo(reinterpret_cast<HICON>(icon), &info)) return 0;
  BITMAP image{};
  GetObjectW(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof image, &image);
  if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
  if (info.hbmMask != nullptr) DeleteObject(info.hbmMask);
  return image.bmWidth;
}

struct Scale {
  int dpi;
  int small;
  int large;
};

TEST(WindowIcons, AMoveToAnotherScaleSetsTheIconDrawnForItsSizes) {
  test_support::NoRenames services;
  const ui::WindowIcons icons{nullptr, nullptr, IDI_APP_ICON};
  const auto window = ui::MainWindow::Create(GetModuleHandleW(nullptr), services, icons, [] {});
  ASSERT_NE(window, nullptr);
  // 125 %, 150 %, 200 % and back to 100 %.
  for (const Scale scale : {Scale{120, 20, 40}, Scale{144, 24, 48}, Scale{192, 32, 64}, Scale{96, 16, 32}}) {
    RECT suggested{40, 30, 40 + MulDiv(400, scale.dpi, 96), 30 + MulDiv(250, scale.dpi, 96)};
    SendMessageW(window->Handle(), WM_DPICHANGED, MAKEWPARAM(scale.dpi, scale.dpi),
                 reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(WidthOf(SendMessageW(window->Handle(), WM_GETICON, ICON_SMALL, 0)), scale.small)
        << "small icon at " << scale.dpi << " dpi";
    EXPECT_EQ(WidthOf(SendMessageW(window->Handle(), WM_GETICON, ICON_BIG, 0)), scale.large)
        << "large icon at " << scale.dpi << " dpi";
  }
}

}  // namespace
