#include "app/dll_search.h"

#include <windows.h>

namespace app {

namespace {

using SetDefaultDllDirectoriesCall = BOOL(WINAPI*)(DWORD);
// LOAD_LIBRARY_SEARCH_SYSTEM32, which the Windows 7 API level may not declare.
constexpr DWORD kSearchSystem32 = 0x00000800;

}  // namespace

void RestrictDllSearchToSystem() {
  // kernel32 is loaded in every process; its handle is not reference counted.
  const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
  if (kernel == nullptr) return;
  const FARPROC found = GetProcAddress(kernel, "SetDefaultDllDirectories");
  if (found == nullptr) return;
  // Through void(*)(): a cast between unrelated function types says so plainly.
  const auto call = reinterpret_cast<SetDefaultDllDirectoriesCall>(reinterpret_cast<void (*)()>(found));
  // On failure the search stays as it was; the program runs on.
  call(kSearchSystem32);
}

}  // namespace app
