// The main window at the display's scale. The test command runs this program
// at 96, 120, 144 and 192 dpi (tests/tools/at-display-scale.sh sets the Wine
// prefix's LogPixels, which each process reads as it starts) and names the
// scale in BATCH_RENAME_EXPECTED_DPI.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "rename/program_texts.h"
#include "tests/win32/memory_canvas.h"
#include "tests/win32/no_renames.h"
#include "ui/display/dpi.h"
#include "ui/window/main_window.h"
#include "ui/text/program_text.h"
#include "ui/window/scaled_layout.h"
#include "ui/platform/system_library.h"

using test_support::OwnerDrawnPicture;
using test_support::NoRenames;
using ui::Member;
using ui::Placement;

namespace {

// Each member's place at a scale: the 96-dpi table with every value scaled
// on its own, rounded to the nearest. Wine's default GUI font is 12 pixels
// high at 96 dpi. The client area is what the user sees: at 96 dpi what the
// 386 x 244 outer size leaves inside Wine's frame (6 x 25), at every other
// scale that area scaled, so the members keep their margins to its edges.
struct ScaleRow {
  int dpi;
  LONG fontHeight;
  Placement label;
  Placement baseName;
  Placement button;
  Placement list;
  SIZE client;
};

constexpr ScaleRow kRows[] = {
    {96, -12, {16, 176, 48, 32}, {72, 179, 128, 24}, {218, 177, 136, 24}, {1, 5, 376, 160}, {380, 219}},
    {120, -15, {20, 220, 60, 40}, {90, 224, 160, 30}, {273, 221, 170, 30}, {1, 6, 470, 200}, {475, 274}},
    {144, -18, {24, 264, 72, 48}, {108, 269, 192, 36}, {327, 266, 204, 36}, {2, 8, 564, 240}, {570, 329}},
    {192, -24, {32, 352, 96, 64}, {144, 358, 256, 48}, {436, 354, 272, 48}, {2, 10, 752, 320}, {760, 438}},
};

const ScaleRow* RowFor(int dpi) {
  for (const ScaleRow& row : kRows) {
    if (row.dpi == dpi) return &row;
  }
  return nullptr;
}

Placement PlacementOf(const ScaleRow& row, Member member) {
  switch (member) {
    case Member::kNameLabel:
      return row.label;
    case Member::kBaseNameBox:
      return row.baseName;
    case Member::kRenameButton:
      return row.button;
    case Member::kFileListBox:
      return row.list;
  }
  return {};
}

// The width and height of a window's own frame at a dpi, as the platform
// gives them for the window's styles.
SIZE FrameAt(HWND window, UINT dpi) {
  using Call = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
  const auto adjust = ui::LoadedSystemFunction<Call>(L"user32.dll", "AdjustWindowRectExForDpi");
  RECT rect{0, 0, 0, 0};
  const auto style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
  const auto exStyle = static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE));
  if (adjust == nullptr || !adjust(&rect, style, FALSE, exStyle, dpi)) return {-1, -1};
  return {rect.right - rect.left, rect.bottom - rect.top};
}

LOGFONTW FontOf(HWND window) {
  LOGFONTW face{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof face, &face);
  return face;
}

// The extent of a text in the font a window shows it in.
SIZE TextExtent(HWND window, const wchar_t* text) {
  HDC dc = GetDC(window);
  const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
  SIZE extent{};
  GetTextExtentPoint32W(dc, text, lstrlenW(text), &extent);
  SelectObject(dc, previous);
  ReleaseDC(window, dc);
  return extent;
}

class Scaling : public testing::Test {
 protected:
  void SetUp() override {
    const char* expected = std::getenv("BATCH_RENAME_EXPECTED_DPI");
    dpi_ = expected != nullptr ? std::atoi(expected) : ui::kLayoutDpi;
    row_ = RowFor(dpi_);
    ASSERT_NE(row_, nullptr) << "no expectations for " << dpi_ << " dpi";
    window_ = ui::MainWindow::Create(GetModuleHandleW(nullptr), services_, {}, [] {});
    ASSERT_NE(window_, nullptr);
  }

  Placement PlaceOf(Member member) const {
    RECT place{};
    GetWindowRect(window_->MemberWindow(member), &place);
    MapWindowPoints(HWND_DESKTOP, window_->Handle(), reinterpret_cast<POINT*>(&place), 2);
    return {place.left, place.top, place.right - place.left, place.bottom - place.top};
  }

  void ExpectLaidOutAt(const ScaleRow& row) const {
    for (Member member :
         {Member::kNameLabel, Member::kBaseNameBox, Member::kRenameButton, Member::kFileListBox}) {
      SCOPED_TRACE("member " + std::to_string(static_cast<int>(member)) + " at " + std::to_string(row.dpi));
      const Placement expected = PlacementOf(row, member);
      const Placement actual = PlaceOf(member);
      EXPECT_EQ(actual.left, expected.left);
      EXPECT_EQ(actual.top, expected.top);
      EXPECT_EQ(actual.width, expected.width);
      EXPECT_EQ(actual.height, expected.height);
      EXPECT_EQ(FontOf(window_->MemberWindow(member)).lfHeight, row.fontHeight);
    }
  }

  // Moved to a monitor of another scale, in a rectangle of the platform's.
  void MoveTo(int dpi, const RECT& suggested) const {
    SendMessageW(window_->Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                 reinterpret_cast<LPARAM>(&suggested));
  }

  // The rows of ink of the label's caption as the window paints it.
  int LabelInkHeight() const {
    const OwnerDrawnPicture painted(window_->Handle(), window_->MemberWindow(Member::kNameLabel));
    const std::vector<int> inked = painted.RowsWith(0x000000);
    return inked.empty() ? 0 : inked.back() - inked.front() + 1;
  }

  // The client area the user sees at `dpi`: the 96-dpi row's, scaled, as
  // every row of the table is.
  static SIZE LayoutClientAt(int dpi) {
    const SIZE at96 = kRows[0].client;
    return {MulDiv(at96.cx, dpi, ui::kLayoutDpi), MulDiv(at96.cy, dpi, ui::kLayoutDpi)};
  }

  SIZE ClientSize() const {
    RECT client{};
    GetClientRect(window_->Handle(), &client);
    return {client.right, client.bottom};
  }

  RECT WindowPlace() const {
    RECT place{};
    GetWindowRect(window_->Handle(), &place);
    return place;
  }

  int dpi_ = ui::kLayoutDpi;
  const ScaleRow* row_ = nullptr;
  NoRenames services_;
  std::unique_ptr<ui::MainWindow> window_;
};

TEST_F(Scaling, TheWindowOpensAtTheDisplaysScaleWithEveryMemberClientAndFontScaled) {
  using DpiCall = UINT(WINAPI*)(HWND);
  const auto dpiForWindow = ui::LoadedSystemFunction<DpiCall>(L"user32.dll", "GetDpiForWindow");
  ASSERT_NE(dpiForWindow, nullptr);
  ASSERT_EQ(static_cast<int>(dpiForWindow(window_->Handle())), dpi_)
      << "the display is not at the scale asked for";

  ExpectLaidOutAt(*row_);
  // At the system's own scale the font is the stock one.
  EXPECT_EQ(
      reinterpret_cast<HGDIOBJ>(SendMessageW(window_->MemberWindow(Member::kFileListBox), WM_GETFONT, 0, 0)),
      GetStockObject(DEFAULT_GUI_FONT));

  RECT client{};
  GetClientRect(window_->Handle(), &client);
  EXPECT_EQ(client.right, row_->client.cx);
  EXPECT_EQ(client.bottom, row_->client.cy);
  for (const Placement& member : {row_->label, row_->baseName, row_->button, row_->list}) {
    EXPECT_LE(member.left + member.width, client.right);
    EXPECT_LE(member.top + member.height, client.bottom);
  }
  RECT outer{};
  GetWindowRect(window_->Handle(), &outer);
  EXPECT_EQ(outer.left, (GetSystemMetrics(SM_CXSCREEN) - (outer.right - outer.left)) / 2);
  EXPECT_EQ(outer.top, (GetSystemMetrics(SM_CYSCREEN) - (outer.bottom - outer.top)) / 2);
}

// Each caption fits its member, and the hint stands whole in the list: its
// seventh line above the bottom, its text on one line.
TEST_F(Scaling, NoCaptionIsClippedAndTheHintStandsWhole) {
  const Placement label = PlaceOf(Member::kNameLabel);
  const SIZE labelText =
      TextExtent(window_->MemberWindow(Member::kNameLabel), ui::ProgramText(texts::kNameLabel).Get());
  EXPECT_LE(labelText.cx, label.width);
  EXPECT_LE(labelText.cy, label.height);

  const Placement button = PlaceOf(Member::kRenameButton);
  const SIZE buttonText =
      TextExtent(window_->MemberWindow(Member::kRenameButton), ui::ProgramText(texts::kRenameButton).Get());
  // Room for the button's edges and its focus rectangle on either side.
  EXPECT_LE(buttonText.cx, button.width - 8);
  EXPECT_LE(buttonText.cy, button.height - 4);

  HWND list = window_->MemberWindow(Member::kFileListBox);
  RECT listClient{};
  GetClientRect(list, &listClient);
  const std::wstring hintLine = std::wstring(ui::ProgramText(texts::kFileListHint).Get()).substr(12);
  const SIZE hintText = TextExtent(list, hintLine.c_str());
  EXPECT_LE(hintText.cx, listClient.right);
  EXPECT_LE(7 * hintText.cy, listClient.bottom) << "the hint's line is below the list's bottom";
}

// Moved to a monitor of another scale: the window asks for the outer size
// there, takes the suggested rectangle and lays itself out again, and comes
// back the same way.
TEST_F(Scaling, WmDpiChangedLaysTheWindowOutAgainInTheSuggestedRectangle) {
  const ScaleRow& other = *RowFor(dpi_ == 144 ? 192 : 144);
  SIZE asked{0, 0};
  EXPECT_TRUE(SendMessageW(window_->Handle(), ui::kGetDpiScaledSize,
                           static_cast<WPARAM>(other.dpi), reinterpret_cast<LPARAM>(&asked)));
  // Inside the frame it has there, the client area the user sees at that scale.
  const SIZE frameThere = FrameAt(window_->Handle(), static_cast<UINT>(other.dpi));
  EXPECT_EQ(asked.cx - frameThere.cx, other.client.cx);
  EXPECT_EQ(asked.cy - frameThere.cy, other.client.cy);

  for (const ScaleRow* row : {&other, row_}) {
    SCOPED_TRACE("to " + std::to_string(row->dpi) + " dpi");
    const RECT suggested{40, 30, 40 + MulDiv(400, row->dpi, ui::kLayoutDpi),
                         30 + MulDiv(250, row->dpi, ui::kLayoutDpi)};
    MoveTo(row->dpi, suggested);
    const RECT placed = WindowPlace();
    EXPECT_EQ(placed.left, suggested.left);
    EXPECT_EQ(placed.top, suggested.top);
    const SIZE client = ClientSize();
    const SIZE layout = LayoutClientAt(row->dpi);
    EXPECT_EQ(client.cx, layout.cx);
    EXPECT_EQ(client.cy, layout.cy);
    // The font is made for the new scale from the stock one of this one.
    ExpectLaidOutAt(ScaleRow{row->dpi, MulDiv(row_->fontHeight, row->dpi, dpi_), row->label, row->baseName,
                             row->button, row->list, row->client});
  }
  EXPECT_EQ(
      reinterpret_cast<HGDIOBJ>(SendMessageW(window_->MemberWindow(Member::kFileListBox), WM_GETFONT, 0, 0)),
      GetStockObject(DEFAULT_GUI_FONT));
}

// The label paints its caption in the font of the window's scale. Under Wine
// the system's dpi is always the window's, and there that font is the stock
// one, so the window is first moved to a monitor of another scale: the
// caption's ink then grows with the scale, where the stock font's would stay.
TEST_F(Scaling, TheLabelPaintsItsCaptionInTheFontOfTheWindowsScale) {
  const int atOwnScale = LabelInkHeight();
  ASSERT_GT(atOwnScale, 0) << "the caption was not drawn";
  const int other = dpi_ == 144 ? 192 : 144;
  MoveTo(other,
         RECT{40, 30, 40 + MulDiv(400, other, ui::kLayoutDpi), 30 + MulDiv(250, other, ui::kLayoutDpi)});
  EXPECT_NEAR(LabelInkHeight(), MulDiv(atOwnScale, other, dpi_), 2) << "at its own scale: " << atOwnScale;
}

// Per-monitor v1 (Windows 8.1, 10 before 1703) scales no frame, as Wine
// never does: the suggested rectangle, the current one scaled, is then off by
// the frame's change. At 192 dpi a move to 96 dpi with the rectangle halved,
// and back with it doubled (at any other scale the same to and from twice
// or half its dpi), leaves the client area exactly the layout's, wide and
// high enough for every member, at the suggested place.
TEST_F(Scaling, AFrameThatDoesNotScaleLeavesTheClientAreaExactlyTheLayouts) {
  // Half the scale or twice it, whichever still fits the 1024 x 768 screen.
  const int there = dpi_ >= 144 ? dpi_ / 2 : dpi_ * 2;
  for (const int dpi : {there, dpi_}) {
    SCOPED_TRACE("to " + std::to_string(dpi) + " dpi");
    const RECT now = WindowPlace();
    const RECT suggested{now.left, now.top,
                         now.left + MulDiv(now.right - now.left, dpi, dpi == there ? dpi_ : there),
                         now.top + MulDiv(now.bottom - now.top, dpi, dpi == there ? dpi_ : there)};
    SendMessageW(window_->Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                 reinterpret_cast<LPARAM>(&suggested));

    const SIZE client = ClientSize();
    const SIZE layout = LayoutClientAt(dpi);
    EXPECT_EQ(client.cx, layout.cx);
    EXPECT_EQ(client.cy, layout.cy);
    for (const ui::MemberSpec& spec : ui::kMembers) {
      const Placement place = ui::PlacementAt(spec, dpi);
      EXPECT_LE(place.left + place.width, client.cx) << "member " << static_cast<int>(spec.member);
      EXPECT_LE(place.top + place.height, client.cy) << "member " << static_cast<int>(spec.member);
    }
    const RECT placed = WindowPlace();
    EXPECT_EQ(placed.left, suggested.left);
    EXPECT_EQ(placed.top, suggested.top);
  }
}

}  // namespace
