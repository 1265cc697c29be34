// The shell's file list as a drag source offers it: a DROPFILES header, then
// each path with its NUL, then one more NUL, in movable global memory. Paths
// of char are ANSI; paths of wchar_t are Unicode (fWide), as Explorer gives
// them.
#pragma once

#include <windows.h>
#include <shlobj.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/support/global_block.h"

namespace test_support {

template <typename Char>
GlobalBlock FileListBlock(const std::vector<std::basic_string<Char>>& paths) {
  std::basic_string<Char> list;
  for (const auto& path : paths) list.append(path.c_str(), path.size() + 1);
  list.push_back(Char{});
  if (paths.empty()) list.push_back(Char{});

  GlobalBlock block(sizeof(DROPFILES) + list.size() * sizeof(Char));
  if (block.Get() == nullptr) return block;
  const GlobalLockScope locked(block.Get());
  if (locked.Bytes() == nullptr) return GlobalBlock();
  DROPFILES header{};
  header.pFiles = sizeof(DROPFILES);
  header.fWide = sizeof(Char) == sizeof(wchar_t) ? TRUE : FALSE;
  std::memcpy(locked.Bytes(), &header, sizeof header);
  std::memcpy(locked.Bytes() + sizeof header, list.data(), list.size() * sizeof(Char));
  return block;
}

// Plain ANSI text with its NUL, as CF_TEXT carries it.
inline GlobalBlock TextBlock(const std::string& text) {
  GlobalBlock block(text.size() + 1);
  if (block.Get() == nullptr) return block;
  const GlobalLockScope locked(block.Get());
  if (locked.Bytes() == nullptr) return GlobalBlock();
  std::memcpy(locked.Bytes(), text.c_str(), text.size() + 1);
  return block;
}

}  // namespace test_support
