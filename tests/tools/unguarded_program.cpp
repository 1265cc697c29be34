// The program without its DLL search restriction: the same start-up, window
// and resources, so a test can show that a DLL planted beside it is loaded.
#include <windows.h>

#include "app/program.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return app::StartUp(); }
