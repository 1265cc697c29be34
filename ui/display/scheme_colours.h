// The user's colour scheme as the main window draws with it: the colours
// decided for its members (ui/display/member_colours.h) and a brush for each
// background. Read again whenever the scheme changes; the brushes made for
// the old scheme are freed then.
#pragma once

#include <windows.h>

#include "ui/display/member_colours.h"

namespace ui {

// A solid brush owned for its lifetime.
class SolidBrush {
 public:
  SolidBrush() = default;
  explicit SolidBrush(Colour colour) : brush_(CreateSolidBrush(colour)) {}
  ~SolidBrush() { Release(); }
  SolidBrush(SolidBrush&& other) noexcept;
  SolidBrush& operator=(SolidBrush&& other) noexcept;
  SolidBrush(const SolidBrush&) = delete;
  SolidBrush& operator=(const SolidBrush&) = delete;

  // Null when the brush could not be made.
  HBRUSH Get() const { return brush_; }

 private:
  void Release();

  HBRUSH brush_ = nullptr;
};

class SchemeColours {
 public:
  SchemeColours() { Reload(); }

  // Reads the system colours and the contrast flag again.
  void Reload();

  const MemberColours& Colours() const { return colours_; }
  // Without memory for a brush of its own a member is filled with the
  // system's brush of the colour it stands for.
  HBRUSH LabelBackground() const;
  HBRUSH BoxBackground() const;

 private:
  MemberColours colours_{};
  bool highContrast_ = false;
  SolidBrush label_;
  SolidBrush boxes_;
};

}  // namespace ui
