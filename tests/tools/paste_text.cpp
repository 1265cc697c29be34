// Puts a text into one member of the running tool, as a paste of Unicode
// text from another program puts it there: the box's whole text becomes it.
//   paste_text CONTROL_ID UTF8_HEX
#include <windows.h>

#include <cstdlib>
#include <string>

#include "tests/tools/utf8_text.h"

namespace {

std::string FromHex(const char* hex) {
  std::string bytes;
  for (const char* at = hex; at[0] != '\0' && at[1] != '\0'; at += 2) {
    const char pair[3] = {at[0], at[1], '\0'};
    bytes += static_cast<char>(std::strtoul(pair, nullptr, 16));
  }
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  HWND window = FindWindowW(L"BatchRenameMainWindow", nullptr);
  HWND member = window != nullptr ? GetDlgItem(window, std::atoi(argv[1])) : nullptr;
  if (member == nullptr) return 1;
  const std::wstring text = test_tools::Utf16Of(FromHex(argv[2]));
  DWORD_PTR result = 0;
  return SendMessageTimeoutW(member, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), SMTO_NORMAL, 5000,
                             &result) != 0 &&
                 result != 0
             ? 0
             : 1;
}
