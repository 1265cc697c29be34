// The file list's accessible object, in process. This program does not link
// oleacc.dll itself, so that its loading on the first request shows.
#include <windows.h>
#include <oleacc.h>

#include <gtest/gtest.h>

#include <string>

#include "rename/program_texts.h"
#include "tests/win32/no_renames.h"
#include "ui/accessibility/accessible_iid.h"
#include "ui/window/main_window.h"
#include "ui/text/program_text.h"
#include "ui/platform/system_library.h"

using test_support::NoRenames;
using ui::kIidAccessible;
using ui::Member;

namespace {

std::wstring TakeText(BSTR text) {
  std::wstring taken = text != nullptr ? text : L"";
  SysFreeString(text);
  return taken;
}

// The list's object as a client gets it, through WM_GETOBJECT; null when
// there is none.
IAccessible* ObjectOf(HWND list) {
  const LRESULT answer = SendMessageW(list, WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT));
  using ObjectFromLresultCall = HRESULT(WINAPI*)(LRESULT, REFIID, WPARAM, void**);
  const auto objectFromLresult =
      ui::LoadedSystemFunction<ObjectFromLresultCall>(L"oleacc.dll", "ObjectFromLresult");
  IAccessible* object = nullptr;
  if (answer == 0 || objectFromLresult == nullptr ||
      FAILED(objectFromLresult(answer, kIidAccessible, 0, reinterpret_cast<void**>(&object)))) {
    return nullptr;
  }
  return object;
}

TEST(FileListAccessibleObject, IsMadeOnlyWhenAClientFirstAsksAndNamesTheList) {
  NoRenames services;
  const auto window = ui::MainWindow::Create(GetModuleHandleW(nullptr), services, {}, [] {});
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(GetModuleHandleW(L"oleacc.dll"), nullptr) << "oleacc.dll was loaded before any client asked";

  IAccessible* object = ObjectOf(window->MemberWindow(Member::kFileListBox));
  ASSERT_NE(object, nullptr);
  EXPECT_NE(GetModuleHandleW(L"oleacc.dll"), nullptr);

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

// A client that reads the name through automation (IDispatch::Invoke), as a
// script does, hears the same name: with the child given as a long or a
// short, or left out.
TEST(FileListAccessibleObject, GivesTheSameNameThroughAutomation) {
  NoRenames services;
  const auto window = ui::MainWindow::Create(GetModuleHandleW(nullptr), services, {}, [] {});
  ASSERT_NE(window, nullptr);
  IAccessible* object = ObjectOf(window->MemberWindow(Member::kFileListBox));
  ASSERT_NE(object, nullptr);

  VARIANT asLong{};
  asLong.vt = VT_I4;
  asLong.lVal = CHILDID_SELF;
  VARIANT asShort{};
  asShort.vt = VT_I2;
  asShort.iVal = CHILDID_SELF;
  VARIANT leftOut{};
  leftOut.vt = VT_ERROR;
  leftOut.scode = DISP_E_PARAMNOTFOUND;
  for (VARIANT child : {asLong, asShort, leftOut}) {
    SCOPED_TRACE("child of type " + std::to_string(child.vt));
    DISPPARAMS arguments{&child, nullptr, 1, 0};
    VARIANT result{};
    EXPECT_EQ(object->Invoke(DISPID_ACC_NAME, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &arguments,
                             &result, nullptr, nullptr),
              S_OK);
    ASSERT_EQ(result.vt, VT_BSTR);
    EXPECT_EQ(TakeText(result.bstrVal), ui::ProgramText(texts::kFileListName).Get());
  }
  object->Release();
}

}  // namespace
