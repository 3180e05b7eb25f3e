// A character whose Intelligence rose at 4th and 8th keeps each level's skill
// points through its files: saved, read in a fresh run and saved again, the
// character document and the text file come out the same to the byte. A file
// written before the levels kept their Intelligence is read as it shows each
// level's points, and stays the same from its first save on.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "character/character.h"
#include "rules/config_data.h"
#include "tests/xmldata/shipped_character_files_fixture.h"

namespace {

std::string FirstDifference(const std::string& a, const std::string& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  const std::size_t from = a.rfind('\n', i) == std::string::npos ? 0 : a.rfind('\n', i);
  return "\n" + a.substr(from, 200) + "\n---\n" + b.substr(from, 200);
}

class LevelHistoryFilesTest : public ShippedCharacterFilesTest {
 protected:
  // A human rogue 8 with Int 13 raised at 4th and 8th (15), some ranks bought at
  // the first levels: 40, 10, 10, then 11 a level.
  static void MakeRogue(character& c) {
    // The notes a new character window gives it.
    c.SetDefaultHair();
    c.SetDefaultEyes();
    c.SetDefaultHomeland();
    c.SetDefaultPlayer();
    c.SetRace(*gConfigData->RaceByName("Human"));
    for (int i = 0; i < c.AbilityCount(); ++i) c.SetAbilityScore(i, i == kIntelligence ? 13 : 10);
    c.CurrentClass = gConfigData->FindClass("Rogue", false);
    for (int level = 1; level <= 8; ++level) {
      ASSERT_TRUE(c.AddLevel(-1));
      if (level % 4 != 0) continue;
      const int before = c.GetAbilityModifier(kIntelligence, false);
      c.RaiseAbilityAtLevel(c.LastLevel, kIntelligence);
      c.IntModifierChanged(c.GetAbilityModifier(kIntelligence, false), before);
    }
    for (const char* skill : {"Hide", "Move Silently", "Spot", "Search", "Tumble", "Listen", "Climb"})
      for (int i = 0; i < 7; ++i) c.CanRaiseSkill(gConfigData->FindSkill(skill), -1, true);
  }

  static std::vector<int> Given(character& c) {
    std::vector<int> points;
    for (int level = 0; level <= c.LastLevel; ++level)
      points.push_back(c.ClassLevels[static_cast<std::size_t>(level)].SkillPoints + c.GetPointsSpentAtLevel(level));
    return points;
  }

  void WriteText(const std::string& name, const std::string& text) {
    std::ofstream(TempPath(name), std::ios::binary) << text;
  }
};

TEST_F(LevelHistoryFilesTest, ASavedCharacterReadInANewRunSavesTheSameBytes) {
  const std::vector<int> srd = {40, 10, 10, 11, 11, 11, 11, 11};
  for (const bool document : {true, false}) {
    SCOPED_TRACE(document ? "character document" : "text file");
    const std::string ext = document ? ".xml" : ".ch5";
    character c("Quick");
    MakeRogue(c);
    ASSERT_EQ(Given(c), srd);
    ASSERT_TRUE(Save(c, document, TempPath("first" + ext).string()));
    std::string previous = ReadBytes(TempPath("first" + ext));
    for (const char* again : {"second", "third"}) {
      character read("Loaded Character");
      ReadFresh(document, TempPath(again == std::string("second") ? "first" + ext : "second" + ext).string(), read);
      EXPECT_EQ(Given(read), srd) << again;
      ASSERT_TRUE(Save(read, document, TempPath(again + ext).string()));
      const std::string bytes = ReadBytes(TempPath(again + ext));
      EXPECT_TRUE(bytes == previous) << again << FirstDifference(bytes, previous);
      previous = bytes;
    }
  }
}

// Files without the levels' Intelligence: the document's attribute and the text
// file's third number on a level's numbers line taken away.
TEST_F(LevelHistoryFilesTest, AnOlderFileIsReadAsItShowsEachLevelsPoints) {
  struct Form {
    bool document;
    const char* ext;
    std::regex record;
  };
  const Form forms[] = {
      {true, ".xml", std::regex(" Intelligence-Modifier=\"-?[0-9]+\"")},
      {false, ".ch5", std::regex("^(-?[0-9]+ -?[0-9]+) -?[0-9]+(\r?)$", std::regex::multiline)},
  };
  for (const Form& form : forms) {
    SCOPED_TRACE(form.ext);
    character c("Quick");
    MakeRogue(c);
    const std::vector<int> given = Given(c);
    const std::string saved = TempPath(std::string("new") + form.ext).string();
    ASSERT_TRUE(Save(c, form.document, saved));
    const std::string bytes = ReadBytes(saved);
    // The text file's levels section alone: other sections have lines of three numbers too.
    const std::size_t from = form.document ? 0 : bytes.find("<levels>");
    const std::size_t to = form.document ? bytes.size() : bytes.find("<\\levels>");
    ASSERT_LT(from, to);
    const std::string older = bytes.substr(0, from) +
                              std::regex_replace(bytes.substr(from, to - from), form.record, form.document ? "" : "$1$2") +
                              bytes.substr(to);
    ASSERT_NE(older, bytes);
    WriteText(std::string("old") + form.ext, older);

    character read("Loaded Character");
    ReadFresh(form.document, TempPath(std::string("old") + form.ext).string(), read);
    EXPECT_EQ(Given(read), given);
    ASSERT_TRUE(Save(read, form.document, TempPath(std::string("old saved") + form.ext).string()));
    EXPECT_TRUE(ReadBytes(TempPath(std::string("old saved") + form.ext)) == bytes)
        << FirstDifference(ReadBytes(TempPath(std::string("old saved") + form.ext)), bytes);
    character again("Loaded Character");
    ReadFresh(form.document, TempPath(std::string("old saved") + form.ext).string(), again);
    ASSERT_TRUE(Save(again, form.document, TempPath(std::string("old saved again") + form.ext).string()));
    EXPECT_TRUE(ReadBytes(TempPath(std::string("old saved again") + form.ext)) == bytes);
  }
}

}  // namespace
