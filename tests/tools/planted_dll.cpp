// A DLL that someone left beside the program under the name of one that
// Windows loads after start-up. Loading it leaves the file
// "planted-dll-loaded" beside it, so a test sees whether it was loaded.
#include <windows.h>

#include <string>

namespace {

struct OwnedFile {
  HANDLE handle;
  ~OwnedFile() {
    if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  }
};

void LeaveMarker(HINSTANCE self) {
  std::wstring path(32768, L'\0');
  const DWORD length = GetModuleFileNameW(self, path.data(), static_cast<DWORD>(path.size()));
  path.resize(length);
  path = path.substr(0, path.rfind(L'\\') + 1) + L"planted-dll-loaded";
  const OwnedFile marker{CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr)};
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) LeaveMarker(self);
  return TRUE;
}
