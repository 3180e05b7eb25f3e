#pragma once
// A test with its own registry store in the test's folder and the built
// component library at hand. Libraries still loaded are let go at the end.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/com.h"
#include "platform/com_runtime.h"
#include "platform/registry.h"
#include "tests/support/vellumar_test.h"

class ComponentTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    platform::SetRegistryFile(TempPath("registry.ini"));
  }
  void TearDown() override {
    platform::CoFreeUnusedLibraries();
    platform::SetRegistryFile({});
    VellumarTest::TearDown();
  }

  static constexpr const char* kProgId = "KestrixDLL.Generator";
  static platform::CLSID GeneratorClsid() {
    platform::CLSID id;
    platform::GuidFromString("{8A27B313-B9DD-4DC9-9C50-DC435C225494}", id);
    return id;
  }
  // The component as the build made it, beside the test programs.
  static std::filesystem::path BuiltLibrary() {
    return std::filesystem::canonical(std::filesystem::path(VELLUMAR_BINARY_DIR) / "libkestrix.so");
  }
  static bool RegisterGenerator(const std::filesystem::path& library) {
    return platform::RegisterInprocServer(GeneratorClsid(), kProgId, library);
  }
  // A copy of the built library at a place under the test's folder.
  std::filesystem::path CopyLibrary(const std::filesystem::path& relative) const {
    auto target = TempPath(relative.string());
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::copy_file(BuiltLibrary(), target, std::filesystem::copy_options::overwrite_existing);
    return target;
  }
  std::string WriteRules(const std::string& name, const std::vector<std::string>& lines) const {
    auto path = TempPath(name);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const auto& l : lines) out << l << "\r\n";
    return path.string();
  }
};
