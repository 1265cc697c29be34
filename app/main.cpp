// The process entry of a windowed program: no console, arguments ignored.
#include <windows.h>

#include "app/dll_search.h"
#include "app/program.h"
#include "ui/platform/startup_marks.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  ui::MarkStartupStep("the C runtime's start-up, to WinMain");
  // First, before anything can load a DLL by name.
  app::RestrictDllSearchToSystem();
  ui::MarkStartupStep("DLL search kept to the system folder");
  return app::StartUp();
}
