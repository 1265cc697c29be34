// Prints, as one JSON object, what a screen reader learns of the running
// tool's members through the platform's accessibility interface (MSAA),
// asked from this other process as a screen reader asks: for each member its
// control id, accessible name, value and role. Texts are UTF-8, in hex.
#include <windows.h>
#include <ole2.h>
#include <oleacc.h>

#include <cstdio>
#include <string>

#include "tests/tools/utf8_text.h"
#include "ui/accessibility/accessible_iid.h"

namespace {

using test_tools::HexOfUtf8;
using ui::kIidAccessible;

// A BSTR for one scope.
class Bstr {
 public:
  Bstr() = default;
  ~Bstr() { SysFreeString(text_); }
  Bstr(const Bstr&) = delete;
  Bstr& operator=(const Bstr&) = delete;
  BSTR* Put() { return &text_; }
  const wchar_t* Get() const { return text_; }

 private:
  BSTR text_ = nullptr;
};

std::string Describe(HWND member) {
  IAccessible* object = nullptr;
  const HRESULT found = AccessibleObjectFromWindow(member, static_cast<DWORD>(OBJID_CLIENT), kIidAccessible,
                                                   reinterpret_cast<void**>(&object));
  std::string out = "{\"id\":" + std::to_string(GetDlgCtrlID(member));
  if (FAILED(found) || object == nullptr) return out + ",\"error\":" + std::to_string(found) + "}";
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  Bstr name;
  Bstr value;
  VARIANT role{};
  object->get_accName(self, name.Put());
  object->get_accValue(self, value.Put());
  object->get_accRole(self, &role);
  object->Release();
  out += ",\"name\":\"" + HexOfUtf8(name.Get()) + "\"";
  out += ",\"value\":\"" + HexOfUtf8(value.Get()) + "\"";
  out += ",\"role\":" + std::to_string(role.vt == VT_I4 ? role.lVal : -1);
  VariantClear(&role);
  return out + "}";
}

BOOL CALLBACK AddMember(HWND child, LPARAM out) {
  auto* text = reinterpret_cast<std::string*>(out);
  if (text->back() != '[') *text += ",";
  *text += Describe(child);
  return TRUE;
}

}  // namespace

int main() {
  const HRESULT com = CoInitialize(nullptr);
  // By its class, so that a wrong caption shows as such.
  HWND window = FindWindowW(L"BatchRenameMainWindow", nullptr);
  if (window == nullptr) {
    std::puts("{\"found\":false}");
  } else {
    std::string out = "{\"found\":true,\"members\":[";
    EnumChildWindows(window, &AddMember, reinterpret_cast<LPARAM>(&out));
    std::puts((out + "]}").c_str());
  }
  if (SUCCEEDED(com)) CoUninitialize();
  return 0;
}
