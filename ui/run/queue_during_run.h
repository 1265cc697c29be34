// What the window's thread does with each message it takes from its queue
// while a run's renames go on. Everything is taken, so that nothing posted
// waits for the run: the calls other programs make into the thread's
// apartment (a screen reader reading the list) come as posted messages, and
// Windows shows a window whose queue holds a message for 5 s as hung. Input
// is dropped, as the disabled window would not get it, so that no key or
// click made during a run acts after it. The window's handlers refuse the
// rest that could change the run: a click, a drop, a close.
#pragma once

#include <windows.h>

#include <array>
#include <utility>

namespace ui {

// Keys and characters, mouse messages in the client area and on the frame.
// Asked for by message range when dropped: Wine answers a request by kind of
// input (PM_QS_INPUT) with no more than one message.
inline constexpr std::array<std::pair<UINT, UINT>, 3> kInputMessages{
    {{WM_KEYFIRST, WM_KEYLAST}, {WM_MOUSEFIRST, WM_MOUSELAST}, {WM_NCMOUSEMOVE, WM_NCXBUTTONDBLCLK}}};

enum class DuringRun {
  kDispatch,  // handled as at any time
  kDrop,      // input of the user's, which the run does not take
  kHoldQuit,  // the quit request: it ends nothing early, and is posted again after the run
};

constexpr DuringRun ActionDuringRun(UINT message) {
  if (message == WM_QUIT) return DuringRun::kHoldQuit;
  for (const auto& [first, last] : kInputMessages) {
    if (message >= first && message <= last) return DuringRun::kDrop;
  }
  return DuringRun::kDispatch;
}

}  // namespace ui
