// scripts/run, the README's command that builds and starts the program: it
// builds with the number of jobs CMAKE_BUILD_PARALLEL_LEVEL asks for, and with
// every core it may use only when that is not set.
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/vellumar_test.h"

namespace {

namespace fs = std::filesystem;

class RunScriptTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    // The script in a tree of its own, with stand-ins for the installer, for
    // cmake (which writes down how it was called) and for the program.
    fs::create_directories(TempPath("tree/scripts"));
    fs::create_directories(TempPath("bin"));
    fs::create_directories(TempPath("build"));
    fs::copy_file(fs::path(VELLUMAR_SOURCE_DATA).parent_path() / "scripts" / "run", TempPath("tree/scripts/run"));
    Script(TempPath("tree/scripts/setup"), "exit 0");
    Script(TempPath("bin/cmake"), "echo \"$*\" >> '" + TempPath("cmake.log").string() + "'");
    Script(TempPath("build/vellumar"), "exit 0");
  }
  static void Script(const fs::path& path, const std::string& body) {
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(path, fs::perms::owner_all);
  }
  // The line of the build call.
  std::string BuildCall(const std::string& environment) {
    fs::remove(TempPath("cmake.log"));
    const std::string command = "env " + environment + " PATH='" + TempPath("bin").string() +
                                "':\"$PATH\" VELLUMAR_RUN_BUILD='" + TempPath("build").string() + "' '" +
                                TempPath("tree/scripts/run").string() + "' >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    const std::string calls = ReadBytes(TempPath("cmake.log"));
    const auto at = calls.find("--build");
    return at == std::string::npos ? std::string() : calls.substr(at, calls.find('\n', at) - at);
  }
};

TEST_F(RunScriptTest, BuildJobsFollowCmakeBuildParallelLevel) {
  std::string cores = CommandOutput("nproc");
  while (!cores.empty() && (cores.back() == '\n' || cores.back() == ' ')) cores.pop_back();
  ASSERT_FALSE(cores.empty());
  const std::string other = cores == "3" ? "5" : "3";
  EXPECT_NE(BuildCall("CMAKE_BUILD_PARALLEL_LEVEL=" + other).find("-j " + other + " --target"), std::string::npos);
  EXPECT_NE(BuildCall("-u CMAKE_BUILD_PARALLEL_LEVEL").find("-j " + cores + " --target"), std::string::npos);
}

}  // namespace
