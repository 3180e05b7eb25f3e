// Writes arbitrary bytes as the registry file and works the key store over it:
// queries, a change saved back, and a component registration's key paths. A
// damaged store may lose lines, never crash or hang.
#include <cstddef>
#include <cstdint>

#include "fuzz/disk_file.h"
#include "platform/registry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using platform::RegRoot;
  const auto file = WriteFuzzFile("registry.ini", data, size);
  platform::SetRegistryFile(file);
  platform::RegQueryValue(RegRoot::ClassesRoot, "Kestrix.NameGenerator\\Clsid");
  platform::RegKeyExists(RegRoot::CurrentUser, "Software\\Vellumar");
  platform::RegSetValue(RegRoot::CurrentUser, "Software\\Vellumar\\Settings", "Last", "x\\ny");
  platform::RegQueryValue(RegRoot::CurrentUser, "Software\\Vellumar\\Settings", "Last");
  platform::RegDeleteTree(RegRoot::ClassesRoot, "CLSID");
  platform::RegCreateKey(RegRoot::LocalMachine, "Software\\A\\B\\C");
  return 0;
}
