// The main window's taskbar object: made only once the taskbar has said the
// window's button is there, and made anew each time it says so again (a new
// Explorer), as Windows requires before any ITaskbarList3 call; handed to
// the run on the window's thread, never through a message.
#include <windows.h>
#include <shobjidl.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

#include "tests/win32/no_renames.h"
#include "ui/window/main_window.h"

namespace {

class TaskbarButtonTest : public testing::Test {
 protected:
  void SetUp() override {
    window_ = ui::MainWindow::Create(GetModuleHandleW(nullptr), services_, {}, [] {});
    ASSERT_NE(window_, nullptr);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  }

  // What the taskbar sends a window once its button is in place.
  void ButtonCreated() const {
    SendMessageW(window_->Handle(), RegisterWindowMessageW(L"TaskbarButtonCreated"), 0, 0);
  }

  test_support::NoRenames services_;
  std::unique_ptr<ui::MainWindow> window_;
};

TEST_F(TaskbarButtonTest, NoObjectBeforeTheButtonIsThereAndANewOneEachTimeItIsMadeAgain) {
  EXPECT_EQ(window_->Taskbar().Get(), nullptr) << "a taskbar object before the taskbar's message";

  ButtonCreated();
  const ui::ComPtr<ITaskbarList3> first = window_->Taskbar().Share();
  ASSERT_TRUE(first) << "no taskbar object after the taskbar's message";
  EXPECT_EQ(window_->Taskbar().Get(), first.Get()) << "one object for one button";

  // Explorer restarted: the first object is still held here, so a new one
  // has another address.
  ButtonCreated();
  ASSERT_NE(window_->Taskbar().Get(), nullptr);
  EXPECT_NE(window_->Taskbar().Get(), first.Get()) << "the object of the old taskbar was kept";
}

// Any program on the desktop can send or post the window a registered
// message, with any number for its lParam: none of them hands the object out
// or takes the number for a pointer (the one that did wrote through it).
TEST_F(TaskbarButtonTest, NoMessageFromOutsideHandsTheObjectOut) {
  ButtonCreated();
  const UINT request = RegisterWindowMessageW(L"BatchRename.TaskbarObject");
  ASSERT_TRUE(PostMessageW(window_->Handle(), request, 0, 16));
  std::atomic<bool> sent{false};
  LRESULT sentAnswer = -1;
  std::thread other([&] {
    ui::ComPtr<ITaskbarList3> asked;
    sentAnswer = SendMessageW(window_->Handle(), request, 0, reinterpret_cast<LPARAM>(&asked));
    sent = true;
  });
  // The other thread's message is answered only while this thread takes its messages.
  MSG message;
  while (!sent) {
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
  other.join();
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);

  EXPECT_EQ(sentAnswer, 0) << "a message handed the taskbar object to another thread";
  EXPECT_NE(window_->Taskbar().Get(), nullptr);
}

}  // namespace
