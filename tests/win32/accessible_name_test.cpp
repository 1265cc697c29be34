// The file list's accessible object, in process. This program does not link
// oleacc.dll itself, so that its loading on the first request shows.
#include <windows.h>
#include <oleacc.h>

#include <gtest/gtest.h>

#include <string>

#include "rename/program_texts.h"
#include "tests/win32/no_renames.h"
#include "ui/main_window.h"
#include "ui/program_text.h"

using test_support::NoRenames;
using ui::Member;

namespace {

constexpr IID kIidAccessible = {0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

std::wstring TakeText(BSTR text) {
  std::wstring taken = text != nullptr ? text : L"";
  SysFreeString(text);
  return taken;
}

TEST(FileListAccessibleObject, IsMadeOnlyWhenAClientFirstAsksAndNamesTheList) {
  NoRenames services;
  const auto window = ui::MainWindow::Create(GetModuleHandleW(nullptr), services, {}, [] {});
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(GetModuleHandleW(L"oleacc.dll"), nullptr) << "oleacc.dll was loaded before any client asked";

  HWND list = window->MemberWindow(Member::kFileListBox);
  const LRESULT answer = SendMessageW(list, WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT));
  ASSERT_NE(answer, 0);
  const HMODULE oleacc = GetModuleHandleW(L"oleacc.dll");
  ASSERT_NE(oleacc, nullptr);

  using ObjectFromLresultCall = HRESULT(WINAPI*)(LRESULT, REFIID, WPARAM, void**);
  const auto objectFromLresult = reinterpret_cast<ObjectFromLresultCall>(
      reinterpret_cast<void (*)()>(GetProcAddress(oleacc, "ObjectFromLresult")));
  ASSERT_NE(objectFromLresult, nullptr);
  IAccessible* object = nullptr;
  ASSERT_EQ(objectFromLresult(answer, kIidAccessible, 0, reinterpret_cast<void**>(&object)), S_OK);

  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  BSTR value = nullptr;
  VARIANT role{};
  EXPECT_EQ(object->get_accName(self, &name), S_OK);
  EXPECT_EQ(TakeText(name), ui::ProgramText(texts::kFileListName).Get());
  // Everything else is the edit control's own: its text, its role.
  EXPECT_EQ(object->get_accValue(self, &value), S_OK);
  EXPECT_EQ(TakeText(value), ui::ProgramText(texts::kFileListHint).Get());
  EXPECT_EQ(object->get_accRole(self, &role), S_OK);
  EXPECT_EQ(role.vt, VT_I4);
  EXPECT_EQ(role.lVal, ROLE_SYSTEM_TEXT);
  object->Release();
}

}  // namespace
