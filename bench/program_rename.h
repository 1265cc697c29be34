// The platform calls the program's rename service makes for one entry
// (ui/run/run_services.cpp, ui/run/wide_path.cpp), made bare: each path, bytes
// of the process's code page, turned into UTF-16, made full by
// GetFullPathNameW and given the long-path prefix where its length needs it,
// then the rename call. Every bare loop of the benchmarks renames through
// here, so that when the program's call changes, one edit here changes every
// baseline, and the name printed with the figures follows it.
#pragma once

#include <windows.h>

#include <string>

namespace bench {

// The program's rename call, as the figures name it.
inline constexpr char kProgramRenameCall[] = "MoveFileWithProgressW";

// The bare loop as the figures name it.
inline std::string BareLoopName() { return std::string("bare ") + kProgramRenameCall + " loop"; }

// The program's progress routine as a run that is not stopped answers it.
inline DWORD CALLBACK CopyGoesOn(LARGE_INTEGER, LARGE_INTEGER, LARGE_INTEGER, LARGE_INTEGER, DWORD, DWORD,
                                 HANDLE, HANDLE, LPVOID) {
  return PROGRESS_CONTINUE;
}

// The call itself, as the program makes it: never replaces an existing
// target, moves a file to another volume, asks the routine between chunks
// of a copy.
inline bool ProgramRenameCall(const std::wstring& from, const std::wstring& to) {
  return MoveFileWithProgressW(from.c_str(), to.c_str(), &CopyGoesOn, nullptr, MOVEFILE_COPY_ALLOWED) != FALSE;
}

// `path` as the program hands it to the call: converted (counted, then
// converted), made full (measured, then made), prefixed past MAX_PATH.
inline std::wstring BareWidePath(const std::string& path) {
  const UINT codePage = GetACP();
  const auto bytes = static_cast<int>(path.size());
  std::wstring units(static_cast<std::size_t>(
                         MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, path.data(), bytes, nullptr, 0)),
                     L'\0');
  MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, path.data(), bytes, units.data(),
                      static_cast<int>(units.size()));
  std::wstring full(GetFullPathNameW(units.c_str(), 0, nullptr, nullptr), L'\0');
  full.resize(GetFullPathNameW(units.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr));
  return full.size() < MAX_PATH ? full : L"\\\\?\\" + full;
}

// One entry renamed by the calls the program makes, with nothing of the
// program around them.
inline bool RenameAsTheProgramDoes(const std::string& source, const std::string& target) {
  return ProgramRenameCall(BareWidePath(source), BareWidePath(target));
}

}  // namespace bench
