// Characters built from professions against the shipped d20 3.5 rules: class
// levels, equipment and money, skills, feats and the chosen traits, and a
// seeded sweep over the shipped professions that checks every character is legal.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "character/character.h"
#include "character/item_filters.h"
#include "editors/deities.h"
#include "editors/professions.h"
#include "generators/magic_tables.h"
#include "platform/random.h"
#include "rules/config_data.h"
#include "rules/feats.h"
#include "rules/object_data.h"
#include "rules/requirements.h"
#include "rules/skill.h"
#include "tests/character/profession_build_fixture.h"
#include "tests/support/vellumar_test.h"

namespace {

TEST_F(ProfessionBuildTest, UnknownProfessionLeavesTheCharacterAlone) {
  character c = Fresh("No Such Profession");
  EXPECT_EQ(c.BuildFromProfession(3), 1);
  EXPECT_EQ(c.ApplyProfession(), 1);
  EXPECT_EQ(c.LastLevel, -1);
  EXPECT_TRUE(c.Notes.Empty());
}

TEST_F(ProfessionBuildTest, ClassRequirementsGiveTheLevels) {
  // Monk asks for a Strength nobody has, so the build cannot take it.
  gConfigData->ClassAt(ClassIndex("Monk"))->Requirements.Add(Req(kReqStat, "Strength", 99));
  struct Case {
    const char* name;
    std::vector<CharacterRequirement> requirements;
    int levels;
    std::map<std::string, int> expected;
  };
  const std::vector<Case> cases = {
      {"no requirements: levels in the current class", {}, 2, {{"Wizard", 2}}},
      {"one class", {Req(kReqClass, "Fighter")}, 3, {{"Fighter", 3}}},
      // The second class comes at character level 3: levels 1 and 2 are fighter, 3 and 4 rogue.
      {"second class at level 3", {Req(kReqClass, "Fighter"), Req(kReqClass, "Rogue", 3)}, 4,
       {{"Fighter", 2}, {"Rogue", 2}}},
      {"unknown second class", {Req(kReqClass, "Fighter"), Req(kReqClass, "Nosuch", 2)}, 3, {{"Fighter", 3}}},
      {"class not open yet", {Req(kReqClass, "Fighter"), Req(kReqClass, "Monk", 2)}, 3, {{"Fighter", 3}}},
      {"no more than 21 levels", {Req(kReqClass, "Fighter")}, 40, {{"Fighter", 21}}},
      {"a negative count adds only the first class", {Req(kReqClass, "Rogue")}, -1, {{"Rogue", 1}}},
  };
  for (const Case& k : cases) {
    AddProfession("Levels", k.requirements);
    character c = Fresh("Levels");
    c.CurrentClass = ClassIndex("Wizard");
    ASSERT_EQ(c.BuildFromProfession(k.levels), 0) << k.name;
    EXPECT_EQ(LevelsByClass(c), k.expected) << k.name;
  }
}

// A character that has levels gets the profession's levels on top: every level
// it had stays with its hit points, its race, scores, alignment and languages
// stay, and the new levels follow the profession's classes from the character
// level reached. A fighter 11 with Str 20 given a rogue profession for two
// levels is a fighter 11 / rogue 2 whose 12th level raises the profession's
// first ability, Dexterity.
TEST_F(ProfessionBuildTest, ALevelledCharacterGetsTheLevelsOnTop) {
  struct Case {
    const char* name;
    int fighterLevels;
    std::vector<CharacterRequirement> requirements;
    int levels;
    std::map<std::string, int> expected;
    int raised;  // the ability the increases of the new levels raise, -1 none
  };
  const std::vector<Case> cases = {
      {"another class", 11,
       {Req(kReqClass, "Rogue"), Req(kReqStat, "Dexterity"), Req(kReqRace, "Elf"), Req(kReqAlignment, "Alignment", 0, 1)},
       2, {{"Fighter", 11}, {"Rogue", 2}}, kDexterity},
      {"a one-level character", 1, {Req(kReqClass, "Rogue")}, 1, {{"Fighter", 1}, {"Rogue", 1}}, -1},
      {"the same class", 3, {Req(kReqClass, "Fighter")}, 2, {{"Fighter", 5}}, kStrength},
      // The wizard comes from character level 5: the 4th is still a fighter's, and
      // its increase goes to the wizard's spellcasting ability.
      {"a second class from a level", 3, {Req(kReqClass, "Fighter"), Req(kReqClass, "Wizard", 5)}, 3,
       {{"Fighter", 4}, {"Wizard", 2}}, kIntelligence},
  };
  for (const Case& k : cases) {
    AddProfession("On Top", k.requirements);
    character c = Fresh("On Top");
    const std::vector<int> scores = {20, 12, 14, 12, 13, 8};
    for (int i = 0; i < 6; ++i) c.SetAbilityScore(i, scores[static_cast<std::size_t>(i)]);
    c.Alignment = 4;
    c.CurrentClass = ClassIndex("Fighter");
    for (int i = 0; i < k.fighterLevels; ++i) ASSERT_TRUE(c.AddLevel(-1)) << k.name;
    c.HitPoints = c.CalcHitPoints(c.GetAbilityModifier(kConstitution, true));
    c.CalcLanguagePoints(true);
    ASSERT_TRUE(c.LearnLanguage("Elven")) << k.name;
    const std::vector<ClassLevelPick> before(c.ClassLevels.Items.begin(),
                                             c.ClassLevels.Items.begin() + k.fighterLevels);
    const int hitPoints = c.HitPoints;

    ASSERT_EQ(c.BuildFromProfession(k.levels), 0) << k.name;
    EXPECT_EQ(LevelsByClass(c), k.expected) << k.name;
    const std::vector<ClassLevelPick> kept(c.ClassLevels.Items.begin(), c.ClassLevels.Items.begin() + k.fighterLevels);
    EXPECT_EQ(kept, before) << k.name;
    EXPECT_EQ(c.Race.Name, "Human") << k.name;
    EXPECT_EQ(c.Alignment, 4) << k.name;
    EXPECT_TRUE(c.Languages.Find("Elven")) << k.name;
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(c.GetAbilityScore(i, false), scores[static_cast<std::size_t>(i)] + (i == k.raised ? 1 : 0))
          << k.name << ": ability " << i;
    // Each new level brings at least one hit point (Con 14: two more than the die's roll).
    EXPECT_GE(c.CalcHitPoints(c.GetAbilityModifier(kConstitution, true)), hitPoints + 3 * k.levels) << k.name;
  }
}

TEST_F(ProfessionBuildTest, EquipmentIsAddedAndEquipped) {
  AddProfession("Gear", {Req(kReqEquipment, "Dagger", 0), Req(kReqEquipment, "Nosuch"),
                         Req(kReqEquipment, "Studded Leather Armor"), Req(kReqEquipment, "Light Wooden Shield"),
                         Req(kReqEquipment, "Greatsword"), Req(kReqEquipment, "Crossbow Bolts (10)", 3)});
  character c = Fresh("Gear");
  ASSERT_TRUE(c.TakeClassLevel(ClassIndex("Fighter"), false) == 1);
  ASSERT_EQ(c.ApplyProfession(), 0);
  struct Expected {
    const char* object;
    int quantity;
    int equipState;
  };
  const std::vector<Expected> expected = {{"Dagger", 1, kEquipMainHand},
                                          {"Studded Leather Armor", 1, kEquipWornArmor},
                                          {"Light Wooden Shield", 1, kEquipShield},
                                          // dagger and shield fill both hands: carried
                                          {"Greatsword", 1, kEquipNone},
                                          {"Crossbow Bolts (10)", 3, kEquipNone}};
  ASSERT_EQ(c.ItemsCarried.Count(), static_cast<int>(expected.size()));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const ItemCarried& item = c.ItemsCarried[i];
    EXPECT_EQ(item.Object->Name, expected[i].object);
    EXPECT_EQ(item.Quantity, expected[i].quantity) << expected[i].object;
    EXPECT_EQ(item.EquipState, expected[i].equipState) << expected[i].object;
  }
}

TEST_F(ProfessionBuildTest, MoneyIsToppedUpToTheRolledMinimum) {
  // Starting money 500 cp, a dagger of 200 cp paid from it: 300 cp are left. The
  // minimum is 3d6 x 100; below it the starting money and the purse grow by what
  // is missing, and the dagger stays paid.
  struct Case {
    std::vector<int> dice;
    int startingMoney;
    int wealth;
  };
  const std::vector<Case> cases = {
      {{6, 6, 6}, 2000, 1800},  // minimum 1800: 1500 missing
      {{1, 1, 1}, 500, 300},    // minimum 300: nothing missing
  };
  AddProfession("Purse", {Req(kReqEquipment, "Dagger")});
  for (const Case& k : cases) {
    character c = Fresh("Purse");
    ASSERT_EQ(c.TakeClassLevel(ClassIndex("Commoner"), false), 1);
    c.Money = c.StartingMoney = 500;
    ScriptDice(6, k.dice);
    ASSERT_EQ(c.ApplyProfession(), 0);
    EXPECT_EQ(c.StartingMoney, k.startingMoney);
    EXPECT_EQ(c.GetWealth(), k.wealth);
  }
}

TEST_F(ProfessionBuildTest, TraitsComeFromTheRequirements) {
  gConfigData->Deities.Add(RGDeity("Pelor"));
  const int alignments = gConfigData->AlignmentNames.Count();
  ASSERT_GT(alignments, 1);
  for (int a = 0; a < alignments; ++a) {
    AddProfession("Traits", {Req(kReqAlignment, "Alignment", 0, 1u << a), Req(kReqGender, "Gender", 1),
                             Req(kReqDeity, "Pelor")});
    for (std::uint32_t seed : {1u, 2u, 3u}) {
      platform::SeedRandom(seed);
      character c = Fresh("Traits");
      c.SetHomeland("Greyhawk");
      ASSERT_EQ(c.BuildFromProfession(0), 0);
      EXPECT_EQ(c.Alignment, a);
      EXPECT_EQ(c.Gender, 1);
      ASSERT_NE(c.Deity, nullptr);
      EXPECT_EQ(c.Deity->Name, "Pelor");
      ASSERT_NE(c.GetHomeland(), nullptr);
      EXPECT_EQ(*c.GetHomeland(), "Greyhawk");  // a deity leaves the homeland alone
      const RGDungeonNote* note = c.Notes.Find("Profession", false);
      ASSERT_NE(note, nullptr);
      EXPECT_EQ(note->Text, "Traits");
      EXPECT_EQ(note->MaxLength, 80);
    }
  }

  AddProfession("Home", {Req(kReqHomeland, "The Marches"), Req(kReqAlignment, "Alignment", 0, 0)});
  character c = Fresh("Home");
  c.Alignment = 2;
  c.Deity = gConfigData->DeityByName("Pelor");
  ASSERT_EQ(c.BuildFromProfession(0), 0);
  EXPECT_EQ(*c.GetHomeland(), "The Marches");
  EXPECT_EQ(c.Alignment, 2);  // no allowed alignment: it stays
  EXPECT_EQ(c.SetDeity("Nobody"), nullptr);
  EXPECT_EQ(c.Deity, nullptr);
}

// Every fourth character level raises one ability by one: the one the first
// Stat requirement names, else the class's spell ability, else the best score.
// Levels the character had before the build bring none.
TEST_F(ProfessionBuildTest, EveryFourthLevelRaisesTheKeyAbility) {
  using Scores = std::vector<int>;
  // Str 16, Dex 12, Con 14, Int 10, Wis 13, Cha 8 before the build.
  const Scores rolled = {16, 12, 14, 10, 13, 8};
  struct Case {
    const char* what;
    std::vector<CharacterRequirement> requirements;
    int levels;
    Scores expected;
  };
  const std::vector<Case> cases = {
      // Dexterity takes the 16 and Strength the 14, then Dexterity rises at 4 and 8.
      {"the first ability named", {Req(kReqClass, "Rogue"), Req(kReqStat, "Dexterity"), Req(kReqStat, "Strength")},
       8, {14, 18, 12, 10, 13, 8}},
      {"a wizard's Intelligence", {Req(kReqClass, "Wizard")}, 12, {16, 12, 14, 13, 13, 8}},
      {"the best score", {Req(kReqClass, "Fighter")}, 20, {21, 12, 14, 10, 13, 8}},
      {"below level 4 none", {Req(kReqClass, "Fighter")}, 3, rolled},
  };
  for (const Case& k : cases) {
    AddProfession("Raised", k.requirements);
    character c = Fresh("Raised");
    for (int i = 0; i < 6; ++i) c.SetAbilityScore(i, rolled[static_cast<std::size_t>(i)]);
    ASSERT_EQ(c.BuildFromProfession(k.levels), 0) << k.what;
    Scores scores;
    for (int i = 0; i < 6; ++i) scores.push_back(c.GetAbilityScore(i, false));
    EXPECT_EQ(scores, k.expected) << k.what;
  }

  // A fighter 4 built on to level 9 (five levels on top) rises at 8 only.
  AddProfession("Raised", {Req(kReqClass, "Fighter")});
  character c = Fresh("Raised");
  for (int i = 0; i < 6; ++i) c.SetAbilityScore(i, rolled[static_cast<std::size_t>(i)]);
  ASSERT_EQ(c.BuildFromProfession(4), 0);
  EXPECT_EQ(c.GetAbilityScore(0, false), 17);
  ASSERT_EQ(c.BuildFromProfession(5), 0);
  EXPECT_EQ(c.LastLevel + 1, 9);
  EXPECT_EQ(c.GetAbilityScore(0, false), 18);
}

TEST_F(ProfessionBuildTest, AGenderKeptStaysUnlessTheProfessionNamesOne) {
  AddProfession("Plain", {Req(kReqClass, "Fighter")});
  AddProfession("Sister", {Req(kReqClass, "Fighter"), Req(kReqGender, "Gender", 1)});
  std::set<int> rolled;
  for (std::uint32_t seed = 1; seed <= 8; ++seed)
    for (int gender : {0, 1}) {
      platform::SeedRandom(seed);
      character kept = Fresh("Plain");
      kept.Gender = gender;
      ASSERT_EQ(kept.BuildFromProfession(1, true), 0);
      EXPECT_EQ(kept.Gender, gender);
      character sister = Fresh("Sister");
      sister.Gender = gender;
      ASSERT_EQ(sister.BuildFromProfession(1, true), 0);
      EXPECT_EQ(sister.Gender, 1);
      character plain = Fresh("Plain");
      plain.Gender = gender;
      ASSERT_EQ(plain.BuildFromProfession(1), 0);
      rolled.insert(plain.Gender);
    }
  EXPECT_EQ(rolled, (std::set<int>{0, 1})) << "not kept, the gender is rolled";
}

TEST_F(ProfessionBuildTest, DomainPicksLeftFollowTheDomainPickAffects) {
  character fighter = Fresh("None");
  ASSERT_EQ(fighter.TakeClassLevel(ClassIndex("Fighter"), false), 1);
  EXPECT_FALSE(fighter.HasDomainPicksLeft());

  // A cleric chooses two domains.
  character cleric = Fresh("None");
  ASSERT_EQ(cleric.TakeClassLevel(ClassIndex("Cleric"), false), 1);
  ASSERT_TRUE(cleric.CanPickDomains());
  EXPECT_TRUE(cleric.HasDomainPicksLeft());
  cleric.DomainPicks.AddUnique("Sun");
  EXPECT_TRUE(cleric.HasDomainPicksLeft());
  cleric.DomainPicks.AddUnique("Good");
  EXPECT_FALSE(cleric.HasDomainPicksLeft());
}

TEST_F(ProfessionBuildTest, RandomSkillIsPickedOnceAndRaisedInLaterPasses) {
  AddProfession("Drifter", {Req(kReqClass, "Rogue"), Req(kReqSkill, "Random Skill", 1, 0)});
  bool raisedTwice = false;
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    platform::SeedRandom(seed);
    character c = Fresh("Drifter");
    ASSERT_EQ(c.BuildFromProfession(1), 0);
    const std::vector<int> ranked = RankedSkills(c);
    ASSERT_LE(ranked.size(), 1u) << "seed " << seed;
    // One pass raises a skill by one rank; more ranks took more passes on the same skill.
    if (!ranked.empty() && c.GetSkillRanks(ranked[0], false) >= 2.0f) raisedTwice = true;
  }
  EXPECT_TRUE(raisedTwice);
}

TEST_F(ProfessionBuildTest, ParentSkillRaisesOneOfItsSubSkills) {
  AddProfession("Artisan", {Req(kReqClass, "Expert"), Req(kReqSkill, "Craft")});
  character c = Fresh("Artisan");
  ASSERT_EQ(c.BuildFromProfession(1), 0);
  const std::vector<int> ranked = RankedSkills(c);
  ASSERT_EQ(ranked.size(), 1u);
  EXPECT_EQ(gConfigData->Skills[static_cast<std::size_t>(ranked[0])].Parent, "Craft");
}

TEST_F(ProfessionBuildTest, CrossClassSkillWithThreePointsLeft) {
  // A fighter with 3 points left and a cross-class skill: a first pass buys half a
  // rank (1.5 points asked, a half-rank step), the next passes the rest, 1.5 ranks in all.
  AddProfession("Scholar", {Req(kReqSkill, "Spellcraft")});
  character c = Fresh("Scholar");
  ASSERT_EQ(c.TakeClassLevel(ClassIndex("Fighter"), false), 1);
  const int fighter = ClassIndex("Fighter");
  for (const char* skill : {"Climb", "Jump", "Swim", "Ride", "Handle Animal", "Intimidate"}) {
    const int s = SkillIndex(skill);
    ASSERT_GE(s, 0) << skill;
    while (c.GetUnspentClassSkillPoints(fighter) > 3 && c.GetSkillRanks(s, false) < 4.0f)
      ASSERT_EQ(c.AddSkillRanks(s, c.GetSkillRanks(s, false) + 1.0f, fighter), 1);
  }
  ASSERT_EQ(c.GetUnspentClassSkillPoints(fighter), 3);
  const int spellcraft = SkillIndex("Spellcraft");
  ASSERT_EQ(c.GetSkillClassKind(fighter, spellcraft, true), 2);
  ASSERT_EQ(c.BuildFromProfession(0), 0);
  EXPECT_FLOAT_EQ(c.GetSkillRanks(spellcraft, false), 1.5f);
  EXPECT_EQ(c.GetUnspentClassSkillPoints(fighter), 0);
}

TEST_F(ProfessionBuildTest, FeatChoicesComeFromSkillsAndWeapons) {
  std::vector<const FeatData*> asked;
  ui.characterWindow = [&](int kind, void* object) {
    if (kind == kRequestFeatChoice) asked.push_back(static_cast<const FeatData*>(object));
    return false;
  };
  struct Case {
    const char* name;
    std::vector<CharacterRequirement> requirements;
    std::vector<std::string> feats;  // the feats the build takes, in order
    std::vector<std::string> asked;  // the feats whose choice goes to the window
  };
  const std::vector<Case> cases = {
      {"no choice", {Req(kReqFeat, "Alertness")}, {"Alertness"}, {}},
      {"skill choices follow the skill requirements",
       {Req(kReqSkill, "Climb"), Req(kReqSkill, "Jump"), Req(kReqFeat, "Skill Focus"), Req(kReqFeat, "Skill Focus")},
       {"Skill Focus (Climb)", "Skill Focus (Jump)"},
       {}},
      {"weapon choice from the first weapon carried",
       {Req(kReqEquipment, "Backpack"), Req(kReqEquipment, "Longsword"), Req(kReqFeat, "Weapon Focus")},
       {"Weapon Focus (Longsword)"},
       {}},
      {"a crossbow feat takes the crossbow carried, not the first weapon",
       {Req(kReqEquipment, "Longsword"), Req(kReqEquipment, "Light Crossbow"), Req(kReqFeat, "Rapid Reload")},
       {"Rapid Reload (Light Crossbow)"},
       {}},
      {"no weapon: the window is asked, and nobody answers", {Req(kReqFeat, "Weapon Focus")}, {}, {"Weapon Focus"}},
      {"an exotic weapon feat needs an exotic weapon",
       {Req(kReqEquipment, "Longsword"), Req(kReqFeat, "Exotic Weapon Proficiency")},
       {},
       {"Exotic Weapon Proficiency"}},
  };
  for (const Case& k : cases) {
    asked.clear();
    AddProfession("Feats", k.requirements);
    character c = Fresh("Feats");
    ASSERT_EQ(c.TakeClassLevel(ClassIndex("Fighter"), false), 1) << k.name;
    const int before = c.FeatsPicked.Count();
    ASSERT_EQ(c.BuildFromProfession(0), 0) << k.name;
    std::vector<std::string> taken;
    for (int i = before; i < c.FeatsPicked.Count(); ++i) taken.push_back(c.FeatsPicked[static_cast<std::size_t>(i)].DisplayName);
    EXPECT_EQ(taken, k.feats) << k.name;
    std::vector<std::string> askedNames;
    for (const FeatData* f : asked) askedNames.push_back(f->Name);
    EXPECT_EQ(askedNames, k.asked) << k.name;
  }
}

// A 25-point fighter (15, 14, 13, 12, 10, 8: 8 + 6 + 5 + 4 + 2 + 0 points) whose
// Strength the build raises at levels 4 and 8: the increases are the levels', not
// bought, so the pool stays at 25 - 25 = 0, and built to level 8 as the character
// wizard builds it, the character is offered feats.
TEST_F(ProfessionBuildTest, PointBuyCharacterIsOfferedFeatsAtLevelEight) {
  AddProfession("Sword Hand", {Req(kReqClass, "Fighter")});
  character c = Fresh("Sword Hand");
  const int scores[] = {15, 14, 13, 12, 10, 8};
  for (int i = 0; i < 6; ++i) c.SetAbilityScore(i, scores[i]);
  ASSERT_EQ(c.BuildFromProfession(8), 0);
  ASSERT_EQ(c.GetClassLevels(ClassIndex("Fighter")), 8);
  ASSERT_EQ(c.GetAbilityScore(0, false), 17);
  EXPECT_EQ(c.GetCustomPointValue("Ability Points"), 0);
  // Three general feats (levels 1, 3 and 6), the human's and five fighter bonus feats are open.
  EXPECT_EQ(c.GetFeatCount(), 3);
  EXPECT_TRUE(c.CanCharacterTake("Power Attack"));
  EXPECT_TRUE(c.CanCharacterTake("Alertness"));
}

// A monk built from a profession gets a bonus feat at levels 1, 2 and 6, one of
// each pair and whatever its prerequisites.
TEST_F(ProfessionBuildTest, MonkGetsItsBonusFeatsLevelByLevel) {
  AddProfession("Temple Student", {Req(kReqClass, "Monk")});
  character c = Fresh("Temple Student");
  c.Alignment = 0;  // a monk is lawful
  ASSERT_EQ(c.BuildFromProfession(6), 0);
  ASSERT_EQ(c.GetClassLevels(ClassIndex("Monk")), 6);
  const std::vector<std::pair<std::string, std::string>> pairs = {
      {"Improved Grapple", "Stunning Fist"},
      {"Combat Reflexes", "Deflect Arrows"},
      {"Improved Disarm", "Improved Trip"}};
  for (const auto& [first, second] : pairs)
    EXPECT_NE(c.HasFeat(first, false), c.HasFeat(second, false)) << first << " or " << second;
  EXPECT_TRUE(c.HasFeat("Improved Unarmed Strike", false));
}

// Improved Trip asks for Combat Expertise. A monk who takes it as the bonus feat
// of his 6th level holds it without that feat and keeps it when Combat Expertise
// taken later goes; a fighter who chooses both loses Improved Trip with it.
TEST_F(ProfessionBuildTest, AMonksBonusFeatWaivesItsPrerequisites) {
  // Each feature's choice goes to the feat offered last: for the monk Stunning
  // Fist, Deflect Arrows and at 6th level Improved Trip.
  ui.characterWindow = [](int kind, void* object) {
    if (kind != kRequestAffectPicks) return false;
    for (RGAffect& affect : *static_cast<RGAffects*>(object))
      if (!affect.PickList.Empty()) affect.Name = affect.PickList.Items.back();
    return true;
  };
  struct Case {
    const char* className;
    std::vector<CharacterRequirement> feats;  // the profession's feats, taken into slots
    bool given;  // Improved Trip came with the class
    std::vector<std::string> goingWithExpertise;
  };
  const std::vector<Case> cases = {
      {"Monk", {}, true, {}},
      {"Fighter", {Req(kReqFeat, "Combat Expertise"), Req(kReqFeat, "Improved Trip")}, false, {"Improved Trip"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.className);
    std::vector<CharacterRequirement> requirements = {Req(kReqClass, k.className)};
    requirements.insert(requirements.end(), k.feats.begin(), k.feats.end());
    AddProfession("Tripper", requirements);
    character c = Fresh("Tripper");  // Intelligence 13, as Combat Expertise asks
    c.Alignment = 0;                 // lawful good: open to a monk
    ASSERT_EQ(c.BuildFromProfession(6), 0);
    ASSERT_EQ(c.GetClassLevels(ClassIndex(k.className)), 6);
    const FeatPickedData* trip = c.FeatsPicked.FindByDisplayName("Improved Trip");
    ASSERT_NE(trip, nullptr);
    EXPECT_EQ(trip->IsGiven(), k.given);
    EXPECT_EQ(trip->IsChosen(), !k.given);
    if (k.given) {
      EXPECT_EQ(trip->PickKind, kPickClassFree);
      EXPECT_EQ(trip->CharLevel, 5);  // the 6th level
      EXPECT_EQ(trip->ClassIndex, ClassIndex("Monk"));
      EXPECT_FALSE(c.HasFeat("Combat Expertise", false));
      EXPECT_FALSE(trip->GetFeatData()->Requirements.IsMetBy(c));
      // A general slot of the 6th level is still open for Combat Expertise.
      ASSERT_TRUE(c.TakeFeat("Combat Expertise", "None", {}));
    }
    EXPECT_EQ(c.FeatsNeeding("Combat Expertise"), k.goingWithExpertise);
    ASSERT_TRUE(c.RemoveFeatWithDependents("Combat Expertise"));
    EXPECT_EQ(c.HasFeat("Improved Trip", false), k.given);
  }
}

TEST_F(ProfessionBuildTest, ShippedProfessionsBuildLegalCharacters) {
  // Each run takes a shipped profession, a level count and a seed. A run takes
  // about a tenth of a second under the sanitizers, so the test keeps to a few;
  // fuzz/profession_build.cpp runs the same checks for as long as it is let.
  const int professions = gConfigData->Professions.Count();
  ASSERT_GT(professions, 0);
  for (int run = 0; run < 20; ++run) {
    platform::SeedRandom(static_cast<std::uint32_t>(run) * 7919u + 1u);
    const Profession& p = *gConfigData->Professions.At(run % professions);
    const int levels = 1 + run % 12;
    character c = Fresh(p.Name);
    c.RollAbilities();
    ASSERT_EQ(c.BuildFromProfession(levels), 0) << p.Name;
    SCOPED_TRACE(p.Name + " level " + std::to_string(levels) + " run " + std::to_string(run));

    EXPECT_EQ(c.LastLevel + 1, levels);
    for (int i = 0; i < c.FeatsPicked.Count(); ++i) {
      const FeatPickedData& entry = c.FeatsPicked[static_cast<std::size_t>(i)];
      const FeatData* feat = entry.GetFeatData();
      ASSERT_NE(feat, nullptr) << entry.DisplayName;
      // A feat a class feature gives (a monk's bonus feat) needs no prerequisites.
      EXPECT_TRUE(entry.IsGiven() || feat->Requirements.IsMetBy(c)) << entry.DisplayName;
    }
    for (int s = 0; s < gConfigData->SkillCount(); ++s)
      EXPECT_LE(c.GetSkillRanks(s, false), c.GetMaxSkillRanks(s)) << gConfigData->Skills[static_cast<std::size_t>(s)].Name;
    for (int i = 0; i < gConfigData->ClassCount(); ++i) EXPECT_GE(c.GetUnspentClassSkillPoints(i), 0);
    EXPECT_GE(c.GetWealth(), 300);  // the smallest minimum 3d6 x 100 can roll
    EXPECT_EQ(c.Notes.Find("Profession", false)->Text, p.Name);
  }
}

TEST_F(ProfessionBuildTest, MagicFilterWithoutPassingObjectsRollsFromTheTables) {
  struct Case {
    const char* name;
    std::uint32_t mask;
  };
  const std::vector<Case> cases = {
      {"minor armor, no object named so", kFilterArmor | kFilterMinorMagic},
      {"major weapon, no object named so", kFilterWeapon | kFilterMajorMagic},
      {"ring: any magic item", kFilterRing},
  };
  for (const Case& k : cases) {
    character c = Fresh("None");
    ASSERT_TRUE(c.AddRandomEquipment("Zzz", k.mask)) << k.name;
    ASSERT_EQ(c.ItemsCarried.Count(), 1) << k.name;
    EXPECT_TRUE(c.ItemsCarried[0].MagicItem.has_value()) << k.name;
  }
  // A magic grade alone names no kind of item to roll.
  character c = Fresh("None");
  EXPECT_FALSE(c.AddRandomEquipment("Zzz", kFilterGear | kFilterMinorMagic));
  EXPECT_TRUE(c.ItemsCarried.Empty());
}

TEST_F(ProfessionBuildTest, MagicGradeEnchantsThePickedObjectPricedOnce) {
  // The price is the object, its masterwork part (300 gp a weapon, 150 gp armour),
  // the enhancement in all (the bonus and the abilities' bonus equivalents, squared,
  // times 2,000 gp a weapon, 1,000 gp armour) and the abilities priced in gold, each once.
  struct Case {
    const char* object;
    std::uint32_t mask;
    int masterwork;
    int perBonusSquared;
    const char* abilities;
  };
  const std::vector<Case> cases = {
      {"Longsword", kFilterWeapon | kFilterMediumMagic, 30000, 200000, "Melee Weapon Special Abilities"},
      {"Chainmail", kFilterArmor | kFilterMediumMagic, 15000, 100000, "Armor Special Abilities"},
  };
  for (const Case& k : cases) {
    character c = Fresh("None");
    ASSERT_TRUE(c.AddRandomEquipment(k.object, k.mask)) << k.object;
    ASSERT_EQ(c.ItemsCarried.Count(), 1) << k.object;
    const ItemCarried& item = c.ItemsCarried[0];
    EXPECT_NE(item.Object->Name.find(k.object), std::string::npos) << item.Object->Name;
    ASSERT_TRUE(item.MagicItem.has_value()) << k.object;
    const int bonus = item.MagicItem->bonus;
    EXPECT_GE(bonus, 1) << k.object;
    const RGMagicSpecials& abilities = *gConfigData->MagicTables.FindTable(k.abilities);
    long long total = bonus, flat = 0;
    for (const std::string& name : item.MagicItem->specials.Items) {
      const int at = abilities.IndexOfName(name);
      ASSERT_GE(at, 0) << name;
      total += abilities.Entries[static_cast<std::size_t>(at)].bonus;
      flat += abilities.Entries[static_cast<std::size_t>(at)].cost;
    }
    EXPECT_EQ(item.Cost, item.Object->Cost + k.masterwork + total * total * k.perBonusSquared + flat) << k.object;
  }
}

// Rules without coins cannot give change: the money rounds end instead of looping.
class ProfessionWithoutCoinsTest : public VellumarTest {};

TEST_F(ProfessionWithoutCoinsTest, MoneyRoundsEndWhenThePurseHoldsNothing) {
  ASSERT_TRUE(gConfigData->ReadTextConfig(TestDataPath("character/small_rules.vmc").string(), true));
  ASSERT_TRUE(gConfigData->Coins.Empty());
  Profession p;
  p.Name = "Wanderer";
  p.Requirements.Add(Req(kReqClass, "Fighter"));
  gConfigData->Professions.Add(p);
  character c("Poor");
  c.ProfessionName = "Wanderer";
  ASSERT_EQ(c.BuildFromProfession(2), 0);
  EXPECT_EQ(c.GetClassLevels(gConfigData->FindClass("Fighter", false)), 2);
}

}  // namespace
