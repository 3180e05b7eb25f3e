#pragma once
// The component object model the program and its in-process components share:
// result codes, class and interface ids, the three base interfaces (their method
// order is the contract between modules), automation strings and a small VARIANT.
// Modules built separately talk through these types only.
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

using HRESULT = std::int32_t;
using DISPID = std::int32_t;
using LCID = std::uint32_t;
using VARTYPE = std::uint16_t;

constexpr HRESULT MakeHresult(std::uint32_t code) { return static_cast<HRESULT>(code); }
constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
constexpr bool FAILED(HRESULT hr) { return hr < 0; }

// Result codes with their usual values.
constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = MakeHresult(0x80004001);
constexpr HRESULT E_NOINTERFACE = MakeHresult(0x80004002);
constexpr HRESULT E_POINTER = MakeHresult(0x80004003);
constexpr HRESULT E_FAIL = MakeHresult(0x80004005);
constexpr HRESULT E_UNEXPECTED = MakeHresult(0x8000FFFF);
constexpr HRESULT E_ACCESSDENIED = MakeHresult(0x80070005);
constexpr HRESULT E_OUTOFMEMORY = MakeHresult(0x8007000E);
constexpr HRESULT E_INVALIDARG = MakeHresult(0x80070057);
constexpr HRESULT DISP_E_UNKNOWNINTERFACE = MakeHresult(0x80020001);
constexpr HRESULT DISP_E_MEMBERNOTFOUND = MakeHresult(0x80020003);
constexpr HRESULT DISP_E_PARAMNOTFOUND = MakeHresult(0x80020004);
constexpr HRESULT DISP_E_TYPEMISMATCH = MakeHresult(0x80020005);
constexpr HRESULT DISP_E_UNKNOWNNAME = MakeHresult(0x80020006);
constexpr HRESULT DISP_E_EXCEPTION = MakeHresult(0x80020009);
constexpr HRESULT DISP_E_BADPARAMCOUNT = MakeHresult(0x8002000E);
constexpr HRESULT CLASS_E_NOAGGREGATION = MakeHresult(0x80040110);
constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = MakeHresult(0x80040111);
constexpr HRESULT REGDB_E_CLASSNOTREG = MakeHresult(0x80040154);
constexpr HRESULT SELFREG_E_CLASS = MakeHresult(0x80040201);
constexpr HRESULT CO_E_CLASSSTRING = MakeHresult(0x800401F3);
// The library file is missing or cannot be loaded; its entry point is missing.
constexpr HRESULT E_MODNOTFOUND = MakeHresult(0x8007007E);
constexpr HRESULT E_PROCNOTFOUND = MakeHresult(0x8007007F);

// A 128-bit class or interface id.
struct GUID {
  std::uint32_t Data1 = 0;
  std::uint16_t Data2 = 0;
  std::uint16_t Data3 = 0;
  std::uint8_t Data4[8] = {};

  friend bool operator==(const GUID& a, const GUID& b);
};
using IID = GUID;
using CLSID = GUID;

// The text form "{8A27B313-B9DD-4DC9-9C50-DC435C225494}" (upper-case digits).
std::string GuidToString(const GUID& id);
// Reads the text form with its braces; either case of hexadecimal digits.
bool GuidFromString(std::string_view text, GUID& id);

extern const IID IID_NULL;
extern const IID IID_IUnknown;
extern const IID IID_IClassFactory;
extern const IID IID_IDispatch;

// Automation strings: UTF-8 text behind a length prefix, allocated and freed
// only by these functions so that any module may free what another allocated.
// A null string is the empty text.
using BSTR = char*;
BSTR SysAllocString(std::string_view text);
void SysFreeString(BSTR text);
// Length in bytes.
std::uint32_t SysStringLen(BSTR text);
std::string BstrToString(BSTR text);

enum : VARTYPE { VT_EMPTY = 0, VT_I4 = 3, VT_BSTR = 8, VT_BYREF = 0x4000 };

struct VARIANT {
  VARTYPE vt = VT_EMPTY;
  union {
    std::int32_t lVal;
    BSTR bstrVal;
    BSTR* pbstrVal;
  };
  VARIANT() : bstrVal(nullptr) {}
};
void VariantInit(VARIANT* v);
// Frees an owned string and leaves the variant empty.
HRESULT VariantClear(VARIANT* v);

// Invoke flags and the named argument of a property put.
enum : std::uint16_t {
  DISPATCH_METHOD = 0x1,
  DISPATCH_PROPERTYGET = 0x2,
  DISPATCH_PROPERTYPUT = 0x4,
};
constexpr DISPID DISPID_UNKNOWN = -1;
constexpr DISPID DISPID_PROPERTYPUT = -3;

struct DISPPARAMS {
  VARIANT* rgvarg = nullptr;            // arguments, last first
  DISPID* rgdispidNamedArgs = nullptr;  // ids of the named arguments
  std::uint32_t cArgs = 0;
  std::uint32_t cNamedArgs = 0;
};

// What a failing call raised; the caller frees the strings.
struct EXCEPINFO {
  std::uint16_t wCode = 0;
  BSTR bstrSource = nullptr;
  BSTR bstrDescription = nullptr;
  HRESULT scode = S_OK;
};
void ClearExcepInfo(EXCEPINFO* info);

// The interfaces are called across module boundaries through their tables, so
// the order of the methods below is fixed. Objects are destroyed by Release.
class IUnknown {
 public:
  virtual HRESULT QueryInterface(const IID& iid, void** object) = 0;
  virtual std::uint32_t AddRef() = 0;
  virtual std::uint32_t Release() = 0;

 protected:
  ~IUnknown() = default;
};

class IClassFactory : public IUnknown {
 public:
  virtual HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) = 0;
  virtual HRESULT LockServer(bool lock) = 0;

 protected:
  ~IClassFactory() = default;
};

class IDispatch : public IUnknown {
 public:
  virtual HRESULT GetTypeInfoCount(std::uint32_t* count) = 0;
  // No type information is provided by our components; the out value is left null.
  virtual HRESULT GetTypeInfo(std::uint32_t index, LCID locale, void** typeInfo) = 0;
  virtual HRESULT GetIDsOfNames(const IID& iid, const char* const* names, std::uint32_t count, LCID locale,
                                DISPID* ids) = 0;
  virtual HRESULT Invoke(DISPID id, const IID& iid, LCID locale, std::uint16_t flags, DISPPARAMS* params,
                         VARIANT* result, EXCEPINFO* exception, std::uint32_t* argError) = 0;

 protected:
  ~IDispatch() = default;
};

// The entry points an in-process component library exports (C linkage).
using DllGetClassObjectFn = HRESULT (*)(const CLSID& clsid, const IID& iid, void** object);
using DllCanUnloadNowFn = HRESULT (*)();
using DllRegisterServerFn = HRESULT (*)();

// Optional export through which the loading program lends its message boxes to
// the component, so that the component's messages reach the program's user.
struct ComHostServices {
  int (*MessageBox)(const char* text, const char* caption, unsigned flags) = nullptr;
};
using ComAttachHostFn = void (*)(const ComHostServices* host);
constexpr const char* kComAttachHostExport = "VellumarComAttachHost";

}  // namespace platform
