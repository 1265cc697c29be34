/*
 * Loads a DLL by its full path in the system directory, leaving the module null when that path
 * cannot be built.
 */
#include "ui/platform/system_library.h"

#include <algorithm>
#include <cwchar>

namespace ui {

void SystemLibrary::Load(const wchar_t* name) {
  wchar_t path[MAX_PATH];
  const UINT length = GetSystemDirectoryW(path, MAX_PATH);
  const std::size_t nameLength = std::wcslen(name);
  // The directory, a backslash, the name and its NUL must fit MAX_PATH, e.g. 19 + 1 + 10 + 1 = 31.
  if (length == 0 || length + 1 + nameLength + 1 > MAX_PATH) return;
  path[length] = L'\\';
  std::copy(name, name + nameLength + 1, path + length + 1);
  module_ = LoadLibraryW(path);
}

}  // namespace ui
