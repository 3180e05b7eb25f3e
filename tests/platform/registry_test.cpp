#include "platform/registry.h"

#include <cstdlib>
#include <fstream>

#include "tests/platform/component_fixture.h"

using platform::RegRoot;

namespace {

using RegistryTest = ComponentTest;

TEST_F(RegistryTest, ValuesAreStoredUnderTheirKeysWithoutRegardToCase) {
  EXPECT_FALSE(platform::RegQueryValue(RegRoot::ClassesRoot, "CLSID\\{X}"));
  ASSERT_TRUE(platform::RegSetValue(RegRoot::ClassesRoot, "CLSID\\{X}\\InprocServer32", "", "/lib/x.so"));
  ASSERT_TRUE(platform::RegSetValue(RegRoot::ClassesRoot, "CLSID\\{X}\\InprocServer32", "ThreadingModel", "Both"));
  ASSERT_TRUE(platform::RegSetValue(RegRoot::ClassesRoot, "clsid\\{x}\\inprocserver32", "threadingmodel", "Apartment"));

  EXPECT_EQ(platform::RegQueryValue(RegRoot::ClassesRoot, "CLSID\\{X}\\InprocServer32"), "/lib/x.so");
  EXPECT_EQ(platform::RegQueryValue(RegRoot::ClassesRoot, "CLSID\\{x}\\INPROCSERVER32", "ThreadingModel"),
            "Apartment");
  // Parents exist as keys without values; other roots are apart.
  EXPECT_TRUE(platform::RegKeyExists(RegRoot::ClassesRoot, "CLSID"));
  EXPECT_FALSE(platform::RegQueryValue(RegRoot::ClassesRoot, "CLSID\\{X}"));
  EXPECT_FALSE(platform::RegKeyExists(RegRoot::LocalMachine, "CLSID"));
  EXPECT_TRUE(std::filesystem::exists(TempPath("registry.ini")));
}

TEST_F(RegistryTest, TextsWithQuotesBackslashesAndLineBreaksSurviveTheFile) {
  const std::string value = "C:\\Program Files\\\"x\"\r\nline two = \"3\"";
  ASSERT_TRUE(platform::RegSetValue(RegRoot::CurrentUser, "Software\\Vellumar", "Odd \"name\"=", value));
  EXPECT_EQ(platform::RegQueryValue(RegRoot::CurrentUser, "Software\\Vellumar", "Odd \"name\"="), value);
  // Key paths with line breaks cannot be stored.
  EXPECT_FALSE(platform::RegSetValue(RegRoot::CurrentUser, "Bad\nKey", "", "x"));
}

TEST_F(RegistryTest, DeletingATreeKeepsKeysThatOnlyShareItsPrefix) {
  platform::RegSetValue(RegRoot::ClassesRoot, "App\\Sub\\Deep", "", "1");
  platform::RegSetValue(RegRoot::ClassesRoot, "App", "", "2");
  platform::RegSetValue(RegRoot::ClassesRoot, "Application", "", "3");
  ASSERT_TRUE(platform::RegDeleteTree(RegRoot::ClassesRoot, "app"));
  EXPECT_FALSE(platform::RegKeyExists(RegRoot::ClassesRoot, "App"));
  EXPECT_FALSE(platform::RegKeyExists(RegRoot::ClassesRoot, "App\\Sub\\Deep"));
  EXPECT_EQ(platform::RegQueryValue(RegRoot::ClassesRoot, "Application"), "3");
  EXPECT_TRUE(platform::RegDeleteTree(RegRoot::ClassesRoot, "NotThere"));
}

TEST_F(RegistryTest, DamagedLinesOfAStoreAreSkipped) {
  std::ofstream(TempPath("registry.ini"), std::ios::binary)
      << "; comment\r\n"
         "@=\"before any key\"\r\n"
         "[HKEY_CLASSES_ROOT\\Good]\r\n"
         "@=\"yes\"\r\n"
         "\"open=\"no end\r\n"
         "garbage line\r\n"
         "\"Named\"=\"ok\"\r\n"
         "[broken\r\n"
         "\"Lost\"=\"x\"\r\n";
  EXPECT_EQ(platform::RegQueryValue(RegRoot::ClassesRoot, "Good"), "yes");
  EXPECT_EQ(platform::RegQueryValue(RegRoot::ClassesRoot, "Good", "Named"), "ok");
  EXPECT_FALSE(platform::RegQueryValue(RegRoot::ClassesRoot, "Good", "Lost"));
}

TEST_F(RegistryTest, TheDefaultStoreLivesInTheUsersConfigFolder) {
  platform::SetRegistryFile({});
  const char* old = std::getenv("XDG_CONFIG_HOME");
  std::string saved = old ? old : "";
  ::setenv("XDG_CONFIG_HOME", Folder().c_str(), 1);
  EXPECT_EQ(platform::RegistryFile(), Folder() / "vellumar" / "registry.ini");
  EXPECT_TRUE(platform::RegSetValue(RegRoot::ClassesRoot, "K", "", "v"));
  EXPECT_TRUE(std::filesystem::exists(Folder() / "vellumar" / "registry.ini"));
  if (old)
    ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else
    ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
