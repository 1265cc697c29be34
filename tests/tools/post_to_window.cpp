// Posts to the running tool's window what any program on the desktop can
// post: the registered message named by the first argument, with the lParam
// of the second (a number, no valid pointer), once the taskbar's
// "TaskbarButtonCreated" has told the window its button is there, as on a
// desktop with a taskbar. Then posts the character 'z' to the base-name box:
// posted messages are taken in order, so the box shows the 'z' only once the
// window's thread has handled the first message.
//   post_to_window MESSAGE_NAME LPARAM
#include <windows.h>

#include <cstdlib>
#include <string>

#include "tests/tools/utf8_text.h"

namespace {

// The base-name box's control id.
constexpr int kBaseNameBox = 2;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  HWND window = FindWindowW(L"BatchRenameMainWindow", nullptr);
  HWND box = window != nullptr ? GetDlgItem(window, kBaseNameBox) : nullptr;
  if (box == nullptr) return 1;
  DWORD_PTR result = 0;
  SendMessageTimeoutW(window, RegisterWindowMessageW(L"TaskbarButtonCreated"), 0, 0, SMTO_NORMAL, 5000,
                      &result);
  const UINT message = RegisterWindowMessageW(test_tools::Utf16Of(argv[1]).c_str());
  const auto lParam = static_cast<LPARAM>(std::strtoull(argv[2], nullptr, 0));
  const bool posted =
      PostMessageW(window, message, 0, lParam) != FALSE && PostMessageW(box, WM_CHAR, 'z', 1) != FALSE;
  return posted ? 0 : 1;
}
