// The main window when the user picks other colours while it runs: the
// label is drawn in the new scheme at once, and again in the old one when it
// comes back.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "tests/win32/memory_canvas.h"
#include "tests/win32/no_renames.h"
#include "ui/window/main_window.h"

using test_support::OwnerDrawnPicture;
using ui::Member;

namespace {

// Sets system colours for the session as the colour settings do (the
// platform tells every window), and puts the old ones back however the test
// ends.
class SystemColoursSet {
 public:
  SystemColoursSet(std::vector<int> elements, std::vector<COLORREF> colours)
      : elements_(std::move(elements)) {
    for (const int element : elements_) saved_.push_back(GetSysColor(element));
    set_ = SetSysColors(static_cast<int>(elements_.size()), elements_.data(), colours.data()) != 0;
  }
  ~SystemColoursSet() { SetSysColors(static_cast<int>(elements_.size()), elements_.data(), saved_.data()); }
  SystemColoursSet(const SystemColoursSet&) = delete;
  SystemColoursSet& operator=(const SystemColoursSet&) = delete;
  bool Set() const { return set_; }

 private:
  std::vector<int> elements_;
  std::vector<COLORREF> saved_;
  bool set_ = false;
};

// Which of two colours (0x00RRGGBB) the label's picture holds.
struct Picture {
  bool hasBackground = false;
  bool hasText = false;
};

Picture PaintLabel(const ui::MainWindow& window, std::uint32_t background, std::uint32_t text) {
  const OwnerDrawnPicture painted(window.Handle(), window.MemberWindow(Member::kNameLabel));
  return {painted.Holds(background), painted.Holds(text)};
}

void PumpMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

TEST(SchemeChange, TheLabelTakesTheNewButtonColoursAtOnceAndTheOldOnesBack) {
  test_support::NoRenames services;
  const std::unique_ptr<ui::MainWindow> window =
      ui::MainWindow::Create(GetModuleHandleW(nullptr), services, {}, [] {});
  ASSERT_NE(window, nullptr);
  PumpMessages();
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  const COLORREF text = GetSysColor(COLOR_BTNTEXT);
  // 0x00RRGGBB as the bitmap holds them.
  auto pixel = [](COLORREF colour) {
    return (std::uint32_t{GetRValue(colour)} << 16) | (std::uint32_t{GetGValue(colour)} << 8) |
           GetBValue(colour);
  };
  {
    // Yellow on dark blue: neither is in the scheme before.
    const SystemColoursSet dark({COLOR_BTNFACE, COLOR_BTNTEXT}, {RGB(0, 0, 64), RGB(255, 255, 0)});
    ASSERT_TRUE(dark.Set());
    PumpMessages();
    const Picture inDark = PaintLabel(*window, 0x000040, 0xFFFF00);
    EXPECT_TRUE(inDark.hasBackground) << "the label's face is not the new button face";
    EXPECT_TRUE(inDark.hasText) << "the caption is not in the new button text";
  }
  PumpMessages();
  const Picture back = PaintLabel(*window, pixel(face), pixel(text));
  EXPECT_TRUE(back.hasBackground);
  EXPECT_TRUE(back.hasText);
}

}  // namespace
