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

ComPtr<ITaskbarList3> TaskbarButton::Share() const {
  ComPtr<ITaskbarList3> shared;
  if (taskbar_) {
    taskbar_->AddRef();
    *shared.PutVoid() = taskbar_.Get();
  }
  return shared;
}

}  // namespace ui
