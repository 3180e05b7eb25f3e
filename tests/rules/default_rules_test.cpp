// The shipped d20 3.5 core rules: they load without a message, write back to the
// very same text, hold the rule set a game master expects, and every name a
// record refers to resolves to a record or file that exists.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "character/affect_types.h"
#include "platform/case_fold.h"
#include "platform/text_file.h"
#include "rules/class_data.h"
#include "rules/config_data.h"
#include "rules/feats.h"
#include "rules/object_data.h"
#include "rules/race_data.h"
#include "rules/requirements.h"
#include "rules/text_utils.h"
#include "tests/support/vellumar_test.h"

namespace {

std::filesystem::path Shipped(const std::string& name) { return std::filesystem::path(VELLUMAR_SOURCE_DATA) / name; }

class DefaultRulesTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    ASSERT_TRUE(gConfigData->ReadTextConfig(Shipped("default.vmc").string(), true));
  }

  const TConfigData& Config() const { return *gConfigData; }

  const Obj_Data* Object(const std::string& name, bool secondHead = false) const {
    return gConfigData->ObjectAt(gConfigData->FindObject(name, secondHead));
  }

  bool IsSkillOrParent(const std::string& name) const {
    if (Config().FindSkillByDisplayName(name) >= 0) return true;
    for (const auto& skill : Config().Skills)
      if (skill.HasParent() && platform::EqualsNoCase(skill.Parent, name)) return true;
    return false;
  }

  // A feat named as it is, by its base name ("Weapon Focus (Longsword)"), or with a
  // leading '*' that marks a proficiency the character gets without taking it.
  bool IsFeat(std::string name) const {
    if (!name.empty() && name[0] == '*') name.erase(0, 1);
    return Config().Feats.Find(name, false) != nullptr;
  }
};

TEST_F(DefaultRulesTest, LoadsWithoutAMessageAndWritesBackTheSameText) {
  for (const auto& call : ui.CallsOf("MessageBox")) ADD_FAILURE() << call.text;
  auto file = platform::ReadLegacyTextFile(Shipped("default.vmc"));
  ASSERT_TRUE(file);
  std::ostringstream written;
  gConfigData->WriteTextConfig(written);
  // Any line the reader skipped or changed would be missing from what it writes.
  // The character generation settings are read into the settings, which the
  // settings file keeps, so the writer leaves their block out.
  std::string shipped = *file;
  const std::string settings = "<chargen>\n0 0 4 6 1 3 1 0\n<\\chargen>\n";
  const std::size_t at = shipped.find(settings);
  ASSERT_NE(at, std::string::npos);
  shipped.erase(at, settings.size());
  EXPECT_EQ(written.str(), shipped);
}

// The rules' character generation: 4d6 dropping the lowest for each ability, a
// feat at first level and one at every third level.
TEST_F(DefaultRulesTest, CarriesTheCharacterGenerationOfTheRules) {
  const RGCharGen& settings = Config().CharGen;
  EXPECT_EQ(settings.NumDice, 4);
  EXPECT_EQ(settings.DieSize, 6);
  EXPECT_EQ(settings.Discards, 1);
  EXPECT_EQ(settings.Modifier, 0);
  EXPECT_EQ(settings.MinRoll, 0);
  EXPECT_EQ(settings.MaxRoll, 0);
  EXPECT_EQ(settings.BaseFeats, 1);
  EXPECT_EQ(settings.LevelsBetweenFeats, 3);
}

TEST_F(DefaultRulesTest, HoldsTheCoreRuleSet) {
  EXPECT_EQ(Config().StatNames.Count(), 6);
  EXPECT_EQ(Config().StatModifier(18), 4);
  EXPECT_EQ(Config().StatModifier(9), -1);
  EXPECT_EQ(Config().AlignmentNames.Count(), 9);
  EXPECT_EQ(Config().SaveNames.Count(), 3);
  EXPECT_EQ(Config().Coins.Count(), 4);
  EXPECT_GE(Config().Feats.Count(), 100);
  EXPECT_GE(Config().ObjectCount(), 100);
  EXPECT_EQ(Config().CreatureTypes.Count(), 18);
  EXPECT_NE(Config().Professions.Find("Professional Commoner"), nullptr);
  EXPECT_GE(Config().Domains.Count(), 20);

  const char* const races[] = {"Human", "Dwarf", "Elf", "Gnome", "Half-Elf", "Half-Orc", "Halfling"};
  EXPECT_EQ(Config().RaceCount(), 7);
  for (const char* race : races) EXPECT_GE(Config().FindRace(race), 0) << race;

  const char* const classes[] = {"Barbarian", "Bard",  "Cleric",  "Druid",      "Fighter",    "Monk",
                                 "Paladin",   "Ranger", "Rogue",  "Sorcerer",   "Wizard",     "Adept",
                                 "Aristocrat", "Commoner", "Expert", "Warrior"};
  EXPECT_EQ(Config().ClassCount(), 16);
  for (const char* name : classes) {
    const class_data* c = gConfigData->ClassByName(name, false);
    ASSERT_NE(c, nullptr) << name;
    ASSERT_EQ(c->ProgressionRowCount(), 4) << name;  // base attack and the three saves
    for (int level = 0; level < 20; ++level) EXPECT_GE(c->BaseAttackAt(level), 0) << name << " " << level;
  }
  EXPECT_EQ(gConfigData->ClassByName("Fighter", false)->BaseAttackAt(19), 20);
  EXPECT_EQ(gConfigData->ClassByName("Cleric", false)->BaseAttackAt(19), 15);
  EXPECT_EQ(gConfigData->ClassByName("Wizard", false)->BaseAttackAt(19), 10);
  EXPECT_EQ(gConfigData->ClassByName("Wizard", false)->SpellsPerDay(9, 16), 1);

  const char* const skills[] = {
      "Appraise",     "Balance",         "Bluff",           "Climb",        "Concentration", "Decipher Script",
      "Diplomacy",    "Disable Device",  "Disguise",        "Escape Artist", "Forgery",      "Gather Information",
      "Handle Animal", "Heal",           "Hide",            "Intimidate",   "Jump",          "Listen",
      "Move Silently", "Open Lock",      "Ride",            "Search",       "Sense Motive",  "Sleight of Hand",
      "Spellcraft",   "Spot",            "Survival",        "Swim",         "Tumble",        "Use Magic Device",
      "Use Rope",     "Speak Language",  "Craft (Alchemy)", "Knowledge (Arcana)", "Perform (Oratory)",
      "Profession (Sailor)"};
  for (const char* skill : skills) EXPECT_GE(Config().FindSkillByDisplayName(skill), 0) << skill;
  for (const char* parent : {"Craft", "Knowledge", "Perform", "Profession"}) EXPECT_TRUE(IsSkillOrParent(parent));
}

TEST_F(DefaultRulesTest, EveryNameARecordRefersToExists) {
  for (const class_data& c : Config().Classes) {
    for (const auto& skill : c.ClassSkills) EXPECT_TRUE(IsSkillOrParent(skill.Name)) << c.Name << ": " << skill.Name;
    for (const auto& feat : c.FreeFeats) EXPECT_TRUE(IsFeat(feat.Name)) << c.Name << ": " << feat.Name;
    for (const auto& weapon : c.Weapons)
      EXPECT_GE(gConfigData->FindObjectAny(weapon.Name), 0) << c.Name << ": " << weapon.Name;
    for (const auto& req : c.Requirements) {
      if (req.Type == kReqFeat) {
        EXPECT_TRUE(IsFeat(req.Name)) << c.Name << ": " << req.Name;
      }
    }
  }
  for (const race_data& r : Config().Races) {
    EXPECT_TRUE(platform::EqualsNoCase(r.FavoredClass, "Any") || Config().FindClass(r.FavoredClass, false) >= 0)
        << r.Name << ": " << r.FavoredClass;
    for (const auto& weapon : r.Weapons)
      EXPECT_GE(gConfigData->FindObjectAny(weapon.Name), 0) << r.Name << ": " << weapon.Name;
    for (const std::string& file : {r.Names.MaleNameFile, r.Names.FemaleNameFile}) {
      if (!platform::EqualsNoCase(file, "None")) {
        EXPECT_TRUE(std::filesystem::exists(Shipped("NameRules") / file)) << r.Name << ": " << file;
      }
    }
  }
  // Without a rule file of its own a race falls back to this one.
  EXPECT_TRUE(std::filesystem::exists(Shipped("NameRules") / "Human Names.rul"));

  for (const FeatData& feat : Config().Feats) {
    for (const auto& req : feat.Requirements) {
      if (req.Type == kReqFeat) {
        EXPECT_TRUE(IsFeat(req.Name)) << feat.Name << ": " << req.Name;
      }
      if (req.Type == kReqSkill) {
        EXPECT_TRUE(IsSkillOrParent(req.Name)) << feat.Name << ": " << req.Name;
      }
    }
  }
  for (const Obj_Data& object : Config().Objects)
    for (const std::string& feat : object.Proficiencies) EXPECT_TRUE(IsFeat(feat)) << object.Name << ": " << feat;
}

TEST_F(DefaultRulesTest, WeaponsHoldTheirMediumDamageAndFlags) {
  // Medium-size dice and critical multiplier of each head.
  struct Damage {
    const char* name;
    bool secondHead;
    int dice, sides, multiplier;
  };
  const Damage damages[] = {
      {"Gnome Hooked Hammer", false, 1, 8, 3},  // the hammer head
      {"Gnome Hooked Hammer", true, 1, 6, 4},   // the hook
      {"Armor Spikes", false, 1, 6, 2},        {"Light Shield Spikes", false, 1, 4, 2},
      {"Heavy Shield Spikes", false, 1, 6, 2}, {"Locked Gauntlet", false, 1, 3, 2},
  };
  for (const Damage& row : damages) {
    const Obj_Data* weapon = Object(row.name, row.secondHead);
    ASSERT_NE(weapon, nullptr) << row.name;
    ASSERT_EQ(weapon->Kind, kObjectWeapon) << row.name;
    EXPECT_EQ(weapon->Values[kWeaponDiceCount], row.dice) << row.name << " " << row.secondHead;
    EXPECT_EQ(weapon->Values[kWeaponDieSides], row.sides) << row.name << " " << row.secondHead;
    EXPECT_EQ(weapon->Values[kWeaponCritMultiplier], row.multiplier) << row.name << " " << row.secondHead;
  }

  for (const char* monkWeapon : {"Quarterstaff", "Kama", "Nunchaku", "Sai", "Siangham", "Shuriken"}) {
    ASSERT_NE(Object(monkWeapon), nullptr) << monkWeapon;
    EXPECT_NE(Object(monkWeapon)->SpecialFlags() & kFlagMonkWeapon, 0) << monkWeapon;
  }

  // A bow or crossbow is ranged only: Dexterity to attack and Strength to damage
  // only as a bow allows. A sling or a thrown weapon is not ranged only but sits
  // in a ranged category with a range increment: the model throws it with
  // Dexterity and adds Strength to its damage, with no affect standing in for that.
  const int changeMeleeStat = FindAffectType("Change melee stat");
  // A launcher shoots ammunition: a bow, a crossbow or a sling, never a thrown
  // weapon, nor the net, ranged only as it is.
  struct Ranged {
    const char* name;
    bool rangedOnly, thrown, bow, launcher;
  };
  const Ranged ranged[] = {
      {"Sling", false, true, false, true},
      {"Bolas", false, true, false, false},
      {"Dart", false, true, false, false},
      {"Javelin", false, true, false, false},
      {"Shuriken", false, true, false, false},
      {"Dagger", false, false, false, false},  // a melee weapon that may be thrown: used in melee
      {"Net", true, false, false, false},
      {"Shortbow", true, false, true, true},
      {"Longbow", true, false, true, true},
      {"Composite Longbow", true, false, true, true},
      {"Light Crossbow", true, false, false, true},
      {"Heavy Crossbow", true, false, false, true},
      {"Hand Crossbow", true, false, false, true},
      {"Repeating Light Crossbow", true, false, false, true},
      {"Repeating Heavy Crossbow", true, false, false, true},
  };
  for (const Ranged& row : ranged) {
    const Obj_Data* weapon = Object(row.name);
    ASSERT_NE(weapon, nullptr) << row.name;
    EXPECT_GT(weapon->Values[kWeaponRange], 0) << row.name;
    EXPECT_EQ((weapon->SpecialFlags() & kFlagRangedOnly) != 0, row.rangedOnly) << row.name;
    EXPECT_EQ(weapon->IsThrownWeapon(), row.thrown) << row.name;
    EXPECT_EQ(weapon->IsBow(), row.bow) << row.name;
    EXPECT_EQ(weapon->IsLauncher(), row.launcher) << row.name;
    EXPECT_EQ(weapon->Affects.FindNthOfType(changeMeleeStat, 0), nullptr) << row.name;
  }
}

TEST_F(DefaultRulesTest, ClassesAndRacesHoldTheirRulesEntries) {
  const class_data* druid = gConfigData->ClassByName("Druid", false);
  ASSERT_NE(druid, nullptr);
  const int huge = druid->Features.FindByName("Wild Shape 5/day (Tiny to Huge, plant)");
  ASSERT_GE(huge, 0);
  EXPECT_EQ(druid->Features.At(huge)->Level, 15);

  // An empty class skill list is how a class offers "any ten skills" of the player's choice.
  const class_data* expert = gConfigData->ClassByName("Expert", false);
  ASSERT_NE(expert, nullptr);
  EXPECT_TRUE(expert->ClassSkills.Empty());
  std::ostringstream description;
  expert->WriteRtfDescription(description);
  EXPECT_NE(description.str().find("can choose any ten skills to be class skills"), std::string::npos);

  const race_data* halfElf = Config().RaceAt(Config().FindRace("Half-Elf"));
  ASSERT_NE(halfElf, nullptr);
  EXPECT_EQ(halfElf->FreeLanguage, "Elven");
  EXPECT_EQ(halfElf->Languages.IndexOf("Elven"), -1);
  EXPECT_GE(halfElf->Languages.IndexOf("Orc"), 0);

  const FeatData* familiar = Config().Feats.Find("Improved Familiar", true);
  ASSERT_NE(familiar, nullptr);
  EXPECT_EQ(familiar->MinCasterLevel, 3);
  ASSERT_EQ(familiar->Requirements.Count(), 1);
  EXPECT_EQ(familiar->Requirements.begin()->Type, kReqFeature);
  EXPECT_EQ(familiar->Requirements.begin()->Name, "Summon Familiar");
}

TEST_F(DefaultRulesTest, GearHoldsItsPriceAndWeight) {
  // Copper pieces and tenths of a pound.
  struct Gear {
    const char* name;
    int cost, weight;
  };
  const Gear gear[] = {
      {"Glass Wine Bottle", 200, 0},
      {"Shuriken", 20, 1},  // sold singly: five for 1 gp and 1/2 lb
      {"Hand Crossbow Bolts (10)", 100, 10},
      {"Repeating Crossbow Bolts (5)", 100, 10},
      {"Armor Spikes", 5000, 100},
      {"Light Shield Spikes", 1000, 50},
      {"Heavy Shield Spikes", 1000, 50},
      {"Locked Gauntlet", 800, 50},
      {"Simple Lock", 2000, 10},
      {"Average Lock", 4000, 10},
      {"Good Lock", 8000, 10},
      {"Amazing Lock", 15000, 10},
      {"Manacles", 1500, 20},
      {"Masterwork Manacles", 5000, 20},
      {"Holly and Mistletoe", 0, 0},
  };
  for (const Gear& row : gear) {
    const Obj_Data* object = Object(row.name);
    ASSERT_NE(object, nullptr) << row.name;
    EXPECT_EQ(object->Cost, row.cost) << row.name;
    EXPECT_EQ(object->Weight, row.weight) << row.name;
  }
}

}  // namespace
