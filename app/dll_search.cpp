#include "app/dll_search.h"

#include <windows.h>

#include "ui/platform/system_library.h"

namespace app {

namespace {

using SetDefaultDllDirectoriesCall = BOOL(WINAPI*)(DWORD);
// LOAD_LIBRARY_SEARCH_SYSTEM32, which the Windows 7 API level may not declare.
constexpr DWORD kSearchSystem32 = 0x00000800;

}  // namespace

void RestrictDllSearchToSystem() {
  const auto call =
      ui::LoadedSystemFunction<SetDefaultDllDirectoriesCall>(L"kernel32.dll", "SetDefaultDllDirectories");
  // On failure the search stays as it was; the program runs on.
  if (call != nullptr) call(kSearchSystem32);
}

}  // namespace app
