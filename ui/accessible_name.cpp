#include "ui/accessible_name.h"

#include <commctrl.h>

#include <new>
#include <string>
#include <utility>

namespace ui {

namespace {

// IID_IAccessible. mingw-w64's oleacc import library exports the name as an
// import thunk rather than the GUID, so it is spelled out here.
constexpr IID kIidAccessible = {0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

using CreateStdAccessibleObjectCall = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
using LresultFromObjectCall = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);

// oleacc.dll, loaded from the system directory on the first request for an
// accessible object and kept for the rest of the process: a client may hold
// objects from it after the window is gone.
class Oleacc {
 public:
  static const Oleacc& Get() {
    static const Oleacc library;
    return library;
  }

  ~Oleacc() {
    if (module_ != nullptr) FreeLibrary(module_);
  }
  Oleacc(const Oleacc&) = delete;
  Oleacc& operator=(const Oleacc&) = delete;

  bool Loaded() const { return createStandard != nullptr && resultFromObject != nullptr; }

  CreateStdAccessibleObjectCall createStandard = nullptr;
  LresultFromObjectCall resultFromObject = nullptr;

 private:
  // By its full path: never a DLL of that name beside the program.
  Oleacc() {
    wchar_t directory[MAX_PATH];
    const UINT length = GetSystemDirectoryW(directory, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return;
    module_ = LoadLibraryW((std::wstring(directory, length) + L"\\oleacc.dll").c_str());
    if (module_ == nullptr) return;
    // Through void(*)(): a cast between unrelated function types says so plainly.
    createStandard = reinterpret_cast<CreateStdAccessibleObjectCall>(
        reinterpret_cast<void (*)()>(GetProcAddress(module_, "CreateStdAccessibleObject")));
    resultFromObject = reinterpret_cast<LresultFromObjectCall>(
        reinterpret_cast<void (*)()>(GetProcAddress(module_, "LresultFromObject")));
  }

  HMODULE module_ = nullptr;
};

bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// The platform's accessible object of a control, with a name of its own.
// Lives as long as anyone holds a reference.
class NamedAccessible final : private IAccessible {
 public:
  // The object with one reference, which the caller holds; null without
  // memory for it.
  static IAccessible* Create(ComPtr<IAccessible> standard, const ProgramText& name) {
    auto* made = new (std::nothrow) NamedAccessible(std::move(standard), name);
    return made != nullptr ? static_cast<IAccessible*>(made) : nullptr;
  }

 private:
  NamedAccessible(ComPtr<IAccessible> standard, const ProgramText& name)
      : standard_(std::move(standard)), name_(name) {}

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) || IsEqualIID(iid, kIidAccessible)) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
  ULONG STDMETHODCALLTYPE Release() override {
    const auto left = static_cast<ULONG>(InterlockedDecrement(&references_));
    if (left == 0) delete this;
    return left;
  }

  // IAccessible: the name is ours, everything else the platform's.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (!IsSelf(child)) return standard_->get_accName(child, name);
    if (name == nullptr) return E_POINTER;
    *name = SysAllocString(name_.Get());
    return *name != nullptr ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return standard_->get_accParent(parent); }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override { return standard_->get_accChildCount(count); }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    return standard_->get_accChild(child, object);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return standard_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    return standard_->get_accDescription(child, description);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    return standard_->get_accRole(child, role);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return standard_->get_accState(child, state);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return standard_->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    return standard_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return standard_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return standard_->get_accFocus(child); }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    return standard_->get_accSelection(children);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return standard_->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
    return standard_->accSelect(flags, child);
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override {
    return standard_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    return standard_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override {
    return standard_->accHitTest(left, top, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return standard_->accDoDefaultAction(child);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return standard_->put_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return standard_->put_accValue(child, value);
  }

  // IDispatch, for clients that reach the object through automation.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return standard_->GetTypeInfoCount(count); }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return standard_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return standard_->GetIDsOfNames(iid, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                                   VARIANT* result, EXCEPINFO* exception, UINT* badArgument) override {
    return standard_->Invoke(id, iid, locale, flags, parameters, result, exception, badArgument);
  }

  ~NamedAccessible() = default;

  ComPtr<IAccessible> standard_;
  ProgramText name_;  // a copy: the object may outlive the window
  LONG references_ = 1;
};

constexpr UINT_PTR kSubclassId = 1;

}  // namespace

AccessibleName::AccessibleName(HWND control, batch::TextView name) : control_(control), name_(name) {
  SetWindowSubclass(control_, &AccessibleName::ControlProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

AccessibleName::~AccessibleName() { RemoveWindowSubclass(control_, &AccessibleName::ControlProc, kSubclassId); }

LRESULT CALLBACK AccessibleName::ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                             DWORD_PTR self) {
  if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
    const LRESULT answer = reinterpret_cast<AccessibleName*>(self)->AnswerGetObject(wParam, lParam);
    if (answer != 0) return answer;
  }
  return DefSubclassProc(control, message, wParam, lParam);
}

// Zero when the object cannot be made: the platform then answers as it
// would without us.
LRESULT AccessibleName::AnswerGetObject(WPARAM wParam, LPARAM) {
  const Oleacc& oleacc = Oleacc::Get();
  if (!oleacc.Loaded()) return 0;
  if (!named_) {
    ComPtr<IAccessible> standard;
    if (FAILED(oleacc.createStandard(control_, OBJID_CLIENT, kIidAccessible, standard.PutVoid()))) return 0;
    IAccessible* named = NamedAccessible::Create(std::move(standard), name_);
    if (named == nullptr) return 0;
    *named_.PutVoid() = named;
  }
  return oleacc.resultFromObject(kIidAccessible, wParam, named_.Get());
}

}  // namespace ui
