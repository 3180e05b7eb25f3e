/*
 * Checks installation of the name generator component. InstallKestrix copies the built library
 * into the common files folder, moves rule files from the program folder into NameRules, writes
 * the class registration, and returns a KestrixInstall record of what it did. SeedProgramFolder
 * copies shipped data into the folders that read it, and PrepareInstallation writes the icon keys
 * and creates the folders. ComponentTest supplies the program folder, the registry file,
 * BuiltLibrary and a recording ui. Several tests run a step a second time and expect it to change
 * nothing.
 */
#include "shell/installation.h"

#include <fstream>
#include <map>

#include "chargen/kestrix_client.h"
#include "kestrix/generator_dispatch.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "rules/program_folders.h"
#include "tests/platform/component_fixture.h"

namespace {

namespace fs = std::filesystem;
using platform::RegQueryValue;
using platform::RegRoot;

// Registry key of the component's class; its braced id must equal kKestrixClassId.
constexpr const char* kClassKey = "CLSID\\{8A27B313-B9DD-4DC9-9C50-DC435C225494}";
// The key whose CommonFilesDir value, when set, replaces the fallback common files folder.
constexpr const char* kVersionKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";

class InstallationTest : public ComponentTest {
 protected:
  fs::path Program(const std::string& name) const { return platform::ProgramFolder() / name; }
  // Where the library is installed when the registry names no common files folder.
  fs::path InstalledLibrary() const { return Program("Common Files/Kestrix/libkestrix.so"); }
  void Write(const fs::path& path, const std::string& bytes) const {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // "-" stands for an absent value, so a failed comparison prints something readable.
  std::string Reg(const std::string& key) const { return RegQueryValue(RegRoot::ClassesRoot, key).value_or("-"); }
  // Every file under the program folder with its bytes and time of last change.
  std::map<std::string, std::pair<std::string, fs::file_time_type>> Snapshot() const {
    std::map<std::string, std::pair<std::string, fs::file_time_type>> files;
    // registry.ini is left out, since the second install in
    // AFirstStartInstallsAndASecondChangesNoFile deletes it and writes it anew.
    for (const auto& e : fs::recursive_directory_iterator(platform::ProgramFolder()))
      if (e.is_regular_file() && e.path().filename() != "registry.ini")
        files[e.path().string()] = {ReadBytes(e.path()), e.last_write_time()};
    return files;
  }
};

TEST_F(InstallationTest, TheClassIdIsTheComponentsOwn) {
  platform::CLSID id;
  ASSERT_TRUE(platform::GuidFromString(kKestrixClassId, id));
  EXPECT_TRUE(id == kestrix::CLSID_Generator);
}

TEST_F(InstallationTest, AFirstStartInstallsAndASecondChangesNoFile) {
  const char* rules[] = {"Dwarf Male.rul", "Elf Female.rul", "Human Names.RUL"};
  // Each rule file gets distinct bytes, so any mix-up between files shows up.
  auto rulesOf = [](int i) { return "#generate\r\nName" + std::to_string(i) + "\r\n"; };
  for (int i = 0; i < 3; ++i) Write(Program(rules[i]), rulesOf(i));
  // A file that is not a rule file must stay in the program folder.
  Write(Program("notes.txt"), "kept");

  KestrixInstall first = InstallKestrix(BuiltLibrary());
  EXPECT_EQ(first.library, InstalledLibrary());
  EXPECT_TRUE(first.libraryCopied);
  EXPECT_EQ(ReadBytes(InstalledLibrary()), ReadBytes(BuiltLibrary()));
  EXPECT_TRUE(fs::exists(BuiltLibrary()));  // the build's own copy stays
  // "Human Names.RUL" is moved too, so the extension matches in either letter case.
  EXPECT_EQ(first.rulesMoved, (std::vector<std::string>{"Dwarf Male.rul", "Elf Female.rul", "Human Names.RUL"}));
  EXPECT_TRUE(first.rulesKept.empty());
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(fs::exists(Program(rules[i]))) << rules[i];
    EXPECT_EQ(ReadBytes(Program("NameRules") / rules[i]), rulesOf(i));
  }
  EXPECT_TRUE(fs::exists(Program("notes.txt")));
  EXPECT_TRUE(first.registered);
  EXPECT_EQ(Reg(kClassKey), "KestrixDLL.Generator");
  EXPECT_EQ(Reg(std::string(kClassKey) + "\\InprocServer32"), InstalledLibrary().string());
  EXPECT_EQ(Reg(std::string(kClassKey) + "\\ProgID"), "KestrixDLL.Generator");
  EXPECT_EQ(Reg("KestrixDLL.Generator\\Clsid"), "{8A27B313-B9DD-4DC9-9C50-DC435C225494}");
  // No ThreadingModel value is written under InprocServer32.
  EXPECT_FALSE(RegQueryValue(RegRoot::ClassesRoot, std::string(kClassKey) + "\\InprocServer32", "ThreadingModel"));
  EXPECT_TRUE(ui.calls.empty());

  {  // The client creates the installed component by its ProgID.
    RGKestrix kestrix;
    ASSERT_EQ(kestrix.Bind(), 0);
    // The library that gets loaded is the installed copy, not the build's.
    EXPECT_TRUE(platform::IsComponentLibraryLoaded(fs::canonical(InstalledLibrary())));
    kestrix.SetRuleFile((Program("NameRules") / "Elf Female.rul").string());
    // Elf Female.rul holds rulesOf(1), whose rule yields "Name1".
    EXPECT_EQ(kestrix.GetGeneratedName(), "Name1");
  }
  platform::CoFreeUnusedLibraries();

  auto before = Snapshot();
  // With the registry file gone, the second install must write the registration again while
  // leaving every file's bytes and change time as they were, so unchanged files may not be
  // rewritten.
  fs::remove(platform::RegistryFile());
  KestrixInstall second = InstallKestrix(BuiltLibrary());
  EXPECT_FALSE(second.libraryCopied);
  EXPECT_TRUE(second.rulesMoved.empty());
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(Reg(std::string(kClassKey) + "\\InprocServer32"), InstalledLibrary().string());  // written again
}

TEST_F(InstallationTest, ARuleFileLeavesTheProgramFolderOnlyWhenNameRulesHoldsItsBytes) {
  struct Case {
    const char* name;
    const char* inNameRules;  // nullptr: none; "<dir>": a folder of that name
    bool moved;
  } cases[] = {
      {"A.rul", nullptr, true},
      {"Same.rul", "same bytes", true},
      {"Other.rul", "the user's own rules", false},
      {"Blocked.rul", "<dir>", false},
  };
  for (const auto& c : cases) {
    // Trace: A.rul and Same.rul get bytes that NameRules lacks or already holds identically, so
    // they move. Other.rul clashes with different user bytes, and Blocked.rul is blocked by a
    // folder of that name, so both stay with "shipped rules".
    Write(Program(c.name), c.moved && c.inNameRules ? c.inNameRules : "shipped rules");
    if (c.inNameRules && std::string(c.inNameRules) == "<dir>")
      fs::create_directories(Program("NameRules") / c.name);
    else if (c.inNameRules)
      Write(Program("NameRules") / c.name, c.inNameRules);
  }
  KestrixInstall result = InstallKestrix(BuiltLibrary());
  EXPECT_EQ(result.rulesMoved, (std::vector<std::string>{"A.rul", "Same.rul"}));
  // The kept list is in name order, not case order.
  EXPECT_EQ(result.rulesKept, (std::vector<std::string>{"Blocked.rul", "Other.rul"}));
  for (const auto& c : cases) {
    EXPECT_EQ(fs::exists(Program(c.name)), !c.moved) << c.name;
    if (!c.moved) {
      EXPECT_EQ(ReadBytes(Program(c.name)), "shipped rules") << c.name;
    }
  }
  EXPECT_EQ(ReadBytes(Program("NameRules/Other.rul")), "the user's own rules");
  EXPECT_EQ(ReadBytes(Program("NameRules/A.rul")), "shipped rules");
  auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  // A single Error box names every kept file, each quoted and separated by commas.
  EXPECT_NE(boxes[0].text.find("\"Blocked.rul\", \"Other.rul\""), std::string::npos) << boxes[0].text;
  EXPECT_EQ(boxes[0].caption, "Error");
}

TEST_F(InstallationTest, AnOutdatedInstalledLibraryIsReplacedAndAMissingShippedOneKeepsIt) {
  // An installed library whose bytes differ from the build's is overwritten.
  Write(InstalledLibrary(), "an older build");
  EXPECT_TRUE(InstallKestrix(BuiltLibrary()).libraryCopied);
  EXPECT_EQ(ReadBytes(InstalledLibrary()), ReadBytes(BuiltLibrary()));

  // With no shipped library present, nothing is copied, the installed copy stays, and the
  // registration still points to it.
  KestrixInstall without = InstallKestrix(TempPath("nowhere/libkestrix.so"));
  EXPECT_FALSE(without.libraryCopied);
  EXPECT_EQ(ReadBytes(InstalledLibrary()), ReadBytes(BuiltLibrary()));
  EXPECT_EQ(Reg(std::string(kClassKey) + "\\InprocServer32"), InstalledLibrary().string());
}

TEST_F(InstallationTest, TheCommonFilesFolderComesFromTheRegistryWhenSet) {
  // With no key at all, the fallback is returned without a message.
  EXPECT_EQ(GetCommonFilesFolder("/fallback"), "/fallback");  // no key: the usual case, silent
  EXPECT_TRUE(ui.calls.empty());

  // The key exists but has no CommonFilesDir value: still the fallback, but one box says so.
  ASSERT_TRUE(platform::RegCreateKey(RegRoot::LocalMachine, kVersionKey));
  EXPECT_EQ(GetCommonFilesFolder("/fallback"), "/fallback");
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].text, "Failed to open Reg Key \"CommonFilesDir\".");

  const std::string shared = Program("Common Files/Shared").string();
  ASSERT_TRUE(platform::RegSetValue(RegRoot::LocalMachine, kVersionKey, "CommonFilesDir", shared));
  EXPECT_EQ(GetCommonFilesFolder("/fallback"), shared);
  // Installation follows the registry's folder, placing the library at
  // <folder>/Kestrix/libkestrix.so.
  EXPECT_EQ(InstallKestrix(BuiltLibrary()).library, fs::path(shared) / "Kestrix/libkestrix.so");

  // A folder the component loader would refuse is not used.
  ASSERT_TRUE(platform::RegSetValue(RegRoot::LocalMachine, kVersionKey, "CommonFilesDir", TempPath("x").string()));
  // The refused folder is skipped and the program folder's location is used again.
  EXPECT_EQ(InstallKestrix(BuiltLibrary()).library, InstalledLibrary());
}

TEST_F(InstallationTest, PreparationWritesTheIconKeysAndMakesTheFolders) {
  Write(Program("Characters/hero.xml"), "kept");
  const fs::path exe = "/opt/vellumar/bin/vellumar";
  PrepareInstallation(exe);
  // The application icon is the executable path itself, and the document icon appends ",1".
  EXPECT_EQ(Reg("Vellumar.Application\\DefaultIcon"), "/opt/vellumar/bin/vellumar");
  EXPECT_EQ(Reg("Vellumar.Document.1\\DefaultIcon"), "/opt/vellumar/bin/vellumar,1");
  EXPECT_TRUE(fs::is_directory(GetTempFolder()));
  // An existing character file survives preparation.
  EXPECT_EQ(ReadBytes(Program("Characters/hero.xml")), "kept");
  EXPECT_TRUE(fs::is_directory(GetNameRulesFolder()));
  // Preparation also registers the component at its installed location.
  EXPECT_EQ(Reg(std::string(kClassKey) + "\\InprocServer32"), InstalledLibrary().string());
}

TEST_F(InstallationTest, SeedingCopiesWhatIsMissingAndTheRulesGoToNameRules) {
  const fs::path data = TempPath("installed");
  Write(data / "default.vmc", "<config>");
  Write(data / "NameRules/New.rul", "new");
  Write(data / "NameRules/Known.rul", "shipped");
  Write(data / "NameRules/readme.txt", "not a rule file");
  platform::SetProgramFolder(TempPath("program"));
  fs::create_directories(Program(""));
  // A rule file the user already has and has edited.
  Write(Program("NameRules/Known.rul"), "edited by the user");

  // 2 = default.vmc plus New.rul. Known.rul exists already, readme.txt is not a rule file, and
  // rule files go to NameRules, not the program root.
  EXPECT_EQ(SeedProgramFolder(data), 2);
  EXPECT_EQ(ReadBytes(Program("default.vmc")), "<config>");
  EXPECT_EQ(ReadBytes(Program("NameRules/New.rul")), "new");
  EXPECT_FALSE(fs::exists(Program("New.rul")));
  EXPECT_FALSE(fs::exists(Program("Known.rul")));
  EXPECT_FALSE(fs::exists(Program("NameRules/readme.txt")));
  // A second seed finds nothing missing and copies nothing.
  EXPECT_EQ(SeedProgramFolder(data), 0);

  // Installing afterwards leaves both NameRules files as they are.
  InstallKestrix(BuiltLibrary());
  EXPECT_EQ(ReadBytes(Program("NameRules/New.rul")), "new");
  EXPECT_EQ(ReadBytes(Program("NameRules/Known.rul")), "edited by the user");
  EXPECT_EQ(SeedProgramFolder(data), 0);
}

TEST_F(InstallationTest, ShippedFilesGoToTheFoldersThatReadThemAndEditedFilesStay) {
  struct Case {
    const char* shipped;
    const char* installed;
    bool programOwned;  // replaced when it differs from the shipped file
  };
  // Each pair gives the shipped path and the installed path: Creatures.xml gains a Creatures
  // folder, and help/ becomes Help/.
  const Case cases[] = {{"Creatures.xml", "Creatures/Creatures.xml", false},
                        {"Stylesheets/Dungeon Room 35.XSL", "Stylesheets/Dungeon Room 35.XSL", false},
                        {"Character Sheets/Character Sheet.XSL", "Character Sheets/Character Sheet.XSL", false},
                        {"help/VMHelp.html", "Help/VMHelp.html", true},
                        {"help/map-window.html", "Help/map-window.html", true},
                        {"help/help.css", "Help/help.css", true},
                        {"OGL-1.0a.txt", "OGL-1.0a.txt", true},
                        {"RuleUpdates.xml", "RuleUpdates.xml", true}};
  const fs::path data = TempPath("installed");
  for (const Case& c : cases) Write(data / c.shipped, "<shipped/>");
  // Files with another extension beside the stylesheets and help pages are not seeded.
  Write(data / "Stylesheets/notes.txt", "not a stylesheet");
  Write(data / "help/drafts.txt", "not a page");
  platform::SetProgramFolder(TempPath("program"));
  fs::create_directories(Program(""));
  // 8 = one copy for each case; the two text files are skipped.
  EXPECT_EQ(SeedProgramFolder(data), 8);
  EXPECT_FALSE(fs::exists(Program("Stylesheets/notes.txt")));
  EXPECT_FALSE(fs::exists(Program("Help/drafts.txt")));
  for (const Case& c : cases) {
    EXPECT_EQ(ReadBytes(Program(c.installed)), "<shipped/>") << c.installed;
    Write(Program(c.installed), "<edited/>");
  }
  // The help pages, the licence and the rule updates of an older version give
  // way to the shipped ones; the rest stays as edited.
  EXPECT_EQ(SeedProgramFolder(data), 5);
  for (const Case& c : cases)
    EXPECT_EQ(ReadBytes(Program(c.installed)), c.programOwned ? "<shipped/>" : "<edited/>") << c.installed;
  EXPECT_EQ(SeedProgramFolder(data), 0);
}

TEST_F(InstallationTest, TheShippedDataGivesNamesThroughTheInstalledComponent) {
  // Seeds the real shipped data, which must yield more than one copied file.
  ASSERT_GT(SeedProgramFolder(VELLUMAR_SOURCE_DATA), 1);
  KestrixInstall result = InstallKestrix(BuiltLibrary());
  EXPECT_TRUE(result.rulesKept.empty());
  ASSERT_TRUE(fs::exists(Program("NameRules/Human Names.rul")));
  RGKestrix kestrix;
  ASSERT_EQ(kestrix.Bind(), 0);
  // The rule file seeded into NameRules must produce a non-empty name through the installed
  // component.
  kestrix.SetRuleFile(MakeNameRulesPath("Human Names.rul"));
  EXPECT_FALSE(kestrix.GetGeneratedName().empty());
}

}  // namespace
