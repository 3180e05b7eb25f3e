// The registration entries of in-process classes. Kept apart from the loader so
// that a component library registering itself carries none of the loader's code.
#include <string>

#include "platform/com_runtime.h"
#include "platform/folders.h"
#include "platform/registry.h"

namespace platform {

std::string ClassKeyPath(const CLSID& clsid) { return "CLSID\\" + GuidToString(clsid); }

bool RegisterInprocServer(const CLSID& clsid, std::string_view progId, const std::filesystem::path& library,
                          std::string_view threadingModel) {
  // An empty ProgID or one with a backslash would name no key or a nested one, so nothing is
  // written.
  if (progId.empty() || progId.find('\\') != std::string_view::npos) return false;
  const std::string key = ClassKeyPath(clsid);
  // Each write is called even after an earlier one failed, because the call comes before "&& ok";
  // ok only records whether all of them succeeded.
  bool ok = RegSetValue(RegRoot::ClassesRoot, key, "", progId);
  // The library is stored through ToStoredPath, and CoCreateInstance reads it back with
  // FromStoredPath.
  ok = RegSetValue(RegRoot::ClassesRoot, key + "\\InprocServer32", "", ToStoredPath(library)) && ok;
  if (!threadingModel.empty())
    ok = RegSetValue(RegRoot::ClassesRoot, key + "\\InprocServer32", "ThreadingModel", threadingModel) && ok;
  ok = RegSetValue(RegRoot::ClassesRoot, key + "\\ProgID", "", progId) && ok;
  ok = RegSetValue(RegRoot::ClassesRoot, std::string(progId) + "\\Clsid", "", GuidToString(clsid)) && ok;
  return ok;
}

bool UnregisterInprocServer(const CLSID& clsid, std::string_view progId) {
  if (progId.empty() || progId.find('\\') != std::string_view::npos) return false;
  // Both trees are deleted even when the first deletion fails; the result is true only when both
  // calls succeed.
  bool ok = RegDeleteTree(RegRoot::ClassesRoot, ClassKeyPath(clsid));
  return RegDeleteTree(RegRoot::ClassesRoot, progId) && ok;
}

}  // namespace platform
