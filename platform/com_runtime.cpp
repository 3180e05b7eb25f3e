/*
 * Creates in-process components with dlopen. CoCreateInstance reads the class's library path from
 * the registry store, checks it against ComponentFolders, loads it once through Load and asks its
 * DllGetClassObject for a class factory. Loaded libraries sit in one process-wide list keyed by
 * canonical path, so repeated creations share a handle. CoFreeUnusedLibraries closes each library
 * whose DllCanUnloadNow returns S_OK, and a library without that export stays loaded. A library
 * exporting the attach hook gets the host services when it is first loaded.
 */
#include "platform/com_runtime.h"

#include <dlfcn.h>

#include <algorithm>
#include <string>

#include "platform/folders.h"
#include "platform/registry.h"
#include "platform/ui_services.h"

namespace platform {
namespace {

struct LoadedLibrary {
  std::filesystem::path path;  // canonical
  void* handle = nullptr;
  DllGetClassObjectFn getClassObject = nullptr;
  DllCanUnloadNowFn canUnloadNow = nullptr;
};

std::vector<LoadedLibrary>& Libraries() {
  static std::vector<LoadedLibrary> libraries;
  return libraries;
}

// The component's messages go to whatever ui the program has installed when they appear.
int HostMessageBox(const char* text, const char* caption, unsigned flags) {
  return Ui().MessageBox(text ? text : "", caption ? caption : "", flags);
}

bool IsInside(const std::filesystem::path& file, const std::filesystem::path& folder) {
  auto rel = file.lexically_relative(folder);
  // The file is inside when the relative path is non-empty, not absolute and does not start with
  // "..". For example, /a/b/c.so under /a gives "b/c.so", and under /x it gives "../a/b/c.so".
  return !rel.empty() && *rel.begin() != ".." && !rel.is_absolute();
}

std::filesystem::path Resolved(const std::filesystem::path& path) {
  std::error_code ec;
  auto out = std::filesystem::weakly_canonical(path, ec);
  // When resolution fails, a purely lexical normal form is used, and symbolic links then stay
  // unresolved.
  return ec ? path.lexically_normal() : out;
}

LoadedLibrary* FindLoaded(const std::filesystem::path& canonical) {
  for (auto& lib : Libraries())
    if (lib.path == canonical) return &lib;
  return nullptr;
}

HRESULT Load(const std::filesystem::path& canonical, LoadedLibrary*& out) {
  // A library already loaded is reused, so the caller must pass the canonical form for the
  // comparison to match.
  if ((out = FindLoaded(canonical))) return S_OK;
  // RTLD_NOW resolves every symbol at load, so a library with missing dependencies fails here;
  // RTLD_LOCAL keeps its symbols out of the global namespace.
  void* handle = ::dlopen(canonical.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return E_MODNOTFOUND;
  auto getClassObject = reinterpret_cast<DllGetClassObjectFn>(::dlsym(handle, "DllGetClassObject"));
  if (!getClassObject) {
    ::dlclose(handle);
    return E_PROCNOTFOUND;
  }
  auto canUnloadNow = reinterpret_cast<DllCanUnloadNowFn>(::dlsym(handle, "DllCanUnloadNow"));
  // The attach hook is optional, and the host table is one static shared by every library.
  if (auto attach = reinterpret_cast<ComAttachHostFn>(::dlsym(handle, kComAttachHostExport))) {
    static const ComHostServices host{&HostMessageBox};
    attach(&host);
  }
  // Load hands out pointers into this vector, so they stay valid only until the next push_back or
  // erase.
  Libraries().push_back({canonical, handle, getClassObject, canUnloadNow});
  out = &Libraries().back();
  return S_OK;
}

}  // namespace

HRESULT CLSIDFromProgID(std::string_view progId, CLSID* clsid) {
  if (!clsid) return E_POINTER;
  // This uses the same key-name rule as registration, since a backslash would address a nested
  // key.
  if (progId.empty() || progId.find('\\') != std::string_view::npos) return CO_E_CLASSSTRING;
  auto text = RegQueryValue(RegRoot::ClassesRoot, std::string(progId) + "\\Clsid");
  CLSID id;
  if (!text || !GuidFromString(*text, id)) return CO_E_CLASSSTRING;
  *clsid = id;
  return S_OK;
}

std::vector<std::filesystem::path> ComponentFolders() {
  auto exe = ExecutableFolder();
  auto program = ProgramFolder();
  // Common Files must stay last, because IsComponentLocation takes it with folders.back() to allow
  // its sub-folders.
  std::vector<std::filesystem::path> folders{exe, exe / ".." / "lib", exe / ".." / "lib" / "vellumar", program,
                                             program / "Common Files"};
  for (auto& f : folders) f = Resolved(f);
  return folders;
}

bool IsComponentLocation(const std::filesystem::path& library) {
  if (!library.is_absolute()) return false;
  auto file = Resolved(library);
  auto parent = file.parent_path();
  auto folders = ComponentFolders();
  const auto& commonFiles = folders.back();
  if (IsInside(file, commonFiles)) return true;
  // Only Common Files admits nested folders; any other folder must be the file's direct parent, so
  // "<exe>/plugins/x.so" is refused.
  return std::find(folders.begin(), folders.end(), parent) != folders.end();
}

HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, std::uint32_t context, const IID& iid,
                         void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  // CLSCTX_SERVER includes the in-process bit and passes this test; a request for a local server
  // only is refused as unregistered.
  if (!(context & CLSCTX_INPROC_SERVER)) return REGDB_E_CLASSNOTREG;
  auto stored = RegQueryValue(RegRoot::ClassesRoot, ClassKeyPath(clsid) + "\\InprocServer32");
  if (!stored || stored->empty()) return REGDB_E_CLASSNOTREG;
  std::filesystem::path library = FromStoredPath(*stored);
  // The store is a user-writable file: never run code from anywhere else.
  if (!IsComponentLocation(library)) return E_ACCESSDENIED;
  std::error_code ec;
  // A folder or a missing file gives E_MODNOTFOUND before any load is tried.
  if (!std::filesystem::is_regular_file(library, ec)) return E_MODNOTFOUND;

  LoadedLibrary* lib = nullptr;
  HRESULT hr = Load(Resolved(library), lib);
  if (FAILED(hr)) return hr;
  IClassFactory* factory = nullptr;
  hr = lib->getClassObject(clsid, IID_IClassFactory, reinterpret_cast<void**>(&factory));
  // A successful call that returns no factory is turned into a failure.
  if (SUCCEEDED(hr) && !factory) hr = E_POINTER;
  if (SUCCEEDED(hr)) {
    hr = factory->CreateInstance(outer, iid, object);
    factory->Release();
    // The out pointer is reset on failure, so the caller never receives a partial object.
    if (FAILED(hr)) *object = nullptr;
  }
  // A failed creation sweeps at once, so a library loaded only for this call can be closed if it
  // agrees.
  if (FAILED(hr)) CoFreeUnusedLibraries();
  return hr;
}

void CoFreeUnusedLibraries() {
  auto& libs = Libraries();
  for (auto it = libs.begin(); it != libs.end();) {
    if (it->canUnloadNow && it->canUnloadNow() == S_OK) {
      ::dlclose(it->handle);
      // erase returns the next element, which is why the loop advances only in the else branch.
      it = libs.erase(it);
    } else {
      ++it;
    }
  }
}

// The path is resolved the same way CoCreateInstance resolves it before Load, so different
// spellings of one file match.
bool IsComponentLibraryLoaded(const std::filesystem::path& path) { return FindLoaded(Resolved(path)) != nullptr; }

}  // namespace platform
