// The library's entry points: class objects, unloading, self-registration, and
// the hook through which the loading program lends its message boxes.
#include <dlfcn.h>

#include <filesystem>
#include <type_traits>

#include "kestrix/generator_dispatch.h"
#include "platform/com.h"
#include "platform/com_runtime.h"

namespace {

using namespace platform;

// Asks dladdr which loaded object holds this function's own code, so it finds the library's file
// wherever it was loaded from.
std::filesystem::path LibraryPath() {
  Dl_info info{};
  if (::dladdr(reinterpret_cast<void*>(&LibraryPath), &info) == 0 || !info.dli_fname) return {};
  std::error_code ec;
  auto path = std::filesystem::canonical(info.dli_fname, ec);
  // When the path cannot be made canonical (resolving links), an absolute form is returned
  // instead; it is empty when dladdr found nothing.
  return ec ? std::filesystem::absolute(info.dli_fname, ec) : path;
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) HRESULT DllGetClassObject(const CLSID& clsid, const IID& iid,
                                                                  void** object) {
  return kestrix::GetGeneratorClassObject(clsid, iid, object);
}

__attribute__((visibility("default"))) HRESULT DllCanUnloadNow() {
  // S_FALSE while any object, factory or server lock is still counted.
  return kestrix::ModuleUseCount() == 0 ? S_OK : S_FALSE;
}

__attribute__((visibility("default"))) HRESULT DllRegisterServer() {
  auto path = LibraryPath();
  // Without its own file path the class cannot be registered.
  if (path.empty()) return SELFREG_E_CLASS;
  return RegisterInprocServer(kestrix::CLSID_Generator, kestrix::kGeneratorProgId, path, "Apartment")
             ? S_OK
             : SELFREG_E_CLASS;
}

__attribute__((visibility("default"))) HRESULT DllUnregisterServer() {
  return UnregisterInprocServer(kestrix::CLSID_Generator, kestrix::kGeneratorProgId) ? S_OK : SELFREG_E_CLASS;
}

// Only the pointer is kept; the message boxes shown later go through it, so the host's services
// must outlive their use.
__attribute__((visibility("default"))) void VellumarComAttachHost(const ComHostServices* host) {
  kestrix::AttachHost(host);
}

}  // extern "C"

// These checks make a signature that differs from the types the loader calls through fail at
// compile time.
static_assert(std::is_same_v<decltype(&DllGetClassObject), platform::DllGetClassObjectFn>);
static_assert(std::is_same_v<decltype(&DllCanUnloadNow), platform::DllCanUnloadNowFn>);
static_assert(std::is_same_v<decltype(&DllRegisterServer), platform::DllRegisterServerFn>);
static_assert(std::is_same_v<decltype(&VellumarComAttachHost), platform::ComAttachHostFn>);
