// Every core class on every core race at levels 1, 5 and 20, built by the
// character wizard from the class's shipped profession, is a legal d20 3.5
// character. The figures the builds are held to are the rules' own, written
// out here by hand: hit dice, skill points, base attack, bonus feats, starting
// gold, character wealth and the spells a class knows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "character/affect_types.h"
#include "character/character.h"
#include "chargen/character_wizard_build.h"
#include "editors/deities.h"
#include "rules/config_data.h"
#include "rules/feats.h"
#include "rules/requirements.h"
#include "rules/skill.h"
#include "tests/support/shipped_rules.h"
#include "tests/support/vellumar_test.h"

namespace {

enum class Attack { kFull, kThreeQuarters, kHalf };
enum class Casting { kNone, kDivine, kKnownTable, kSpellbook };

// Spells known by class level (rows 1 to 20) and spell level (columns 0 to 9).
using KnownTable = std::array<std::array<int, 10>, 20>;

// The bard's spells known.
constexpr KnownTable kBardKnown = {{
    {4, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {5, 2, 0, 0, 0, 0, 0, 0, 0, 0}, {6, 3, 0, 0, 0, 0, 0, 0, 0, 0},
    {6, 3, 2, 0, 0, 0, 0, 0, 0, 0}, {6, 4, 3, 0, 0, 0, 0, 0, 0, 0}, {6, 4, 3, 0, 0, 0, 0, 0, 0, 0},
    {6, 4, 4, 2, 0, 0, 0, 0, 0, 0}, {6, 4, 4, 3, 0, 0, 0, 0, 0, 0}, {6, 4, 4, 3, 0, 0, 0, 0, 0, 0},
    {6, 4, 4, 4, 2, 0, 0, 0, 0, 0}, {6, 4, 4, 4, 3, 0, 0, 0, 0, 0}, {6, 4, 4, 4, 3, 0, 0, 0, 0, 0},
    {6, 4, 4, 4, 4, 2, 0, 0, 0, 0}, {6, 4, 4, 4, 4, 3, 0, 0, 0, 0}, {6, 4, 4, 4, 4, 3, 0, 0, 0, 0},
    {6, 5, 4, 4, 4, 4, 2, 0, 0, 0}, {6, 5, 5, 4, 4, 4, 3, 0, 0, 0}, {6, 5, 5, 5, 4, 4, 3, 0, 0, 0},
    {6, 5, 5, 5, 5, 4, 4, 0, 0, 0}, {6, 5, 5, 5, 5, 5, 4, 0, 0, 0},
}};

// The sorcerer's spells known.
constexpr KnownTable kSorcererKnown = {{
    {4, 2, 0, 0, 0, 0, 0, 0, 0, 0}, {5, 2, 0, 0, 0, 0, 0, 0, 0, 0}, {5, 3, 0, 0, 0, 0, 0, 0, 0, 0},
    {6, 3, 1, 0, 0, 0, 0, 0, 0, 0}, {6, 4, 2, 0, 0, 0, 0, 0, 0, 0}, {7, 4, 2, 1, 0, 0, 0, 0, 0, 0},
    {7, 5, 3, 2, 0, 0, 0, 0, 0, 0}, {8, 5, 3, 2, 1, 0, 0, 0, 0, 0}, {8, 5, 4, 3, 2, 0, 0, 0, 0, 0},
    {9, 5, 4, 3, 2, 1, 0, 0, 0, 0}, {9, 5, 5, 4, 3, 2, 0, 0, 0, 0}, {9, 5, 5, 4, 3, 2, 1, 0, 0, 0},
    {9, 5, 5, 4, 4, 3, 2, 0, 0, 0}, {9, 5, 5, 4, 4, 3, 2, 1, 0, 0}, {9, 5, 5, 4, 4, 4, 3, 2, 0, 0},
    {9, 5, 5, 4, 4, 4, 3, 2, 1, 0}, {9, 5, 5, 4, 4, 4, 3, 3, 2, 0}, {9, 5, 5, 4, 4, 4, 3, 3, 2, 1},
    {9, 5, 5, 4, 4, 4, 3, 3, 3, 2}, {9, 5, 5, 4, 4, 4, 3, 3, 3, 3},
}};

// Abilities by position: Strength, Dexterity, Constitution, Intelligence, Wisdom, Charisma.
enum Ability { kStr, kDex, kCon, kInt, kWis, kCha };

struct CoreClass {
  const char* name;
  const char* profession;
  Ability key;  // the ability the profession puts first and raises every fourth level
  int hitDie;
  int skillPoints;  // per level, before the Intelligence modifier
  Attack attack;
  int goldDice, goldMultiplier;  // starting gold: goldDice d4 times the multiplier
  std::uint32_t alignments;      // bit i: alignment i, Lawful Good to Chaotic Evil
  Casting casting;
  int castingFrom;  // the class level its spellcasting starts at; 0 for none
  const KnownTable* known;
};

constexpr std::uint32_t kAnyAlignment = 0x1FF;
constexpr std::uint32_t kNonlawful = 0x1F8;
constexpr std::uint32_t kAnyNeutral = 0x2 | 0x8 | 0x10 | 0x20 | 0x80;
constexpr std::uint32_t kLawful = 0x7;

const std::vector<CoreClass> kCoreClasses = {
    {"Barbarian", "Barbarian (berserker)", kStr, 12, 4, Attack::kFull, 4, 10, kNonlawful, Casting::kNone, 0, nullptr},
    {"Bard", "Bard (minstrel)", kCha, 6, 6, Attack::kThreeQuarters, 4, 10, kNonlawful, Casting::kKnownTable, 1,
     &kBardKnown},
    {"Cleric", "Cleric (healer)", kWis, 8, 2, Attack::kThreeQuarters, 5, 10, kAnyAlignment, Casting::kDivine, 1, nullptr},
    {"Druid", "Druid (wildwarden)", kWis, 8, 4, Attack::kThreeQuarters, 2, 10, kAnyNeutral, Casting::kDivine, 1, nullptr},
    {"Fighter", "Fighter (soldier)", kStr, 10, 2, Attack::kFull, 6, 10, kAnyAlignment, Casting::kNone, 0, nullptr},
    {"Monk", "Monk (wanderer)", kWis, 8, 4, Attack::kThreeQuarters, 5, 1, kLawful, Casting::kNone, 0, nullptr},
    {"Paladin", "Paladin (knight)", kStr, 10, 2, Attack::kFull, 6, 10, 0x1, Casting::kDivine, 4, nullptr},
    {"Ranger", "Ranger (scout)", kDex, 8, 6, Attack::kFull, 6, 10, kAnyAlignment, Casting::kDivine, 4, nullptr},
    {"Rogue", "Rogue (burglar)", kDex, 6, 8, Attack::kThreeQuarters, 5, 10, kAnyAlignment, Casting::kNone, 0, nullptr},
    {"Sorcerer", "Sorcerer (wild mage)", kCha, 4, 2, Attack::kHalf, 3, 10, kAnyAlignment, Casting::kKnownTable, 1,
     &kSorcererKnown},
    {"Wizard", "Wizard (scholar)", kInt, 4, 2, Attack::kHalf, 3, 10, kAnyAlignment, Casting::kSpellbook, 1, nullptr},
};

const std::vector<std::string> kCoreRaces = {"Human", "Dwarf", "Elf", "Gnome", "Half-Elf", "Half-Orc", "Halfling"};

// Character wealth by level in gold pieces, for the levels above 1 built here.
int WealthGold(int level) {
  switch (level) {
    case 5: return 9000;
    case 20: return 760000;
    default: return 0;
  }
}

// A paladin or ranger casts at half its level from the fourth; the others at their level.
int CasterLevel(const CoreClass& k, int level) {
  if (k.castingFrom == 0 || level < k.castingFrom) return 0;
  return k.castingFrom == 1 ? level : level / 2;
}

int BaseAttack(Attack attack, int level) {
  switch (attack) {
    case Attack::kFull: return level;
    case Attack::kThreeQuarters: return level * 3 / 4;
    case Attack::kHalf: return level / 2;
  }
  return 0;
}

// The ability modifier: half the score above 10, rounded down.
int Modifier(int score) { return score >= 10 ? (score - 10) / 2 : -((11 - score) / 2); }

class CoreClassBuildsTest : public VellumarTest {
 protected:
  static std::string SkillName(int s) { return gConfigData->Skills[static_cast<std::size_t>(s)].GetDisplayName(); }

  void CheckBuild(const CoreClass& k, const std::string& race, int level, int gender) {
    const int cls = gConfigData->FindClass(k.name, false);
    ASSERT_GE(cls, 0);
    character who("New Character");
    const int racePosition = gConfigData->FindRace(race);
    BuildWizardCharacter(who, {racePosition, k.name, k.profession, level - 1, gender});

    // Class, level and gender as chosen.
    EXPECT_EQ(who.LastLevel + 1, level);
    EXPECT_EQ(who.GetClassLevels(cls), level);
    EXPECT_EQ(who.Race.Name, race);
    EXPECT_EQ(who.Gender, gender);
    EXPECT_TRUE(who.Alignment >= 0 && (k.alignments >> who.Alignment) & 1u) << "alignment " << who.Alignment;

    // Ability increases: the key ability holds the best of the rolls (4d6, the
    // lowest die left out: at most 18), and one point more at every fourth level.
    const int keyRolled = who.GetAbilityScore(k.key, false) - level / 4;
    EXPECT_LE(keyRolled, 18);
    // Each increase is kept by its level, which takes it back when it is lost.
    EXPECT_EQ(who.CountLevelIncreases(k.key), level / 4);
    EXPECT_EQ(who.GetBoughtAbilityScore(k.key), keyRolled);
    for (int a = 0; a < 6; ++a) {
      if (a == k.key) continue;
      EXPECT_GE(keyRolled, who.GetAbilityScore(a, false)) << "ability " << a;
    }

    // Hit points: the first die at its maximum, each later one within the die,
    // the Constitution modifier on each (never below 1 a level), 3 for each Toughness.
    const int con = Modifier(who.GetAbilityScore(2, true));
    int toughness = 0;
    for (const FeatPickedData& f : who.FeatsPicked) toughness += f.FeatName == "Toughness" ? 3 : 0;
    const int lowest = std::max(k.hitDie + con, 1) + (level - 1) * std::max(1 + con, 1) + toughness;
    const int highest = std::max(k.hitDie + con, 1) + (level - 1) * std::max(k.hitDie + con, 1) + toughness;
    EXPECT_GE(who.HitPoints, lowest);
    EXPECT_LE(who.HitPoints, highest);

    // Skills: every point spent, no skill above its maximum. A level gives its
    // class's points plus the Intelligence modifier it was taken with, at least
    // one (four at first level), and a human one more (four at first level); an
    // increase of Intelligence counts from its level on.
    const bool human = race == "Human";
    int points = 0;
    for (int at = 1; at <= level; ++at) {
      const int later = k.key == 3 ? level / 4 - at / 4 : 0;
      const int intelligence = Modifier(who.GetAbilityScore(3, true) - later);
      points += at == 1 ? std::max(k.skillPoints + intelligence, 1) * 4 + (human ? 4 : 0)
                        : std::max(k.skillPoints + intelligence, 1) + (human ? 1 : 0);
    }
    EXPECT_EQ(who.GetSpentSkillPoints(), points);
    EXPECT_EQ(who.GetUnspentSkillPoints(), 0);
    for (int s = 0; s < gConfigData->SkillCount(); ++s) {
      const float ranks = who.GetSkillRanks(s, false);
      if (ranks <= 0.0f) continue;
      const int status = who.GetSkillClassKind(cls, s, true);
      EXPECT_NE(status, 0) << SkillName(s);
      EXPECT_LE(ranks, status == 1 ? level + 3 : (level + 3) / 2.0f) << SkillName(s);
    }

    CheckFeats(who, k, level, human);
    CheckSpells(who, k, cls, level);
    CheckChoices(who);

    // Languages: one for each point of Intelligence modifier and each rank of
    // Speak Language, all of them learned.
    const int speak = gConfigData->FindSkill("Speak Language");
    const int ranks = speak >= 0 ? static_cast<int>(who.GetSkillRanks(speak, true)) : 0;
    EXPECT_EQ(who.Languages.Count(), std::max(Modifier(who.GetAbilityScore(kInt, true)), 0) + ranks);
    EXPECT_EQ(who.LanguagePoints, 0);

    // Domains: a cleric has its deity and two of the deity's domains.
    if (std::string(k.name) == "Cleric") {
      ASSERT_NE(who.Deity, nullptr);
      EXPECT_EQ(who.DomainPicks.Count(), 2);
      for (const RGDomainPick& pick : who.DomainPicks) {
        EXPECT_NE(pick.GetDomain(), nullptr) << pick.Name;
        EXPECT_NE(who.Deity->DomainsAllowed.Find(pick.Name), nullptr) << pick.Name;
      }
    } else {
      EXPECT_TRUE(who.DomainPicks.Empty());
    }

    // Gear paid from the wealth of the level (copper pieces): at level 1 the
    // class's starting gold, at most four on each die. The purse holds what is
    // left, or the pocket money of at most 3d6 gp a build tops it up to.
    const long long wealth =
        100LL * (level == 1 ? 4LL * k.goldDice * k.goldMultiplier : static_cast<long long>(WealthGold(level)));
    const long long cost = who.GetEquipmentCost();
    EXPECT_GT(cost, 0);
    EXPECT_LE(cost, wealth);
    EXPECT_TRUE(cost + who.GetWealth() <= wealth || who.GetWealth() <= 1800) << cost << " + " << who.GetWealth();
  }

  // Every slot filled, each feat's prerequisites held at the level it was taken.
  void CheckFeats(character& who, const CoreClass& k, int level, bool human) {
    int general = 0, raceBonus = 0, classBonus = 0;
    for (const FeatPickedData& pick : who.FeatsPicked) {
      general += pick.PickKind == kPickNormal;
      raceBonus += pick.PickKind == kPickRaceBonus;
      classBonus += pick.PickKind == kPickClassBonus;
      if (pick.PickKind != kPickNormal && pick.PickKind != kPickRaceBonus && pick.PickKind != kPickClassBonus) continue;
      SCOPED_TRACE(pick.DisplayName + " at level " + std::to_string(pick.CharLevel + 1));
      const FeatData* feat = pick.GetFeatData();
      ASSERT_NE(feat, nullptr);
      const int at = pick.CharLevel + 1;
      ASSERT_GE(at, 1);
      ASSERT_LE(at, level);
      EXPECT_LE(feat->MinBaseAttack, BaseAttack(k.attack, at));
      EXPECT_LE(feat->MinLevel, at);
      if (feat->MinCasterLevel > 0) {
        EXPECT_LE(feat->MinCasterLevel, CasterLevel(k, at));
      }
      for (int a = 0; a < 6; ++a) EXPECT_LE(feat->AbilityMinimums[static_cast<std::size_t>(a)], who.GetAbilityScore(a, true));
      for (const CharacterRequirement& r : feat->Requirements) {
        if (r.Type == kReqClass) {
          EXPECT_LE(r.Value, r.Name == k.name ? at : 0) << r.Name;
        } else if (r.Type == kReqFeat) {
          // The feat it builds on, taken no later; "(Any)" asks for the same choice.
          std::string wanted = r.Name;
          if (const auto any = wanted.find(" (Any)"); any != std::string::npos)
            wanted = wanted.substr(0, any) + (pick.Choice == "None" ? "" : " (" + pick.Choice + ")");
          const auto held = std::find_if(who.FeatsPicked.begin(), who.FeatsPicked.end(),
                                         [&](const FeatPickedData& f) { return f.DisplayName == wanted; });
          ASSERT_NE(held, who.FeatsPicked.end()) << wanted;
          EXPECT_LE(held->CharLevel, pick.CharLevel) << wanted;
        } else {
          EXPECT_TRUE(r.IsMetBy(who)) << r.Name;
        }
      }
    }
    EXPECT_EQ(general, 1 + level / 3);
    EXPECT_EQ(raceBonus, human ? 1 : 0);
    const std::string name = k.name;
    EXPECT_EQ(classBonus, name == "Fighter" ? 1 + level / 2 : name == "Wizard" ? level / 5 : 0);
  }

  // Every choice a feature asks is made, none twice; a ranger's style feats are one style's.
  static void CheckChoices(const character& who) {
    std::set<std::string> chosen;
    std::map<std::string, std::string> styleFeats;
    for (const RGClassFeature& f : who.ClassFeatures)
      for (const RGAffect& affect : f.Affects) {
        EXPECT_TRUE(affect.PickList.Empty()) << f.Name;
        if (affect.Type == kAffectFeatureSubNote) {
          EXPECT_NE(affect.Name, "None") << f.Name;
          EXPECT_TRUE(chosen.insert(f.Name + " (" + affect.Name + ")").second) << f.Name << " " << affect.Name;
        }
        if (affect.Type == kAffectBonusFeat && f.Name.find("Combat Style") != std::string::npos)
          styleFeats[f.Name] = affect.Name;
      }
    if (styleFeats.empty()) return;
    const bool archery = styleFeats["Combat Style"] == "Rapid Shot";
    EXPECT_TRUE(archery || styleFeats["Combat Style"] == "Two-Weapon Fighting") << styleFeats["Combat Style"];
    const std::map<std::string, std::pair<const char*, const char*>> steps = {
        {"Improved Combat Style", {"Manyshot", "Improved Two-Weapon Fighting"}},
        {"Combat Style Mastery", {"Improved Precise Shot", "Greater Two-Weapon Fighting"}}};
    for (const auto& [step, feats] : steps) {
      if (!styleFeats.count(step)) continue;
      EXPECT_EQ(styleFeats[step], archery ? feats.first : feats.second) << step;
    }
  }

  void CheckSpells(character& who, const CoreClass& k, int cls, int level) {
    std::array<int, 10> known{};
    for (const SpellData& spell : who.Spells) {
      EXPECT_EQ(spell.ClassIndex, cls) << spell.SpellName;
      ASSERT_GE(spell.SpellLevel, 0);
      ASSERT_LE(spell.SpellLevel, 9);
      EXPECT_TRUE(who.IsSpellSchoolAllowed(spell.SpellName)) << spell.SpellName << " of a school given up";
      ++known[static_cast<std::size_t>(spell.SpellLevel)];
    }
    switch (k.casting) {
      case Casting::kNone:
      case Casting::kDivine:
        EXPECT_TRUE(who.Spells.Empty());
        break;
      case Casting::kKnownTable: {
        // A spell level takes a key ability of at least 10 plus the level.
        const int score = who.GetAbilityScore(k.key, true);
        for (int s = 0; s < 10; ++s)
          EXPECT_EQ(known[static_cast<std::size_t>(s)],
                    score >= 10 + s ? (*k.known)[static_cast<std::size_t>(level - 1)][static_cast<std::size_t>(s)] : 0)
              << "spell level " << s;
        break;
      }
      case Casting::kSpellbook: {
        // Every cantrip of the schools the wizard keeps; 3 + Intelligence modifier
        // first-level spells, then two a level, none above the highest level the wizard casts.
        int cantrips = 0;
        for (const ClassSpellInfo& entry : gConfigData->ClassAt(cls)->Spells)
          cantrips += entry.Level == 0 && who.IsSpellSchoolAllowed(entry.SpellName);
        EXPECT_EQ(known[0], cantrips);
        int above = 0;
        for (int s = 1; s < 10; ++s) above += known[static_cast<std::size_t>(s)];
        // The Intelligence of the first level, before its increases.
        const int intelligence = Modifier(who.GetAbilityScore(kInt, true) - (k.key == kInt ? level / 4 : 0));
        EXPECT_EQ(above, 3 + intelligence + 2 * (level - 1));
        const int highest = std::min({(level + 1) / 2, 9, who.GetAbilityScore(kInt, true) - 10});
        for (int s = highest + 1; s < 10; ++s) EXPECT_EQ(known[static_cast<std::size_t>(s)], 0) << "spell level " << s;
        break;
      }
    }
  }
};

// 231 builds in one run, from the fixture's fixed seed, on rules loaded once.
TEST_F(CoreClassBuildsTest, EveryCoreClassOnEveryCoreRaceIsLegal) {
  ASSERT_TRUE(LoadShippedRules());
  for (const CoreClass& k : kCoreClasses)
    for (std::size_t r = 0; r < kCoreRaces.size(); ++r)
      for (int level : {1, 5, 20}) {
        const int gender = static_cast<int>(r + static_cast<std::size_t>(level)) % 2;
        SCOPED_TRACE(std::string(k.name) + " " + kCoreRaces[r] + " " + std::to_string(level));
        CheckBuild(k, kCoreRaces[r], level, gender);
      }
}

}  // namespace
