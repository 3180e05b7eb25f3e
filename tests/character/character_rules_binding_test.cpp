// A character holds the rules' records by name: whatever comes into memory in
// place of the rules it was made under, or moves or takes records out of their
// lists, it ends holding the records of its names there. One the rules lack is
// kept by its name and comes back with rules that have it.
#include <string>
#include <vector>

#include "character/open_characters.h"
#include "editors/record_references.h"
#include "tests/character/cleric_of_veyla_fixture.h"

namespace {

using namespace cleric_of_veyla;

using Names = std::vector<std::string>;

using CharacterRulesBindingTest = ClericOfVeylaTest;

// Each case builds the cleric on freshly loaded rules, lets the characters release the rules,
// applies the change, then rebinds. The cleric must end holding the same names and nothing may be
// reported missing.
TEST_F(CharacterRulesBindingTest, ThroughEveryChangeOfTheListsTheCharacterHoldsTheRecordsOfItsNames) {
  struct Case {
    const char* what;
    bool addedBefore;  // the character is made with records added before the shipped ones
    // This is a captureless lambda converted to a plain function pointer, so a change cannot
    // capture test state and works on gConfigData alone.
    void (*change)();
  };
  const Case cases[] = {
      {"other rules loaded: the shipped ones, without the additions", true, [] { ASSERT_TRUE(LoadShippedRules()); }},
      {"records added before every list's own", false, [] { AddRecordsBefore(); }},
      {"records before its own deleted", true,
       [] {
         // Removing the first class, object, feat and skill moves every record behind it one place
         // forward. Only lookup by name brings the cleric back to its own records. This case runs
         // with the added records in front.
         TConfigData& config = *gConfigData;
         config.DeleteClass(0);
         config.Objects.erase(config.Objects.begin());
         config.Feats.Items.erase(config.Feats.Items.begin());
         config.Skills.erase(config.Skills.begin());
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Every case reloads the shipped rules first, so no change made by an earlier case carries
    // into the next.
    ASSERT_TRUE(LoadShippedRules());
    if (k.addedBefore) AddRecordsBefore();
    character c("Brother Anselm");
    c.SetKeptByUser(true);
    MakeCleric(c);
    const Names before = Held(c);
    ASSERT_EQ(before[0], "deity Veyla");
    // The rules are changed only after the characters have released them. RebindCharacters then
    // looks each held name up again and returns what it could not find.
    ReleaseRulesOfCharacters();
    k.change();
    const std::vector<CharacterMissingRules> missing = RebindCharacters();
    EXPECT_EQ(Held(c), before);
    EXPECT_TRUE(missing.empty());
  }
}

TEST_F(CharacterRulesBindingTest, RecordsTheRulesLackAreKeptByNameSaidAndBackWithRulesThatHaveThem) {
  character c("Brother Anselm");
  c.SetKeptByUser(true);
  MakeCleric(c);
  const Names before = Held(c);
  EXPECT_EQ(CharactersUsing(HeldRuleKind::Deity, "Veyla"), Names{"Brother Anselm"});
  // The class is asked for as "cleric" in lower case and still finds him.
  EXPECT_EQ(CharactersUsing(HeldRuleKind::Class, "cleric"), Names{"Brother Anselm"});
  EXPECT_EQ(CharactersUsing(HeldRuleKind::Object, "Backpack"), Names{"Brother Anselm"});
  EXPECT_TRUE(CharactersUsing(HeldRuleKind::Feat, "Cleave").empty());

  ReleaseRulesOfCharacters();
  // The rules now lack the cleric's own records, so rebinding cannot find them.
  TakeOutItsOwnRecords();
  const std::vector<CharacterMissingRules> missing = RebindCharacters();
  // There is one entry per character that lacks something, listing its lacking records in the
  // order deity, class, feat, skill, item.
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_EQ(missing[0].name, "Brother Anselm");
  EXPECT_EQ(missing[0].missing, (Names{"deity \"Veyla\"", "class \"Cleric\"", "feat \"Power Attack\"",
                                       "skill \"Concentration\"", "item \"Longsword\""}));
  // A character that lacks nothing is not spoken of.
  EXPECT_EQ(MissingRulesText({{"Hero", {}}}), "");
  // A character with an empty list adds nothing, so the text equals that of the lacking characters
  // alone.
  EXPECT_EQ(MissingRulesText({{"Hero", {}}, missing[0]}), MissingRulesText(missing));
  EXPECT_EQ(MissingRulesText(missing),
            "The loaded rules lack records these characters hold. Each is kept as it is and saved unchanged:\n\n"
            "Brother Anselm: deity \"Veyla\", class \"Cleric\", feat \"Power Attack\", skill \"Concentration\", "
            "item \"Longsword\"");
  // The fighter level and the other records are still the character's own.
  EXPECT_EQ(ClassName(c.ClassLevels[1].ClassIndex), "Fighter");
  // The second carried item still resolves while the first, the longsword, is among the missing.
  EXPECT_EQ(c.ItemsCarried[1].Object->Name, "Club");
  // A lacking record is still counted as the character's own under its kept name.
  EXPECT_EQ(CharactersUsing(HeldRuleKind::Class, "Cleric"), Names{"Brother Anselm"});

  ReleaseRulesOfCharacters();
  // With the shipped rules back, every kept name finds its record again and the held names match
  // the starting ones.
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

// Each case rebinds onto changed rules and checks the missing list, then reloads the shipped rules
// and expects the original records back.
TEST_F(CharacterRulesBindingTest, EveryRecordOfAClassTheRulesLackKeepsItAndIsOfItAgainWithRulesThatHaveIt) {
  struct Case {
    const char* what;
    void (*change)();
    Names missing;
  };
  const Case cases[] = {
      {"rules of its own without the cleric's classes",
       [] { TakeOutItsClasses(); },
       {"class \"Cleric\"", "class \"Fighter\""}},
      {"the cleric's class deleted", [] { gConfigData->DeleteClass(ClassIndex("Cleric")); }, {"class \"Cleric\""}},
      {"the cleric's alignment taken out", [] { gConfigData->AlignmentNames.Remove("Neutral Good"); }, {}},
  };
  // Each case starts on the shipped rules the one before ends on.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // This character is not marked as kept by the user, yet MissingRules still reports what it
    // lacks.
    character c("Brother Anselm");
    MakeCleric(c);
    const Names before = Held(c);

    ReleaseRulesOfCharacters();
    k.change();
    RebindCharacters();
    // In the alignment case nothing is reported missing, yet the held names still differ from
    // before.
    EXPECT_EQ(c.MissingRules(), k.missing);
    EXPECT_NE(Held(c), before);

    ReleaseRulesOfCharacters();
    ASSERT_TRUE(LoadShippedRules());
    RebindCharacters();
    EXPECT_EQ(Held(c), before);
  }
}

// The steps run in one sequence, each starting from the rules the step before left. The text names
// only what a step newly makes lacking, and only for the character kept by the user.
TEST_F(CharacterRulesBindingTest, TheUserIsToldOfTheCharactersHeKeepsOnceForEveryRecordTheyCameToLack) {
  character kept("Brother Anselm");
  kept.SetKeptByUser(true);
  MakeCleric(kept);
  // A creature page's character, made for the page alone.
  character creature("Dire Wolf");
  // The creature's character lacks the same records as the kept one but never appears in the text.
  MakeCleric(creature);

  struct Step {
    const char* what;
    void (*change)();
    const char* told;
  };
  const Step steps[] = {
      {"rules without its classes", [] { TakeOutItsClasses(); }, "Brother Anselm: class \"Cleric\", class \"Fighter\""},
      {"another change of the same rules",
       [] { gConfigData->Classes.insert(gConfigData->Classes.begin(), class_data("Abbot", "Abt")); }, ""},
      {"its deity deleted as well",
       [] { gConfigData->Deities.RemoveAt(gConfigData->Deities.IndexOf(gConfigData->DeityByName("Veyla"))); },
       "Brother Anselm: deity \"Veyla\""},
      {"the shipped rules again", [] { ASSERT_TRUE(LoadShippedRules()); }, ""},
      {"rules without its classes again", [] { TakeOutItsClasses(); },
       "Brother Anselm: class \"Cleric\", class \"Fighter\""},
  };
  // The second step inserts a class and adds nothing new to lack. The third names only the deity,
  // since the classes were already reported. After the shipped rules return, the classes count as
  // newly lacking again.
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    ReleaseRulesOfCharacters();
    step.change();
    const std::string text = MissingRulesText(RebindCharacters());
    // An empty expected string means the text must be empty.
    if (*step.told)
      EXPECT_EQ(text,
                "The loaded rules lack records these characters hold. Each is kept as it is and saved unchanged:\n\n" +
                    std::string(step.told));
    else
      EXPECT_EQ(text, "");
  }
  // After all the steps the kept character is still counted as using its longsword.
  EXPECT_EQ(CharactersUsing(HeldRuleKind::Object, "Longsword"), Names{"Brother Anselm"});
}

// The faces of the d20 on which the first item threatens a critical hit: 2 for 19-20.
int ThreatFaces(character& c, int) {
  // stoi reads the number after the first character of the critical text, the lowest threatening
  // face. A lowest face of 19 gives 21 - 19 = 2.
  const std::string critical = c.ItemsCarried[0].Object->FormatCritical(c.GetCriticalRangeBonusAt(0), 0, false);
  return 21 - std::stoi(critical.substr(1));
}

// Each case measures a figure without and with the feat, then renames the feat's record and
// renames it back. The figure must keep its gain both times.
TEST_F(CharacterRulesBindingTest, AFeatChoiceFollowsTheRenameOfTheObjectOrSkillItNamesAndKeepsCounting) {
  struct Case {
    const char* feat;
    HeldRuleKind kind;
    const char* record;  // the object carried or the skill chosen
    const char* renamed;
    // The skill index is used only by the Skill Focus figure.
    int (*figure)(character&, int skill);
    int gain;  // what the feat gives, from the SRD
  };
  const Case cases[] = {
      {"Weapon Focus", HeldRuleKind::Object, "Longsword", "Long Sword",
       [](character& c, int) { return c.GetWeaponAttackBonus(0, -1); }, 1},
      {"Weapon Specialization", HeldRuleKind::Object, "Longsword", "Long Sword",
       [](character& c, int) { return c.GetWeaponDamageBonus(0, -1); }, 2},
      // A longsword threatens on 19-20; the feat doubles that to 17-20.
      {"Improved Critical", HeldRuleKind::Object, "Longsword", "Long Sword", ThreatFaces, 2},
      // Without it a bastard sword is an exotic weapon wielded at -4.
      {"Exotic Weapon Proficiency", HeldRuleKind::Object, "Bastard Sword", "Hand-and-a-Half Sword",
       [](character& c, int) { return c.GetWeaponAttackBonus(0, -1); }, 4},
      {"Skill Focus", HeldRuleKind::Skill, "Climb", "Scaling",
       [](character& c, int skill) { return c.GetSkillModifier(skill, -1); }, 3},
  };
  // The configuration editor renames the record, and what names it follows.
  const auto rename = [](HeldRuleKind kind, const std::string& from, const std::string& to) {
    // Held names and the configuration's references are renamed first. The record's own Name is
    // set last, because ObjectByName and FindSkill still look it up by the old name.
    RenameHeldRules(kind, from, to);
    if (kind == HeldRuleKind::Object) {
      Obj_Data& object = *gConfigData->ObjectByName(from);
      RenameReferences(*gConfigData, ReferredRecordOf(*gConfigData, object), to);
      object.Name = to;
    } else {
      RGSkillClass& skill = gConfigData->Skills[static_cast<std::size_t>(gConfigData->FindSkill(from))];
      RenameReferences(*gConfigData, ReferredRecordOf(*gConfigData, skill), to);
      skill.Name = to;
    }
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.feat);
    character c("Sir Brand");
    c.SetKeptByUser(true);
    c.Race = *gConfigData->RaceByName("Human");
    for (int i = 0; i < 6; ++i) c.SetAbilityScore(i, 12);
    c.CurrentClass = ClassIndex("Fighter");
    // Four fighter levels, all scores 12; ASSERT ends the case if a level cannot be added.
    for (int level = 0; level < 4; ++level) ASSERT_TRUE(c.AddLevel(c.CurrentClass));
    c.AddClassWeaponProficiencies(c.CurrentClass);
    // The skill case carries a longsword too, so every case is equipped the same way.
    c.ItemsCarried.AddObjectByName(k.kind == HeldRuleKind::Object ? k.record : "Longsword", false, false, 4, 1);
    c.ItemsCarried.SetEquipState(0, kEquipTwoHands);
    const int skill = gConfigData->FindSkill("Climb");
    const int without = k.figure(c, skill);
    // The feat's choice is the record's name, so it is this choice that must follow the rename.
    c.FeatsPicked.Add(FeatPickedData(k.feat, k.record, -1, kPickAllFree));
    const int with = k.figure(c, skill);
    EXPECT_EQ(with - without, k.gain);

    rename(k.kind, k.record, k.renamed);
    // The display name shows the new name in parentheses after the feat.
    EXPECT_EQ(c.FeatsPicked.Items.back().DisplayName, std::string(k.feat) + " (" + k.renamed + ")");
    EXPECT_EQ(k.figure(c, skill), with);
    // Renaming back must leave the figure unchanged as well.
    rename(k.kind, k.renamed, k.record);
    EXPECT_EQ(k.figure(c, skill), with);
  }
}

}  // namespace
