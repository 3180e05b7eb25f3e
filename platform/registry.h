#pragma once
// The registry: a key store in one text file, with the usual key paths
// ("CLSID\{...}\InprocServer32") and value names ("" is a key's default value).
// Key paths and value names compare without regard to case. Every call reads
// the file afresh and every change is saved at once, so each module of the
// process (the program and a component it loaded) sees the same store.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class RegRoot { ClassesRoot, CurrentUser, LocalMachine };

// While one lives on this thread, the calls below work on one copy of the
// store, saved once when the outermost ends: a start that sets a dozen values
// rewrites the file once, not a dozen times. Other modules of the process do
// not see the values until then.
class RegistryBatch {
 public:
  RegistryBatch();
  ~RegistryBatch();
  RegistryBatch(const RegistryBatch&) = delete;
  RegistryBatch& operator=(const RegistryBatch&) = delete;

 private:
  bool outermost_;
};

// "registry.ini" in the settings folder the environment names
// ($XDG_CONFIG_HOME/vellumar, default ~/.config/vellumar), unless another file
// has been set for the process.
std::filesystem::path RegistryFile();
// Sets the file for the whole process, loaded components included; an empty
// path restores the default.
void SetRegistryFile(const std::filesystem::path& file);

// The value, or nothing when the key or the value does not exist.
std::optional<std::string> RegQueryValue(RegRoot root, std::string_view key, std::string_view name = {});
bool RegKeyExists(RegRoot root, std::string_view key);

// Create the key (and its parents) when missing; false when the store cannot be saved.
bool RegCreateKey(RegRoot root, std::string_view key);
bool RegSetValue(RegRoot root, std::string_view key, std::string_view name, std::string_view value);
// Removes the key with every key below it; true also when it did not exist.
bool RegDeleteTree(RegRoot root, std::string_view key);

}  // namespace platform
