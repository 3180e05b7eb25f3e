// A character file naming a class, feat, skill, object or deity that the loaded
// rules lack opens with what it names kept, says which are missing, and is
// saved back naming them as it did: nothing becomes "None" or is dropped.
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "character/open_characters.h"
#include "tests/character/cleric_of_veyla_fixture.h"
#include "xmldata/character_document.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_globals.h"

namespace {

using namespace cleric_of_veyla;

using MissingRulesFileTest = ClericOfVeylaTest;

// Every text of the file the pattern matches, in order.
std::vector<std::string> PatternMatches(const std::string& text, const std::string& pattern) {
  const std::regex re(pattern);
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
    found.push_back(it->str());
  return found;
}

TEST_F(MissingRulesFileTest, WhatTheRulesLackIsSaidAndSavedBackAsTheFileHeldIt) {
  struct Format {
    const char* what;
    const char* file;
    // How the file names each record (the level of the class with its numbers,
    // the class of its features, the base object of the magic weapon), as patterns.
    std::vector<std::string> names;
  };
  const Format formats[] = {
      {"character document",
       "anselm.xml",
       {"<vmxml:Level Value=\"1\" Class=\"Cleric\" Caster=\"Cleric\"[^>]*>", "<vmxml:Deity>Veyla</vmxml:Deity>",
        "<vmxml:Feat Name=\"Power Attack\"", "<vmxml:Skill Name=\"Concentration\"", "<vmxml:Item Name=\"Longsword\"",
        "<vmxml:Class>Cleric</vmxml:Class>", "<vmxml:Weapon-Proficiency Name=\"Heavy Mace\" Class=\"Cleric\"",
        " Object=\"[^\"]*\""}},
      {"text file",
       "anselm.ch5",
       {"<level>\\r?\\nCleric\\r?\\nCleric\\r?\\n[^\\r\\n]*", "<deity>\\r?\\nVeyla\\r?\\n",
        "<feat>\\r?\\nPower Attack\\r?\\n", "\\nConcentration\\r?\\n", "<Item Name>\\r?\\nLongsword\\r?\\n",
        "<class>\\r?\\nCleric\\r?\\n", "<object>\\r?\\n[^\\r\\n]*"}},
  };
  for (const Format& f : formats) {
    SCOPED_TRACE(f.what);
    ASSERT_TRUE(LoadShippedRules());
    const std::filesystem::path first = TempPath(std::string("first-") + f.file);
    const std::filesystem::path again = TempPath(std::string("again-") + f.file);
    const bool xml = first.extension() == ".xml";
    const auto save = [xml](character& c, const std::filesystem::path& path) {
      if (xml)
        EXPECT_EQ(RGXMLCharacter(path.string()).Write(&c), 0);
      else
        EXPECT_TRUE(c.SaveCharacterFile(path));
    };
    {
      character made("Brother Anselm");
      MakeCleric(made);
      save(made, first);
    }
    const std::string written = ReadBytes(first);
    for (const std::string& name : f.names) ASSERT_FALSE(PatternMatches(written, name).empty()) << name;

    // Rules of the user's own without them.
    TakeOutItsOwnRecords();

    character read("");
    if (xml) {
      ASSERT_EQ(gXmlConfig.LoadAndClassify(first.string()), kXmlCharacter);
      RGXMLCharacter(first.string()).Read(gXmlConfig.TakeDocument(), read);
    } else {
      ASSERT_TRUE(read.LoadCharacterFile(first));
    }
    EXPECT_EQ(read.MissingRules(), (Names{"deity \"Veyla\"", "class \"Cleric\"", "feat \"Power Attack\"",
                                         "skill \"Concentration\"", "item \"Longsword\""}));
    EXPECT_EQ(ClassName(read.ClassLevels[1].ClassIndex), "Fighter");
    save(read, again);
    const std::string saved = ReadBytes(again);
    for (const std::string& name : f.names)
      EXPECT_EQ(PatternMatches(saved, name), PatternMatches(written, name)) << name;
    // No level that had a class has none.
    const std::string noClass = "Level Value=\"\\d+\" Class=\"None\"|<level>\\r?\\nNone";
    EXPECT_EQ(PatternMatches(saved, noClass).size(), PatternMatches(written, noClass).size());
  }
}

// The feats the cleric class gives and those the fighter class adds, in the order given.
const std::vector<std::string> kProficiencies = {
    "Simple Weapon Proficiency", "Armor Proficiency (Light)",  "Armor Proficiency (Medium)",
    "Armor Proficiency (Heavy)", "Shield Proficiency",         "Martial Weapon Proficiency",
    "Tower Shield Proficiency"};

TEST_F(MissingRulesFileTest, FeatsItsClassesGaveThatTheRulesLackAreKeptSaidAndGiveBackUnderRulesThatHaveThem) {
  for (const char* file : {"anselm.xml", "anselm.ch5"}) {
    SCOPED_TRACE(file);
    ASSERT_TRUE(LoadShippedRules());
    const std::filesystem::path path = TempPath(file);
    const bool xml = path.extension() == ".xml";
    const auto save = [&](character& c) {
      if (xml)
        EXPECT_EQ(RGXMLCharacter(path.string()).Write(&c), 0);
      else
        EXPECT_TRUE(c.SaveCharacterFile(path));
    };
    const auto open = [&](character& c) {
      if (!xml) return c.LoadCharacterFile(path);
      if (gXmlConfig.LoadAndClassify(path.string()) != kXmlCharacter) return false;
      RGXMLCharacter(path.string()).Read(gXmlConfig.TakeDocument(), c);
      return true;
    };
    const auto given = [](const character& c) {
      Names names;
      for (const FeatPickedData& feat : c.FeatsPicked)
        if (feat.PickKind == kPickClassFree) names.push_back(feat.DisplayName);
      return names;
    };
    {
      character made("Brother Anselm");
      MakeCleric(made);
      // The feats each class gives, as the character window asks for them at each level.
      for (const char* name : {"Cleric", "Fighter"}) made.AddClassFreeFeats(ClassIndex(name));
      ASSERT_EQ(given(made), kProficiencies);
      save(made);
    }

    // Rules of the user's own that lack every proficiency feat.
    for (const std::string& name : kProficiencies) {
      const int at = gConfigData->Feats.IndexOf(name, true);
      ASSERT_GE(at, 0) << name;
      gConfigData->Feats.Items.erase(gConfigData->Feats.Items.begin() + at);
    }
    {
      character read("");
      ASSERT_TRUE(open(read));
      Names said;
      for (const std::string& name : kProficiencies) said.push_back("feat \"" + name + "\"");
      EXPECT_EQ(read.MissingRules(), said);
      save(read);
    }

    // Under the shipped rules again the classes' feats are all there and work:
    // the fighter in full plate (check penalty -6) attacks without a penalty.
    ASSERT_TRUE(LoadShippedRules());
    character again("");
    ASSERT_TRUE(open(again));
    EXPECT_TRUE(again.MissingRules().empty());
    EXPECT_EQ(given(again), kProficiencies);
    for (const std::string& name : kProficiencies) EXPECT_TRUE(again.HasFeat(name, false)) << name;
    again.ItemsCarried.AddObjectByName("Full Plate", false, false, 4, 1);
    again.ItemsCarried.Items.back().EquipState = kEquipWornArmor;
    EXPECT_EQ(again.GetAttackMisc(), 0);
  }
}

TEST_F(MissingRulesFileTest, ACharacterSavedWhileTheRulesLackItsClassesNamesThemAndReadsBackWhole) {
  character made("Brother Anselm");
  MakeCleric(made);
  made.CurrentClass = ClassIndex("Cleric");
  // What a character document keeps of it: the spells sorted for the window are
  // worked out again, and a level's caster class reads back as its own class.
  const auto kept = [](const character& c) {
    Names held = Held(c);
    std::erase_if(
        held, [](const std::string& entry) { return entry.starts_with("sorted ") || entry.starts_with("caster "); });
    return held;
  };
  const Names before = kept(made);
  ReleaseRulesOfCharacters();
  TakeOutItsClasses();
  RebindCharacters();

  const std::filesystem::path path = TempPath("anselm.xml");
  ASSERT_EQ(RGXMLCharacter(path.string()).Write(&made), 0);
  const std::string written = ReadBytes(path);
  for (const std::string name :
       {"<vmxml:Last-Class>Cleric</vmxml:Last-Class>", "Given-Type=\"Class Bonus\" Given-Class=\"Fighter\"",
        "<vmxml:Class>Fighter</vmxml:Class>", "<vmxml:Weapon-Proficiency Name=\"Heavy Mace\" Class=\"Cleric\"",
        "<vmxml:Spell Name=\"Bless\" Class=\"Cleric\" Level=\"1\"/>",
        "<vmxml:Alignment>Neutral Good</vmxml:Alignment>"})
    EXPECT_NE(written.find(name), std::string::npos) << name;

  ASSERT_TRUE(LoadShippedRules());
  character read("");
  ASSERT_EQ(gXmlConfig.LoadAndClassify(path.string()), kXmlCharacter);
  RGXMLCharacter(path.string()).Read(gXmlConfig.TakeDocument(), read);
  EXPECT_EQ(kept(read), before);
}

}  // namespace
