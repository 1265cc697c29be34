// The data a file drag carries: the shell's file list (CF_HDROP) of fixed
// paths. Each GetData hands out its own copy, which the receiver frees.
#pragma once

#include <windows.h>
#include <ole2.h>
#include <shlobj.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/file_list_block.h"

namespace test_support {

// Private inheritance keeps the COM methods off the public surface. The drag machinery reaches
// them only through the pointer that Interface() returns.
class FileListDataObject final : private IDataObject {
 public:
  // Takes the file-list block. If building it failed, the block is empty, Ready() is false, and
  // drag_source's main exits before any drag starts.
  explicit FileListDataObject(GlobalBlock fileList) : block_(std::move(fileList)) {}
  FileListDataObject(const FileListDataObject&) = delete;
  FileListDataObject& operator=(const FileListDataObject&) = delete;

  IDataObject* Interface() { return this; }
  bool Ready() const { return block_.Get() != nullptr; }

 private:
  // The single format offered. EnumFormatEtc lists it, and Offers accepts requests that match it.
  static FORMATETC Format() { return {CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL}; }
  // A request matches only the shell list for the whole content (lindex -1) with no target device.
  // Other medium bits may be set alongside TYMED_HGLOBAL.
  static bool Offers(const FORMATETC& f) {
    return f.cfFormat == CF_HDROP && f.ptd == nullptr && f.dwAspect == DVASPECT_CONTENT && f.lindex == -1 &&
           (f.tymed & TYMED_HGLOBAL) != 0;
  }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDataObject)) {
      *object = static_cast<IDataObject*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  // Lives on the program's stack for the whole drag.
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  // Reaching zero frees nothing, because no heap allocation owns this object.
  ULONG STDMETHODCALLTYPE Release() override { return --references_; }

  HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override {
    if (format == nullptr || medium == nullptr) return E_INVALIDARG;
    if (!Offers(*format)) return DV_E_FORMATETC;
    // Each call copies the block, so block_ stays whole for any later GetData. The copy goes into
    // the medium, and the receiver frees it.
    GlobalBlock copy = CopyOf(block_.Get());
    if (copy.Get() == nullptr) return E_OUTOFMEMORY;
    medium->tymed = TYMED_HGLOBAL;
    medium->hGlobal = copy.Release();
    // There is no release object, so the receiver frees hGlobal itself when it releases the
    // medium.
    medium->pUnkForRelease = nullptr;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override {
    return format != nullptr && Offers(*format) ? S_OK : DV_E_FORMATETC;
  }
  // Says the format needs no canonical form, clearing the target device in the caller's structure.
  HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) override {
    if (out != nullptr) out->ptd = nullptr;
    return DATA_S_SAMEFORMATETC;
  }
  HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** out) override {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    // Only reading is offered, so no enumerator is built for the set direction.
    if (direction != DATADIR_GET) return E_NOTIMPL;
    FORMATETC format = Format();
    // Builds a one-entry enumerator over the single offered format.
    return SHCreateStdEnumFmtEtc(1, &format, out);
  }
  HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
    return OLE_E_ADVISENOTSUPPORTED;
  }
  HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
  HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

  GlobalBlock block_;
  // Starts at 1 for the reference the program holds by owning the object on its stack.
  ULONG references_ = 1;
};

}  // namespace test_support
