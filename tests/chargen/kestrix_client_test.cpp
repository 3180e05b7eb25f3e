/*
 * Tests the Kestrix component client: the text shown for OLE error codes, which rule file names
 * may join the name rules folder, and binding the proxy to a generator library that is missing,
 * misplaced or built. A failed Bind returns its code and shows one error box with that code's
 * text. A bound proxy takes a rule file and then produces names. Destroying the proxy releases the
 * component and unloads its library.
 */
#include "chargen/kestrix_client.h"

#include <dlfcn.h>

#include <set>

#include "rules/program_folders.h"
#include "tests/platform/component_fixture.h"

namespace {

using KestrixClientTest = ComponentTest;

TEST(OleErrorTextTest, KnownCodesHaveTheirTextOthersTheirNumber) {
  struct Case {
    std::uint32_t code;
    const char* text;
  } cases[] = {
      {0x00000000, "S_OK"},
      {0x80004001, "Not Implemented"},
      {0x80004002, "No such interface supported"},
      {0x80070057, "One or more arguments are invalid"},
      {0x80028016, "DISP_E_BUFFERTOOSMALL"},
      {0x800401F3, "800401F3"},
      {0x00001234, "1234"},
      {0x8007007E, "8007007E"},
  };
  // A code with known text maps to that text. Any other code is written as bare uppercase hex
  // digits with no prefix and no leading zeros, so 0x00001234 gives 1234.
  for (const auto& c : cases) EXPECT_EQ(OleErrorText(static_cast<platform::HRESULT>(c.code)), c.text) << c.code;
  EXPECT_EQ(OleErrorText(platform::MakeHresult(0x8001000D)), OleErrorText(platform::MakeHresult(0x8001000E)));
}

TEST(RuleFileNameTest, OnlyBareNamesJoinTheNameRulesFolder) {
  struct Case {
    const char* name;
    bool bare;
  } cases[] = {{"Human Names.rul", true}, {"Elf..Female.rul", true}, {"", false},       {".", false},
               {"..", false},             {"../secret", false},      {"..\\x.rul", false}, {"/etc/passwd", false},
               {"sub/x.rul", false}};
  for (const auto& c : cases) {
    // A name counts as bare when it is non-empty, is neither . nor .., and holds no slash or
    // backslash. A double dot inside a name, as in Elf..Female.rul, is still bare.
    // MakeNameRulesPath returns an empty string for exactly the names that are not bare.
    EXPECT_EQ(IsBareRuleFileName(c.name), c.bare) << c.name;
    EXPECT_EQ(MakeNameRulesPath(c.name).empty(), !c.bare) << c.name;
  }
  EXPECT_EQ(MakeNameRulesPath("Human Names.rul"), GetNameRulesFolder() + "/Human Names.rul");
}

TEST_F(KestrixClientTest, AMissingComponentShowsItsCodeAndLeavesTheProxyUnbound) {
  RGKestrix kestrix;
  // With no generator registered, Bind returns the failure code instead of throwing, and it
  // reports that code once in a message box.
  EXPECT_EQ(static_cast<std::uint32_t>(kestrix.Bind()), 0x800401F3u);
  EXPECT_FALSE(kestrix.IsBound());
  auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "OLE Error Code: 800401F3");
  EXPECT_EQ(boxes[0].caption, "Error");
  EXPECT_EQ(boxes[0].flags, platform::MB_OK | platform::MB_ICONERROR);
  // Property calls need a bound proxy.
  EXPECT_THROW(kestrix.SetRuleFile("x.rul"), platform::OleException);
}

TEST_F(KestrixClientTest, ALibraryOutsideTheProgramsLocationsIsRefused) {
  // A copy of the library registered from a folder outside the program's locations makes Bind fail
  // with access denied. The box then shows that code's known text instead of hex digits.
  ASSERT_TRUE(RegisterGenerator(CopyLibrary("elsewhere/libkestrix.so")));
  RGKestrix kestrix;
  EXPECT_EQ(kestrix.Bind(), platform::E_ACCESSDENIED);
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].text, "OLE Error Code: General access denied error");
}

TEST_F(KestrixClientTest, BindSetRuleFileReadNamesReleaseAndUnload) {
  ASSERT_TRUE(RegisterGenerator(BuiltLibrary()));
  std::string rules = WriteRules("Numbers.rul", {"#generate", "Name{1d1000000}"});
  {
    RGKestrix kestrix;
    ASSERT_EQ(kestrix.Bind(), 0);
    kestrix.SetRuleFile(rules);
    std::set<std::string> seen;
    for (int i = 0; i < 5; ++i) seen.insert(kestrix.GetGeneratedName());
    // Each name is drawn from 1d1000000, so five draws may repeat at most once.
    EXPECT_GE(seen.size(), 4u);

    RGStrings list{"kept"};
    // GenerateNames appends the requested number of names after the existing entries. A count of
    // zero appends none.
    kestrix.GenerateNames(list, 0);
    EXPECT_EQ(list.Count(), 1);
    kestrix.GenerateNames(list, 3);
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list[0], "kept");
    for (int i = 1; i < 4; ++i) EXPECT_EQ(list[i].rfind("Name", 0), 0u) << list[i];

    std::string name;
    kestrix.GenerateNameInto(name);
    EXPECT_EQ(name.rfind("Name", 0), 0u);
  }
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
  EXPECT_FALSE(platform::IsComponentLibraryLoaded(BuiltLibrary()));
  // After the scope ends, the library must be gone from the process. RTLD_NOLOAD makes dlopen
  // return null for a library that is not already loaded, and the handle is closed only if it was
  // not.
  void* handle = ::dlopen(BuiltLibrary().c_str(), RTLD_NOW | RTLD_NOLOAD);
  EXPECT_EQ(handle, nullptr);
  if (handle) ::dlclose(handle);
}

TEST_F(KestrixClientTest, RuleFileProblemsReachTheUserAndGiveAnEmptyName) {
  ASSERT_TRUE(RegisterGenerator(BuiltLibrary()));
  RGKestrix kestrix;
  ASSERT_EQ(kestrix.Bind(), 0);
  kestrix.SetRuleFile(WriteRules("Broken.rul", {"#generate", "x]"}));
  // An unmatched bracket in the rule file yields an empty name rather than an exception. The user
  // gets one box that names the file.
  EXPECT_EQ(kestrix.GetGeneratedName(), "");
  auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Invalid Rule File");
  EXPECT_EQ(boxes[0].text, TempPath("Broken.rul").string() + " may contain unmatched square brackets.");
}

}  // namespace
