/*
 * Tests the registry emulation that platform/registry.h provides. Each value is set under a root,
 * a backslash-separated key path and a value name, where the empty name is the key's default
 * value. Values are read back with the key and the name matched regardless of case. The tests
 * expect the store as a text file at TempPath("registry.ini"). They also cover when that file is
 * rewritten, how RegistryBatch scopes delay the save, how deleting a subtree works, how damaged or
 * unreadable stores are handled, and the default location under XDG_CONFIG_HOME.
 */
#include "platform/registry.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/text_file.h"
#include "tests/platform/component_fixture.h"

using platform::RegRoot;

namespace {

using RegistryTest = ComponentTest;

TEST_F(RegistryTest, ValuesAreStoredUnderTheirKeysWithoutRegardToCase) {
  // Before anything is stored the query gives an empty result, which tests false.
  EXPECT_FALSE(platform::RegQueryValue(RegRoot::ClassesRoot, "CLSID\\{X}"));
  ASSERT_TRUE(platform::RegSetValue(RegRoot::ClassesRoot, "CLSID\\{X}\\InprocServer32", "", "/lib/x.so"));
  ASSERT_TRUE(platform::RegSetValue(RegRoot::ClassesRoot, "CLSID\\{X}\\InprocServer32", "ThreadingModel", "Both"));
  // The same key and name in other case replace the earlier value instead of adding a second one,
  // so the next reads see "Apartment".
  ASSERT_TRUE(platform::RegSetValue(RegRoot::ClassesRoot, "clsid\\{x}\\inprocserver32", "threadingmodel", "Apartment"));

  EXPECT_EQ(platform::RegQueryValue(RegRoot::ClassesRoot, "CLSID\\{X}\\InprocServer32"), "/lib/x.so");
  EXPECT_EQ(platform::RegQueryValue(RegRoot::ClassesRoot, "CLSID\\{x}\\INPROCSERVER32", "ThreadingModel"),
            "Apartment");
  // Parents exist as keys without values; other roots are apart.
  EXPECT_TRUE(platform::RegKeyExists(RegRoot::ClassesRoot, "CLSID"));
  // The parent exists only as a key, so asking for its default value finds nothing.
  EXPECT_FALSE(platform::RegQueryValue(RegRoot::ClassesRoot, "CLSID\\{X}"));
  EXPECT_FALSE(platform::RegKeyExists(RegRoot::LocalMachine, "CLSID"));
  EXPECT_TRUE(std::filesystem::exists(TempPath("registry.ini")));
}

TEST_F(RegistryTest, TextsWithQuotesBackslashesAndLineBreaksSurviveTheFile) {
  // The value mixes backslashes, quotes, CR LF, '=' and quotes after '=', so every escape the file
  // format needs must round-trip.
  const std::string value = "C:\\Program Files\\\"x\"\r\nline two = \"3\"";
  ASSERT_TRUE(platform::RegSetValue(RegRoot::CurrentUser, "Software\\Vellumar", "Odd \"name\"=", value));
  EXPECT_EQ(platform::RegQueryValue(RegRoot::CurrentUser, "Software\\Vellumar", "Odd \"name\"="), value);
  // Key paths with line breaks cannot be stored.
  EXPECT_FALSE(platform::RegSetValue(RegRoot::CurrentUser, "Bad\nKey", "", "x"));
}

// Each start writes the same registration again: the store is rewritten only
// when a value or key really changes.
TEST_F(RegistryTest, SettingAStoredValueAgainLeavesTheStoreAlone) {
  // Returns 0 when stat fails. A save that replaces the file gives it a new inode, so an unchanged
  // inode means no save happened.
  auto inode = [this] {
    struct stat st {};
    return ::stat(TempPath("registry.ini").c_str(), &st) == 0 ? st.st_ino : ino_t{0};
  };
  ASSERT_TRUE(platform::RegSetValue(RegRoot::ClassesRoot, "App\\DefaultIcon", "", "/bin/app"));
  const ino_t first = inode();
  // Only the key's case differs and the value is equal, so this counts as no change.
  ASSERT_TRUE(platform::RegSetValue(RegRoot::ClassesRoot, "app\\defaulticon", "", "/bin/app"));
  EXPECT_EQ(inode(), first);
  // Values are compared with case, so "/bin/App" differs from "/bin/app" and forces a save.
  ASSERT_TRUE(platform::RegSetValue(RegRoot::ClassesRoot, "App\\DefaultIcon", "", "/bin/App"));
  EXPECT_NE(inode(), first);
  EXPECT_EQ(platform::RegQueryValue(RegRoot::ClassesRoot, "App\\DefaultIcon"), "/bin/App");
}

// A start's registrations go to the file in one save: inside a batch the values
// read back at once, and the file changes only when the outermost batch ends.
TEST_F(RegistryTest, ABatchSavesItsValuesOnceWhenItEnds) {
  ASSERT_TRUE(platform::RegSetValue(RegRoot::ClassesRoot, "Kept", "", "before"));
  // These bytes are the file as it stands before the batch, for comparison while the batch is
  // open.
  const std::string before = ReadBytes(TempPath("registry.ini"));
  {
    platform::RegistryBatch batch;
    ASSERT_TRUE(platform::RegSetValue(RegRoot::ClassesRoot, "App\\DefaultIcon", "", "/bin/app"));
    {
      // The inner batch ending must not save, because the outer one is still open.
      platform::RegistryBatch inner;
      ASSERT_TRUE(platform::RegSetValue(RegRoot::ClassesRoot, "Doc\\DefaultIcon", "", "/bin/app,1"));
    }
    EXPECT_TRUE(platform::RegDeleteTree(RegRoot::ClassesRoot, "Kept"));
    EXPECT_EQ(platform::RegQueryValue(RegRoot::ClassesRoot, "Doc\\DefaultIcon"), "/bin/app,1");
    EXPECT_FALSE(platform::RegKeyExists(RegRoot::ClassesRoot, "Kept"));
    EXPECT_EQ(ReadBytes(TempPath("registry.ini")), before);
  }
  EXPECT_EQ(platform::RegQueryValue(RegRoot::ClassesRoot, "App\\DefaultIcon"), "/bin/app");
  EXPECT_EQ(platform::RegQueryValue(RegRoot::ClassesRoot, "Doc\\DefaultIcon"), "/bin/app,1");
  EXPECT_FALSE(platform::RegKeyExists(RegRoot::ClassesRoot, "Kept"));
}

TEST_F(RegistryTest, DeletingATreeKeepsKeysThatOnlyShareItsPrefix) {
  platform::RegSetValue(RegRoot::ClassesRoot, "App\\Sub\\Deep", "", "1");
  platform::RegSetValue(RegRoot::ClassesRoot, "App", "", "2");
  platform::RegSetValue(RegRoot::ClassesRoot, "Application", "", "3");
  // Deletes by whole path segment and without case. "app" takes App and App\Sub\Deep but not
  // Application.
  ASSERT_TRUE(platform::RegDeleteTree(RegRoot::ClassesRoot, "app"));
  EXPECT_FALSE(platform::RegKeyExists(RegRoot::ClassesRoot, "App"));
  EXPECT_FALSE(platform::RegKeyExists(RegRoot::ClassesRoot, "App\\Sub\\Deep"));
  EXPECT_EQ(platform::RegQueryValue(RegRoot::ClassesRoot, "Application"), "3");
  // Deleting a key that does not exist still reports success.
  EXPECT_TRUE(platform::RegDeleteTree(RegRoot::ClassesRoot, "NotThere"));
}

TEST_F(RegistryTest, DamagedLinesOfAStoreAreSkipped) {
  // The file is written by hand with CRLF endings. It holds a value before any section, an
  // unterminated quote, a line with no '=', and a section header missing its ']'.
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
  // The value after the broken header is not kept under Good.
  EXPECT_FALSE(platform::RegQueryValue(RegRoot::ClassesRoot, "Good", "Lost"));
}

TEST_F(RegistryTest, TheDefaultStoreLivesInTheUsersConfigFolder) {
  // An empty path makes RegistryFile fall back to the default location. The old XDG_CONFIG_HOME is
  // saved here and restored at the end.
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

// A store file that is a pipe, a folder or a file above the size limit reads as
// an empty store at once; a change then saves a store of its own.
TEST_F(RegistryTest, AStoreThatIsNotARegularFileReadsAsEmpty) {
  const auto store = TempPath("registry.ini");
  // Each case pairs a trace label with a function that puts something other than a readable store
  // at the store path.
  struct Case {
    const char* what;
    void (*make)(const std::filesystem::path&);
  };
  const Case cases[] = {
      {"named pipe", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
      {"folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
      {"file over the size limit",
       [](const std::filesystem::path& p) {
         { std::ofstream(p) << "[HKEY_CURRENT_USER\\Software]\n\"Kept\"=\"1\"\n"; }
         // The file starts with valid content but is padded with zero bytes one past the limit, so
         // only its size can make it read as empty.
         std::filesystem::resize_file(p, platform::kMostFileBytes + 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the previous case made, including a folder, so that mkfifo and create_directory
    // can succeed.
    std::filesystem::remove_all(store);
    c.make(store);
    EXPECT_FALSE(platform::RegQueryValue(RegRoot::CurrentUser, "Software", "Kept"));
    EXPECT_FALSE(platform::RegKeyExists(RegRoot::CurrentUser, "Software"));
  }
  std::filesystem::remove_all(store);
  // A pipe is left at the path, so the set below must save over it and still read its value back.
  ASSERT_EQ(::mkfifo(store.c_str(), 0600), 0);
  EXPECT_TRUE(platform::RegSetValue(RegRoot::CurrentUser, "Software", "New", "2"));
  EXPECT_EQ(platform::RegQueryValue(RegRoot::CurrentUser, "Software", "New"), "2");
}

}  // namespace
