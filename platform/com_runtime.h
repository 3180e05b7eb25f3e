#pragma once
// Creation of in-process components by class id or ProgID: the registration
// in the registry store names the library, the library is loaded from the
// program's own locations only, its class factory makes the object, and
// libraries nobody uses any more are unloaded again.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com.h"

namespace platform {

enum : std::uint32_t { CLSCTX_INPROC_SERVER = 0x1, CLSCTX_LOCAL_SERVER = 0x4, CLSCTX_SERVER = 0x15 };

// The class id registered for the ProgID ("<ProgID>\Clsid"); CO_E_CLASSSTRING when
// the ProgID is not registered or its id cannot be read.
HRESULT CLSIDFromProgID(std::string_view progId, CLSID* clsid);

// Loads the library registered under "CLSID\{...}\InprocServer32" and creates an
// object of the class through the library's class factory. Only in-process servers
// are known: REGDB_E_CLASSNOTREG without that context or registration,
// E_ACCESSDENIED for a library outside the component locations, E_MODNOTFOUND when
// it cannot be loaded, E_PROCNOTFOUND without DllGetClassObject.
HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, std::uint32_t context, const IID& iid,
                         void** object);

// Unloads every loaded library whose DllCanUnloadNow answers S_OK.
void CoFreeUnusedLibraries();
// Whether the library at `path` is loaded by this runtime now.
bool IsComponentLibraryLoaded(const std::filesystem::path& path);

// The folders components may be loaded from: the executable's folder, the
// installed library folders beside it (../lib, ../lib/vellumar), the program
// folder and, with its sub-folders, the common files folder "<program folder>/Common Files".
std::vector<std::filesystem::path> ComponentFolders();
// Whether the file lies in one of those folders (symbolic links resolved).
bool IsComponentLocation(const std::filesystem::path& library);

// "CLSID\{...}", the key of a class under the classes root.
std::string ClassKeyPath(const CLSID& clsid);

// The registration entries of an in-process class under the classes root:
// CLSID\{id} = ProgID, its InprocServer32 = the library (with the threading
// model when given), its ProgID, and <ProgID>\Clsid = {id}.
bool RegisterInprocServer(const CLSID& clsid, std::string_view progId, const std::filesystem::path& library,
                          std::string_view threadingModel = {});
// Removes those keys again; true also when they were not there.
bool UnregisterInprocServer(const CLSID& clsid, std::string_view progId);

}  // namespace platform
