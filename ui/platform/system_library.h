// Functions of Windows' own DLLs looked up at run time: a call that Windows 7
// may lack, or a library loaded only when it is first needed.
#pragma once

#include <windows.h>

namespace ui {

// The function `name` of `module` as a `Call`; null where either is missing.
template <typename Call>
Call FunctionOf(HMODULE module, const char* name) {
  const FARPROC found = module != nullptr ? GetProcAddress(module, name) : nullptr;
  // Through void(*)(): a cast between unrelated function types says so plainly.
  return reinterpret_cast<Call>(reinterpret_cast<void (*)()>(found));
}

// A function of a DLL the process has loaded already, as every windowed
// process has kernel32 and user32; the module's handle counts no reference,
// so the DLL must stay loaded while the function is used.
template <typename Call>
Call LoadedSystemFunction(const wchar_t* dll, const char* name) {
  return FunctionOf<Call>(GetModuleHandleW(dll), name);
}

// A DLL of the system directory, loaded by its full path, never one of that
// name beside the program; freed with this object.
class SystemLibrary {
 public:
  constexpr SystemLibrary() = default;
  ~SystemLibrary() {
    if (module_ != nullptr) FreeLibrary(module_);
  }
  SystemLibrary(const SystemLibrary&) = delete;
  SystemLibrary& operator=(const SystemLibrary&) = delete;

  // Without the library its functions are null.
  void Load(const wchar_t* name);

  template <typename Call>
  Call Function(const char* name) const {
    return FunctionOf<Call>(module_, name);
  }

 private:
  HMODULE module_ = nullptr;
};

}  // namespace ui
