// The class features of the eleven core classes at every level from 1 to 20,
// held to the class tables of the SRD 3.5: every feature of every level once,
// a feature whose steps supersede each other once at its present figure, a
// feature chosen anew at each level (favored enemy) once for each choice,
// whether the levels were taken one by one or the features rebuilt.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "character/character.h"
#include "rules/config_data.h"
#include "tests/support/shipped_rules.h"
#include "tests/support/vellumar_test.h"

namespace {

// One line of a class table: the text a feature shows from one class level to another.
struct Shown {
  int from;
  int to;
  const char* text;
};
constexpr int kTop = 20;

// A favored enemy and a rogue's special ability each list with the choice made
// for it, a new one each time: the SRD's kinds of favored enemy, its special abilities.
constexpr const char* kChosenFavoredEnemy = "Favored Enemy (one kind)";
constexpr const char* kChosenSpecialAbility = "Special Ability (one ability)";
const std::set<std::string> kFavoredEnemies = {
    "Aberration", "Animal", "Construct", "Dragon", "Elemental", "Fey", "Giant", "Humanoid (aquatic)",
    "Humanoid (dwarf)", "Humanoid (elf)", "Humanoid (goblinoid)", "Humanoid (gnoll)", "Humanoid (gnome)",
    "Humanoid (halfling)", "Humanoid (human)", "Humanoid (orc)", "Humanoid (reptilian)", "Magical beast",
    "Monstrous humanoid", "Ooze", "Outsider (air)", "Outsider (chaotic)", "Outsider (earth)", "Outsider (evil)",
    "Outsider (fire)", "Outsider (good)", "Outsider (lawful)", "Outsider (native)", "Outsider (water)", "Plant",
    "Undead", "Vermin"};
const std::set<std::string> kRogueSpecialAbilities = {"Crippling Strike", "Defensive Roll", "Improved Evasion",
                                                      "Opportunist",      "Skill Mastery",  "Slippery Mind"};

struct ClassTable {
  const char* name;
  std::vector<Shown> lines;
};

// Scores of 10 everywhere: turning three times a day, no healing from Charisma.
const std::vector<ClassTable>& CoreClasses() {
  static const std::vector<ClassTable> tables = {
      {"Barbarian",
       {{1, kTop, "Fast Movement"}, {1, kTop, "Illiteracy"}, {1, 3, "Rage 1/day"}, {4, 7, "Rage 2/day"},
        {8, 11, "Rage 3/day"}, {12, 15, "Rage 4/day"}, {16, 19, "Rage 5/day"}, {20, kTop, "Rage 6/day"},
        {2, kTop, "Uncanny Dodge"}, {3, 5, "Trap Sense +1"}, {6, 8, "Trap Sense +2"}, {9, 11, "Trap Sense +3"},
        {12, 14, "Trap Sense +4"}, {15, 17, "Trap Sense +5"}, {18, kTop, "Trap Sense +6"},
        {5, kTop, "Improved Uncanny Dodge"}, {7, 9, "Damage Reduction 1/-"}, {10, 12, "Damage Reduction 2/-"},
        {13, 15, "Damage Reduction 3/-"}, {16, 18, "Damage Reduction 4/-"}, {19, kTop, "Damage Reduction 5/-"},
        {11, kTop, "Greater Rage"}, {14, kTop, "Indomitable Will"}, {17, kTop, "Tireless Rage"},
        {20, kTop, "Mighty Rage"}}},
      {"Bard",
       {{1, kTop, "Bardic Knowledge"}, {1, kTop, "Countersong"}, {1, kTop, "Fascinate"}, {1, 7, "Inspire Courage +1"},
        {8, 13, "Inspire Courage +2"}, {14, 19, "Inspire Courage +3"}, {20, kTop, "Inspire Courage +4"},
        {3, kTop, "Inspire Competence"}, {6, kTop, "Suggestion"}, {9, kTop, "Inspire Greatness"},
        {12, kTop, "Song of Freedom"}, {15, kTop, "Inspire Heroics"}, {18, kTop, "Mass Suggestion"}}},
      {"Cleric",
       {{1, kTop, "Aura"}, {1, kTop, "Turn or Rebuke Undead (3/day)"}, {1, kTop, "Domains"},
        {1, kTop, "Spontaneous Casting"}}},
      {"Druid",
       {{1, kTop, "Animal Companion"}, {1, kTop, "Druidic"}, {1, kTop, "Nature Sense"}, {1, kTop, "Wild Empathy"},
        {2, kTop, "Woodland Stride"}, {3, kTop, "Trackless Step"}, {4, kTop, "Resist Nature's Lure"},
        {5, 5, "Wild Shape"}, {6, 6, "Wild Shape 2/day"}, {7, 7, "Wild Shape 3/day"},
        {8, 9, "Wild Shape 3/day (Large)"}, {9, kTop, "Venom Immunity"}, {10, 10, "Wild Shape 4/day (Large)"},
        {11, 11, "Wild Shape 4/day (Tiny to Large)"}, {12, 13, "Wild Shape 4/day (Tiny to Large, plant)"},
        {13, kTop, "A Thousand Faces"}, {14, 14, "Wild Shape 5/day (Tiny to Large, plant)"},
        {15, kTop, "Timeless Body"}, {15, 15, "Wild Shape 5/day (Tiny to Huge, plant)"},
        {16, 17, "Wild Shape 5/day (Tiny to Huge, plant, elemental 1/day)"},
        {18, 19, "Wild Shape 6/day (Tiny to Huge, plant, elemental 2/day)"},
        {20, kTop, "Wild Shape 6/day (Tiny to Huge, plant, elemental 3/day, Huge elemental)"}}},
      {"Fighter",
       {{1, 1, "Bonus Feat (1)"}, {2, 3, "Bonus Feat (2)"}, {4, 5, "Bonus Feat (3)"}, {6, 7, "Bonus Feat (4)"},
        {8, 9, "Bonus Feat (5)"}, {10, 11, "Bonus Feat (6)"}, {12, 13, "Bonus Feat (7)"}, {14, 15, "Bonus Feat (8)"},
        {16, 17, "Bonus Feat (9)"}, {18, 19, "Bonus Feat (10)"}, {20, kTop, "Bonus Feat (11)"}}},
      {"Monk",
       {{1, kTop, "Monk Combat Bonuses"}, {1, kTop, "Flurry of Blows"}, {1, kTop, "Unarmed Strike"},
        {1, 1, "Bonus Feat (1)"}, {2, 5, "Bonus Feat (2)"}, {6, kTop, "Bonus Feat (3)"}, {2, kTop, "Evasion"},
        {3, kTop, "Fast Movement"}, {3, kTop, "Still Mind"}, {4, 9, "Ki Strike (magic)"},
        {10, 15, "Ki Strike (magic, lawful)"}, {16, kTop, "Ki Strike (magic, lawful, adamantine)"},
        {4, 5, "Slow Fall 20 ft."}, {6, 7, "Slow Fall 30 ft."}, {8, 9, "Slow Fall 40 ft."},
        {10, 11, "Slow Fall 50 ft."}, {12, 13, "Slow Fall 60 ft."}, {14, 15, "Slow Fall 70 ft."},
        {16, 17, "Slow Fall 80 ft."}, {18, 19, "Slow Fall 90 ft."}, {20, kTop, "Slow Fall (any distance)"},
        {5, kTop, "Purity of Body"}, {7, kTop, "Wholeness of Body"}, {9, kTop, "Improved Evasion"},
        {11, kTop, "Diamond Body"}, {11, kTop, "Greater Flurry"}, {12, kTop, "Abundant Step"},
        {13, kTop, "Diamond Soul"}, {15, kTop, "Quivering Palm"}, {17, kTop, "Timeless Body"},
        {17, kTop, "Tongue of the Sun and Moon"}, {19, kTop, "Empty Body"}, {20, kTop, "Perfect Self"}}},
      {"Paladin",
       {{1, kTop, "Aura of Good"}, {1, kTop, "Detect Evil"}, {1, 4, "Smite Evil 1/day"}, {5, 9, "Smite Evil 2/day"},
        {10, 14, "Smite Evil 3/day"}, {15, 19, "Smite Evil 4/day"}, {20, kTop, "Smite Evil 5/day"},
        {2, kTop, "Divine Grace"}, {2, kTop, "Lay on Hands"}, {3, kTop, "Aura of Courage"},
        {3, kTop, "Divine Health"}, {4, kTop, "Turn Undead (3/day)"}, {5, kTop, "Special Mount"},
        {6, 8, "Remove Disease 1/week"}, {9, 11, "Remove Disease 2/week"}, {12, 14, "Remove Disease 3/week"},
        {15, 17, "Remove Disease 4/week"}, {18, kTop, "Remove Disease 5/week"}}},
      {"Ranger",
       {{1, kTop, kChosenFavoredEnemy}, {5, kTop, kChosenFavoredEnemy}, {10, kTop, kChosenFavoredEnemy},
        {15, kTop, kChosenFavoredEnemy}, {20, kTop, kChosenFavoredEnemy}, {1, kTop, "Track"},
        {1, kTop, "Wild Empathy"}, {2, kTop, "Combat Style"}, {3, kTop, "Endurance"}, {4, kTop, "Animal Companion"},
        {6, kTop, "Improved Combat Style"}, {7, kTop, "Woodland Stride"}, {8, kTop, "Swift Tracker"},
        {9, kTop, "Evasion"}, {11, kTop, "Combat Style Mastery"}, {13, kTop, "Camouflage"},
        {17, kTop, "Hide in Plain Sight"}}},
      {"Rogue",
       {{1, 2, "Sneak Attack +1d6"}, {3, 4, "Sneak Attack +2d6"}, {5, 6, "Sneak Attack +3d6"},
        {7, 8, "Sneak Attack +4d6"}, {9, 10, "Sneak Attack +5d6"}, {11, 12, "Sneak Attack +6d6"},
        {13, 14, "Sneak Attack +7d6"}, {15, 16, "Sneak Attack +8d6"}, {17, 18, "Sneak Attack +9d6"},
        {19, kTop, "Sneak Attack +10d6"}, {1, kTop, "Trapfinding"}, {2, kTop, "Evasion"}, {3, 5, "Trap Sense +1"},
        {6, 8, "Trap Sense +2"}, {9, 11, "Trap Sense +3"}, {12, 14, "Trap Sense +4"}, {15, 17, "Trap Sense +5"},
        {18, kTop, "Trap Sense +6"}, {4, kTop, "Uncanny Dodge"}, {8, kTop, "Improved Uncanny Dodge"},
        {10, kTop, kChosenSpecialAbility}, {13, kTop, kChosenSpecialAbility}, {16, kTop, kChosenSpecialAbility},
        {19, kTop, kChosenSpecialAbility}}},
      {"Sorcerer", {{1, kTop, "Summon Familiar"}}},
      {"Wizard",
       {{1, kTop, "Summon Familiar"}, {1, kTop, "Scribe Scroll"}, {1, kTop, "School Specialization"}, {5, 9, "Bonus Feat (1)"}, {10, 14, "Bonus Feat (2)"},
        {15, 19, "Bonus Feat (3)"}, {20, kTop, "Bonus Feat (4)"}}},
  };
  return tables;
}

class ClassFeatureListsTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    ASSERT_TRUE(LoadShippedRules());
  }

  static std::vector<std::string> Expected(const ClassTable& table, int level) {
    std::vector<std::string> texts;
    for (const Shown& line : table.lines)
      if (line.from <= level && level <= line.to) texts.emplace_back(line.text);
    // Bardic music is used once a day per bard level.
    if (std::string(table.name) == "Bard") texts.push_back("Bardic Music (" + std::to_string(level) + "/day)");
    std::sort(texts.begin(), texts.end());
    return texts;
  }

  // The class features as the sheets, statblocks and lists show them; a chosen
  // one, checked to be one of the rules' choices and not chosen before, as its kind.
  static std::vector<std::string> Listed(character& c) {
    std::vector<std::string> texts;
    std::set<std::string> chosen;
    std::string text;
    for (int n = 0; c.GetClassFeatureText(n, true, -1, text); ++n) {
      for (const auto& [feature, choices, shown] :
           {std::tuple{std::string("Favored Enemy ("), &kFavoredEnemies, kChosenFavoredEnemy},
            std::tuple{std::string("Special Ability ("), &kRogueSpecialAbilities, kChosenSpecialAbility}}) {
        if (!text.starts_with(feature) || !text.ends_with(')')) continue;
        const std::string choice = text.substr(feature.size(), text.size() - feature.size() - 1);
        EXPECT_EQ(choices->count(choice), 1u) << text;
        EXPECT_TRUE(chosen.insert(text).second) << text << " chosen twice";
        text = shown;
      }
      texts.push_back(text);
    }
    std::sort(texts.begin(), texts.end());
    return texts;
  }

  // Every class feature the character holds, with the class level it comes at.
  static std::vector<std::string> Held(const character& c) {
    std::vector<std::string> held;
    for (const RGClassFeature& f : c.ClassFeatures)
      if (f.Source == kFeatureFromClass) held.push_back(f.Name + " @" + std::to_string(std::max(f.Level, 1)));
    std::sort(held.begin(), held.end());
    return held;
  }

  // What the class definition gives up to the level, each feature once.
  static std::vector<std::string> Given(int classIndex, int level) {
    std::vector<std::string> given;
    for (const RGClassFeature& f : gConfigData->ClassAt(classIndex)->Features)
      if (std::max(f.Level, 1) <= level) given.push_back(f.Name + " @" + std::to_string(std::max(f.Level, 1)));
    std::sort(given.begin(), given.end());
    return given;
  }
};

TEST_F(ClassFeatureListsTest, EveryCoreClassShowsItsFeaturesOnceAtEveryLevel) {
  for (const ClassTable& table : CoreClasses()) {
    const int classIndex = gConfigData->FindClass(table.name, false);
    ASSERT_GE(classIndex, 0) << table.name;
    character c(table.name);
    c.SetRace(*gConfigData->RaceByName("Human"));
    for (int i = 0; i < c.AbilityCount(); ++i) c.SetAbilityScore(i, 10);
    c.CurrentClass = classIndex;
    // The bard's table holds for a bard with the ranks of Perform each music
    // ability asks: the most his level allows.
    const int perform = std::string(table.name) == "Bard" ? gConfigData->FindSkillByDisplayName("Perform (sing)") : -1;
    for (int level = 1; level <= kTop; ++level) {
      ASSERT_TRUE(c.AddLevel(classIndex)) << table.name << " " << level;
      if (perform >= 0) c.StepSkillRanksToward(perform, static_cast<float>(level + 3), -1);
      const std::string what = std::string(table.name) + " " + std::to_string(level);
      EXPECT_EQ(Held(c), Given(classIndex, level)) << what;
      EXPECT_EQ(Listed(c), Expected(table, level)) << what;

      // A character read without its features gets every one of them back, once.
      character read = c;
      std::erase_if(read.ClassFeatures.Items, [](const RGClassFeature& f) { return f.Source == kFeatureFromClass; });
      read.RebuildFeatures();
      EXPECT_EQ(Held(read), Given(classIndex, level)) << what << " rebuilt";
      EXPECT_EQ(Listed(read), Expected(table, level)) << what << " rebuilt";
      // Rebuilding a character that has its features changes nothing.
      read.RebuildFeatures();
      EXPECT_EQ(Held(read), Given(classIndex, level)) << what << " rebuilt twice";
    }
  }
}

}  // namespace
