#include "app/program.h"

#include <windows.h>
#include <ole2.h>

#include <memory>
#include <string>

#include "app/directory_of.h"
#include "app/program_directory.h"
#include "app/program_icons.h"
#include "app/resource_ids.h"
#include "rename/program_texts.h"
#include "ui/platform/startup_marks.h"
#include "ui/run/run_services.h"
#include "ui/text/program_text.h"
#include "ui/window/main_window.h"

namespace app {

namespace {

constexpr int kBuildFailedExitCode = -1;

// Process-wide state, alive from start to end.
struct ProgramState {
  bool oleInitialized = false;
  bool loopRunning = false;
  int windows = 0;  // the program's top-level windows that exist now
};

ProgramState state;

// Posts the quit request once the last window is gone and the loop runs.
void NoteWindowDestroyed() {
  --state.windows;
  if (state.windows == 0 && state.loopRunning) PostQuitMessage(0);
}

// In UTF-16: a folder whose name the code page cannot hold is found too.
void MakeProgramDirectoryCurrent() {
  const std::wstring directory(DirectoryOf(WideProgramPath(nullptr)));
  // On failure the program stays in the directory it was started in.
  if (!directory.empty()) SetCurrentDirectoryW(directory.c_str());
}

int RunEventLoop(ui::MainWindow& mainWindow) {
  state.loopRunning = true;
  if (state.windows == 0) return 0;
  MSG message{};
  for (;;) {
    // Unicode, as the window is: characters typed in any language reach the
    // boxes whole.
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) return static_cast<int>(message.wParam);
    if (got == -1) return 0;  // only an invalid argument makes it fail; ours are fixed
    if (mainWindow.PreTranslateMessage(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
    if (message.message == WM_PAINT) ui::MarkStartupPaint();
  }
}

void ShutDown() {
  if (!state.oleInitialized) return;
  OleUninitialize();
  state.oleInitialized = false;
}

}  // namespace

int StartUp() {
  // Without OLE the program runs on, only the file list takes no drops.
  OleInitialize(nullptr);
  state.oleInitialized = true;
  ui::MarkStartupStep("OLE initialised");
  MakeProgramDirectoryCurrent();
  ui::MarkStartupStep("the program's folder made current");

  const HINSTANCE instance = GetModuleHandleA(nullptr);
  ui::Win32RunServices services;
  // Before the window, so that they outlive it.
  const ProgramIcons icons(instance, IDI_APP_ICON);
  ui::MarkStartupStep("the icons loaded at both sizes");
  ++state.windows;
  std::unique_ptr<ui::MainWindow> mainWindow =
      ui::MainWindow::Create(instance, services, icons.Get(), &NoteWindowDestroyed);
  if (!mainWindow) {
    state.windows = 0;
    MessageBoxW(nullptr, ui::ProgramText(texts::kWindowFailed).Get(),
                ui::ProgramText(texts::kWindowTitle).Get(), MB_OK | MB_ICONERROR);
    ShutDown();
    return kBuildFailedExitCode;
  }

  const int code = RunEventLoop(*mainWindow);
  mainWindow.reset();
  ShutDown();
  return code;
}

}  // namespace app
