// The process's ANSI code page, in which the list's text, the base name and
// the file calls' paths are bytes: which of its bytes lead a two-byte
// character, and how its text turns into UTF-16 and back.
#pragma once

#include <windows.h>


#include "rename/lead_bytes.h"
#include "rename/text.h"

namespace ui {

// On UTF-8 no byte leads (no byte of a character is a backslash or a CR);
// on every other code page exactly the bytes its own table names: 0x81-0xFE
// on 936, none on a single-byte code page such as 1252.
batch::LeadBytes LeadBytesOfCodePage(UINT codePage);

// The lead bytes of this process's ANSI code page.
batch::LeadBytes SystemLeadBytes();

// What the conversions between a code page and UTF-16 may be asked for. Each
// code page takes only some flags and default characters: Windows fails a
// UTF-8 or GB18030 conversion given any other (Wine accepts them).
struct Conversion {
  // For MultiByteToWideChar: bytes that are no character fail the conversion.
  DWORD toUtf16Flags = 0;
  // For WideCharToMultiByte.
  DWORD fromUtf16Flags = 0;
  // What a character the code page cannot hold becomes; null where the code
  // page takes no default character (it holds every character).
  const char* unheldCharacter = nullptr;
};

Conversion ConversionOf(UINT codePage);

}  // namespace ui
