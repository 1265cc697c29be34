#include "ui/system_text.h"

#include <windows.h>

#include <climits>
#include <new>

namespace ui {

batch::Text SystemBytesOf(std::wstring_view text) {
  if (text.empty()) return {};
  // A double-byte code page may need two bytes a character: the result must
  // still be countable in an int.
  if (text.size() > static_cast<std::size_t>(INT_MAX / 2)) throw std::bad_alloc();
  const auto units = static_cast<int>(text.size());
  // UTF-8 as the system code page takes neither flag nor default character;
  // it holds every character anyway.
  const UINT codePage = GetACP();
  const bool utf8 = codePage == CP_UTF8;
  const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
  const char* unheld = utf8 ? nullptr : "?";
  const int bytes = WideCharToMultiByte(codePage, flags, text.data(), units, nullptr, 0, unheld, nullptr);
  if (bytes <= 0) throw std::bad_alloc();
  batch::Text converted(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(codePage, flags, text.data(), units, converted.data(), bytes, unheld, nullptr);
  return converted;
}

}  // namespace ui
