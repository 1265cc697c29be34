// Where the process looks for the DLLs it loads after start-up.
#pragma once

namespace app {

// Restricts the search of every later DLL load to the system directory, so
// that a DLL left beside the program (say in the Downloads folder) under the
// name of one that Windows or the program loads later is never loaded.
// Windows 7 without update KB2533623 lacks the call, so it is looked up at
// run time; there the search stays as it was.
void RestrictDllSearchToSystem();

}  // namespace app
