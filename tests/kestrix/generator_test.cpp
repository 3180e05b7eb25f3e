/*
 * Checks the Generator front end against real files on disk. Each read of GeneratedName parses the
 * rule file again, so edits show up and parse warnings repeat. An unreadable path gives an empty
 * name along with its messages. Scripted draws pin which entry is picked, and the library source
 * is checked only for variety.
 */
#include "kestrix/generator.h"

#include <fstream>
#include <set>

#include "tests/kestrix/kestrix_test_support.h"

using kestrix_test::Crlf;
using kestrix_test::RecordingMessages;
using kestrix_test::ScriptedRandom;

namespace {

class GeneratorTest : public VellumarTest {
 protected:
  // Writes in binary so the CR LF endings reach the file unchanged, and truncates so a second call
  // with the same name replaces the earlier rules.
  std::string WriteRules(const std::string& name, const std::vector<std::string>& lines) {
    auto path = TempPath(name);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << Crlf(lines);
    return path.string();
  }

  RecordingMessages messages;
};

TEST_F(GeneratorTest, EveryReadDrawsAnewAndSeesEditsToTheFile) {
  // With two unweighted entries each gets 50 slots: 0.1 picks Ann and 0.9 picks Bea. After the
  // rewrite Cyd holds all 100, so 0.1 picks Cyd. Each read makes one draw.
  ScriptedRandom random{0.1f, 0.9f, 0.1f};
  kestrix::Generator generator(messages, random);
  std::string path = WriteRules("Names.rul", {"#generate", "Ann", "Bea"});
  generator.SetRuleFile(path);
  EXPECT_EQ(generator.RuleFile(), path);
  EXPECT_EQ(generator.GeneratedName(), "Ann");
  EXPECT_EQ(generator.GeneratedName(), "Bea");
  WriteRules("Names.rul", {"#generate", "Cyd"});
  EXPECT_EQ(generator.GeneratedName(), "Cyd");
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(GeneratorTest, AnUnchangedFileShowsItsParseMessagesOnEveryRead) {
  ScriptedRandom random{0.0f, 0.0f};
  kestrix::Generator generator(messages, random);
  generator.SetRuleFile(WriteRules("Names.rul", {"#generate", "Ann", "#generate", "Bea"}));
  EXPECT_EQ(generator.GeneratedName(), "Ann");
  EXPECT_EQ(generator.GeneratedName(), "Ann");
  EXPECT_EQ(messages.Captions(), (std::vector<std::string>{"Damaged Rule File", "Damaged Rule File"}));
}

TEST_F(GeneratorTest, AMissingFileShowsBothMessagesAndGivesAnEmptyName) {
  // No draws are scripted, so any draw fails the test: a missing file must give its empty name
  // without picking.
  ScriptedRandom random;
  kestrix::Generator generator(messages, random);
  std::string path = TempPath("Missing.rul").string();
  generator.SetRuleFile(path);  // accepted: nothing is checked until a name is read
  EXPECT_EQ(generator.GeneratedName(), "");
  ASSERT_EQ(messages.Captions(), (std::vector<std::string>{"Missing Rule File", "Invalid Rule File"}));
  EXPECT_EQ(messages.shown[1].text.substr(0, path.size() + 1), path + " ");

  messages.shown.clear();
  // An empty path reports Error #52 in place of the missing-file caption.
  generator.SetRuleFile("");
  EXPECT_EQ(generator.GeneratedName(), "");
  EXPECT_EQ(messages.Captions(), (std::vector<std::string>{"Error #52", "Invalid Rule File"}));
}

TEST_F(GeneratorTest, QuickReadsFromTheLibrarySourceDiffer) {
  kestrix::Generator generator(messages, kestrix::LibraryRandom());
  generator.SetRuleFile(WriteRules("Names.rul", {"#generate", "!{1d1000000}"}));
  std::set<std::string> names;
  for (int i = 0; i < 20; ++i) names.insert(generator.GeneratedName());
  EXPECT_GT(names.size(), 15u);
}

}  // namespace
