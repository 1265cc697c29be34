// The process entry of a windowed program: no console, arguments ignored.
#include <windows.h>

#include "app/dll_search.h"
#include "app/program.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // First, before anything can load a DLL by name.
  app::RestrictDllSearchToSystem();
  return app::StartUp();
}
