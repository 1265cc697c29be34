// The main window's taskbar object: made only once the taskbar has said the
// window's button is there, and made anew each time it says so again (a new
// Explorer), as Windows requires before any ITaskbarList3 call.
#include <windows.h>
#include <shobjidl.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <thread>

#include "tests/win32/no_renames.h"
#include "ui/run/taskbar_button.h"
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
  EXPECT_FALSE(ui::TaskbarOf(window_->Handle())) << "a taskbar object before the taskbar's message";

  ButtonCreated();
  const ui::ComPtr<ITaskbarList3> first = ui::TaskbarOf(window_->Handle());
  ASSERT_TRUE(first) << "no taskbar object after the taskbar's message";
  EXPECT_EQ(ui::TaskbarOf(window_->Handle()).Get(), first.Get()) << "one object for one button";

  // Explorer restarted: the first object is still held here, so a new one
  // has another address.
  ButtonCreated();
  const ui::ComPtr<ITaskbarList3> second = ui::TaskbarOf(window_->Handle());
  ASSERT_TRUE(second);
  EXPECT_NE(second.Get(), first.Get()) << "the object of the old taskbar was kept";
}

// The object belongs to the window's thread; another thread is given none.
TEST_F(TaskbarButtonTest, AnotherThreadGetsNoObject) {
  ButtonCreated();
  bool gotOne = true;
  std::thread([&] { gotOne = static_cast<bool>(ui::TaskbarOf(window_->Handle())); }).join();
  EXPECT_FALSE(gotOne);
}

}  // namespace
