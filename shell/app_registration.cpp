/*
 * Writes or removes the automation class keys under the classes root. Unregistering wins when both
 * options are set. Each chain of registry calls joined by && stops at the first failure and
 * returns false. With neither option set, nothing is touched and the result is true.
 */
#include "shell/app_registration.h"

#include "platform/folders.h"
#include "platform/registry.h"
#include "shell/start_options.h"

namespace {

constexpr const char* kAppClassKey = "CLSID\\{5E4BD320-8ABC-101B-A23B-CE4E85D07ED2}";
constexpr const char* kAppProgId = "Vellumar.Application";

}  // namespace

bool RunRegistration(const StartOptions& options, const std::filesystem::path& executable) {
  using platform::RegRoot;
  if (options.unregisterServer)
    return platform::RegDeleteTree(RegRoot::ClassesRoot, kAppClassKey) &&
           platform::RegDeleteTree(RegRoot::ClassesRoot, kAppProgId);
  if (options.registerServer) {
    // The executable is converted to its stored path form before it becomes the LocalServer32
    // default value.
    const std::string exe = platform::ToStoredPath(executable);
    return platform::RegSetValue(RegRoot::ClassesRoot, kAppClassKey, "", "Vellumar Character and Campaign Manager") &&
           platform::RegSetValue(RegRoot::ClassesRoot, std::string(kAppClassKey) + "\\LocalServer32", "", exe) &&
           platform::RegSetValue(RegRoot::ClassesRoot, std::string(kAppClassKey) + "\\ProgID", "", kAppProgId) &&
           platform::RegSetValue(RegRoot::ClassesRoot, std::string(kAppProgId) + "\\CLSID", "",
                                 "{5E4BD320-8ABC-101B-A23B-CE4E85D07ED2}");
  }
  return true;  // the type library: nothing to write
}
