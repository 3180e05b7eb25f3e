/*
 * Wraps one dispatch pointer. BindToProgID resolves the ProgID to a class id and creates the
 * object, LookupDispId turns a member name into an id, and PropertyPut and PropertyGetString
 * invoke that id to write or read one string. A call on an unbound proxy throws through
 * RequireBound, and a failed invocation goes through Raise. Unbind releases the pointer and then
 * sweeps unused libraries; both rebinding and destruction unbind first.
 */
#include "platform/com_auto_proxy.h"

#include <cstdio>

#include "platform/com_runtime.h"

namespace platform {

TAutoProxy::~TAutoProxy() { Unbind(); }

void TAutoProxy::Unbind() {
  if (!dispatch_) return;
  dispatch_->Release();
  dispatch_ = nullptr;
  // This runs after the release, so a library whose last object this was can answer that it may be
  // unloaded.
  CoFreeUnusedLibraries();
}

HRESULT TAutoProxy::BindToProgID(std::string_view progId) {
  // The earlier object is released first, so a failed bind leaves the proxy unbound instead of
  // still on the old object.
  Unbind();
  CLSID clsid;
  HRESULT hr = CLSIDFromProgID(progId, &clsid);
  if (FAILED(hr)) return hr;
  IDispatch* dispatch = nullptr;
  hr = CoCreateInstance(clsid, nullptr, CLSCTX_SERVER, IID_IDispatch, reinterpret_cast<void**>(&dispatch));
  if (FAILED(hr)) return hr;
  // A success that hands back no pointer counts as a missing interface, so dispatch_ is either
  // null or a created object.
  if (!dispatch) return E_NOINTERFACE;
  dispatch_ = dispatch;
  return S_OK;
}

void TAutoProxy::RequireBound() const {
  if (!dispatch_) throw OleException(E_POINTER, "The automation object is not bound.");
}

void TAutoProxy::Raise(HRESULT hr, EXCEPINFO& info) {
  std::string what;
  if (hr == DISP_E_EXCEPTION) {
    // With DISP_E_EXCEPTION the object filled info, and its own scode, when set, replaces the
    // generic code.
    if (info.scode != S_OK) hr = info.scode;
    what = BstrToString(info.bstrDescription);
  }
  // Frees the strings held in info before the throw leaves this function.
  ClearExcepInfo(&info);
  if (what.empty()) {
    char code[16];
    // With no description the code is shown in hex, so 0x80004005 becomes "Automation call failed:
    // 80004005".
    std::snprintf(code, sizeof code, "%X", static_cast<unsigned>(hr));
    what = std::string("Automation call failed: ") + code;
  }
  throw OleException(hr, what);
}

DISPID TAutoProxy::LookupDispId(const std::string& name) {
  RequireBound();
  const char* names[] = {name.c_str()};
  DISPID id = DISPID_UNKNOWN;
  HRESULT hr = dispatch_->GetIDsOfNames(IID_NULL, names, 1, locale_, &id);
  if (FAILED(hr)) throw OleException(hr, "Unknown member " + name);
  return id;
}

void TAutoProxy::PropertyPut(DISPID id, const std::string& value) {
  RequireBound();
  VARIANT arg;
  arg.vt = VT_BSTR;
  arg.bstrVal = SysAllocString(value);
  if (!arg.bstrVal) throw OleException(E_OUTOFMEMORY, "Out of memory");
  DISPID named = DISPID_PROPERTYPUT;
  // One argument, named DISPID_PROPERTYPUT as a dispatch property put needs; the fields are the
  // arguments, the named ids, the argument count and the named count.
  DISPPARAMS params{&arg, &named, 1, 1};
  EXCEPINFO info;
  std::uint32_t argError = 0;
  HRESULT hr = dispatch_->Invoke(id, IID_NULL, locale_, DISPATCH_PROPERTYPUT, &params, nullptr, &info, &argError);
  // The string is freed whether or not Invoke succeeded, before any throw.
  VariantClear(&arg);
  if (FAILED(hr)) Raise(hr, info);
}

std::string TAutoProxy::PropertyGetString(DISPID id) {
  RequireBound();
  DISPPARAMS params;
  VARIANT result;
  EXCEPINFO info;
  std::uint32_t argError = 0;
  HRESULT hr = dispatch_->Invoke(id, IID_NULL, locale_, DISPATCH_PROPERTYGET, &params, &result, &info, &argError);
  if (FAILED(hr)) {
    VariantClear(&result);
    Raise(hr, info);
  }
  std::string text;
  // An empty variant reads as an empty string; any other non-string type throws a type mismatch.
  if (result.vt == VT_BSTR) {
    text = BstrToString(result.bstrVal);
  } else if (result.vt != VT_EMPTY) {
    VariantClear(&result);
    throw OleException(DISP_E_TYPEMISMATCH, "The property is not a string");
  }
  VariantClear(&result);
  return text;
}

}  // namespace platform
