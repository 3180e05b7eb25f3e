// The rule files shipped in data/NameRules: each one parses without a message
// and makes clean names.
#include <filesystem>

#include "kestrix/generator.h"
#include "tests/kestrix/kestrix_test_support.h"

namespace {

// The shipped rule files are found under the data folder named by VELLUMAR_SOURCE_DATA.
std::filesystem::path NameRules() { return std::filesystem::path(VELLUMAR_SOURCE_DATA) / "NameRules"; }

// Seven races with male and female files, plus two others, make the 16 files that the next test
// expects at least.
TEST(ShippedRulesTest, EveryRaceAndKindHasItsFile) {
  std::vector<std::string> names{"Human Names.rul", "Towns and Cities.rul"};
  for (const char* race : {"Human", "Dwarf", "Elf", "Gnome", "Half-Elf", "Half-Orc", "Halfling"})
    for (const char* kind : {"Male", "Female"}) names.push_back(std::string(race) + " " + kind + ".rul");
  for (const auto& name : names) EXPECT_TRUE(std::filesystem::is_regular_file(NameRules() / name)) << name;
}

TEST(ShippedRulesTest, EachFileMakesCleanNamesWithoutMessages) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(NameRules())) {
    if (entry.path().extension() != ".rul") continue;
    ++files;
    kestrix_test::RecordingMessages messages;
    kestrix::Generator generator(messages, kestrix::LibraryRandom());
    generator.SetRuleFile(entry.path().string());
    // Two hundred reads per file with library draws. Any leftover character from <>[]{}@^ fails
    // the check, and a name must not start or end with a space.
    for (int i = 0; i < 200; ++i) {
      std::string name = generator.GeneratedName();
      ASSERT_FALSE(name.empty()) << entry.path();
      EXPECT_EQ(name.find_first_of("<>[]{}@^"), std::string::npos) << name;
      EXPECT_NE(name.front(), ' ') << name;
      EXPECT_NE(name.back(), ' ') << name;
    }
    // Any message a file shows fails it, and the first message's text is reported.
    EXPECT_TRUE(messages.shown.empty()) << entry.path() << ": " << messages.shown.front().text;
  }
  EXPECT_GE(files, 16);
}

}  // namespace
