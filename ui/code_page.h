// The system's ANSI code page, in which the list's text, the base name and
// the file calls' paths are bytes: which of its bytes lead a two-byte
// character.
#pragma once

#include <windows.h>

#include "rename/lead_bytes.h"

namespace ui {

// On 936 every byte of 0x80 and above leads, as the program has always read
// GBK (0x80 and 0xFF too, which the code page's own table leaves out); on
// every other code page exactly the bytes its own table names, none on a
// single-byte code page such as 1252.
batch::LeadBytes LeadBytesOfCodePage(UINT codePage);

// The lead bytes of this process's ANSI code page.
batch::LeadBytes SystemLeadBytes();

}  // namespace ui
