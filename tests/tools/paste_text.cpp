// Puts a text into one member of the running tool, as a paste of Unicode
// text from another program puts it there: the box's whole text becomes it.
//   paste_text CONTROL_ID UTF8_HEX
#include <windows.h>

#include <cstdlib>
#include <string>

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
  const std::string utf8 = FromHex(argv[2]);
  const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring text(static_cast<std::size_t>(units > 0 ? units : 0), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(), units);
  DWORD_PTR result = 0;
  return SendMessageTimeoutW(member, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), SMTO_NORMAL, 5000,
                             &result) != 0 &&
                 result != 0
             ? 0
             : 1;
}
