#pragma once
// The automation class "KestrixDLL.Generator": its ids, its dual interface
// `_Generator` (the dispatch interface's methods, then the four members in
// this order), the object and its class factory.
#include <atomic>
#include <cstdint>

#include "kestrix/generator.h"
#include "platform/com.h"

namespace kestrix {

using platform::BSTR;
using platform::HRESULT;

extern const platform::CLSID CLSID_Generator;
extern const platform::IID IID_GeneratorInterface;
extern const platform::GUID LIBID_KestrixDLL;  // the type library's id, version 1.0
extern const platform::GUID GUID_OptionHolder;
constexpr const char* kGeneratorProgId = "KestrixDLL.Generator";

constexpr platform::DISPID DISPID_GeneratedName = 0x68030000;
constexpr platform::DISPID DISPID_RuleFile = 0x68030001;

// Error 424, "object required", as the result code of a call.
constexpr HRESULT E_OBJECTREQUIRED = platform::MakeHresult(0x800A01A8);

// A record declared for clients; no member uses it.
struct OptionHolder {
  std::int16_t GenerateCount = 0;
  BSTR RulePath = nullptr;
  BSTR SavePath = nullptr;
};

class _Generator : public platform::IDispatch {
 public:
  // Every member passes the string by reference and returns a result code.
  virtual HRESULT put_RuleFile(BSTR* value) = 0;
  virtual HRESULT get_RuleFile(BSTR* value) = 0;
  virtual HRESULT put_GeneratedName(BSTR* value) = 0;
  virtual HRESULT get_GeneratedName(BSTR* value) = 0;

 protected:
  ~_Generator() = default;
};

// Objects and factories alive plus server locks; the library may be unloaded at 0.
long ModuleUseCount();
void LockModule(bool lock);

// Where the library's objects show their messages: the message box the loading
// program lent (see AttachHost), or the error stream while it has lent none.
MessageBoxService& HostMessages();
void AttachHost(const platform::ComHostServices* host);

class GeneratorObject final : public _Generator {
 public:
  GeneratorObject(MessageBoxService& messages, RandomSource& random);
  GeneratorObject(const GeneratorObject&) = delete;
  GeneratorObject& operator=(const GeneratorObject&) = delete;

  HRESULT QueryInterface(const platform::IID& iid, void** object) override;
  std::uint32_t AddRef() override;
  std::uint32_t Release() override;

  HRESULT GetTypeInfoCount(std::uint32_t* count) override;
  HRESULT GetTypeInfo(std::uint32_t index, platform::LCID locale, void** typeInfo) override;
  HRESULT GetIDsOfNames(const platform::IID& iid, const char* const* names, std::uint32_t count,
                        platform::LCID locale, platform::DISPID* ids) override;
  HRESULT Invoke(platform::DISPID id, const platform::IID& iid, platform::LCID locale, std::uint16_t flags,
                 platform::DISPPARAMS* params, platform::VARIANT* result, platform::EXCEPINFO* exception,
                 std::uint32_t* argError) override;

  HRESULT put_RuleFile(BSTR* value) override;
  HRESULT get_RuleFile(BSTR* value) override;
  HRESULT put_GeneratedName(BSTR* value) override;
  HRESULT get_GeneratedName(BSTR* value) override;

 private:
  ~GeneratorObject();

  std::atomic<std::uint32_t> refs_{1};
  Generator generator_;
};

class GeneratorFactory final : public platform::IClassFactory {
 public:
  GeneratorFactory();
  GeneratorFactory(const GeneratorFactory&) = delete;
  GeneratorFactory& operator=(const GeneratorFactory&) = delete;

  HRESULT QueryInterface(const platform::IID& iid, void** object) override;
  std::uint32_t AddRef() override;
  std::uint32_t Release() override;
  HRESULT CreateInstance(platform::IUnknown* outer, const platform::IID& iid, void** object) override;
  HRESULT LockServer(bool lock) override;

 private:
  ~GeneratorFactory();

  std::atomic<std::uint32_t> refs_{1};
};

// The class factory for the class id, as the library's DllGetClassObject hands it out.
HRESULT GetGeneratorClassObject(const platform::CLSID& clsid, const platform::IID& iid, void** object);

}  // namespace kestrix
