// The real main window, in process, with fake run services.
#include "ui/window/main_window.h"

#include <windows.h>
#include <ole2.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "rename/program_texts.h"
#include "tests/support/failing_allocation.h"
#include "tests/support/notice_bytes.h"
#include "tests/support/real_folder.h"
#include "tests/win32/fake_data_object.h"
#include "tests/win32/memory_canvas.h"
#include "ui/window/box_text.h"

using test_support::OwnerDrawnPicture;
using ui::Member;

namespace {

class FakeRunServices final : public ui::RunServices {
 public:
  std::vector<std::pair<std::string, std::string>> renames;
  std::vector<std::string> notices;
  int emptyListMessages = 0;
  int firstLineEmptyMessages = 0;
  int outOfMemoryMessages = 0;
  bool renameResult = true;
  // Called with each rename's line number (from 1), on the run's thread.
  std::function<void(std::size_t)> duringRename;
  // Called while the notice shows, on the window's thread.
  std::function<void()> duringNotice;

  batch::RenameOutcome RenameFile(batch::TerminatedView source, batch::TerminatedView target) override {
    renames.emplace_back(source, target);
    if (duringRename) duringRename(renames.size());
    return renameResult ? batch::kRenamed : batch::RenameOutcome{batch::RenameReason::kTargetExists};
  }
  void ShowProgress(std::int32_t, std::int32_t) override {}
  void ShowCompletionNotice(const batch::CompletionNotice& notice) override {
    notices.push_back(test_support::NoticeBytes(notice));
    if (duringNotice) duringNotice();
  }
  void ShowEmptyListMessage() override { ++emptyListMessages; }
  void ShowFirstLineEmptyMessage() override { ++firstLineEmptyMessages; }
  void ShowOutOfMemoryMessage() override { ++outOfMemoryMessages; }
};

void PumpMessages(ui::MainWindow* window = nullptr) {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (window != nullptr && window->PreTranslateMessage(message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

// Holds Ctrl, Shift or Alt down in this thread's key state for one scope.
class HeldKeys {
 public:
  explicit HeldKeys(std::initializer_list<int> keys) {
    GetKeyboardState(saved_);
    BYTE state[256];
    GetKeyboardState(state);
    for (int key : keys) state[key] = 0x80;
    SetKeyboardState(state);
  }
  ~HeldKeys() { SetKeyboardState(saved_); }

 private:
  BYTE saved_[256]{};
};

class MainWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(icons_.large, nullptr);
    ASSERT_NE(icons_.small, nullptr);
    ASSERT_NE(icons_.large, icons_.small);
    window_ = ui::MainWindow::Create(GetModuleHandleA(nullptr), services_, icons_, [this] { ++destroyed_; });
    ASSERT_NE(window_, nullptr);
    PumpMessages();
  }

  HWND Handle() const { return window_->Handle(); }
  HWND MemberWindow(Member member) const { return window_->MemberWindow(member); }

  // A key press as the event loop would see it, pre-handled by the window.
  void PressKey(WPARAM key) {
    const MSG down{GetFocus(), WM_KEYDOWN, key, 1, 0, {}};
    if (!window_->PreTranslateMessage(down)) {
      TranslateMessage(&down);
      DispatchMessageA(&down);
    }
    PumpMessages(window_.get());
  }

  FakeRunServices services_;
  // Two different system icons stand in for the program's large and small one.
  const ui::WindowIcons icons_{LoadIconA(nullptr, IDI_APPLICATION), LoadIconA(nullptr, IDI_INFORMATION)};
  int destroyed_ = 0;
  std::unique_ptr<ui::MainWindow> window_;
};

TEST_F(MainWindowTest, OpensCentredAtItsFixedOuterSizeWithTitleAndFrame) {
  RECT outer{};
  GetWindowRect(Handle(), &outer);
  EXPECT_EQ(outer.right - outer.left, 386);
  EXPECT_EQ(outer.bottom - outer.top, 244);
  EXPECT_EQ(outer.left, (GetSystemMetrics(SM_CXSCREEN) - 386) / 2);
  EXPECT_EQ(outer.top, (GetSystemMetrics(SM_CYSCREEN) - 244) / 2);
  EXPECT_EQ(ui::ReadBoxText(Handle()), texts::kWindowTitle);

  const auto style = static_cast<DWORD>(GetWindowLongA(Handle(), GWL_STYLE));
  EXPECT_TRUE(style & WS_CAPTION);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_FALSE(style & WS_THICKFRAME);
  EXPECT_TRUE(IsWindowVisible(Handle()));
  EXPECT_EQ(GetWindow(Handle(), GW_OWNER), nullptr);
  EXPECT_EQ(SendMessageA(Handle(), WM_GETICON, ICON_BIG, 0), reinterpret_cast<LRESULT>(icons_.large));
  EXPECT_EQ(SendMessageA(Handle(), WM_GETICON, ICON_SMALL, 0), reinterpret_cast<LRESULT>(icons_.small));
  // The button face by its colour index, so that it follows the scheme.
  EXPECT_EQ(GetClassLongPtrA(Handle(), GCLP_HBRBACKGROUND), static_cast<ULONG_PTR>(COLOR_BTNFACE + 1));
}

struct MemberExpectation {
  Member member;
  const char* className;
  DWORD style;    // every one of these bits is set
  DWORD absent;   // none of these is
  DWORD exStyle;
  RECT place;
  std::string text;
};

TEST_F(MainWindowTest, EachMemberHasItsClassStylesPlaceAndInitialText) {
  const std::vector<MemberExpectation> expected{
      {Member::kNameLabel, "Static", WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, WS_TABSTOP | WS_BORDER, 0,
       {16, 176, 64, 208}, texts::kNameLabel},
      {Member::kBaseNameBox, "Edit", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL,
       ES_MULTILINE | WS_VSCROLL | WS_HSCROLL | ES_PASSWORD | ES_READONLY | ES_UPPERCASE, WS_EX_CLIENTEDGE,
       {72, 179, 200, 203}, ""},
      {Member::kRenameButton, "Button", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_CENTER | BS_VCENTER | BS_MULTILINE,
       BS_DEFPUSHBUTTON, 0, {218, 177, 354, 201}, texts::kRenameButton},
      {Member::kFileListBox, "Edit",
       WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
       WS_HSCROLL | ES_AUTOHSCROLL | ES_READONLY | ES_NOHIDESEL, WS_EX_CLIENTEDGE, {1, 5, 377, 165},
       texts::kFileListHint},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.className + std::to_string(static_cast<int>(e.member)));
    HWND member = MemberWindow(e.member);
    char className[64] = {};
    GetClassNameA(member, className, sizeof className);
    EXPECT_STREQ(className, e.className);
    const auto style = static_cast<DWORD>(GetWindowLongA(member, GWL_STYLE));
    EXPECT_EQ(style & e.style, e.style);
    EXPECT_EQ(style & e.absent, 0u);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(member, GWL_EXSTYLE)) & WS_EX_CLIENTEDGE, e.exStyle);
    RECT place{};
    GetWindowRect(member, &place);
    MapWindowPoints(HWND_DESKTOP, Handle(), reinterpret_cast<POINT*>(&place), 2);
    EXPECT_EQ(place.left, e.place.left);
    EXPECT_EQ(place.top, e.place.top);
    EXPECT_EQ(place.right, e.place.right);
    EXPECT_EQ(place.bottom, e.place.bottom);
    EXPECT_EQ(ui::ReadBoxText(member), e.text);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(member, WM_GETFONT, 0, 0)), GetStockObject(DEFAULT_GUI_FONT));
    EXPECT_TRUE(IsWindowEnabled(member));
  }
}

TEST_F(MainWindowTest, EditBoxesHaveNoLengthLimitOfTheirOwnAndPaintBlackOnWhite) {
  for (Member box : {Member::kFileListBox, Member::kBaseNameBox}) {
    // The limit is unsigned; on x86 an LRESULT of 0xFFFFFFFF reads as -1.
    EXPECT_GE(static_cast<DWORD>(SendMessageA(MemberWindow(box), EM_GETLIMITTEXT, 0, 0)), 0x7FFFFFFEu);
    HDC dc = GetDC(MemberWindow(box));
    SetTextColor(dc, RGB(1, 2, 3));
    const LRESULT brush = SendMessageA(Handle(), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                                       reinterpret_cast<LPARAM>(MemberWindow(box)));
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
    EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
    LOGBRUSH fill{};
    ASSERT_EQ(GetObjectW(reinterpret_cast<HBRUSH>(brush), sizeof fill, &fill), static_cast<int>(sizeof fill));
    EXPECT_EQ(fill.lbStyle, static_cast<UINT>(BS_SOLID));
    EXPECT_EQ(fill.lbColor, RGB(255, 255, 255));
    ReleaseDC(MemberWindow(box), dc);
  }
}

// The label paints itself: its whole rectangle, with its caption in black on
// one line, from the left edge and centred vertically.
TEST_F(MainWindowTest, NameLabelPaintsItsCaptionInBlackFromTheLeftCentredVertically) {
  HWND label = MemberWindow(Member::kNameLabel);
  RECT place{};
  GetClientRect(label, &place);
  ASSERT_EQ(place.right, 48);
  ASSERT_EQ(place.bottom, 32);

  const OwnerDrawnPicture painted(Handle(), label);

  EXPECT_TRUE(painted.RowsWith(0xFF00FF).empty()) << "part of the label was left unpainted";
  const std::vector<int> inked = painted.RowsWith(0x000000);
  ASSERT_FALSE(inked.empty()) << "no black pixel: the caption was not drawn";
  // Centred vertically: as much room above the ink as below it, give or take
  // the font's descent.
  EXPECT_LE(std::abs(inked.front() - (place.bottom - 1 - inked.back())), 4);
  // Left-aligned: the ink starts within a glyph's side bearing of the edge.
  EXPECT_LE(painted.FirstColumnWith(0x000000), 3);
}

TEST_F(MainWindowTest, ListStartsAsThe51ByteHintWithFocusAndCaretAtTheStart) {
  const std::string hint = ui::ReadBoxText(MemberWindow(Member::kFileListBox));
  EXPECT_EQ(hint.size(), 51u);
  EXPECT_EQ(hint, std::string(6 * 2, '\0').replace(0, 12, "\r\n\r\n\r\n\r\n\r\n\r\n") + std::string(25, ' ') +
                      "\xb0\xd1\xce\xc4\xbc\xfe\xcd\xcf\xb5\xbd\xd5\xe2\xc0\xef");
  EXPECT_EQ(GetFocus(), MemberWindow(Member::kFileListBox));
  DWORD start = 1;
  DWORD end = 1;
  SendMessageA(MemberWindow(Member::kFileListBox), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 0u);
}

TEST_F(MainWindowTest, WrittenTextsReadBackByteForByte) {
  std::string longList;
  for (int i = 0; i < 2000; ++i) longList += "C:\\photos\\2026\\\xd5\xd5\xc6\xac_" + std::to_string(i) + ".jpg\r\n";
  const std::vector<std::string> texts{"", "a\nb", "x\ry", std::string(300, 'p') + ".txt",
                                       "D:\\\xce\xc4\xb5\xb5\\\x9c\x5c.jpg\r\n\r\n", longList};
  for (Member box : {Member::kFileListBox, Member::kBaseNameBox}) {
    for (const auto& text : texts) {
      ui::WriteBoxText(MemberWindow(box), text);
      EXPECT_EQ(ui::ReadBoxText(MemberWindow(box)), text) << text.size() << " bytes";
    }
  }
}

TEST_F(MainWindowTest, TabAndShiftTabCycleTheThreeMembers) {
  const std::vector<Member> forward{Member::kRenameButton, Member::kBaseNameBox, Member::kFileListBox};
  for (Member next : forward) {
    PressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), MemberWindow(next));
  }
  HeldKeys shift{VK_SHIFT};
  for (Member previous : {Member::kBaseNameBox, Member::kRenameButton, Member::kFileListBox}) {
    PressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), MemberWindow(previous));
  }
  // No tab character was typed anywhere.
  EXPECT_EQ(ui::ReadBoxText(MemberWindow(Member::kFileListBox)), texts::kFileListHint);
  EXPECT_EQ(ui::ReadBoxText(MemberWindow(Member::kBaseNameBox)), "");
}

TEST_F(MainWindowTest, EnterBreaksALineInTheListAndNeverStartsARun) {
  HWND list = MemberWindow(Member::kFileListBox);
  ui::WriteBoxText(list, "ab");
  SendMessageA(list, EM_SETSEL, 1, 1);
  PressKey(VK_RETURN);
  EXPECT_EQ(ui::ReadBoxText(list), "a\r\nb");

  for (Member member : {Member::kRenameButton, Member::kBaseNameBox}) {
    SetFocus(MemberWindow(member));
    PressKey(VK_RETURN);
  }
  EXPECT_TRUE(services_.renames.empty());
  EXPECT_TRUE(services_.notices.empty());
  EXPECT_EQ(ui::ReadBoxText(MemberWindow(Member::kBaseNameBox)), "");
  EXPECT_NE(Handle(), nullptr);
}

TEST_F(MainWindowTest, ClickReadsBothBoxesAndRunsTheRenamesInOrder) {
  ui::WriteBoxText(MemberWindow(Member::kFileListBox), "D:\\p\\a.jpg\r\nE:\\q\\b.png\r\n");
  ui::WriteBoxText(MemberWindow(Member::kBaseNameBox), "trip");
  services_.renameResult = false;
  SendMessageA(MemberWindow(Member::kRenameButton), BM_CLICK, 0, 0);
  PumpMessages();
  using Pairs = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(services_.renames, (Pairs{{"D:\\p\\a.jpg", "D:\\p\\trip1.jpg"}, {"E:\\q\\b.png", "D:\\p\\trip2.jpg"}}));
  ASSERT_EQ(services_.notices.size(), 1u);
  EXPECT_EQ(services_.notices[0].substr(0, 4), "OK\r\n");
  // The run writes nothing back.
  EXPECT_EQ(ui::ReadBoxText(MemberWindow(Member::kFileListBox)), "D:\\p\\a.jpg\r\nE:\\q\\b.png\r\n");
  EXPECT_EQ(ui::ReadBoxText(MemberWindow(Member::kBaseNameBox)), "trip");
}

TEST_F(MainWindowTest, ClickOnAnEmptyListTellsTheUserAndRenamesNothing) {
  ui::WriteBoxText(MemberWindow(Member::kFileListBox), "");
  SendMessageA(MemberWindow(Member::kRenameButton), BM_CLICK, 0, 0);
  PumpMessages();
  EXPECT_TRUE(services_.renames.empty());
  EXPECT_TRUE(services_.notices.empty());
  EXPECT_EQ(services_.emptyListMessages, 1);
}

// Paths pasted at the caret below the hint leave line 1 empty: one box tells
// why, nothing is renamed, and both boxes keep their texts to be mended.
TEST_F(MainWindowTest, ClickWithAnEmptyFirstLineTellsTheUserAndRenamesNothing) {
  const std::string list = std::string(texts::kFileListHint) + "D:\\p\\a.jpg\r\nD:\\p\\b.jpg\r\n";
  ui::WriteBoxText(MemberWindow(Member::kFileListBox), list);
  ui::WriteBoxText(MemberWindow(Member::kBaseNameBox), "p");
  SendMessageA(MemberWindow(Member::kRenameButton), BM_CLICK, 0, 0);
  PumpMessages();
  EXPECT_TRUE(services_.renames.empty());
  EXPECT_TRUE(services_.notices.empty());
  EXPECT_EQ(services_.emptyListMessages, 0);
  EXPECT_EQ(services_.firstLineEmptyMessages, 1);
  EXPECT_EQ(ui::ReadBoxText(MemberWindow(Member::kFileListBox)), list);
  EXPECT_EQ(ui::ReadBoxText(MemberWindow(Member::kBaseNameBox)), "p");
}

// Another program may ask the window to close between two renames, through
// the system menu's command (as the close box, Alt+F4 and Esc do) or
// WM_CLOSE itself: the run goes on to its notice, and the window closes once
// the notice has gone, once for both requests.
TEST_F(MainWindowTest, NoRequestToCloseEndsARun) {
  ui::WriteBoxText(MemberWindow(Member::kFileListBox), "C:\\a.jpg\r\nC:\\b.jpg\r\n");
  ui::WriteBoxText(MemberWindow(Member::kBaseNameBox), "trip");
  // Sent from the run's thread: the window's thread answers them while it waits.
  services_.duringRename = [this](std::size_t line) {
    if (line == 1) SendMessageW(Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
    if (line == 2) SendMessageW(Handle(), WM_CLOSE, 0, 0);
  };
  int destroyedAtNotice = -1;
  services_.duringNotice = [this, &destroyedAtNotice] { destroyedAtNotice = destroyed_; };
  SendMessageA(MemberWindow(Member::kRenameButton), BM_CLICK, 0, 0);
  EXPECT_EQ(services_.renames.size(), 2u);
  EXPECT_EQ(services_.notices, std::vector<std::string>{"OK"});
  EXPECT_EQ(destroyedAtNotice, 0) << "the window was closed before the notice";

  PumpMessages();
  EXPECT_EQ(destroyed_, 1) << "the close asked for during the run was lost";
}

// Drops the shell's file list of `paths` on the file list, through the drop
// target registered for it, as OLE calls it for a drop from another program:
// a COM call, which reaches the window's thread as a posted message and is
// served by whatever loop takes it then (the run's wait dispatches it). The
// platform keeps the registered target in the window's property
// "OleDropTargetInterface" (Windows and Wine alike; no documented call hands
// it out).
void DropOnList(HWND list, const std::vector<std::string>& paths) {
  auto* target = static_cast<IDropTarget*>(GetPropW(list, L"OleDropTargetInterface"));
  ASSERT_NE(target, nullptr) << "no drop target registered for the list";
  auto data = test_support::FakeDataObject::FileList(paths);
  const POINTL point{10, 10};
  DWORD effect = DROPEFFECT_COPY;
  target->DragEnter(data.Interface(), MK_LBUTTON, point, &effect);
  effect = DROPEFFECT_COPY;
  target->Drop(data.Interface(), 0, point, &effect);
}

// Hands a drop to the window's thread from the run's thread, as a message
// the window's thread serves while it waits: the drop target is an object of
// the window's thread and is called there only.
class DropRelay {
 public:
  explicit DropRelay(HWND list) : list_(list) {
    WNDCLASSW relayClass{};
    relayClass.lpfnWndProc = &Procedure;
    relayClass.hInstance = GetModuleHandleW(nullptr);
    relayClass.lpszClassName = L"DropRelay";
    RegisterClassW(&relayClass);
    window_ = CreateWindowExW(0, L"DropRelay", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  }
  ~DropRelay() { DestroyWindow(window_); }
  DropRelay(const DropRelay&) = delete;
  DropRelay& operator=(const DropRelay&) = delete;

  void Drop(const std::vector<std::string>& paths) const {
    SendMessageW(window_, kDrop, reinterpret_cast<WPARAM>(list_), reinterpret_cast<LPARAM>(&paths));
  }

 private:
  static constexpr UINT kDrop = WM_APP + 1;

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kDrop) return DefWindowProcW(window, message, wParam, lParam);
    DropOnList(reinterpret_cast<HWND>(wParam), *reinterpret_cast<const std::vector<std::string>*>(lParam));
    return 0;
  }

  HWND list_;
  HWND window_ = nullptr;
};

// A drop served while the renames run or while the notice shows changes neither
// the list nor the run; the same drop afterwards fills the list.
TEST_F(MainWindowTest, ADropDuringARunOrItsNoticeLeavesTheListAsItWas) {
  const std::string list = "C:\\a.jpg\r\nC:\\b.jpg\r\n";
  ui::WriteBoxText(MemberWindow(Member::kFileListBox), list);
  ui::WriteBoxText(MemberWindow(Member::kBaseNameBox), "trip");
  HWND listBox = MemberWindow(Member::kFileListBox);
  const DropRelay relay(listBox);
  services_.duringRename = [&relay](std::size_t) { relay.Drop({"C:\\dropped during the run.jpg"}); };
  services_.duringNotice = [listBox] { DropOnList(listBox, {"C:\\dropped on the notice.jpg"}); };
  SendMessageA(MemberWindow(Member::kRenameButton), BM_CLICK, 0, 0);
  PumpMessages();
  ASSERT_EQ(services_.notices.size(), 1u);
  EXPECT_EQ(services_.renames.size(), 2u);
  EXPECT_EQ(ui::ReadBoxText(listBox), list);

  DropOnList(listBox, {"C:\\dropped after.jpg"});
  EXPECT_EQ(ui::ReadBoxText(listBox), "C:\\dropped after.jpg");
}

TEST_F(MainWindowTest, EscClosesTheWindowFromEveryMember) {
  for (Member member : {Member::kFileListBox, Member::kRenameButton, Member::kBaseNameBox}) {
    if (window_->Handle() == nullptr) SetUp();
    destroyed_ = 0;
    SetFocus(MemberWindow(member));
    PressKey(VK_ESCAPE);
    EXPECT_EQ(window_->Handle(), nullptr);
    EXPECT_EQ(destroyed_, 1);
  }
}

TEST_F(MainWindowTest, EscWithAModifierDoesNotClose) {
  HeldKeys shift{VK_SHIFT};
  PressKey(VK_ESCAPE);
  EXPECT_NE(window_->Handle(), nullptr);
}

TEST_F(MainWindowTest, FocusComesBackToItsMemberAfterAnotherWindowWasActive) {
  SetFocus(MemberWindow(Member::kBaseNameBox));
  HWND other = CreateWindowExA(0, "STATIC", "other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100, nullptr,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(other, nullptr);
  SetActiveWindow(other);
  PumpMessages();
  EXPECT_NE(GetFocus(), MemberWindow(Member::kBaseNameBox));
  SetActiveWindow(Handle());
  PumpMessages();
  EXPECT_EQ(GetFocus(), MemberWindow(Member::kBaseNameBox));
  DestroyWindow(other);
}

TEST_F(MainWindowTest, TheFileListIsADropTargetOnceShown) {
  EXPECT_EQ(RevokeDragDrop(MemberWindow(Member::kBaseNameBox)), DRAGDROP_E_NOTREGISTERED);
  EXPECT_EQ(RevokeDragDrop(MemberWindow(Member::kFileListBox)), S_OK);
}

// Records, as the file list itself is destroyed, whether it still had a
// drop target registered.
WNDPROC originalListProcedure = nullptr;
HRESULT revokeAtListDestroy = S_OK;

LRESULT CALLBACK ListProcedureSpy(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) revokeAtListDestroy = RevokeDragDrop(window);
  return CallWindowProcA(originalListProcedure, window, message, wParam, lParam);
}

TEST_F(MainWindowTest, TheRegistrationIsWithdrawnBeforeTheMembersGoAndTheEndIsNotedAfter) {
  HWND list = MemberWindow(Member::kFileListBox);
  originalListProcedure = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ListProcedureSpy)));
  revokeAtListDestroy = S_OK;
  DestroyWindow(Handle());
  EXPECT_EQ(revokeAtListDestroy, DRAGDROP_E_NOTREGISTERED);
  EXPECT_EQ(destroyed_, 1);
  EXPECT_EQ(window_->Handle(), nullptr);
}


// The focus rules, step by step: which member has the focus after the window
// was left and entered again in these ways.
enum class Step {
  kFocusBaseName,
  kFocusButton,
  kFocusNothing,  // the window stays active with no member focused
  kDisableList,
  kLeave,         // another window of the thread becomes active
  kComeBack,
  kHide,
  kFocusWindow,   // the main window itself is given the focus
  kRunLeftMidway,  // a click's run, during which another window becomes active
};

struct FocusRow {
  const char* what;
  std::vector<Step> steps;
  Member focused;
};

class FocusRules : public MainWindowTest {
 protected:
  void Do(Step step) {
    switch (step) {
      case Step::kFocusBaseName:
        SetFocus(MemberWindow(Member::kBaseNameBox));
        break;
      case Step::kFocusButton:
        SetFocus(MemberWindow(Member::kRenameButton));
        break;
      case Step::kFocusNothing:
        SetFocus(nullptr);
        break;
      case Step::kDisableList:
        EnableWindow(MemberWindow(Member::kFileListBox), FALSE);
        break;
      case Step::kLeave:
        SetActiveWindow(other_);
        break;
      case Step::kComeBack:
        SetActiveWindow(Handle());
        break;
      case Step::kHide:
        ShowWindow(Handle(), SW_HIDE);
        break;
      case Step::kFocusWindow:
        SetFocus(Handle());
        break;
      case Step::kRunLeftMidway:
        RunLeftMidway();
        break;
    }
    PumpMessages();
  }

  // The first rename lasts long enough for the run to disable the window;
  // the second asks the thread of the other window (the window's own) to
  // take the activation, as a user switching programs does.
  void RunLeftMidway() {
    services_.duringRename = [this](std::size_t line) {
      if (line == 1) Sleep(300);
      if (line == 2) SendMessageW(other_, kTakeActivation, reinterpret_cast<WPARAM>(Handle()), 0);
    };
    SendMessageW(MemberWindow(Member::kRenameButton), BM_CLICK, 0, 0);
    services_.duringRename = nullptr;
  }

  // Windows takes the focus from the member of a disabled window, and Wine
  // leaves it there: the other window does first what Windows would have
  // done, so that the rules are judged as on Windows.
  static LRESULT CALLBACK OtherProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kTakeActivation) return DefWindowProcW(window, message, wParam, lParam);
    auto* mainWindow = reinterpret_cast<HWND>(wParam);
    if (!IsWindowEnabled(mainWindow) && IsChild(mainWindow, GetFocus())) SetFocus(nullptr);
    SetActiveWindow(window);
    return 0;
  }

  static HWND CreateOther() {
    WNDCLASSW otherClass{};
    otherClass.lpfnWndProc = &OtherProcedure;
    otherClass.hInstance = GetModuleHandleW(nullptr);
    otherClass.lpszClassName = L"FocusRulesOther";
    RegisterClassW(&otherClass);  // fails harmlessly when registered by an earlier test
    return CreateWindowExW(0, L"FocusRulesOther", L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100,
                           nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  }

  void TearDown() override { DestroyWindow(other_); }

  static constexpr UINT kTakeActivation = WM_APP;
  HWND other_ = CreateOther();
};

TEST_F(FocusRules, TheMemberFocusedAtTheLastLeavingGetsTheFocusBackElseTheList) {
  using enum Step;
  const std::vector<FocusRow> rows{
      {"the member focused when the window was left", {kFocusButton, kLeave, kComeBack}, Member::kRenameButton},
      {"a later leaving replaces the member saved earlier",
       {kFocusBaseName, kLeave, kComeBack, kFocusButton, kLeave, kComeBack},
       Member::kRenameButton},
      {"none focused at the last leaving: the list, not the member saved earlier",
       {kFocusBaseName, kLeave, kComeBack, kFocusNothing, kLeave, kComeBack},
       Member::kFileListBox},
      {"the list disabled: the next member in tab order", {kDisableList, kFocusNothing, kLeave, kComeBack},
       Member::kRenameButton},
      {"members count as shown by their own style while the window is hidden",
       {kFocusNothing, kHide, kFocusWindow},
       Member::kFileListBox},
      {"left during a run, back after the notice: the button",
       {kFocusBaseName, kLeave, kComeBack, kFocusButton, kRunLeftMidway, kComeBack},
       Member::kRenameButton},
  };
  ASSERT_NE(other_, nullptr);
  for (const FocusRow& row : rows) {
    SCOPED_TRACE(row.what);
    window_.reset();
    window_ = ui::MainWindow::Create(GetModuleHandleA(nullptr), services_, icons_, [] {});
    ASSERT_NE(window_, nullptr);
    PumpMessages();
    for (Step step : row.steps) Do(step);
    EXPECT_EQ(GetFocus(), MemberWindow(row.focused));
  }
}

// Notes each message box this thread shows, from inside the box's own modal
// loop, and dismisses it as its OK button would.
class BoxDismisser {
 public:
  struct Seen {
    std::string caption;
    std::string text;
    HWND owner;
    bool mainWindowEnabled;
  };

  explicit BoxDismisser(HWND mainWindow) : mainWindow_(mainWindow) {
    active_ = this;
    timer_ = SetTimer(nullptr, 0, 50, &OnTimer);
  }
  ~BoxDismisser() {
    KillTimer(nullptr, timer_);
    active_ = nullptr;
  }
  BoxDismisser(const BoxDismisser&) = delete;
  BoxDismisser& operator=(const BoxDismisser&) = delete;

  std::vector<Seen> seen;

 private:
  static BOOL CALLBACK FindBox(HWND window, LPARAM found) {
    char className[16] = {};
    GetClassNameA(window, className, sizeof className);
    if (std::string(className) != "#32770" || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
  }

  // The first Static may be the empty icon; the text is the next one.
  static BOOL CALLBACK FindText(HWND child, LPARAM text) {
    char className[16] = {};
    GetClassNameA(child, className, sizeof className);
    if (lstrcmpiA(className, "Static") == 0 && GetWindowTextLengthA(child) > 0) {
      *reinterpret_cast<std::string*>(text) = ui::ReadBoxText(child);
      return FALSE;
    }
    return TRUE;
  }

  static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) {
    HWND box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), &FindBox, reinterpret_cast<LPARAM>(&box));
    if (active_ == nullptr || box == nullptr || box == active_->lastBox_) return;
    active_->lastBox_ = box;
    Seen noted{ui::ReadBoxText(box), {}, GetWindow(box, GW_OWNER), IsWindowEnabled(active_->mainWindow_) != FALSE};
    EnumChildWindows(box, &FindText, reinterpret_cast<LPARAM>(&noted.text));
    active_->seen.push_back(noted);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
  }

  static inline BoxDismisser* active_ = nullptr;
  HWND mainWindow_;
  HWND lastBox_ = nullptr;
  UINT_PTR timer_ = 0;
};

// The program's own boxes and renames, through the real window, in a
// temporary folder.
class RealBoxes : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.Ok());
    window_ = ui::MainWindow::Create(GetModuleHandleA(nullptr), services_, {}, [] {});
    ASSERT_NE(window_, nullptr);
    PumpMessages();
  }

  std::string PathOf(const std::string& name) const { return folder_.Path() + "\\" + name; }

  void Fill(const std::string& list, const std::string& baseName) {
    ui::WriteBoxText(window_->MemberWindow(Member::kFileListBox), list);
    ui::WriteBoxText(window_->MemberWindow(Member::kBaseNameBox), baseName);
  }

  // Clicks the button as the mouse does, which gives it the focus first.
  void Click() {
    SetFocus(window_->MemberWindow(Member::kRenameButton));
    SendMessageA(window_->MemberWindow(Member::kRenameButton), BM_CLICK, 0, 0);
    PumpMessages();
  }

  // After the box the window takes input again, at the member that had it.
  void ExpectInputBackAtTheButton() const {
    EXPECT_EQ(GetActiveWindow(), window_->Handle());
    EXPECT_EQ(GetFocus(), window_->MemberWindow(Member::kRenameButton));
  }

  real_folder::TempFolder folder_{"br-boxes"};
  ui::Win32RunServices services_;
  std::unique_ptr<ui::MainWindow> window_;
};

// 100,000 lines and a 50,000-byte base name: the plan needs 5 GB, refused
// here as on a machine without that much memory; then the same with no room
// even for a copy of the list's text.
TEST_F(RealBoxes, NoMemoryForThePlanOrTheListRenamesNothingShowsTheBoxAndASmallerListWorksAfter) {
  ASSERT_TRUE(real_folder::WriteNewFile(PathOf("a.txt"), "a"));
  ASSERT_TRUE(real_folder::WriteNewFile(PathOf("b.txt"), "b"));
  std::string list = PathOf("a.txt") + "\r\n" + PathOf("b.txt") + "\r\n";
  for (int i = 2; i < 100'000; ++i) list += PathOf("f" + std::to_string(i) + ".txt") + "\r\n";
  Fill(list, std::string(50'000, 'n'));
  BoxDismisser boxes(window_->Handle());
  // A 32-bit size cannot even count the plan's 5 GB, so there the plan is
  // refused before anything is asked for.
  const std::size_t planRequests = std::numeric_limits<std::size_t>::max() / 100'000 > 50'000 ? 1 : 0;
  using Refusal = std::pair<std::size_t, std::size_t>;  // refused from this size; requests refused
  for (const auto& [refusedFrom, requestsRefused] : {Refusal{std::size_t{1} << 30, planRequests},
                                                     Refusal{list.size() / 2, 1}}) {
    SCOPED_TRACE("requests of " + std::to_string(refusedFrom) + " bytes and more refused");
    boxes.seen.clear();
    {
      const auto failing = failing_allocation::FailingAllocation::OfAtLeast(refusedFrom);
      Click();
      EXPECT_EQ(failing.Refused(), requestsRefused);
    }
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].caption, texts::kNoticeCaption);
    EXPECT_EQ(boxes.seen[0].text, "\xc4\xda\xb4\xe6\xb2\xbb\xd7\xe3\xa3\xac\xc3\xbb\xd3\xd0\xd6\xd8\xc3\xfc\xc3\xfb"
                                  "\xc8\xce\xba\xce\xce\xc4\xbc\xfe");  // 内存不足，没有重命名任何文件
    EXPECT_EQ(boxes.seen[0].owner, nullptr);
    EXPECT_FALSE(boxes.seen[0].mainWindowEnabled) << "the box is not task-modal";
    EXPECT_EQ(real_folder::ReadWholeFile(PathOf("a.txt")), "a");
    EXPECT_EQ(real_folder::ReadWholeFile(PathOf("b.txt")), "b");
    ExpectInputBackAtTheButton();
  }

  Fill(PathOf("a.txt") + "\r\n" + PathOf("b.txt"), "n");
  boxes.seen.clear();
  Click();
  ASSERT_EQ(boxes.seen.size(), 1u);
  EXPECT_EQ(boxes.seen[0].text, "OK");
  EXPECT_EQ(real_folder::ReadWholeFile(PathOf("n1.txt")), "a");
  EXPECT_EQ(real_folder::ReadWholeFile(PathOf("n2.txt")), "b");
  ExpectInputBackAtTheButton();
}

TEST_F(RealBoxes, AfterTheEmptyListBoxTheWindowTakesInputAgain) {
  const BoxDismisser boxes(window_->Handle());
  Fill("", "n");
  Click();
  ASSERT_EQ(boxes.seen.size(), 1u);
  EXPECT_EQ(boxes.seen[0].text, "\xce\xc4\xbc\xfe\xc1\xd0\xb1\xed\xce\xaa\xbf\xd5");  // 文件列表为空
  ExpectInputBackAtTheButton();
}

}  // namespace
