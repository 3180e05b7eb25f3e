// Stored paths found without regard to case, with and without kept folder listings.
#include "platform/folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/text_file.h"
#include "tests/support/vellumar_test.h"

namespace {

class FoldersTest : public VellumarTest {
 protected:
  void Touch(const std::string& name) const { std::ofstream(TempPath(name)) << name; }
};

// Settings and data go to the user's folders that the environment names, never
// to the executable's folder, writable as a build folder is.
TEST_F(FoldersTest, SettingsAndDataLiveInTheFoldersTheEnvironmentNames) {
  struct Variable {
    const char* name;
    std::string saved;
    bool set;
  };
  std::vector<Variable> variables;
  for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "HOME"}) {
    const char* value = std::getenv(name);
    variables.push_back({name, value ? value : "", value != nullptr});
  }
  struct Case {
    const char* config;
    const char* data;
    const char* settingsFolder;
    const char* dataFolder;
  };
  for (const Case& c : {Case{"xdg-config", "xdg-data", "xdg-config/vellumar", "xdg-data/vellumar"},
                        Case{"", "", "home/.config/vellumar", "home/.local/share/vellumar"}}) {
    ::setenv("HOME", TempPath("home").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", *c.config ? TempPath(c.config).c_str() : "", 1);
    ::setenv("XDG_DATA_HOME", *c.data ? TempPath(c.data).c_str() : "", 1);
    platform::SetProgramFolder({});
    EXPECT_EQ(platform::SettingsFolder(), TempPath(c.settingsFolder)) << c.config;
    EXPECT_EQ(platform::ProgramFolder(), TempPath(c.dataFolder)) << c.data;
    EXPECT_TRUE(std::filesystem::is_directory(TempPath(c.settingsFolder))) << c.config;
    EXPECT_TRUE(std::filesystem::is_directory(TempPath(c.dataFolder))) << c.data;
    EXPECT_NE(platform::ProgramFolder(), platform::ExecutableFolder());
  }
  for (const Variable& v : variables) {
    if (v.set)
      ::setenv(v.name, v.saved.c_str(), 1);
    else
      ::unsetenv(v.name);
  }
  platform::SetProgramFolder(Folder());
}

TEST_F(FoldersTest, KeptListingsFindWhatAScanOfTheFolderFinds) {
  std::filesystem::create_directories(TempPath("Sub"));
  Touch("Alpha.xml");
  Touch("\xC3\x89lan.xml");  // É
  Touch("Sub/Beta.xml");
  const char* const asked[] = {"alpha.XML", "\xC3\xA9LAN.xml", "sub/BETA.xml", "SUB/missing.xml", "Gamma.xml",
                               "gamma.xml", "Sub/new.xml"};
  const auto resolveAll = [&] {
    std::vector<std::filesystem::path> found;
    for (const char* name : asked) found.push_back(platform::ResolvePath(name));
    return found;
  };
  const auto scanned = resolveAll();
  EXPECT_EQ(scanned[0], Folder() / "Alpha.xml");
  EXPECT_EQ(scanned[1], Folder() / "\xC3\x89lan.xml");
  EXPECT_EQ(scanned[2], Folder() / "Sub" / "Beta.xml");

  std::filesystem::path kept;
  {
    platform::FolderListingScope listings;
    EXPECT_EQ(resolveAll(), scanned);
    // Files saved while the listings are kept are found by other cases of their names.
    ASSERT_TRUE(platform::SaveFileAtomically(platform::ResolvePath("Gamma.xml"), "g"));
    ASSERT_TRUE(platform::SaveFileAtomically(platform::ResolvePath("Sub/New.xml"), "n"));
    EXPECT_EQ(platform::ResolvePath("GAMMA.XML"), Folder() / "Gamma.xml");
    EXPECT_EQ(platform::ResolvePath("sub/NEW.xml"), Folder() / "Sub" / "New.xml");
    // A second name of the same letters: the folder's own order decides which is found.
    ASSERT_TRUE(platform::SaveFileAtomically(TempPath("gAMMA.xml"), "h"));
    kept = platform::ResolvePath("GAMMA.xml");
    // A nested scope shares the listings of the outer one.
    platform::FolderListingScope inner;
    EXPECT_EQ(platform::ResolvePath("GAMMA.xml"), kept);
  }
  EXPECT_EQ(platform::ResolvePath("GAMMA.xml"), kept);
}

// A folder resolved once and names looked up in it: the same answers with and
// without kept listings, and saves into the folder asked for last are noted.
TEST_F(FoldersTest, NamesInAResolvedFolderAreFoundAsAScanFindsThem) {
  std::filesystem::create_directories(TempPath("Sub"));
  Touch("Sub/Beta.xml");
  Touch("Sub/both.xml");
  Touch("Sub/BOTH.xml");
  const std::filesystem::path sub = Folder() / "Sub";
  const char* const asked[] = {"beta.XML", "Beta.xml", "both.xml", "BOTH.xml", "missing.xml"};
  const auto resolveAll = [&] {
    std::vector<std::filesystem::path> found;
    for (const char* name : asked) found.push_back(platform::ResolveInFolder(sub, name));
    return found;
  };
  const auto scanned = resolveAll();
  EXPECT_EQ(scanned[0], sub / "Beta.xml");
  EXPECT_EQ(scanned[1], sub / "Beta.xml");
  // A name spelled exactly so is taken before another spelling of it.
  EXPECT_EQ(scanned[2], sub / "both.xml");
  EXPECT_EQ(scanned[3], sub / "BOTH.xml");
  EXPECT_EQ(scanned[4], sub / "missing.xml");

  platform::FolderListingScope listings;
  EXPECT_EQ(resolveAll(), scanned);
  ASSERT_TRUE(platform::SaveFileAtomically(platform::ResolveInFolder(sub, "Gamma.xml"), "g"));
  EXPECT_EQ(platform::ResolveInFolder(sub, "GAMMA.xml"), sub / "Gamma.xml");
  EXPECT_EQ(platform::ResolvePath("sub/gamma.XML"), sub / "Gamma.xml");
}

}  // namespace
