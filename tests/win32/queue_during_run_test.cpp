// What the window's thread does with each message of its queue during a run.
#include <windows.h>

#include <gtest/gtest.h>

#include "ui/run/queue_during_run.h"

namespace {

using ui::DuringRun;

// One probe: a message, the action expected for it, and a description printed when it fails.
struct Case {
  UINT message;
  DuringRun action;
  const char* what;
};

// Beside ordinary messages, the table takes the last frame-click message and messages just before
// the frame's range and just past the mouse's range, so shifting a range bound by one fails here.
TEST(QueueDuringRun, DropsOnlyInputHoldsTheQuitRequestAndDispatchesTheRest) {
  const Case cases[] = {
      {WM_QUIT, DuringRun::kHoldQuit, "the program's end, asked for during the run"},
      {WM_KEYDOWN, DuringRun::kDrop, "a key"},
      {WM_CHAR, DuringRun::kDrop, "a character"},
      {WM_SYSKEYDOWN, DuringRun::kDrop, "Alt with a key"},
      {WM_MOUSEMOVE, DuringRun::kDrop, "the mouse moving over the window"},
      {WM_LBUTTONDOWN, DuringRun::kDrop, "a click"},
      {WM_MOUSEWHEEL, DuringRun::kDrop, "the wheel"},
      {WM_NCLBUTTONDOWN, DuringRun::kDrop, "a click on the frame"},
      {WM_NCXBUTTONDBLCLK, DuringRun::kDrop, "the last frame click"},
      {WM_NULL, DuringRun::kDispatch, "a look whether the window answers"},
      {WM_PAINT, DuringRun::kDispatch, "a paint"},
      {WM_TIMER, DuringRun::kDispatch, "the caret's timer"},
      {WM_CLOSE, DuringRun::kDispatch, "a close, which the window keeps for after the run"},
      {WM_SYSCOMMAND, DuringRun::kDispatch, "the taskbar menu's Close"},
      {WM_USER, DuringRun::kDispatch, "a call into the apartment"},
      {WM_APP + 1, DuringRun::kDispatch, "another program's message"},
      {WM_MOUSEHOVER, DuringRun::kDispatch, "past the mouse's range"},
      {WM_NCMOUSEMOVE - 1, DuringRun::kDispatch, "before the frame's range"},
  };
  // EXPECT keeps going after a failure, so each wrong action is reported with its own description.
  for (const Case& c : cases) EXPECT_EQ(ui::ActionDuringRun(c.message), c.action) << c.what;
}

}  // namespace
