#include "ui/run/taskbar_button.h"

namespace ui {

TaskbarButton::TaskbarButton() : createdMessage_(RegisterWindowMessageW(L"TaskbarButtonCreated")) {}

void TaskbarButton::AcceptFrom(HWND window) const {
  // Without it the button's progress is only missing, never wrong.
  if (createdMessage_ != 0) ChangeWindowMessageFilterEx(window, createdMessage_, MSGFLT_ALLOW, nullptr);
}

void TaskbarButton::OnButtonCreated() {
  // The object for an earlier taskbar goes first.
  taskbar_.Reset();
  if (FAILED(CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskbarList3,
                              taskbar_.PutVoid())) ||
      FAILED(taskbar_->HrInit())) {
    taskbar_.Reset();
  }
}

UINT TaskbarRequestMessage() {
  static const UINT message = RegisterWindowMessageW(L"BatchRename.TaskbarObject");
  return message;
}

// lParam points to the asker's ComPtr; only a sender of this thread may
// hand a pointer over.
LRESULT AnswerTaskbarRequest(const TaskbarButton& button, LPARAM lParam) {
  if (InSendMessage() || lParam == 0 || button.Get() == nullptr) return 0;
  auto* asker = reinterpret_cast<ComPtr<ITaskbarList3>*>(lParam);
  button.Get()->AddRef();
  *asker->PutVoid() = button.Get();
  return 1;
}

ComPtr<ITaskbarList3> TaskbarOf(HWND window) {
  ComPtr<ITaskbarList3> taskbar;
  const UINT message = TaskbarRequestMessage();
  if (message != 0 && GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId()) {
    SendMessageW(window, message, 0, reinterpret_cast<LPARAM>(&taskbar));
  }
  return taskbar;
}

}  // namespace ui
