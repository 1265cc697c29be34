// Watches the running tool's window from another process, as the system
// watches for a hung window: every INTERVAL_MS it sends the window WM_NULL
// with a one-second limit and reads its caption without sending anything
// (InternalGetWindowText). One line per look, flushed at once:
//   answered=1 ms=3 enabled=0 caption=<UTF-8 in hex>
// It ends when the window is gone or after MAX_SECONDS.
//   watch_window MAX_SECONDS INTERVAL_MS
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "tests/tools/utf8_text.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: watch_window MAX_SECONDS INTERVAL_MS\n");
    return 2;
  }
  const ULONGLONG end = GetTickCount64() + 1000ULL * std::strtoull(argv[1], nullptr, 10);
  const auto interval = static_cast<DWORD>(std::strtoul(argv[2], nullptr, 10));
  while (GetTickCount64() < end) {
    HWND window = FindWindowW(L"BatchRenameMainWindow", nullptr);
    if (window == nullptr) break;
    const ULONGLONG start = GetTickCount64();
    DWORD_PTR result = 0;
    const bool answered = SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 1000, &result) != 0;
    const ULONGLONG took = GetTickCount64() - start;
    wchar_t caption[256] = {};
    InternalGetWindowText(window, caption, 256);
    std::printf("answered=%d ms=%llu enabled=%d caption=%s\n", answered ? 1 : 0, took,
                IsWindowEnabled(window) ? 1 : 0, test_tools::HexOfUtf8(caption).c_str());
    std::fflush(stdout);
    Sleep(interval);
  }
  return 0;
}
