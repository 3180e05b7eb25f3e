/*
 * Checks the character wizard's helpers and its full builds. The helpers are preview texts for
 * dice settings, object type choices, validation of the wizard's choices and the messages it
 * shows, affect pick prompts and random names. The full builds run through BuildWizardCharacter
 * and ApplyProfessionWizard. Most build tests first load the shipped rules through the fixture,
 * which then clears the recorded UI calls, so later counts see only the boxes the build itself
 * shows. The fake ui records calls by name and gives pickAnswers, in order, to pick prompts.
 * Random draws are either seeded or scripted, so heights, weights and genders can be checked
 * against the table in kSrdBuilds.
 */
#include "chargen/character_wizard_build.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "character/affect_types.h"
#include "character/affects.h"
#include "character/character.h"
#include "character/rule_choices.h"
#include "chargen/chargen_preview.h"
#include "chargen/chargen_settings.h"
#include "chargen/object_types.h"
#include "chargen/race_names.h"
#include "editors/professions.h"
#include "platform/random.h"
#include "rules/config_data.h"
#include "rules/feat_picks.h"
#include "rules/feats.h"
#include "rules/skill.h"
#include "rules/object_data.h"
#include "rules/program_folders.h"
#include "rules/race_data.h"
#include "rules/requirements.h"
#include "rules/text_utils.h"
#include "tests/chargen/shipped_name_rules.h"
#include "tests/platform/component_fixture.h"
#include "tests/support/shipped_rules.h"

namespace {

class CharacterWizardBuildTest : public ComponentTest {
 protected:
  // The shipped rules as a start gives them.
  void LoadShippedRules() {
    // An ASSERT inside a void helper returns only from the helper. Resetting ui drops the calls
    // made while the rules loaded.
    ASSERT_TRUE(::LoadShippedRules());
    ui.Reset();
  }
  // Returns the stored profession found by name, so the caller's edits reach the global list, not
  // the local copy that was added.
  static Profession& AddProfession(const std::string& name) {
    Profession profession;
    profession.SetName(name);
    gConfigData->Professions.Add(profession);
    return *gConfigData->Professions.Find(name);
  }
  int MessagesCaptioned(const std::string& caption) const {
    int n = 0;
    for (const auto& call : ui.CallsOf("MessageBox")) n += call.caption == caption;
    return n;
  }
};

// The reroll text names only the bounds that are set, and the second row's maximum of 6 gives no
// reroll text at all. The discard text reads "the lowest" for one discard and "the N lowest" for
// more. The modifier always carries a sign, "+0" included.
TEST_F(CharacterWizardBuildTest, PreviewTextsFollowTheSettings) {
  struct Case {
    int dice, size, modifier, minimum, maximum, discards;
    const char* roll;
    const char* reroll;
    const char* discard;
  } cases[] = {
      {3, 6, -2, 0, 0, 0, "You will roll: 3d6-2", "", ""},
      {3, 6, 0, 0, 6, 1, "You will roll: 3d6+0", "", "Discard the lowest"},
      {4, 6, 1, 2, 5, 2, "You will roll: 4d6+1", "Rerolling if less than 2 or greater than 5", "Discard the 2 lowest"},
      {4, 6, 0, 2, 0, 0, "You will roll: 4d6+0", "Rerolling if less than 2", ""},
      {4, 6, 0, 0, 5, 0, "You will roll: 4d6+0", "Rerolling if greater than 5", ""},
  };
  for (const Case& c : cases) {
    RGCharGen s;
    s.NumDice = c.dice, s.DieSize = c.size, s.Modifier = c.modifier;
    s.MinRoll = c.minimum, s.MaxRoll = c.maximum, s.Discards = c.discards;
    EXPECT_EQ(ChargenRollText(s), c.roll);
    EXPECT_EQ(ChargenRerollText(s), c.reroll) << c.roll;
    EXPECT_EQ(ChargenDiscardText(s), c.discard) << c.roll;
  }
}

// Level 1 takes the base feat, and every multiple of LevelsBetweenFeats takes another. With an
// interval of 1, both land on level 1, shown as "(x 2)". The level is padded to two places, so it
// reads "L 1".
TEST_F(CharacterWizardBuildTest, FeatColumnShowsTheFeatLevels) {
  RGCharGen s;
  s.LevelsBetweenFeats = 3;
  s.BaseFeats = 1;
  for (int level = 1; level <= 20; ++level) {
    const bool feat = level == 1 || level % 3 == 0;
    EXPECT_EQ(ChargenFeatLevelText(s, level), FormatToString("L%2d: %s", level, feat ? "Feat" : "--"));
  }
  s.LevelsBetweenFeats = 1;
  EXPECT_EQ(ChargenFeatLevelText(s, 1), "L 1: Feat (x 2)");
  EXPECT_EQ(ChargenFeatLevelText(s, 2), "L 2: Feat");
  s.BaseFeats = 0;
  s.LevelsBetweenFeats = 0;
  EXPECT_EQ(ChargenFeatLevelText(s, 1), "L 1: --");
}

// Values[7] holds the weapon proficiency for weapons and the armour value for armour. Weapons take
// 10 values, armour and shields 8, and other kinds none. Choices 3 and 5 set the ranged-only flag,
// and -1 falls back to gear.
TEST_F(CharacterWizardBuildTest, ObjectTypeChoicesSetTheKindFields) {
  struct Case {
    int choice, kind, proficiency, size;
    bool ranged;
    int values;
  } cases[] = {
      {0, kObjectWeapon, 0, 3, false, 10}, {3, kObjectWeapon, 1, 3, true, 10}, {5, kObjectWeapon, 2, 3, true, 10},
      {8, kObjectArmor, 2, 0, false, 8},   {9, kObjectShield, 0, 0, false, 8}, {10, kObjectClothing, 0, 0, false, 0},
      {11, kObjectGear, 0, 0, false, 0},   {-1, kObjectGear, 0, 0, false, 0},
  };
  for (const Case& c : cases) {
    Obj_Data object("New Object");
    ApplyObjectTypeChoice(object, c.choice);
    EXPECT_EQ(object.Kind, c.kind) << c.choice;
    EXPECT_EQ(object.Values[7], c.proficiency) << c.choice;  // weapon proficiency and armour class share it
    EXPECT_EQ(object.Values[kWeaponSizeCode], c.size) << c.choice;
    EXPECT_EQ((object.Values[kWeaponFlags] & kFlagRangedOnly) != 0, c.ranged) << c.choice;
    EXPECT_EQ(object.ValueCount, c.values) << c.choice;
  }
  Obj_Data ranged("Sling");
  ApplyObjectTypeChoice(ranged, 1);
  EXPECT_EQ(ranged.Category, "Simple Ranged Weapons");
}

TEST_F(CharacterWizardBuildTest, IncompleteChoicesAreRefusedWithTheirMessage) {
  gConfigData->Races.emplace_back("Elf");
  AddProfession("Drifter");
  CharacterRequirement elf;
  elf.Name = "Elf";
  elf.Type = kReqRace;
  AddProfession("Elf Scout").Requirements.Add(elf);
  struct Case {
    const char* what;
    CharacterWizardChoices choices;
    const char* message;  // null: accepted
  } cases[] = {
      {"no profession", {0, "Fighter", "", -1, -1}, "You must select a race, class, and profession."},
      {"no race", {-1, "Fighter", "Drifter", -1, -1}, "You must select a race, class, and profession (If Any)."},
      {"no class", {0, "", "Drifter", -1, -1}, "You must select a race, class, and profession (If Any)."},
      {"the profession gives the race", {-1, "Fighter", "Elf Scout", -1, -1}, nullptr},
      {"everything", {0, "Fighter", "Drifter", 4, 1}, nullptr},
  };
  for (const Case& c : cases) {
    ui.Reset();
    // Each refusal shows exactly one message box, and an acceptance shows none.
    EXPECT_EQ(CheckCharacterWizardChoices(c.choices), c.message == nullptr) << c.what;
    const auto boxes = ui.CallsOf("MessageBox");
    if (c.message) {
      ASSERT_EQ(boxes.size(), 1u) << c.what;
      EXPECT_EQ(boxes[0].text, c.message);
      EXPECT_EQ(boxes[0].caption, "Incomplete Character Generation Wizard");
    } else {
      EXPECT_TRUE(boxes.empty()) << c.what;
    }
  }
}

TEST_F(CharacterWizardBuildTest, AffectPicksAskWithTheirTitleAndAreNotOptional) {
  character who("Ann");
  RGAffects list;
  list.Name = "Racial Traits";
  RGAffect several("None");
  several.Type = kAffectSkillMod;
  several.Value = 2;
  several.PickList.Add("Climb");
  several.PickList.Add("Jump");
  list.Add(several);
  RGAffect single("None");
  single.Type = kAffectSkillMod;
  single.PickList.Add("Swim");
  list.Add(single);
  // Cancelling a pick shows "Invalid Selection" and asks again. The second answer, index 1, makes
  // "Jump" the affect's name and clears its pick list. The affect with a single pick takes it
  // without a question, so only two input boxes appear.
  ui.pickAnswers = {-1, 1};  // Cancel first, then "Jump"
  EXPECT_EQ(ChooseWizardAffectPicks(who, list), 1);
  EXPECT_EQ(list[0].Name, "Jump");
  EXPECT_TRUE(list[0].PickList.Empty());
  EXPECT_EQ(list[1].Name, "Swim");
  const auto picks = ui.CallsOf("InputBox");
  ASSERT_EQ(picks.size(), 2u);
  EXPECT_EQ(picks[0].caption, "Skill Mod [2] (From Racial Traits)");
  EXPECT_EQ(MessagesCaptioned("Invalid Selection"), 1);
}

TEST_F(CharacterWizardBuildTest, AFeatChoiceTheCharacterCannotTakeStaysOpen) {
  LoadShippedRules();
  character who("Ann");
  RGAffects list;
  RGAffect feat("None");
  feat.Type = kAffectGiveFeatIfRequirements;
  feat.PickList.Add("Improved Critical");  // needs a base attack the new character lacks
  list.Add(feat);
  // The only pick is a feat the character cannot take. Nothing is asked, the name stays "None" and
  // the pick list is kept for later.
  EXPECT_EQ(ChooseWizardAffectPicks(who, list), 1);
  EXPECT_EQ(list[0].Name, "None");
  EXPECT_EQ(list[0].PickList.Count(), 1);
  EXPECT_TRUE(ui.CallsOf("InputBox").empty());
}

TEST_F(CharacterWizardBuildTest, NamesComeFromTheGeneratorCutToTheNameField) {
  ASSERT_TRUE(RegisterGenerator(BuiltLibrary()));
  std::filesystem::create_directories(GetNameRulesFolder());
  // The generator's 300-letter name is cut to the 127 characters the name field holds.
  WriteRules("NameRules/Human Names.rul", {"#generate", std::string(300, 'a')});
  race_data race("Human");
  const std::string name = RandomCharacterName(race, 0);
  EXPECT_EQ(name, std::string(127, 'a'));
}

TEST_F(CharacterWizardBuildTest, WithoutTheGeneratorNamesComeFromPatterns) {
  race_data plain("Orc");
  for (int i = 0; i < 20; ++i) {
    // Without the generator, a race without name patterns still gives a non-empty name of at most
    // 21 characters.
    const std::string name = RandomCharacterName(plain, i % 2);
    EXPECT_FALSE(name.empty());
    EXPECT_LE(name.size(), 21u) << name;
  }
  race_data named("Elf");
  named.AddName(std::string(127, '&'), 0);  // every mark gives two letters
  // 127 marks would give 254 letters, and the name is cut to 127.
  EXPECT_EQ(RandomCharacterName(named, 0).size(), 127u);
}

TEST_F(CharacterWizardBuildTest, TheWizardBuildsTheLevelsChosen) {
  LoadShippedRules();
  Profession& drifter = AddProfession("Drifter");
  (void)drifter;
  struct Case {
    int levelBox, levels;
  } cases[] = {{-1, 1}, {0, 1}, {4, 5}, {19, 20}};
  for (const Case& c : cases) {
    character who("New Character");
    CharacterWizardChoices choices{gConfigData->FindRace("Dwarf"), "Fighter", "Drifter", c.levelBox, 1};
    BuildWizardCharacter(who, choices);
    EXPECT_EQ(who.LastLevel + 1, c.levels) << c.levelBox;
    EXPECT_EQ(who.Race.Name, "Dwarf");
    EXPECT_EQ(who.GetClassLevels(gConfigData->FindClass("Fighter", false)), c.levels);
    EXPECT_FALSE(who.Name.empty());
    EXPECT_EQ(who.Speed, who.Race.Speed);
    EXPECT_GT(who.HitPoints, 0);
  }
}

// A shipped profession that reached rules of the user's own names what those
// rules may call otherwise or lack: the build skips what is missing and makes
// the rest of the character.
TEST_F(CharacterWizardBuildTest, AProfessionNamingWhatTheRulesLackStillBuilds) {
  LoadShippedRules();
  // Renaming these makes the profession's feat, skill and item names miss. The build must skip
  // each missing one and still finish the rest.
  gConfigData->Feats.Find("Power Attack", true)->Name = "Mighty Blow";
  gConfigData->Skills[static_cast<std::size_t>(gConfigData->FindSkill("Climb"))].Name = "Climbing";
  gConfigData->ObjectByName("Longsword")->Name = "Long Sword";
  const int fighter = gConfigData->FindClass("Fighter", false);
  for (int level : {1, 5}) {
    SCOPED_TRACE("level " + std::to_string(level));
    character who("New Character");
    BuildWizardCharacter(who, {gConfigData->FindRace("Human"), "Fighter", "Fighter (soldier)", level - 1, 0});
    EXPECT_EQ(who.GetClassLevels(fighter), level);
    EXPECT_FALSE(who.HasFeat("Mighty Blow", false));
    EXPECT_FALSE(who.ItemsCarried.HasObject("Long Sword"));
    EXPECT_GT(who.ItemsCarried.Count(), 0) << "the rest of the kit";
    EXPECT_EQ(who.GetUnspentSkillPoints(), 0);
    int feats = 0;
    for (const FeatPickedData& pick : who.FeatsPicked) feats += pick.PickKind == kPickNormal || pick.PickKind == kPickClassBonus;
    // At level 5 this is 1 + 1 + 1 + 2 = 5 picks of the two kinds. At level 1 it is 2.
    EXPECT_EQ(feats, 1 + level / 3 + 1 + level / 2) << "general and fighter bonus feats";
  }
}

TEST_F(CharacterWizardBuildTest, AFirstLevelCharacterHasPaidForItsGear) {
  // The gear and the purse together are the starting money, whatever the dice
  // rolled: the wizard's recount does not hand the price back.
  LoadShippedRules();
  // The profession requires a longsword. Whatever each seed rolls, the price of the gear plus the
  // remaining wealth must equal the starting money.
  AddProfession("Recruit").Requirements.Add(CharacterRequirement::Of(kReqEquipment, "Longsword", 1, 0));
  for (int seed = 1; seed <= 3; ++seed) {
    platform::SeedRandom(static_cast<std::uint32_t>(seed));
    character who("New Character");
    BuildWizardCharacter(who, {gConfigData->FindRace("Human"), "Fighter", "Recruit", 0, 0});
    ASSERT_EQ(who.LastLevel, 0);
    ASSERT_TRUE(who.ItemsCarried.HasObject("Longsword"));
    EXPECT_EQ(who.GetEquipmentCost(), 1500);
    EXPECT_EQ(who.GetEquipmentCost() + who.GetWealth(), who.StartingMoney) << "seed " << seed;
  }
}

TEST_F(CharacterWizardBuildTest, TheProfessionWizardBuildsTheLevelShown) {
  LoadShippedRules();
  struct Case {
    int levelBox, levels;
  } cases[] = {{-1, 1}, {0, 1}, {1, 2}, {4, 5}};
  for (const Case& c : cases) {
    character who("Ann");
    who.SetRace(*gConfigData->RaceByName("Human"));
    who.Gender = 1;
    who.ProfessionName.clear();
    who.ItemsCarried.AddObjectByName("Backpack", false, true, 4, 1);
    ASSERT_GT(who.ItemsCarried.Count(), 0);
    // The gear carried before is replaced, so the Backpack is gone. The level box follows the same
    // zero-based rule as the wizard's.
    ApplyProfessionWizard(who, {"Town Guard", c.levelBox, true, true});
    EXPECT_EQ(who.LastLevel + 1, c.levels) << c.levelBox;
    EXPECT_EQ(who.Gender, 1) << "the character keeps its gender";
    // "Only add gear" on a character without a profession keeps the new name.
    EXPECT_EQ(who.ProfessionName, "Town Guard");
    EXPECT_FALSE(who.ItemsCarried.HasObject("Backpack"));
  }
}

// On a character that has levels, the number picked is the level the build
// ends at: a fighter 1 given "5" is a character of level 5, a fighter 3 given
// "4" one of level 4. A level at or below the present one is refused with a
// word why, and the character stays as it was.
TEST_F(CharacterWizardBuildTest, TheProfessionWizardEndsAtTheLevelPickedOnACharacterWithLevels) {
  LoadShippedRules();
  const int fighter = gConfigData->FindClass("Fighter", false);
  const struct {
    int present, levelBox;
    int expected;  // 0: refused
  } cases[] = {{1, 4, 5}, {3, 3, 4}, {1, 19, 20}, {1, 0, 0}, {3, 2, 0}, {3, 1, 0}};
  for (const auto& k : cases) {
    SCOPED_TRACE("level " + std::to_string(k.present) + ", box " + std::to_string(k.levelBox));
    ui.Reset();
    character who("New Character");
    who.SetRace(*gConfigData->RaceByName("Human"));
    who.ProfessionName.clear();
    who.CurrentClass = fighter;
    for (int i = 0; i < k.present; ++i) ASSERT_TRUE(who.AddLevel(fighter));
    const ProfessionWizardChoices choices{"Town Guard", k.levelBox, false, false};
    EXPECT_EQ(CheckProfessionWizardLevel(who, choices), k.expected > 0);
    EXPECT_EQ(MessagesCaptioned("Level Already Reached"), k.expected > 0 ? 0 : 1);
    if (k.expected == 0) {
      EXPECT_EQ(ui.CallsOf("MessageBox").back().text,
                "The character is level " + std::to_string(k.present) +
                    " already. Pick the level the profession is to bring it to, above " + std::to_string(k.present) +
                    ".");
    }
    EXPECT_EQ(ApplyProfessionWizard(who, choices), k.expected > 0);
    EXPECT_EQ(who.GetCharacterLevel(false), k.expected > 0 ? k.expected : k.present);
    EXPECT_EQ(who.ProfessionName, k.expected > 0 ? "Town Guard" : "");
  }
}

TEST_F(CharacterWizardBuildTest, TheGenderChosenStaysUnlessTheProfessionNamesOne) {
  LoadShippedRules();
  AddProfession("Drifter");
  // A profession that requires gender 1 sets it whatever was chosen. Otherwise the chosen gender
  // is kept, and -1 makes the build roll one.
  AddProfession("Matron").Requirements.Add(CharacterRequirement::Of(kReqGender, "Gender", 1, 0));
  const int dwarf = gConfigData->FindRace("Dwarf");
  for (std::uint32_t seed = 1; seed <= 6; ++seed)
    for (int gender : {0, 1}) {
      platform::SeedRandom(seed);
      character who("New Character");
      BuildWizardCharacter(who, {dwarf, "Fighter", "Drifter", 0, gender});
      EXPECT_EQ(who.Gender, gender) << "seed " << seed;
      character matron("New Character");
      BuildWizardCharacter(matron, {dwarf, "Fighter", "Matron", 0, gender});
      EXPECT_EQ(matron.Gender, 1) << "seed " << seed;
    }
  // With no gender chosen the build rolls one: both come up.
  std::set<int> rolled;
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    platform::SeedRandom(seed);
    character who("New Character");
    BuildWizardCharacter(who, {dwarf, "Fighter", "Drifter", 0, -1});
    rolled.insert(who.Gender);
  }
  EXPECT_EQ(rolled, (std::set<int>{0, 1}));
}

// The SRD's random height and weight table for every shipped race and gender:
// height is the base height plus 2 of the height dice; weight the base weight
// plus that same height roll times the weight dice, each over the gender's own
// base. The ends are worked by hand from the dice.
struct SrdBuild {
  const char* race;
  bool female;
  int baseHeight, heightSides;               // + 2d(heightSides) in
  int baseWeight, weightDice, weightSides;   // + the height roll x weightDice d(weightSides) lb
  // Ends for a human male: 58 + 2×1 = 60 and 58 + 2×10 = 78. The lightest is 120 + 2 × (2×1) = 124
  // and the heaviest 120 + 20 × (2×4) = 280.
  int shortest, tallest, lightest, heaviest;
};
const SrdBuild kSrdBuilds[] = {
    {"Human", false, 58, 10, 120, 2, 4, 60, 78, 124, 280},
    {"Human", true, 53, 10, 85, 2, 4, 55, 73, 89, 245},
    {"Dwarf", false, 45, 4, 130, 2, 6, 47, 53, 134, 226},
    {"Dwarf", true, 43, 4, 100, 2, 6, 45, 51, 104, 196},
    {"Elf", false, 53, 6, 85, 1, 6, 55, 65, 87, 157},
    {"Elf", true, 53, 6, 80, 1, 6, 55, 65, 82, 152},
    {"Gnome", false, 36, 4, 40, 1, 1, 38, 44, 42, 48},
    {"Gnome", true, 34, 4, 35, 1, 1, 36, 42, 37, 43},
    {"Half-Elf", false, 55, 8, 100, 2, 4, 57, 71, 104, 228},
    {"Half-Elf", true, 53, 8, 80, 2, 4, 55, 69, 84, 208},
    {"Half-Orc", false, 58, 12, 150, 2, 6, 60, 82, 154, 438},
    {"Half-Orc", true, 53, 12, 110, 2, 6, 55, 77, 114, 398},
    {"Halfling", false, 32, 4, 30, 1, 1, 34, 40, 32, 38},
    {"Halfling", true, 30, 4, 25, 1, 1, 32, 38, 27, 33},
};

TEST_F(CharacterWizardBuildTest, HeightAndWeightRollOverTheSrdsTableForEveryRaceAndGender) {
  LoadShippedRules();
  // Every shipped race must have exactly two rows, one per gender, so no race goes unchecked.
  for (int i = 0; i < gConfigData->RaceCount(); ++i) {
    const std::string& name = gConfigData->RaceAt(i)->Name;
    EXPECT_EQ(std::count_if(std::begin(kSrdBuilds), std::end(kSrdBuilds),
                            [&](const SrdBuild& b) { return name == b.race; }),
              2)
        << name << " is held to no row of the table";
  }
  for (const SrdBuild& b : kSrdBuilds) {
    SCOPED_TRACE(std::string(b.race) + (b.female ? " female" : " male"));
    character who("New Character");
    who.Race = *gConfigData->RaceByName(b.race);
    who.Gender = b.female ? 1 : 0;
    // A roll draws two height dice, then weightDice weight dice.
    const std::size_t dice = 2 + static_cast<std::size_t>(b.weightDice);
    platform::ScriptRandom(std::vector<int>(dice, 0));  // every die a 1
    who.RollHeightAndWeight(false);
    EXPECT_EQ(who.Height, b.shortest);
    EXPECT_EQ(who.Weight, b.lightest);
    // Every die its highest: 119 is one less than a multiple of 4, 6, 8, 10 and 12.
    platform::ScriptRandom(std::vector<int>(dice, 119));
    who.RollHeightAndWeight(false);
    EXPECT_EQ(who.Height, b.tallest);
    EXPECT_EQ(who.Weight, b.heaviest);
    // Every scripted value was used, so the roll drew exactly 2 + weightDice dice.
    EXPECT_EQ(platform::ScriptedValuesLeft(), 0u);
    // A height kept: the weight rolled for it.
    who.Height = b.baseHeight + 4;
    who.Weight = 0;
    platform::ScriptRandom(std::vector<int>(static_cast<std::size_t>(b.weightDice), 0));
    who.RollHeightAndWeight(true);
    EXPECT_EQ(who.Height, b.baseHeight + 4);
    EXPECT_EQ(who.Weight, b.baseWeight + 4 * b.weightDice);
  }
}

// The wizard's characters, women and men of every race, stand and weigh as the
// SRD's table has them: a weight within the weight dice's reach at the height rolled.
TEST_F(CharacterWizardBuildTest, TheWizardsCharactersStandAndWeighAsTheSrdSays) {
  LoadShippedRules();
  AddProfession("Drifter");
  for (const SrdBuild& b : kSrdBuilds)
    for (std::uint32_t seed = 1; seed <= 2; ++seed) {
      platform::SeedRandom(seed);
      character who("New Character");
      BuildWizardCharacter(who, {gConfigData->FindRace(b.race), "Fighter", "Drifter", 0, b.female ? 1 : 0});
      const std::string shown = std::string(b.race) + (b.female ? " female " : " male ") +
                                std::to_string(who.Height) + " in, " + std::to_string(who.Weight) + " lb";
      ASSERT_EQ(who.Gender, b.female ? 1 : 0) << shown;
      EXPECT_GE(who.Height, b.shortest) << shown;
      EXPECT_LE(who.Height, b.tallest) << shown;
      // The roll above the base bounds the weight. For a human male 70 inches tall, the roll is
      // 12, so the weight lies between 120 + 24 and 120 + 96.
      const int roll = who.Height - b.baseHeight;
      EXPECT_GE(who.Weight, b.baseWeight + roll * b.weightDice) << shown;
      EXPECT_LE(who.Weight, b.baseWeight + roll * b.weightDice * b.weightSides) << shown;
    }
}

// The wizard's name for a male dwarf comes from the dwarf male rules, for a
// female one from the dwarf female rules.
TEST_F(CharacterWizardBuildTest, ADwarfIsNamedFromTheDwarfRulesOfItsGender) {
  ASSERT_TRUE(RegisterGenerator(BuiltLibrary()));
  LoadShippedRules();
  CopyShippedNameRules();
  AddProfession("Drifter");
  const std::set<std::string> male = GivenNamesOf("Dwarf Male.rul");
  const std::set<std::string> female = GivenNamesOf("Dwarf Female.rul");
  ASSERT_FALSE(male.empty());
  platform::SeedRandom(75);
  for (int gender : {0, 1, 0, 1}) {
    character who("New Character");
    BuildWizardCharacter(who, {gConfigData->FindRace("Dwarf"), "Fighter", "Drifter", 0, gender});
    // The first word of the name must be a given name from the rules file for that gender. No
    // message box may appear during the builds.
    EXPECT_EQ((gender == 0 ? male : female).count(FirstWord(who.Name)), 1u) << who.Name;
  }
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
}

// A character knows its race's own languages and one more for each point of
// Intelligence modifier, from its race's bonus languages or its class's (a
// wizard's Draconic); increases of Intelligence give theirs too (SRD 3.5).
TEST_F(CharacterWizardBuildTest, TheWizardLearnsTheLanguagesItsIntelligenceGives) {
  LoadShippedRules();
  const std::set<std::string> anyButSecret = {"Abyssal", "Aquan",  "Auran",  "Celestial", "Draconic",
                                              "Dwarven", "Elven",  "Giant",  "Gnoll",     "Gnome",
                                              "Goblin",  "Halfling", "Ignan", "Infernal", "Orc",
                                              "Sylvan",  "Terran", "Undercommon"};
  struct Case {
    const char* race;
    const char* className;
    const char* profession;
    int level;
    int scores;  // every ability; the profession's key ability gets one more at each fourth level
    std::set<std::string> automatic;
    std::set<std::string> bonus;
    int learned;
  } cases[] = {
      {"Human", "Wizard", "Wizard (scholar)", 12, 18, {"Common"}, anyButSecret, 5},  // Int 21
      {"Human", "Wizard", "Wizard (scholar)", 1, 18, {"Common"}, anyButSecret, 4},
      {"Dwarf", "Fighter", "Fighter (soldier)", 1, 14, {"Common", "Dwarven"},
       {"Giant", "Gnome", "Goblin", "Orc", "Terran", "Undercommon"}, 2},
      {"Elf", "Wizard", "Wizard (scholar)", 1, 16, {"Common", "Elven"},
       {"Draconic", "Gnoll", "Gnome", "Goblin", "Orc", "Sylvan"}, 3},
      {"Halfling", "Wizard", "Wizard (scholar)", 8, 16, {"Common", "Halfling"},
       {"Dwarven", "Elven", "Gnome", "Goblin", "Orc", "Draconic"}, 4},  // Int 18
      {"Human", "Fighter", "Fighter (soldier)", 1, 11, {"Common"}, anyButSecret, 0},
  };
  // Every case sets all abilities first. A human wizard's 18 rises to 21 with the increases at
  // levels 4, 8 and 12, so the modifier of +5 gives five languages. Each learned language must
  // come from the case's bonus set, and no language points may be left over.
  for (const Case& c : cases) {
    const std::string what = std::string(c.race) + " " + c.className + " " + std::to_string(c.level);
    character who("New Character");
    for (int a = 0; a < who.AbilityCount(); ++a) who.SetAbilityScore(a, c.scores);
    BuildWizardCharacter(who, {gConfigData->FindRace(c.race), c.className, c.profession, c.level - 1, 0});
    ASSERT_EQ(who.LastLevel + 1, c.level) << what;
    std::set<std::string> learned;
    for (const std::string& language : who.Languages) {
      EXPECT_EQ(c.bonus.count(language), 1u) << what << ": " << language;
      learned.insert(language);
    }
    EXPECT_EQ(learned.size(), static_cast<std::size_t>(c.learned)) << what;
    EXPECT_EQ(who.LanguagePoints, 0) << what;
    // The spoken languages are the automatic ones plus exactly those learned, with nothing else
    // added.
    std::set<std::string> spoken = c.automatic;
    spoken.insert(learned.begin(), learned.end());
    const std::vector<std::string> shown = who.GetSpokenLanguages();
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()), spoken) << what;
  }
}

// The wizard asks a choice a level's feature leaves open as it asks a feat's:
// each favored enemy or special ability from those not chosen yet, the
// ranger's style once, its later feats following it without a question.
TEST_F(CharacterWizardBuildTest, TheWizardAsksEachFeatureChoiceFromWhatIsLeft) {
  LoadShippedRules();
  struct Asked {
    std::size_t offered;
    const char* first;
  };
  struct Case {
    const char* className;
    const char* profession;
    int level;
    std::deque<int> answers;
    std::vector<Asked> asked;
    const char* feature;
    std::set<std::string> listed;  // the chosen features as the character lists them
    std::vector<const char*> given;
    std::vector<const char*> notGiven;
  } cases[] = {
      {"Ranger", "Ranger (scout)", 11, {0, 1, 0, 0},
       {{32, "Aberration"}, {2, "Rapid Shot"}, {31, "Animal"}, {30, "Construct"}},
       "Favored Enemy",
       {"Favored Enemy (Aberration)", "Favored Enemy (Animal)", "Favored Enemy (Construct)"},
       {"Two-Weapon Fighting", "Improved Two-Weapon Fighting", "Greater Two-Weapon Fighting"},
       {"Rapid Shot", "Manyshot", "Improved Precise Shot"}},
      {"Rogue", "Rogue (burglar)", 13, {2, 2},
       {{6, "Crippling Strike"}, {5, "Crippling Strike"}},
       "Special Ability",
       {"Special Ability (Improved Evasion)", "Special Ability (Opportunist)"}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.className);
    ui.Reset();
    ui.pickAnswers = c.answers;
    character who("New Character");
    {
      // For the build's scope only, the character's requests go to AnswerWizardRequest. Its
      // questions are recorded as input boxes and answered from pickAnswers.
      ScopedRequestAnswerer answers(who, [&who](int kind, void* object) { return AnswerWizardRequest(who, kind, object); });
      BuildWizardCharacter(who, {gConfigData->FindRace("Human"), c.className, c.profession, c.level - 1, 0});
    }
    const auto picks = ui.CallsOf("InputBox");
    ASSERT_EQ(picks.size(), c.asked.size());
    for (std::size_t i = 0; i < picks.size(); ++i) {
      EXPECT_EQ(picks[i].items.size(), c.asked[i].offered) << "question " << i;
      EXPECT_EQ(picks[i].items.front(), c.asked[i].first) << "question " << i;
    }
    std::set<std::string> listed;
    std::string text;
    // Reads feature texts until GetClassFeatureText returns false, and keeps only those of this
    // case's feature.
    for (int n = 0; who.GetClassFeatureText(n, true, -1, text); ++n)
      if (text.starts_with(std::string(c.feature) + " (")) listed.insert(text);
    EXPECT_EQ(listed, c.listed);
    // The feats the style's features give.
    std::set<std::string> given;
    for (const RGClassFeature& f : who.ClassFeatures)
      for (const RGAffect& affect : f.Affects)
        if (affect.Type == kAffectBonusFeat) given.insert(affect.Name);
    for (const char* feat : c.given) EXPECT_EQ(given.count(feat), 1u) << feat;
    for (const char* feat : c.notGiven) EXPECT_EQ(given.count(feat), 0u) << feat;
  }
}

TEST_F(CharacterWizardBuildTest, TheProfessionWizardNeedsAProfessionWhenThereAreSome) {
  // With no professions defined, empty choices pass. Once one exists, they are refused with the
  // "No Profession Chosen" message, and naming that profession passes.
  EXPECT_TRUE(CheckProfessionWizardChoices({}));
  AddProfession("Drifter");
  EXPECT_FALSE(CheckProfessionWizardChoices({}));
  EXPECT_EQ(MessagesCaptioned("No Profession Chosen"), 1);
  EXPECT_TRUE(CheckProfessionWizardChoices({"Drifter", 0, false, false}));
}

}  // namespace
