// The build's install rules, run into a folder of the test's own: the installed
// rules data carries the licence it comes under, and so do the system's
// licence papers.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/installation.h"
#include "tests/support/vellumar_test.h"

namespace {

namespace fs = std::filesystem;

class InstallRules : public VellumarTest {};

TEST_F(InstallRules, TheInstalledDataCarriesTheOpenGameLicense) {
  const fs::path prefix = TempPath("prefix");
  const std::string command = "cmake --install '" + std::string(VELLUMAR_BINARY_DIR) + "' --prefix '" +
                              prefix.string() + "' --component data >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  const std::string shipped = ReadBytes(fs::path(VELLUMAR_SOURCE_DATA) / kOpenGameLicenseFile);
  ASSERT_FALSE(shipped.empty());
  std::vector<fs::path> rules, licences;
  for (const auto& entry : fs::recursive_directory_iterator(prefix)) {
    if (entry.path().filename() == "default.vmc") rules.push_back(entry.path().parent_path());
    if (entry.path().filename() == kOpenGameLicenseFile) licences.push_back(entry.path());
  }
  ASSERT_EQ(rules.size(), 1u);
  EXPECT_EQ(ReadBytes(rules[0] / kOpenGameLicenseFile), shipped) << "beside the installed rules";
  ASSERT_EQ(licences.size(), 2u);
  for (const fs::path& licence : licences) {
    EXPECT_EQ(ReadBytes(licence), shipped) << licence;
    const bool withTheRules = licence.parent_path() == rules[0];
    const bool withTheDocs = licence.parent_path().parent_path().filename() == "doc";
    EXPECT_TRUE(withTheRules || withTheDocs) << licence;
  }
}

}  // namespace
