// The directory part of a path, by the same two-byte-aware backslash rule as
// the rename plan, with the lead bytes of the path's code page.
#pragma once

#include <string_view>

#include "rename/text.h"

namespace app {

// The path up to and including its last backslash (a second byte 0x5C of a
// two-byte character is no backslash); empty when there is none. The
// backslash stays so that a program in a drive's root gives "C:\", the root,
// and not "C:", which names the drive's current directory.
inline batch::TextView DirectoryOf(batch::TextView path, const batch::LeadBytes& leadBytes) {
  return batch::LeftBytes(path, batch::LastBackslashPos(path, leadBytes));
}

// The same for a UTF-16 path, where no unit of a character is a backslash.
inline std::wstring_view DirectoryOf(std::wstring_view path) {
  const std::size_t last = path.rfind(L'\\');
  return last == std::wstring_view::npos ? std::wstring_view() : path.substr(0, last + 1);
}

}  // namespace app
