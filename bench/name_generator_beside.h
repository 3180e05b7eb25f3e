#pragma once
// The name generator as the program has it, for benchmarks that draw names:
// the component built beside the benchmark, registered in a registry file of
// the benchmark's own folder, and the shipped rule files in its NameRules.
// The program folder must be set first.
#include <filesystem>

#include "chargen/kestrix_client.h"
#include "platform/com_runtime.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "rules/program_folders.h"

inline void InstallNameGenerator(const std::filesystem::path& folder) {
  platform::SetRegistryFile(folder / "registry.ini");
  platform::CLSID clsid;
  platform::GuidFromString(kKestrixClassId, clsid);
  platform::RegisterInprocServer(clsid, RGKestrix::kProgId, platform::ExecutableFolder() / "libkestrix.so");
  std::filesystem::copy(std::filesystem::path(VELLUMAR_SOURCE_DATA) / "NameRules", GetNameRulesFolder(),
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}
