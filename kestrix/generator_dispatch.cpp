/*
 * Implements the automation class: the module use count, the route of messages to the loading
 * program, the generator object and its class factory. A client gets the factory from
 * GetGeneratorClassObject and calls CreateInstance. It then reaches RuleFile and GeneratedName
 * either through the _Generator methods directly or late-bound through GetIDsOfNames and Invoke,
 * which check the parameters and call those same methods. Each object and factory counts itself in
 * gModuleUses for its lifetime, and LockServer adds or removes one more, so DllCanUnloadNow allows
 * unloading only when all are gone.
 */
#include "kestrix/generator_dispatch.h"

#include <cstdio>
#include <new>

#include "platform/case_fold.h"

namespace kestrix {

using namespace platform;

// The identifiers clients and the registration look the class and its interface up by; registered
// clients match only these exact values.
const CLSID CLSID_Generator{0x8A27B313, 0xB9DD, 0x4DC9, {0x9C, 0x50, 0xDC, 0x43, 0x5C, 0x22, 0x54, 0x94}};
const IID IID_GeneratorInterface{0x0E512356, 0x9069, 0x413D, {0x92, 0xE2, 0xE6, 0xEE, 0x0D, 0x02, 0x5D, 0x38}};
const GUID LIBID_KestrixDLL{0x76333A6A, 0x8789, 0x462F, {0xAA, 0xB8, 0x71, 0xAF, 0xB0, 0x18, 0x8C, 0x8C}};
const GUID GUID_OptionHolder{0x051C7FF6, 0xD3E5, 0x44C3, {0x87, 0x1A, 0x7B, 0x8F, 0xA2, 0x6B, 0x7A, 0xCF}};

namespace {

// Atomic because constructors, destructors and LockModule change it from whichever thread releases
// or creates.
std::atomic<long> gModuleUses{0};
// Null until the loading program calls AttachHost; until then messages go to the error stream.
const ComHostServices* gHost = nullptr;

// Message box flags of an OK box with the warning or the error icon.
constexpr unsigned kOkWarning = 0x30;
constexpr unsigned kOkError = 0x10;

class HostMessageBoxes : public MessageBoxService {
 public:
  void Show(const std::string& caption, const std::string& text, MessageIcon icon) override {
    if (gHost && gHost->MessageBox)
      gHost->MessageBox(text.c_str(), caption.c_str(), icon == MessageIcon::Warning ? kOkWarning : kOkError);
    else
      std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  }
};

// Fills the exception record of a failed call; the caller frees its strings.
HRESULT RaiseException(EXCEPINFO* exception, HRESULT code, int number) {
  // Without a record the failure code is returned as it is. With one, DISP_E_EXCEPTION tells the
  // caller to read the real code from `scode`.
  if (!exception) return code;
  ClearExcepInfo(exception);
  exception->bstrSource = SysAllocString(kGeneratorProgId);
  exception->bstrDescription = SysAllocString(ErrorDescription(number));
  exception->scode = code;
  return DISP_E_EXCEPTION;
}

}  // namespace

long ModuleUseCount() { return gModuleUses.load(); }
void LockModule(bool lock) {
  if (lock)
    ++gModuleUses;
  else
    --gModuleUses;
}

MessageBoxService& HostMessages() {
  static HostMessageBoxes messages;
  return messages;
}

void AttachHost(const ComHostServices* host) { gHost = host; }

GeneratorObject::GeneratorObject(MessageBoxService& messages, RandomSource& random) : generator_(messages, random) {
  ++gModuleUses;
}

GeneratorObject::~GeneratorObject() { --gModuleUses; }

HRESULT GeneratorObject::QueryInterface(const IID& iid, void** object) {
  if (!object) return E_POINTER;
  // All three interfaces hand out the same pointer, since _Generator derives from IDispatch.
  if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_GeneratorInterface) {
    *object = static_cast<_Generator*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

std::uint32_t GeneratorObject::AddRef() { return ++refs_; }

std::uint32_t GeneratorObject::Release() {
  std::uint32_t left = --refs_;
  // The count starts at 1 in the constructor, standing for the creator's reference.
  if (left == 0) delete this;
  return left;
}

HRESULT GeneratorObject::GetTypeInfoCount(std::uint32_t* count) {
  // No type information is offered, so late-bound callers must go through GetIDsOfNames.
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT GeneratorObject::GetTypeInfo(std::uint32_t, LCID, void** typeInfo) {
  if (typeInfo) *typeInfo = nullptr;
  return E_NOTIMPL;
}

HRESULT GeneratorObject::GetIDsOfNames(const IID& iid, const char* const* names, std::uint32_t count, LCID,
                                       DISPID* ids) {
  if (!(iid == IID_NULL)) return DISP_E_UNKNOWNINTERFACE;
  if (count == 0) return S_OK;
  if (!names || !ids) return E_POINTER;
  HRESULT hr = S_OK;
  // Every slot is filled with DISPID_UNKNOWN first, so named-parameter slots are answered even
  // when they fail.
  for (std::uint32_t i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
  std::string_view member = names[0] ? names[0] : "";
  // Compared without case, so "rulefile" also gives DISPID_RuleFile.
  if (EqualsNoCase(member, "RuleFile"))
    ids[0] = DISPID_RuleFile;
  else if (EqualsNoCase(member, "GeneratedName"))
    ids[0] = DISPID_GeneratedName;
  else
    hr = DISP_E_UNKNOWNNAME;
  // The members take no named parameters.
  if (count > 1) hr = DISP_E_UNKNOWNNAME;
  return hr;
}

HRESULT GeneratorObject::Invoke(DISPID id, const IID& iid, LCID, std::uint16_t flags, DISPPARAMS* params,
                                VARIANT* result, EXCEPINFO* exception, std::uint32_t* argError) {
  if (!(iid == IID_NULL)) return DISP_E_UNKNOWNINTERFACE;
  if (!params) return E_POINTER;
  if (id != DISPID_RuleFile && id != DISPID_GeneratedName) return DISP_E_MEMBERNOTFOUND;

  // Put is tested first, so flags that combine put with get are treated as a put.
  if (flags & DISPATCH_PROPERTYPUT) {
    if (params->cArgs != 1 || !params->rgvarg) return DISP_E_BADPARAMCOUNT;
    // A single named argument is accepted only if it is the property-put one.
    if (params->cNamedArgs > 1 ||
        (params->cNamedArgs == 1 && (!params->rgdispidNamedArgs || params->rgdispidNamedArgs[0] != DISPID_PROPERTYPUT)))
      return DISP_E_PARAMNOTFOUND;
    const VARIANT& arg = params->rgvarg[0];
    BSTR value = nullptr;
    if (arg.vt == VT_BSTR) {
      value = arg.bstrVal;
    } else if (arg.vt == (VT_BSTR | VT_BYREF)) {
      value = arg.pbstrVal ? *arg.pbstrVal : nullptr;
    } else {
      // Argument index 0, the only argument a put takes.
      if (argError) *argError = 0;
      return DISP_E_TYPEMISMATCH;
    }
    if (id == DISPID_RuleFile) return put_RuleFile(&value);
    HRESULT hr = put_GeneratedName(&value);
    // put_GeneratedName always fails, so assigning GeneratedName yields an exception record
    // carrying the object-required description.
    return FAILED(hr) ? RaiseException(exception, hr, kErrObjectRequired) : hr;
  }

  // A property get and a method call of either member are handled alike.
  if (flags & (DISPATCH_PROPERTYGET | DISPATCH_METHOD)) {
    if (params->cArgs != 0) return DISP_E_BADPARAMCOUNT;
    BSTR value = nullptr;
    HRESULT hr = id == DISPID_RuleFile ? get_RuleFile(&value) : get_GeneratedName(&value);
    if (FAILED(hr)) return hr;
    // The string's ownership passes to the result; with nowhere to put it, it is freed here.
    if (result) {
      VariantInit(result);
      result->vt = VT_BSTR;
      result->bstrVal = value;
    } else {
      SysFreeString(value);
    }
    return hr;
  }
  return DISP_E_MEMBERNOTFOUND;
}

HRESULT GeneratorObject::put_RuleFile(BSTR* value) {
  if (!value) return E_POINTER;
  generator_.SetRuleFile(BstrToString(*value));
  return S_OK;
}

HRESULT GeneratorObject::get_RuleFile(BSTR* value) {
  if (!value) return E_POINTER;
  *value = SysAllocString(generator_.RuleFile());
  // A failed allocation is the only way to get a null string here.
  return *value ? S_OK : E_OUTOFMEMORY;
}

// GeneratedName is read-only; any put answers error 424.
HRESULT GeneratorObject::put_GeneratedName(BSTR*) { return E_OBJECTREQUIRED; }

HRESULT GeneratorObject::get_GeneratedName(BSTR* value) {
  if (!value) return E_POINTER;
  *value = nullptr;
  // No exception may leave the component: its caller is another module.
  try {
    *value = SysAllocString(generator_.GeneratedName());
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  // A null string after a successful generate means the allocation failed.
  return *value ? S_OK : E_OUTOFMEMORY;
}

GeneratorFactory::GeneratorFactory() { ++gModuleUses; }
GeneratorFactory::~GeneratorFactory() { --gModuleUses; }

HRESULT GeneratorFactory::QueryInterface(const IID& iid, void** object) {
  if (!object) return E_POINTER;
  if (iid == IID_IUnknown || iid == IID_IClassFactory) {
    *object = static_cast<IClassFactory*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

std::uint32_t GeneratorFactory::AddRef() { return ++refs_; }

std::uint32_t GeneratorFactory::Release() {
  std::uint32_t left = --refs_;
  if (left == 0) delete this;
  return left;
}

HRESULT GeneratorFactory::CreateInstance(IUnknown* outer, const IID& iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (outer) return CLASS_E_NOAGGREGATION;
  // The new object holds one reference. QueryInterface adds one on success, and the Release below
  // drops the creator's, so the caller ends up with the only reference. On failure the count
  // reaches 0 and the object is deleted.
  auto* generator = new GeneratorObject(HostMessages(), LibraryRandom());
  HRESULT hr = generator->QueryInterface(iid, object);
  generator->Release();
  return hr;
}

HRESULT GeneratorFactory::LockServer(bool lock) {
  // Counted in the same total as live objects, so a lock alone keeps the library loaded.
  LockModule(lock);
  return S_OK;
}

HRESULT GetGeneratorClassObject(const CLSID& clsid, const IID& iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (!(clsid == CLSID_Generator)) return CLASS_E_CLASSNOTAVAILABLE;
  // Same reference handover as CreateInstance: on a refused interface the factory is deleted at
  // once.
  auto* factory = new GeneratorFactory;
  HRESULT hr = factory->QueryInterface(iid, object);
  factory->Release();
  return hr;
}

}  // namespace kestrix
