// A character holds the rules' records by name: whatever comes into memory in
// place of the rules it was made under, or moves or takes records out of their
// lists, it ends holding the records of its names there. One the rules lack is
// kept by its name and comes back with rules that have it.
#include <string>
#include <vector>

#include "character/open_characters.h"
#include "tests/character/cleric_of_veyla_fixture.h"

namespace {

using namespace cleric_of_veyla;

using Names = std::vector<std::string>;

using CharacterRulesBindingTest = ClericOfVeylaTest;

TEST_F(CharacterRulesBindingTest, ThroughEveryChangeOfTheListsTheCharacterHoldsTheRecordsOfItsNames) {
  struct Case {
    const char* what;
    bool addedBefore;  // the character is made with records added before the shipped ones
    void (*change)();
  };
  const Case cases[] = {
      {"other rules loaded: the shipped ones, without the additions", true, [] { ASSERT_TRUE(LoadShippedRules()); }},
      {"records added before every list's own", false, [] { AddRecordsBefore(); }},
      {"records before its own deleted", true,
       [] {
         TConfigData& config = *gConfigData;
         config.DeleteClass(0);
         config.Objects.erase(config.Objects.begin());
         config.Feats.Items.erase(config.Feats.Items.begin());
         config.Skills.erase(config.Skills.begin());
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ASSERT_TRUE(LoadShippedRules());
    if (k.addedBefore) AddRecordsBefore();
    character c("Brother Anselm");
    MakeCleric(c);
    const Names before = Held(c);
    ASSERT_EQ(before[0], "deity Veyla");
    ReleaseRulesOfCharacters();
    k.change();
    const std::vector<CharacterMissingRules> missing = RebindCharacters();
    EXPECT_EQ(Held(c), before);
    EXPECT_TRUE(missing.empty());
  }
}

TEST_F(CharacterRulesBindingTest, RecordsTheRulesLackAreKeptByNameSaidAndBackWithRulesThatHaveThem) {
  character c("Brother Anselm");
  MakeCleric(c);
  const Names before = Held(c);
  EXPECT_EQ(CharactersUsing(HeldRuleKind::Deity, "Veyla"), Names{"Brother Anselm"});
  EXPECT_EQ(CharactersUsing(HeldRuleKind::Class, "cleric"), Names{"Brother Anselm"});
  EXPECT_EQ(CharactersUsing(HeldRuleKind::Object, "Backpack"), Names{"Brother Anselm"});
  EXPECT_TRUE(CharactersUsing(HeldRuleKind::Feat, "Cleave").empty());

  ReleaseRulesOfCharacters();
  TakeOutItsOwnRecords();
  const std::vector<CharacterMissingRules> missing = RebindCharacters();
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_EQ(missing[0].name, "Brother Anselm");
  EXPECT_EQ(missing[0].missing, (Names{"deity \"Veyla\"", "class \"Cleric\"", "feat \"Power Attack\"",
                                       "skill \"Concentration\"", "item \"Longsword\""}));
  // A character that lacks nothing is not spoken of.
  EXPECT_EQ(MissingRulesText({{"Hero", {}}}), "");
  EXPECT_EQ(MissingRulesText({{"Hero", {}}, missing[0]}), MissingRulesText(missing));
  EXPECT_EQ(MissingRulesText(missing),
            "The loaded rules lack records these characters hold. Each is kept as it is and saved unchanged:\n\n"
            "Brother Anselm: deity \"Veyla\", class \"Cleric\", feat \"Power Attack\", skill \"Concentration\", "
            "item \"Longsword\"");
  // The fighter level and the other records are still the character's own.
  EXPECT_EQ(ClassName(c.ClassLevels[1].ClassIndex), "Fighter");
  EXPECT_EQ(c.ItemsCarried[1].Object->Name, "Club");
  EXPECT_EQ(CharactersUsing(HeldRuleKind::Class, "Cleric"), Names{"Brother Anselm"});

  ReleaseRulesOfCharacters();
  ASSERT_TRUE(LoadShippedRules());
  EXPECT_TRUE(RebindCharacters().empty());
  EXPECT_EQ(Held(c), before);
  // Records renamed in the configuration editor: the character follows each one.
  RenameHeldRules(HeldRuleKind::Object, "Longsword", "Long Sword");
  gConfigData->ObjectByName("Longsword")->Name = "Long Sword";
  RenameHeldRules(HeldRuleKind::Deity, "Veyla", "Veyla the Bright");
  gConfigData->DeityByName("Veyla")->Name = "Veyla the Bright";
  RenameHeldRules(HeldRuleKind::Feat, "Power Attack", "Mighty Blow");
  gConfigData->Feats.Find("Power Attack", true)->Name = "Mighty Blow";
  EXPECT_EQ(c.ItemsCarried[0].Object->Name, "Long Sword");
  EXPECT_EQ(c.Deity->Name, "Veyla the Bright");
  EXPECT_EQ(c.FeatsPicked[0].GetFeatData()->Name, "Mighty Blow");
  EXPECT_TRUE(c.MissingRules().empty());
}

}  // namespace
