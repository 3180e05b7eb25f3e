// Shipped creatures advanced through their advancement lines: each attack's
// damage bonus, in the Attack and the Full Attack line, keeps the share of
// Strength its record holds (all, half again or half of the Strength modifier,
// worked from the record's damage bonus against its own Strength), with what
// else the record's bonus held, whatever share the rules would give the attack
// alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "creatures/creature_advancement.h"
#include "creatures/creature_editing.h"
#include "platform/case_fold.h"
#include "rules/object_data.h"
#include "tests/xmldata/shipped_creatures_fixture.h"

namespace {

int StrengthBonusOf(int score) { return score / 2 - 5; }

// A share of the Strength modifier in halves (1 half, 2 all, 3 half again); a
// penalty counts whole.
int ShareOf(int halves, int modifier) { return modifier < 0 ? modifier : halves * modifier / 2; }

// The records whose damage holds more than a share of Strength, worked from
// the SRD: the share and what else the damage holds.
struct HeldDamage {
  const char* creature;
  const char* attack;
  int halves;
  int more;
};
const HeldDamage kHeldDamage[] = {
    // Nightshades: 4d6+21 and 2d8+11 at Str 48 (+19), the bite with all of it
    // and the sting with half, +2 more; the nightwalker's slams 2d6+16 at
    // Str 38 (+14), the nightwing's bite 2d6+17 at Str 31 (+10, half again: its only attack).
    {"Nightcrawler", "Bite", 2, 2},
    {"Nightcrawler", "Sting", 1, 2},
    {"Nightwalker", "Slam", 2, 2},
    {"Nightwing", "Bite", 3, 2},
    // A +3 horn (Str 20, +5): 1d8+8.
    {"Unicorn", "Horn", 2, 3},
    // Magic weapons: their enhancement on the Strength share, a weapon in two
    // hands half again. Kolyarut +2 longsword at Str 14 (+2): 1d8+5; astral
    // deva +3 heavy mace at Str 22 (+6): 1d8+12; ghaele +4 greatsword at Str 25
    // (+7): 2d6+14; planetar +3 greatsword 3d6+13; solar +5 greatsword at Str
    // 28 (+9): 3d6+18; trumpet archon +4 greatsword at Str 20 (+5): 2d6+11.
    {"Kolyarut", "Longsword", 3, 2},
    {"Astral Deva", "Heavy mace of disruption", 3, 3},
    {"Ghaele", "Holy greatsword", 3, 4},
    {"Planetar", "Holy greatsword", 3, 3},
    {"Solar", "Dancing greatsword", 3, 5},
    {"Trumpet Archon", "Greatsword", 3, 4},
    // Titan, Str 43 (+16): +3 warhammer in both hands 4d6+27, +3 javelin 2d6+19.
    {"Titan", "Warhammer", 3, 3},
    {"Titan", "Javelin", 2, 3},
    // Balor: Str 35 (+12), +1 vorpal longsword 2d6+8, +1 flaming whip 1d4+4 and
    // slams 1d10+7 as the SRD gives them, none a share: each keeps what it holds
    // over the rules' (all, half, all).
    {"Balor", "Vorpal longsword", 2, -4},
    {"Balor", "Flaming whip", 1, -2},
    {"Balor", "Slam", 2, -5},
};

// The words of a line's attacks: "2 Claws +8 melee (1d8+4)" as its name
// ("Claws") and damage bonus (4); none for an attack without damage dice.
struct ShownAttack {
  std::string name;
  std::optional<int> bonus;
};
std::vector<ShownAttack> ShownAttacks(const std::string& line) {
  std::vector<ShownAttack> shown;
  std::string part;
  const auto take = [&shown](std::string text) {
    if (text.empty() || text == "None") return;
    ShownAttack attack;
    const std::size_t open = text.find(" (");
    if (open != std::string::npos && text.back() == ')') {
      const std::string dice = text.substr(open + 2, text.size() - open - 3);
      const std::size_t sign = dice.find_first_of("+-");
      attack.bonus = sign == std::string::npos ? 0 : std::stoi(dice.substr(sign));
      text.resize(open);
    }
    std::istringstream words(text);
    std::string word;
    for (bool first = true; words >> word; first = false) {
      if ((word[0] == '+' || word[0] == '-') && word.size() > 1) break;
      if (first && isdigit(static_cast<unsigned char>(word[0]))) continue;  // a count
      attack.name += (attack.name.empty() ? "" : " ") + word;
    }
    shown.push_back(attack);
  };
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line.compare(i, 4, " or ") == 0) {
      take(part), part.clear(), i += 3;
    } else if (line.compare(i, 2, ", ") == 0) {
      take(part), part.clear(), i += 1;
    } else {
      part += line[i];
    }
  }
  take(part);
  return shown;
}

// What a record's damage holds at its own Strength: its share and the rest.
struct Held {
  int halves = 0;
  int more = 0;
};

class AdvancedAttackDamageTest : public ShippedCreaturesFixture {
 protected:
  // The share a record holds: the one share of its own Strength modifier its
  // damage bonus is, else the row of kHeldDamage; none where shares of that
  // modifier fall together (+1 or less) or Strength does not count.
  std::optional<Held> HeldBy(const std::string& creature, const RGCreature& c, const RGCreatureAttack& a) {
    const Obj_Data* weapon = AttackWeapon(a);
    const bool shot = weapon && (weapon->SpecialFlags() & kFlagRangedOnly);
    const bool swarm = platform::EqualsNoCase(a.name, "Swarm");
    if (a.numDice < 1 || a.touch || shot || swarm || c.abilities[0] < 0) return std::nullopt;
    for (const HeldDamage& row : kHeldDamage) {
      if (creature != row.creature || a.name != row.attack) continue;
      rowsUsed_.insert(creature + " " + a.name);
      return Held{row.halves, row.more};
    }
    const int modifier = StrengthBonusOf(c.abilities[0]);
    if (modifier < 2) return std::nullopt;
    for (int halves : {1, 2, 3})
      if (ShareOf(halves, modifier) == a.modifier) return Held{halves, 0};
    ADD_FAILURE() << creature << " " << a.name << ": " << a.modifier << " is no share of " << modifier;
    return std::nullopt;
  }

  // Each attack record, and each attack of the lines that follow the records
  // (a line the file gave in its own words stays so), against its record's
  // share at the creature's Strength now.
  void ExpectRecordsAndLinesHoldShares(const RGCreature& c, const std::map<std::string, Held>& held,
                                       RGCreature::LinesFollowingAttacks following, const std::string& where) {
    const int modifier = StrengthBonusOf(c.abilities[0]);
    for (const RGCreatureAttack& a : c.attacks.Items) {
      const auto found = held.find(a.name);
      if (found == held.end()) continue;
      EXPECT_EQ(a.modifier, ShareOf(found->second.halves, modifier) + found->second.more) << where << ": " << a.name;
    }
    const AttackerFigures attacker = c.Attacker();
    bool anyPrimary = false;
    for (const RGCreatureAttack& a : c.attacks.Items) {
      const AttackRole role = RoleOf(attacker, a);
      anyPrimary = anyPrimary || role == AttackRole::Weapon || role == AttackRole::Natural;
    }
    for (const bool attackLine : {true, false}) {
      if (!(attackLine ? following.attack : following.fullAttack)) continue;
      const std::string& line = attackLine ? c.attackString : c.fullAttackString;
      for (const ShownAttack& shown : ShownAttacks(line)) {
        if (!shown.bonus) continue;
        // The records it may be (a xill's claws beside its swords, and alone).
        std::vector<int> expected;
        bool named = false;
        for (const RGCreatureAttack& a : c.attacks.Items) {
          if (!platform::EqualsNoCase(a.name, shown.name) && !platform::EqualsNoCase(a.plural, shown.name)) continue;
          named = true;
          const auto found = held.find(a.name);
          if (found == held.end()) continue;
          const Held& h = found->second;
          expected.push_back(ShareOf(h.halves, modifier) + h.more);
          // Made alone, a secondary attack strikes with all of its Strength, or
          // with what its record holds when that is more (half again).
          if (attackLine && anyPrimary && !attacker.singleActionsOnly &&
              RoleOf(attacker, a) == AttackRole::Secondary && h.halves < 3)
            expected.back() = modifier;
        }
        ASSERT_TRUE(named) << where << ": " << shown.name << " of " << line;
        if (expected.empty()) continue;
        EXPECT_NE(std::find(expected.begin(), expected.end(), *shown.bonus), expected.end())
            << where << ": " << shown.name << " in " << line << " (" << expected.front() << ")";
        ++checked_;
      }
    }
  }

  int checked_ = 0;
  std::set<std::string> rowsUsed_;
};

// Every creature with an advancement line, at the first and last hit dice of
// each band (the Strength of each size it grows to).
TEST_F(AdvancedAttackDamageTest, EveryAdvancedAttackKeepsTheStrengthShareItsRecordHolds) {
  int advanced = 0;
  for (const std::string& name : AllCreatureNames()) {
    RGCreature& c = Select(name);
    const auto bands = CreatureAdvancementBands(c);
    if (std::none_of(bands.begin(), bands.end(), [](const auto& band) { return band.has_value(); })) continue;
    const RGCreature::LinesFollowingAttacks following = c.AttackLinesFollowing();
    std::map<std::string, Held> held;
    for (const RGCreatureAttack& a : c.attacks.Items)
      if (const std::optional<Held> h = HeldBy(name, c, a)) held.emplace(a.name, *h);
    if (held.empty()) continue;
    for (const std::optional<AdvancementBand>& band : bands) {
      if (!band) continue;
      for (const long long code : {band->fromCode, band->toCode}) {
        const std::string where = name + " at hit dice code " + std::to_string(code);
        ASSERT_TRUE(SetCreatureHitDice(c, static_cast<int>(code))) << where;
        ExpectRecordsAndLinesHoldShares(c, held, following, where);
        ++advanced;
      }
    }
  }
  EXPECT_GT(advanced, 900);
  EXPECT_GT(checked_, 4000);
  for (const HeldDamage& row : kHeldDamage)
    EXPECT_TRUE(rowsUsed_.count(std::string(row.creature) + " " + row.attack)) << row.creature << " " << row.attack;
}

// Worked by hand. Wyvern Zombie, 14 HD Large, Str 21 (+5): slam 2d6+7 (half
// again), talon 2d6+5 (all of it), as the SRD gives them. At 16 HD it is Huge
// (Str 29, +9): base attack 8 (half its hit dice), -2 for Huge, +9: +15 each;
// slam 9 + 4 = +13, talon +9, a die step up (2d6 to 3d6). A zombie acts once a
// round: its full attack is its attack.
// Chimera Skeleton, 9 HD Large, Str 19 (+4): its dragon, lion and goat heads
// all with the full bonus and all of Strength (the three are primary, SRD:
// bite +7 2d6+4, bite +7 1d8+4, gore +7 1d8+4), claws +2 1d6+2 (half). At 14
// HD it is Huge (Str 27, +8): base attack 7 - 2 + 8 = +13 for each head, 2d6
// to 3d6 and 1d8 to 2d6, all heads +8; claws +13 - 5 = +8, 1d6 to 1d8, +4.
TEST_F(AdvancedAttackDamageTest, TheWyvernZombieAndTheChimeraSkeletonAdvanceWithTheirShares) {
  struct Case {
    const char* name;
    int hitDiceCode;  // hit dice + 2
    const char* attack;
    const char* fullAttack;
  };
  const Case cases[] = {
      {"Wyvern Zombie", 18, "Slam +15 melee (3d6+13) or Talon +15 melee (3d6+9)",
       "Slam +15 melee (3d6+13) or Talon +15 melee (3d6+9)"},
      {"Chimera Skeleton", 16, "Dragon bite +13 melee (3d6+8) or Lion bite +13 melee (2d6+8) or Gore +13 melee (2d6+8) or Claw +13 melee (1d8+8)",
       "Dragon bite +13 melee (3d6+8), Lion bite +13 melee (2d6+8), Gore +13 melee (2d6+8), 2 Claws +8 melee (1d8+4)"},
  };
  for (const Case& c : cases) {
    RGCreature& creature = Select(c.name);
    const int own = creature.stats->hitDiceCode;
    const std::string ownLine = creature.fullAttackString;
    ASSERT_TRUE(SetCreatureHitDice(creature, c.hitDiceCode)) << c.name;
    EXPECT_EQ(creature.attackString, c.attack) << c.name;
    EXPECT_EQ(creature.fullAttackString, c.fullAttack) << c.name;
    // Made Fine, where every share of its Strength penalty is the same, and
    // back at its own hit dice and size, it deals what it dealt.
    SetCreatureSize(creature, 0);
    ASSERT_TRUE(SetCreatureHitDice(creature, own));
    SetCreatureSize(creature, 5);
    EXPECT_EQ(creature.fullAttackString, ownLine) << c.name;
  }
}

}  // namespace
