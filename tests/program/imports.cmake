# Checks that a Windows program imports only DLLs that every Windows
# installation has in its system folder, so that the .exe runs where it is
# copied, with nothing installed. Prints the DLLs it imports.
#   cmake -DOBJDUMP=... -DEXE=... -P imports.cmake
cmake_minimum_required(VERSION 3.25)

set(windows_dlls
  advapi32.dll comctl32.dll comdlg32.dll gdi32.dll kernel32.dll msvcrt.dll ole32.dll oleaut32.dll
  shell32.dll shlwapi.dll user32.dll uxtheme.dll)

execute_process(COMMAND "${OBJDUMP}" -p "${EXE}" OUTPUT_VARIABLE headers RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${OBJDUMP} could not read ${EXE}")
endif()
string(REGEX MATCHALL "DLL Name: [^\n]+" entries "${headers}")
set(imported "")
set(foreign "")
foreach(entry IN LISTS entries)
  string(REPLACE "DLL Name: " "" dll "${entry}")
  string(STRIP "${dll}" dll)
  list(APPEND imported "${dll}")
  string(TOLOWER "${dll}" lower)
  if(NOT lower IN_LIST windows_dlls)
    list(APPEND foreign "${dll}")
  endif()
endforeach()

list(JOIN imported " " imported_text)
message("imports: ${imported_text}")
if(NOT imported)
  message(FATAL_ERROR "found no imported DLL in ${EXE}")
endif()
if(foreign)
  message(FATAL_ERROR "imports DLLs that Windows does not have: ${foreign}")
endif()
