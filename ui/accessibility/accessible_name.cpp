#include "ui/accessibility/accessible_name.h"

#include <ole2.h>
#include <oleacc.h>

#include <new>
#include <utility>

#include "ui/accessibility/accessible_iid.h"
#include "ui/platform/com_ptr.h"
#include "ui/platform/system_library.h"
#include "ui/text/program_text.h"

namespace ui {

namespace {

using CreateStdAccessibleObjectCall = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
using LresultFromObjectCall = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);
using SysAllocStringCall = BSTR(WINAPI*)(const OLECHAR*);

// The calls of the platform's accessibility library and of the automation
// library that allocates the names it hands out. Loaded on the first request
// for an accessible object, not at start-up, and kept for the rest of the
// process: a client may hold objects from them after the window is gone.
class AccessibilityCalls {
 public:
  constexpr AccessibilityCalls() = default;

  // True once every call is at hand; loads the libraries the first time.
  bool Load() {
    if (!tried_) {
      tried_ = true;
      oleacc_.Load(L"oleacc.dll");
      oleaut32_.Load(L"oleaut32.dll");
      createStandard = oleacc_.Function<CreateStdAccessibleObjectCall>("CreateStdAccessibleObject");
      resultFromObject = oleacc_.Function<LresultFromObjectCall>("LresultFromObject");
      allocString = oleaut32_.Function<SysAllocStringCall>("SysAllocString");
    }
    return createStandard != nullptr && resultFromObject != nullptr && allocString != nullptr;
  }

  CreateStdAccessibleObjectCall createStandard = nullptr;
  LresultFromObjectCall resultFromObject = nullptr;
  SysAllocStringCall allocString = nullptr;

 private:
  bool tried_ = false;
  SystemLibrary oleacc_;
  SystemLibrary oleaut32_;
};

// Constant-initialized, so nothing runs at start-up; the window's one thread
// is its only user.
AccessibilityCalls accessibility;

// The child an IAccessible call names: the object itself only as the
// interface's callers pass it, CHILDID_SELF as a long.
bool IsChildIdSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// The child an automation call names: itself where the argument is left out
// or is CHILDID_SELF as a scripting client passes it (a short or a long,
// possibly by reference).
bool AutomationArgumentNamesSelf(const VARIANT& child) {
  switch (child.vt) {
    case VT_ERROR:
      return child.scode == DISP_E_PARAMNOTFOUND;
    case VT_I2:
      return child.iVal == CHILDID_SELF;
    case VT_I4:
      return child.lVal == CHILDID_SELF;
    case VT_BYREF | VT_VARIANT:
      return child.pvarVal != nullptr && AutomationArgumentNamesSelf(*child.pvarVal);
    default:
      return false;
  }
}

// A property read of accName for the object itself, through IDispatch.
bool AsksOwnName(DISPID id, WORD flags, const DISPPARAMS* parameters) {
  if (id != DISPID_ACC_NAME || (flags & DISPATCH_PROPERTYGET) == 0) return false;
  if (parameters == nullptr) return true;
  if (parameters->cNamedArgs != 0 || parameters->cArgs > 1) return false;
  return parameters->cArgs == 0 || AutomationArgumentNamesSelf(parameters->rgvarg[0]);
}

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
    if (!IsChildIdSelf(child)) return standard_->get_accName(child, name);
    if (name == nullptr) return E_POINTER;
    *name = accessibility.allocString(name_.Get());
    return *name != nullptr ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return standard_->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    return standard_->get_accChildCount(count);
  }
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
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override {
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

  // IDispatch, for clients that reach the object through automation: the
  // name answers as get_accName does, everything else as the platform's.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    return standard_->GetTypeInfoCount(count);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return standard_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return standard_->GetIDsOfNames(iid, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                                   VARIANT* result, EXCEPINFO* exception, UINT* badArgument) override {
    if (AsksOwnName(id, flags, parameters)) {
      if (result == nullptr) return S_OK;
      BSTR name = accessibility.allocString(name_.Get());
      if (name == nullptr) return E_OUTOFMEMORY;
      result->vt = VT_BSTR;
      result->bstrVal = name;
      return S_OK;
    }
    return standard_->Invoke(id, iid, locale, flags, parameters, result, exception, badArgument);
  }

  ~NamedAccessible() = default;

  ComPtr<IAccessible> standard_;
  ProgramText name_;  // a copy: the object may outlive the window
  LONG references_ = 1;
};

// What a control named for screen readers keeps: the procedure it had, its
// name, and the object handed out, made on the first request. It belongs to
// the control and goes with it.
struct ControlName {
  WNDPROC previous;
  ProgramText name;
  ComPtr<IAccessible> object;
};

constexpr wchar_t kControlNameProperty[] = L"BatchRename.AccessibleName";

// Zero when the object cannot be had: the control then answers as the
// platform would without us.
LRESULT AnswerGetObject(HWND control, ControlName& state, WPARAM wParam) {
  if (!accessibility.Load()) return 0;
  if (!state.object) {
    ComPtr<IAccessible> standard;
    if (FAILED(accessibility.createStandard(control, OBJID_CLIENT, kIidAccessible, standard.PutVoid())))
      return 0;
    IAccessible* named = NamedAccessible::Create(std::move(standard), state.name);
    if (named == nullptr) return 0;
    *state.object.PutVoid() = named;
  }
  return accessibility.resultFromObject(kIidAccessible, wParam, state.object.Get());
}

LRESULT CALLBACK NamedControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* state = static_cast<ControlName*>(GetPropW(control, kControlNameProperty));
  const WNDPROC previous = state->previous;
  if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
    const LRESULT answer = AnswerGetObject(control, *state, wParam);
    if (answer != 0) return answer;
  } else if (message == WM_NCDESTROY) {
    // The control's last message: it gives its procedure back unless another
    // one was put over ours since, and lets go of its state.
    RemovePropW(control, kControlNameProperty);
    if (reinterpret_cast<WNDPROC>(GetWindowLongPtrW(control, GWLP_WNDPROC)) == &NamedControlProc) {
      SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    }
    delete state;
  }
  return CallWindowProcW(previous, control, message, wParam, lParam);
}

}  // namespace

void NameForScreenReaders(HWND control, batch::TextView name) {
  auto* state = new (std::nothrow) ControlName{nullptr, ProgramText(name), {}};
  if (state == nullptr) return;
  if (!SetPropW(control, kControlNameProperty, state)) {
    delete state;
    return;
  }
  state->previous = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&NamedControlProc)));
}

}  // namespace ui
