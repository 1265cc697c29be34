#include "app/program_directory.h"

namespace app {

namespace {

// The module's path through `get` (the ANSI or the wide call), read into a
// buffer that grows until the call no longer fills it.
template <typename Char, typename Get>
std::basic_string<Char> PathReadBy(HMODULE module, Get get) {
  std::basic_string<Char> path(MAX_PATH, Char{});
  for (;;) {
    const DWORD capacity = static_cast<DWORD>(path.size());
    const DWORD length = get(module, path.data(), capacity);
    if (length == 0) return {};
    // A full buffer means the path may have been cut: grow and read again.
    if (length < capacity) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace

batch::Text ProgramPath(HMODULE module) { return PathReadBy<char>(module, &GetModuleFileNameA); }

std::wstring WideProgramPath(HMODULE module) { return PathReadBy<wchar_t>(module, &GetModuleFileNameW); }

}  // namespace app
