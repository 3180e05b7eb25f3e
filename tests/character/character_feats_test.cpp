// Feats on a character against small hand-made feats: slots, holding a feat,
// feats that feats give and take away, prerequisite lists, proficiencies and
// the feature and feat lists.
#include <gtest/gtest.h>

#include "tests/character/character_fixture.h"

namespace {

// Each test also has Dodge, Alertness and Toughness as general feats held once, and Weapon Focus
// as a general feat that may be taken more than once, on top of the small rules.
class CharacterFeatsTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    for (const char* name : {"Dodge", "Alertness", "Toughness"}) AddFeatDefinition(name);
    AddFeatDefinition("Weapon Focus", kFeatGeneral, true);
  }

  // Appends to the shared configuration and returns the stored entry, so edits reach the
  // definition characters look up; each test finishes editing it before adding the next
  // definition.
  static FeatData& AddFeatDefinition(const std::string& name, int classSpecial = kFeatGeneral, bool multi = false) {
    FeatData feat(name);
    feat.ClassSpecial = classSpecial;
    feat.MultiSelect = multi;
    gConfigData->Feats.Add(feat);
    return gConfigData->Feats.Items.back();
  }

  // Negate turns the entry into a "Not" condition in the unmet text; Count is used only by the
  // two-of-three cases, whose grouped entries are reported together as one text joined by "or".
  static CharacterRequirement Req(int type, const std::string& name, int value = 0, int count = 0,
                                  bool negate = false) {
    CharacterRequirement r;
    r.Type = type;
    r.Name = name;
    r.Value = value;
    r.Count = count;
    r.Negate = negate;
    return r;
  }

  // Every list here, met or not, is expected to make GetUnmetTexts return 1; the cases compare
  // only the texts it collects.
  static std::vector<std::string> Unmet(const CharacterRequirements& list, character& c) {
    RGStrings out;
    EXPECT_EQ(list.GetUnmetTexts(c, out), 1);
    return out.Items;
  }
};

TEST_F(CharacterFeatsTest, GeneralFeatSlotsByLevel) {
  struct Case {
    int levelsBetween;
    int levels;
    int slots;
  };
  // Starting feats 1 plus one at every positive multiple of the levels between feats.
  const Case cases[] = {{3, 7, 3}, {3, 2, 1}, {3, 3, 2}, {0, 7, 1}, {-1, 7, 1}, {1, 4, 5}};
  // Slots are BaseFeats plus one for each whole multiple of the spacing reached: spacing 3 gives 1
  // + 2 = 3 at level 7, 1 at level 2 and 2 at level 3; spacing 1 at level 4 gives 1 + 4 = 5; a
  // spacing of 0 or below adds nothing.
  for (const Case& k : cases) {
    // The configuration is shared, so both values are set again for every case.
    gConfigData->CharGen.BaseFeats = 1;
    gConfigData->CharGen.LevelsBetweenFeats = k.levelsBetween;
    character c;
    GiveRace(c, "Human");
    TakeLevels(c, {{"Fighter", k.levels}});
    EXPECT_EQ(c.GetFeatCount(), k.slots) << k.levelsBetween << " " << k.levels;
  }
  // "No Feats" leaves no slot of any kind.
  character c;
  GiveRace(c, "Human");
  TakeLevels(c, {{"Fighter", 3}});
  // One worn item carrying No Feats also empties the race and class bonus slots; -1 asks for the
  // current class.
  c.ItemsCarried.Items.push_back(ItemWith(Affect("None", kAffectNoFeats, 1), kEquipWornClothing));
  EXPECT_EQ(c.GetFeatCount(), 0);
  EXPECT_EQ(c.GetRaceBonusFeatCount(), 0);
  EXPECT_EQ(c.GetClassBonusFeatCount(-1), 0);
}

// Class bonus feats count the levels of their own class only. A fighter whose
// bonus feats come as one first-level feature giving a bonus feat at fighter
// levels 1, 2, 4 and 6 (the fighter's 1, 2, 4, 6, ...), with 2 fighter and 3
// wizard levels, has 2 fighter bonus feats whichever class is current, and the
// wizard none.
TEST_F(CharacterFeatsTest, ClassBonusFeatsCountTheLevelsOfTheirOwnClass) {
  const int fighter = ClassIndex("Fighter");
  const int wizard = ClassIndex("Wizard");
  character c;
  GiveRace(c, "Human");
  TakeLevels(c, {{"Fighter", 2}, {"Wizard", 3}});
  // Clearing the features leaves the hand-built one as the only source of bonus feats, so the
  // counts come from it alone.
  c.ClassFeatures.Items.clear();
  RGClassFeature drill("Bonus Feat");
  drill.Source = kFeatureFromClass;
  drill.ClassIndex = fighter;
  drill.Level = 1;
  // One affect per level, each worth one feat. Two fighter levels reach only the level 1 and 2
  // affects, giving 2; the wizard's three levels do not lift the fighter to level 4 or 6, though
  // the character has five levels.
  for (int level : {1, 2, 4, 6}) drill.Affects.Add(Affect("None", kAffectBonusFeat, 1, "Standard", level));
  c.ClassFeatures.Add(drill);
  struct Case {
    int current;
    int asked;  // -1 the current class
    int expected;
  } cases[] = {
      {fighter, -1, 2},
      {wizard, -1, 0},
      {wizard, fighter, 2},
      {fighter, wizard, 0},
  };
  for (const Case& k : cases) {
    c.CurrentClass = k.current;
    EXPECT_EQ(c.GetClassBonusFeatCount(k.asked), k.expected) << k.current << " " << k.asked;
  }
}

TEST_F(CharacterFeatsTest, TakeFeatFillsTheFirstOpenSlotAndFreeFeatsNeedNone) {
  AddFeatDefinition("Half-Dragon", kFeatTemplate);
  gConfigData->CharGen.BaseFeats = 1;
  character c;  // no race and no class: one general slot only
  // A feat without a choice takes the choice None, and filling the general slot records it as a
  // normal pick.
  EXPECT_TRUE(c.TakeFeat("Dodge", "None", {}));
  EXPECT_EQ(c.FeatsPicked[0].PickKind, kPickNormal);
  // With the only slot filled, the name form and the text form are both refused.
  EXPECT_FALSE(c.TakeFeat("Alertness", "None", {}));
  EXPECT_FALSE(c.TakeFeatByText("Alertness", {}));
  // A template feat takes no slot, even when every slot is full.
  EXPECT_TRUE(c.TakeFeat("Half-Dragon", "None", {}));
  // The template is recorded as all-free, which is why it needed no slot.
  EXPECT_EQ(c.FeatsPicked.Items.back().PickKind, kPickAllFree);
  EXPECT_EQ(c.FeatsPicked.Count(), 2);
  // A feat that is not configured is never added.
  EXPECT_FALSE(c.AddFeat("Unknown", "None", -1, kPickRaceFree, {}));
}

TEST_F(CharacterFeatsTest, HoldingFeatsWithChoicesAndVirtualFeats) {
  character c;
  // Weapon Focus is held with Longsword as its choice; Toughness is held as a virtual feat given
  // by Ring, and the same grant a second time is refused.
  ASSERT_TRUE(c.AddFeat("Weapon Focus", "Longsword", -1, kPickNormal, {}));
  ASSERT_TRUE(c.AddVirtualFeat("Toughness", "None", "Ring"));
  EXPECT_FALSE(c.AddVirtualFeat("Toughness", "None", "Ring"));
  EXPECT_EQ(c.FeatsPicked.Count(), 2);

  struct Case {
    const char* text;
    bool withVirtual;
    bool held;
  };
  // Name and choice match in any case, and Any matches whatever choice is held. The bare name does
  // not match a feat held with a choice, and a virtual feat is found only when virtual feats are
  // asked for.
  const Case cases[] = {
      {"Weapon Focus (Longsword)", false, true}, {"weapon focus (longsword)", false, true},
      {"Weapon Focus (Any)", false, true},       {"Weapon Focus (Dagger)", false, false},
      {"Weapon Focus", false, false},            {"Toughness", false, false},
      {"Toughness", true, true},                 {"Dodge", true, false},
  };
  for (const Case& k : cases) EXPECT_EQ(c.HasFeat(k.text, k.withVirtual), k.held) << k.text << " " << k.withVirtual;

  // A virtual feat counts as free; a normally picked one does not.
  EXPECT_TRUE(c.IsFreeFeat("Toughness"));
  EXPECT_FALSE(c.IsFreeFeat("Weapon Focus (Longsword)"));
  // A feat that may be taken again gets a second entry; one that may not, none.
  EXPECT_TRUE(c.AddFeat("Weapon Focus", "Longsword", -1, kPickNormal, {}));
  ASSERT_TRUE(c.AddFeat("Dodge", "None", -1, kPickNormal, {}));
  EXPECT_FALSE(c.AddFeat("Dodge", "None", -1, kPickNormal, {}));
  // Normal picks are the two Weapon Focus entries and Dodge; the virtual Toughness is not counted.
  EXPECT_EQ(c.CountFeatsTaken(-1, kPickNormal), 3);
}

TEST_F(CharacterFeatsTest, FeatTextsSplitIntoNameAndChoice) {
  struct Case {
    const char* text;
    bool split;
    const char* name;
    const char* choice;
  };
  // The name is the text before the first "(" with its spaces trimmed. The choice is the rest with
  // every trailing ")" and space removed, so both doubled ")" cases lose two. Text without "("
  // gets the choice None, and the text none is not split.
  const Case cases[] = {
      {"Skill Focus (Knowledge (arcana))", true, "Skill Focus", "Knowledge (arcana"},
      {"Dodge", true, "Dodge", "None"},
      {"none", false, "", ""},
      {"Weapon Focus  (Longsword)) ", true, "Weapon Focus", "Longsword"},
      // Written against its "(" the name keeps every letter.
      {"Weapon Focus(Dagger)", true, "Weapon Focus", "Dagger"},
  };
  for (const Case& k : cases) {
    std::string name;
    std::string choice;
    ASSERT_EQ(character::SplitFeatText(k.text, name, choice), k.split) << k.text;
    if (!k.split) continue;
    EXPECT_EQ(name, k.name) << k.text;
    EXPECT_EQ(choice, k.choice) << k.text;
  }
}

TEST_F(CharacterFeatsTest, AFeatGivesItsBonusFeatAtItsLevelAndTakesItAlong) {
  FeatData& giver = AddFeatDefinition("Tumbler");
  // Level 3 on the affect holds the gift back. At two fighter levels Tumbler gives nothing,
  // virtual feats included, and the third level adds Dodge.
  giver.Affects.Add(Affect("Dodge", kAffectBonusFeat, 1, "Standard", 3));
  character c;
  GiveRace(c, "Human");
  TakeLevels(c, {{"Fighter", 2}});
  ASSERT_TRUE(c.AddFeat("Tumbler", "None", -1, kPickNormal, {}));
  EXPECT_FALSE(c.HasFeat("Dodge", true));
  TakeLevels(c, {{"Fighter", 1}});
  ASSERT_TRUE(c.HasFeat("Dodge", false));
  const FeatPickedData* dodge = c.FeatsPicked.FindByDisplayName("Dodge");
  // Dodge is marked feat-free and names its giver, so removing Tumbler takes it too and leaves no
  // picks.
  EXPECT_EQ(dodge->PickKind, kPickFeatFree);
  EXPECT_EQ(dodge->GivenBy, "Tumbler");
  EXPECT_TRUE(c.IsFreeFeat("Dodge"));
  EXPECT_TRUE(c.RemoveFeat("Tumbler"));
  EXPECT_TRUE(c.FeatsPicked.Empty());
}

// A feat given "if its requirements hold" (a vampire's Dodge) needs its
// prerequisites, not an open slot: a given feat takes none.
TEST_F(CharacterFeatsTest, AGivenFeatNeedsItsPrerequisitesButNoSlot) {
  FeatData& nimble = AddFeatDefinition("Nimble");
  // Index 1 is the score this test sets as dexterity, so Nimble holds only at 13 or more.
  nimble.AbilityMinimums[1] = 13;
  FeatData& giver = AddFeatDefinition("Undying", kFeatTemplate);
  // Each feat is given only if its requirements hold. Alertness has none, so it comes at either
  // score.
  for (const char* given : {"Alertness", "Nimble"}) giver.Affects.Add(Affect(given, kAffectGiveFeatIfRequirements, 1));
  for (int dexterity : {12, 13}) {
    // No base feats, no spacing and no race bonus feats leave no slot at all, as the two asserts
    // check before the template is added.
    gConfigData->CharGen.BaseFeats = 0;
    gConfigData->CharGen.LevelsBetweenFeats = 0;
    character c;
    GiveRace(c, "Human");
    c.Race.BonusFeats = 0;
    TakeLevels(c, {{"Fighter", 1}});
    c.SetAbilityScore(1, dexterity);
    ASSERT_EQ(c.GetFeatCount() - c.CountFeatsTaken(-1, kPickNormal), 0) << "no open slot";
    ASSERT_EQ(c.GetRaceBonusFeatCount(), 0);
    ASSERT_TRUE(c.AddFeat("Undying", "None", -1, kPickNormal, {}));
    EXPECT_TRUE(c.HasFeat("Alertness", false)) << dexterity;
    EXPECT_EQ(c.HasFeat("Nimble", false), dexterity >= 13) << dexterity;
  }
}

// A monster without class levels keeps its race's features but those a feat
// takes away by their kind (a skeleton loses all but the extraordinary ones).
TEST_F(CharacterFeatsTest, AMonsterKeepsTheRaceFeaturesNoFeatTakesAway) {
  FeatData& bones = AddFeatDefinition("Bones", kFeatTemplate);
  bones.Affects.Add(Affect("None", kAffectNoSpecialQualities, 1));
  race_data orc = RaceNamed("Orc");
  // The copied orc gets two more special qualities, one of no ability kind and one extraordinary,
  // besides those the rules file gives it.
  for (auto [name, kind] : {std::pair{"Keen nose", kAbilityNone}, std::pair{"Two-weapon master", kAbilityExtraordinary}}) {
    RGClassFeature feature(name);
    feature.Category = kSpecialQuality;
    feature.AbilityKind = kind;
    orc.Features.Add(feature);
  }
  character c;
  c.SetRace(orc);
  // There is no class level, yet the race's own hit dice give at least one character level.
  ASSERT_EQ(c.LastLevel, -1);
  ASSERT_GE(c.GetCharacterLevel(false), 1);
  ASSERT_TRUE(c.AddFeat("Bones", "None", -1, kPickNormal, {}));
  std::vector<std::string> kept;
  for (const RGClassFeature& f : c.ClassFeatures)
    if (f.Source == kFeatureFromRace) kept.push_back(f.Name);
  // Darkvision and Ferocity come from the orc in the rules file and are kept with the
  // extraordinary feature; Keen nose, of no ability kind, is gone.
  EXPECT_EQ(kept, (std::vector<std::string>{"Darkvision", "Ferocity", "Two-weapon master"}));
}

TEST_F(CharacterFeatsTest, FeatsThatGiveEachOtherEndWithoutRunningAway) {
  FeatData& echo = AddFeatDefinition("Echo", kFeatGeneral, true);
  // Echo gives itself and may be taken again and again, so each grant could call for another. The
  // test asks only that the chain stop between 2 and 99 entries.
  echo.Affects.Add(Affect("Echo", kAffectBonusFeat, 1));
  character c;
  ASSERT_TRUE(c.AddFeat("Echo", "None", -1, kPickNormal, {}));
  EXPECT_GT(c.FeatsPicked.Count(), 1);
  EXPECT_LT(c.FeatsPicked.Count(), 100);
}

TEST_F(CharacterFeatsTest, RequirementListsAndTheirUnmetTexts) {
  character human;
  GiveRace(human, "Human");
  // Index 0 is the score the cases call Strength: 14 meets 13 but not 15. Every other score is 10.
  SetScores(human, {14, 10, 10, 10, 10, 10});
  ASSERT_TRUE(human.AddFeat("Dodge", "None", -1, kPickNormal, {}));
  ASSERT_TRUE(human.AddFeat("Alertness", "None", -1, kPickNormal, {}));

  struct Case {
    const char* what;
    std::vector<CharacterRequirement> list;
    bool met;
    std::vector<std::string> unmet;
  };
  // Several race entries pass when any one matches, in any case. A stat the rules do not know
  // counts as met, so only its negation fails. A feat list needs Value of its feats held, but a
  // one-name list or one category passes whatever the value.
  const std::vector<Case> cases = {
      {"empty", {}, true, {}},
      {"races none of which match", {Req(kReqRace, "Orc"), Req(kReqRace, "Elf")}, false, {"Race: Orc", "Race: Elf"}},
      {"one race matches", {Req(kReqRace, "Orc"), Req(kReqRace, "human")}, true, {}},
      {"negated special", {Req(kReqSpecial, "Anything", 0, 0, true)}, false, {"Special: Not Anything"}},
      {"unknown stat", {Req(kReqStat, "Luck", 18)}, true, {}},
      {"negated unknown stat", {Req(kReqStat, "Luck", 18, 0, true)}, false, {"Stat: Not Luck (Value 18)"}},
      {"stat below", {Req(kReqStat, "Strength", 15)}, false, {"Stat: Strength (Value 15)"}},
      {"negated feat", {Req(kReqFeat, "Dodge", 0, 0, true)}, false, {"Feat: Not Dodge"}},
      {"two of three, two hold",
       {Req(kReqStat, "Strength", 13, 2), Req(kReqStat, "Dexterity", 18, 1), Req(kReqFeat, "Dodge")},
       true,
       {}},
      {"two of three, one holds",
       {Req(kReqStat, "Strength", 13, 2), Req(kReqStat, "Dexterity", 18, 1), Req(kReqFeat, "Toughness")},
       false,
       {"Stat: Strength (Value 13), or Stat: Dexterity (Value 18), or Feat: Toughness"}},
      {"two of three feats listed", {Req(kReqFeatList, "Dodge|Toughness|Alertness", 2)}, true, {}},
      {"three of three feats listed", {Req(kReqFeatList, "Dodge|Toughness|Alertness", 3)}, false,
       {"List of Feats: Dodge|Toughness|Alertness (x3)"}},
      {"one listed feat whatever the value", {Req(kReqFeatList, "Dodge", 5)}, true, {}},
      {"one category whatever the value", {Req(kReqFeatCategories, "None", 5)}, true, {}},
  };
  for (const Case& k : cases) {
    CharacterRequirements list;
    for (const auto& r : k.list) list.Add(r);
    EXPECT_EQ(list.IsMetBy(human), k.met) << k.what;
    EXPECT_EQ(Unmet(list, human), k.unmet) << k.what;
  }
}

// Cleave needs Power Attack and Great Cleave needs both: taking Power Attack
// away takes the chosen feats that lean on it, through one another; a feat the
// class gives keeps standing, and one whose prerequisite was already missing is
// not blamed on the removal.
TEST_F(CharacterFeatsTest, TheFeatsThatNeedAFeatGoWithIt) {
  for (const char* name : {"Power Attack", "Mobility"}) AddFeatDefinition(name);
  AddFeatDefinition("Cleave").Requirements.Add(Req(kReqFeat, "Power Attack"));
  FeatData& great = AddFeatDefinition("Great Cleave");
  great.Requirements.Add(Req(kReqFeat, "Cleave"));
  great.Requirements.Add(Req(kReqFeat, "Power Attack"));
  AddFeatDefinition("Shield Charge").Requirements.Add(Req(kReqFeat, "Power Attack"));
  AddFeatDefinition("Spring Attack").Requirements.Add(Req(kReqFeat, "Mobility"));
  character c;
  GiveRace(c, "Human");
  for (const char* name : {"Power Attack", "Dodge", "Cleave", "Spring Attack", "Great Cleave"})
    ASSERT_TRUE(c.AddFeat(name, "None", -1, kPickNormal, {})) << name;
  // Shield Charge comes from the fighter class as a class-free pick, so it is not among the feats
  // that need Power Attack.
  ASSERT_TRUE(c.AddFeat("Shield Charge", "None", ClassIndex("Fighter"), kPickClassFree, {}));

  struct Case {
    const char* removed;
    std::vector<std::string> needing;
  };
  const Case cases[] = {{"Power Attack", {"Cleave", "Great Cleave"}},
                        {"Cleave", {"Great Cleave"}},
                        {"Dodge", {}},
                        {"Mobility", {}}};
  const int held = c.FeatsPicked.Count();
  for (const Case& k : cases) {
    // Dodge and the never-held Mobility have no dependents here. Spring Attack, already short of
    // Mobility, is therefore never listed.
    EXPECT_EQ(c.FeatsNeeding(k.removed), k.needing) << k.removed;
    EXPECT_EQ(c.FeatsPicked.Count(), held) << "asking changes nothing";
  }
  EXPECT_TRUE(c.RemoveFeatWithDependents("Power Attack"));
  std::vector<std::string> left;
  for (const FeatPickedData& pick : c.FeatsPicked) left.push_back(pick.DisplayName);
  // The remaining picks keep the order they were taken in, Shield Charge last.
  EXPECT_EQ(left, (std::vector<std::string>{"Dodge", "Spring Attack", "Shield Charge"}));
  // Power Attack is no longer held, so removing it again reports false.
  EXPECT_FALSE(c.RemoveFeatWithDependents("Power Attack"));
}

TEST_F(CharacterFeatsTest, FeatCategoriesCountOnlyFeatsThatHaveOne) {
  AddFeatDefinition("Empower Spell").CategoryGroup = "Metamagic";
  AddFeatDefinition("Quicken Spell").CategoryGroup = "Metamagic";
  character c;
  ASSERT_TRUE(c.AddFeat("Empower Spell", "None", -1, kPickNormal, {}));
  ASSERT_TRUE(c.AddFeat("Dodge", "None", -1, kPickNormal, {}));  // no category
  // Category names match in any case; None is no category, so Dodge counts under neither.
  EXPECT_EQ(c.CountFeatsInCategory("metamagic", -1), 1);
  EXPECT_EQ(c.CountFeatsInCategory("None", -1), 0);
  // A feat without category is listed under every category.
  ASSERT_NE(c.GetNthFeatInCategory(1, "Metamagic"), nullptr);
  EXPECT_EQ(c.GetNthFeatInCategory(1, "Metamagic")->FeatName, "Dodge");
  EXPECT_EQ(c.GetNthFeatInCategory(0, "Item Creation")->FeatName, "Dodge");
  EXPECT_EQ(c.GetNthFeatInCategory(1, "Item Creation"), nullptr);

  CharacterRequirements one;
  one.Add(Req(kReqFeatCategories, "Metamagic", 4));
  EXPECT_TRUE(one.IsMetBy(c));
  CharacterRequirements two;
  two.Add(Req(kReqFeatCategories, "Metamagic|Item Creation", 2));
  // With two categories the value counts. One Metamagic feat falls short and a second meets it;
  // Dodge, having no category, does not help.
  EXPECT_FALSE(two.IsMetBy(c));
  ASSERT_TRUE(c.AddFeat("Quicken Spell", "None", -1, kPickNormal, {}));
  EXPECT_TRUE(two.IsMetBy(c));
}

TEST_F(CharacterFeatsTest, WeaponProficienciesRememberTheirFirstGiver) {
  character c;
  EXPECT_TRUE(c.AddWeaponProficiency("Longsword", 0));
  // Names match in any case, so the repeat is refused and the first giver, source 0, stays.
  EXPECT_FALSE(c.AddWeaponProficiency("longsword", -2));
  ASSERT_EQ(c.WeaponProficiencies.size(), 1u);
  EXPECT_EQ(c.WeaponProficiencies[0].Source, 0);
  // Without a current class, "the current class" is stored as the race.
  EXPECT_TRUE(c.AddWeaponProficiency("Club", -1));
  EXPECT_EQ(c.WeaponProficiencies[1].Source, -1);
  EXPECT_TRUE(c.HasWeaponProficiency("CLUB"));
  EXPECT_FALSE(c.HasWeaponProficiency(""));
  // Each removal takes only its own source: Club from the race, Longsword from class 0.
  EXPECT_EQ(c.RemoveRaceWeaponProficiencies(), 1);
  EXPECT_EQ(c.RemoveClassWeaponProficiencies(0), 1);
  EXPECT_TRUE(c.WeaponProficiencies.empty());
}

TEST_F(CharacterFeatsTest, FeatureListsShowNamesAsTextNeverAsFormats) {
  auto feature = [](const std::string& name, std::vector<RGAffect> affects) {
    RGClassFeature f(name);
    f.Source = kFeatureFromClass;
    f.ClassIndex = 0;
    for (const auto& a : affects) f.Affects.Add(a);
    return f;
  };
  const RGAffect stack = Affect("None", kAffectDisplayStack, 1);
  character c;
  // Three copies of a stacking feature list once. The "%d" in the name takes the copy count, and
  // the other marks stay as written.
  for (int i = 0; i < 3; ++i) c.ClassFeatures.Add(feature("Rage %dx/day %s%n", {stack}));
  c.ClassFeatures.Add(feature("Hidden %s", {Affect("None", kAffectNoFeatDisplay, 1)}));
  // Without a "%d", the count of stacked copies is appended in parentheses; the Hidden feature
  // before these, carrying the no-display affect, is left out.
  for (int i = 0; i < 3; ++i) c.ClassFeatures.Add(feature("Evasion %n", {stack}));
  c.ClassFeatures.Add(feature("Bonus %n", {Affect("%s%s", kAffectFeatureSubNote, 1)}));

  std::vector<std::string> texts;
  std::string text;
  // Texts are asked for by position until GetClassFeatureText returns false.
  for (int n = 0; c.GetClassFeatureText(n, false, -1, text); ++n) texts.push_back(text);
  const std::vector<std::string> expected = {"Rage 3x/day %s%n", "Evasion %n (3)", "Bonus %n (%s%s)"};
  EXPECT_EQ(texts, expected);

  // A feat whose name holds format marks is listed by its name as written.
  AddFeatDefinition("Lucky %s%n");
  // The feat name and its choice both carry marks; the display name joins them as plain text.
  ASSERT_TRUE(c.AddFeat("Lucky %s%n", "%n", -1, kPickNormal, {}));
  ASSERT_NE(c.GetNthFeat(0), nullptr);
  EXPECT_EQ(c.GetNthFeat(0)->DisplayName, "Lucky %s%n (%n)");
  EXPECT_EQ(c.GetNthFeat(1), nullptr);
}

}  // namespace
