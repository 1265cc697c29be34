#include "ui/window/box_text.h"

#include <climits>
#include <string>

#include "ui/text/system_text.h"

namespace ui {

// The boxes are Unicode windows: their text is read as it is held and then
// turned into the system's bytes with no look-alike characters.
batch::Text ReadBoxText(HWND box) {
  const int length = GetWindowTextLengthW(box);
  if (length <= 0) return {};
  std::wstring text(static_cast<std::size_t>(length), L'\0');
  // The room counts the terminating NUL; a text of INT_MAX units loses its
  // last one rather than overflow the count.
  const int copied = GetWindowTextW(box, text.data(), length < INT_MAX ? length + 1 : length);
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return SystemBytesOf(text);
}

void WriteBoxText(HWND box, batch::TextView text) {
  const batch::Text terminated(text);
  SetWindowTextA(box, terminated.c_str());
}

}  // namespace ui
