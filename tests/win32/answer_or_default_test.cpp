// A window whose every handler throws still behaves as a window: the guard
// answers each message as the default procedure does.
#include "ui/window/answer_or_default.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The handler throws on every message, so each answer comes from the guard's default path.
LRESULT CALLBACK ThrowingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return ui::AnswerOrDefault(window, message, wParam, lParam,
                             []() -> LRESULT { throw std::runtime_error("a handler's fault"); });
}

TEST(AnswerOrDefault, AThrowingWindowIsStillCreatedAndStillClosed) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &ThrowingProcedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"ThrowingWindow";
  ASSERT_NE(RegisterClassExW(&windowClass), 0);

  // Creation passes WM_NCCREATE through the guard; the default answer lets creation go on and
  // stores the caption given here.
  HWND window = CreateWindowExW(0, L"ThrowingWindow", L"caption", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                                nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(window, nullptr) << "WM_NCCREATE failed the creation";
  wchar_t caption[16] = {};
  // Seven is the length of "caption" without its terminator; the buffer of 16 leaves room.
  EXPECT_EQ(GetWindowTextW(window, caption, 16), 7);
  EXPECT_STREQ(caption, L"caption");

  // The default answer to WM_CLOSE destroys the window.
  SendMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(window)) << "WM_CLOSE did not close the window";
  // A class cannot be unregistered while a window of it remains, so a window the check found still
  // open is destroyed first.
  if (IsWindow(window)) DestroyWindow(window);
  UnregisterClassW(L"ThrowingWindow", GetModuleHandleW(nullptr));
}

}  // namespace
