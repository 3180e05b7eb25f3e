// Shipped creatures advanced by hit dice and made other sizes, as the creature
// page does it, against figures worked by hand from the SRD's rules for
// improving monsters; and every creature of the file made every size and back.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "creatures/creature_editing.h"
#include "tests/creatures/srd_size_changes.h"
#include "tests/xmldata/shipped_creatures_fixture.h"

namespace {

constexpr int kSizeCount = 10;  // Fine .. Colossal+

// What the creature page shows of a creature, and what a size change may
// touch, as texts that name what differs.
std::vector<std::string> Shown(const RGCreature& c) {
  const RGMonsterStats& s = *c.stats;
  std::vector<std::string> shown = {
      "size " + std::to_string(s.size) + ", CR " + std::to_string(s.challengeRating) + ", hit points +" +
          std::to_string(s.hitPointBonus) + ", " + s.faceReach,
      "race size " + std::to_string(c.race->Size) + " " + std::to_string(c.race->SizeMod),
      c.attackString,
      c.fullAttackString,
  };
  std::string scores = "scores";
  for (int score : c.abilities) scores += " " + std::to_string(score);
  shown.push_back(scores);
  for (const RGCreatureAttack& a : c.attacks.Items)
    shown.push_back(a.name + " " + std::to_string(a.bonus) + " " + std::to_string(a.number) + "x" +
                    std::to_string(a.numDice) + "d" + std::to_string(a.sizeDice) + "+" + std::to_string(a.modifier));
  for (const RGAffect& a : c.race->Affects.Items)
    shown.push_back(a.Name + " " + std::to_string(a.Type) + " " + a.StackAs + " " + std::to_string(a.Value));
  return shown;
}

class ShippedAdvancementTest : public ShippedCreaturesFixture {};

// Every creature of the file made each other size and then its own again is
// the creature it was: its attacks' dice, bonuses and damage, scores, natural
// armor, grapple, size modifiers, hit points, challenge rating, space and reach
// and attack lines.
TEST_F(ShippedAdvancementTest, EverySizeOfEveryCreatureComesBackToTheCreature) {
  int withDice = 0;
  for (const std::string& name : AllCreatureNames()) {
    ASSERT_TRUE(db_->SelectByName(name)) << name;
    RGCreature& creature = *db_->CurrentCreature();
    ASSERT_TRUE(creature.stats && creature.race) << name;
    const int own = creature.stats->size;
    const std::vector<std::string> before = Shown(creature);
    const RGCreatureAttacks ownAttacks = creature.attacks;
    for (const RGCreatureAttack& a : creature.attacks.Items) withDice += a.numDice > 0 ? 1 : 0;
    for (int size = 0; size < kSizeCount; ++size) {
      if (size == own) continue;
      SetCreatureSize(creature, size);
      EXPECT_EQ(creature.stats->size, size) << name;
      SetCreatureSize(creature, own);
      EXPECT_EQ(Shown(creature), before) << name << " made size " << size << " and back";
    }
    EXPECT_TRUE(creature.attacks == ownAttacks) << name;
    EXPECT_FALSE(creature.ownFigures.has_value()) << name;
  }
  EXPECT_GT(withDice, 500);
}

// The SRD's size modifiers by size, Fine to Colossal: to armor class and attack,
// and to grapple.
constexpr std::array<int, 9> kArmorClassSize = {8, 4, 2, 1, 0, -1, -2, -4, -8};
constexpr std::array<int, 9> kGrappleSize = {-16, -12, -8, -4, 0, 4, 8, 12, 16};
int Modifier(int score) { return score / 2 - 5; }

// Every creature made each size from two smaller to two larger than its own:
// its armor class, touch armor class and grapple move by the size table's
// modifiers, with what its new Strength, Dexterity and natural armor give.
TEST_F(ShippedAdvancementTest, EveryCreatureMadeAnotherSizeTakesThatSizesModifiers) {
  int changes = 0;
  for (const std::string& name : AllCreatureNames()) {
    RGCreature& creature = Select(name);
    const int own = creature.stats->size;
    if (own < 0 || own > 8) continue;
    creature.ShownArmorClass();
    const CreatureArmorClass before = creature.StatblockArmorClass();
    const int grappleBefore = creature.characterPtr->GetGrapple();
    const int dexterityBefore = creature.characterPtr->GetDexBonusToAC();
    const int strengthBefore = creature.abilities[0];
    for (int size = std::max(0, own - 2); size <= std::min(8, own + 2); ++size) {
      if (size == own) continue;
      SCOPED_TRACE(name + " made size " + std::to_string(size));
      SetCreatureSize(creature, size);
      creature.ShownArmorClass();
      const CreatureArmorClass& after = creature.StatblockArmorClass();
      const int sizeChange = kArmorClassSize[static_cast<std::size_t>(size)] - kArmorClassSize[static_cast<std::size_t>(own)];
      // Dexterity as its armor and load let it count.
      const int dexterityChange = creature.characterPtr->GetDexBonusToAC() - dexterityBefore;
      const int natural = std::max(0, before.bonuses[0] + NaturalArmorChange(own, size));
      EXPECT_EQ(after.bonuses[0], natural);
      EXPECT_EQ(after.touch - before.touch, sizeChange + dexterityChange);
      EXPECT_EQ(after.total - before.total, sizeChange + dexterityChange + natural - before.bonuses[0]);
      if (strengthBefore >= 0) {
        const int grappleChange = kGrappleSize[static_cast<std::size_t>(size)] - kGrappleSize[static_cast<std::size_t>(own)];
        EXPECT_EQ(creature.characterPtr->GetGrapple() - grappleBefore,
                  grappleChange + Modifier(creature.abilities[0]) - Modifier(strengthBefore));
      }
      ++changes;
      SetCreatureSize(creature, own);
    }
  }
  EXPECT_GT(changes, 2000);
}

// Space and reach by the SRD's size table (tall: Large 10/10, Huge 15/15; long:
// Large 10/5, Huge 15/10, Gargantuan 20/15), a reach weapon doubling the natural
// reach; and a manufactured weapon's dice by the weapon table.
TEST_F(ShippedAdvancementTest, AResizedCreaturesReachAndWeaponsFollowTheTables) {
  struct Case {
    const char* name;
    int size;
    const char* faceReach;
  };
  const Case cases[] = {
      // 40 ft./30 ft. at Colossal are the vermin's own figures: smaller, they are long.
      {"Colossal Monstrous Spider", 7, "20 ft./15 ft."},
      {"Colossal Monstrous Scorpion", 6, "15 ft./10 ft."},
      {"Gargantuan Monstrous Spider", 5, "10 ft./5 ft."},
      {"Bearded Devil", 5, "10 ft./10 ft. (20 ft. with glaive)"},        // Medium 5 ft. (10 ft. with glaive)
      {"Horned Devil", 6, "15 ft./15 ft. (30 ft. with spiked chain)"},  // Large 10 ft. (20 ft.)
      {"Horned Devil", 4, "5 ft./5 ft. (10 ft. with spiked chain)"},
      {"Young Red Dragon", 6, "15 ft./10 ft. (15 ft. with bite)"},       // a bite's longer reach keeps its 5 ft.
  };
  for (const Case& c : cases) {
    RGCreature& creature = Select(c.name);
    SetCreatureSize(creature, c.size);
    EXPECT_EQ(creature.stats->faceReach, c.faceReach) << c.name << " made size " << c.size;
  }
  // A Large ogre's greatclub (a Medium 1d10) is 1d10 at Medium and 1d8 at Small.
  RGCreature& ogre = Select("Ogre");
  const int club = ogre.attacks.FindByName("Greatclub");
  ASSERT_GE(club, 0);
  for (const auto& [size, sides] : {std::pair{4, 10}, std::pair{3, 8}}) {
    SetCreatureSize(ogre, size);
    const RGCreatureAttack& a = ogre.attacks.Items[static_cast<std::size_t>(club)];
    EXPECT_EQ(a.numDice, 1) << size;
    EXPECT_EQ(a.sizeDice, sides) << size;
  }
}

// A creature advanced or resized, as the page shows it. Its figures by the
// SRD: base attack by type (3/4 of the hit dice for aberrations, animals and
// giants, all of them for magical beasts), hit points the dice's average and
// the Constitution modifier on each die, armor class 10 + size + Dex + natural
// (+ armor), grapple base attack + Str + the size's grapple modifier.
struct AdvancedFigures {
  const char* name;
  std::function<void(RGCreature&)> change;
  const char* challenge;
  int size;
  std::array<int, 3> scores;  // Str, Dex, Con
  int armorClass, averageHitPoints, grapple;
  const char* faceReach;
  const char* attack;
  std::array<const char*, 2> bands;
};

void ExpectAdvancedFigures(RGCreature& creature, const AdvancedFigures& c) {
  EXPECT_EQ(ChallengeRatingText(creature.stats->challengeRating), c.challenge);
  EXPECT_EQ(creature.stats->size, c.size);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(creature.abilities[i], c.scores[i]) << "score " << i;
  EXPECT_EQ(creature.ShownArmorClass(), c.armorClass);
  EXPECT_EQ(creature.stats->AverageHitPoints(), c.averageHitPoints);
  ASSERT_TRUE(creature.characterPtr);
  EXPECT_EQ(creature.characterPtr->GetGrapple(), c.grapple);
  EXPECT_EQ(creature.stats->faceReach, c.faceReach);
  EXPECT_EQ(creature.attackString, c.attack);
  for (int band = 0; band < 2; ++band) {
    std::string text;
    creature.AdvancementText(band, text);
    EXPECT_EQ(text, c.bands[static_cast<std::size_t>(band)]) << "band " << band;
  }
}

auto HitDice(int added) {
  return [added](RGCreature& c) { ASSERT_TRUE(StepCreatureNumber(c, CreatureStep::HitDiceCode, added)); };
}
auto Size(int size) {
  return [size](RGCreature& c) { SetCreatureSize(c, size); };
}
auto Both(std::function<void(RGCreature&)> first, std::function<void(RGCreature&)> second) {
  return [first, second](RGCreature& c) {
    first(c);
    second(c);
  };
}

TEST_F(ShippedAdvancementTest, AdvancedCreaturesHoldTheImprovingMonstersFigures) {
  const AdvancedFigures cases[] = {
      // Aboleth, Huge aberration, 8 HD, CR 7, lines 9-16 HD (Huge) and 17-24 HD
      // (Gargantuan). 12 HD: +1 CR per 4 HD added, and no size gained (it stays
      // Huge, its own size), so CR 8; base attack 9, tentacle 9 + 8 - 2 = +15,
      // 12 x 4.5 = 54 + 12 x 5 = 114 hp, grapple 9 + 8 + 8 = 25.
      {"Aboleth", HitDice(4), "8", 6, {26, 12, 20}, 16, 114, 25, "15 ft./10 ft.",
       "Tentacle +15 melee (1d6+8)", {"Huge (9-16)", "Gargantuan (17-24)"}},
      // 17 HD: Gargantuan (Str +8, Con +4, natural +4, size -4); CR 7 + 2 + 1
      // for the size gained = 10; base attack 12, tentacle 12 + 12 - 4 = +20 and
      // one row up the damage table (1d8); 76 + 17 x 7 = 195 hp; AC 10 - 4 + 1 +
      // 11 = 18; grapple 12 + 12 + 12 = 36; space and reach of a long Gargantuan creature.
      {"Aboleth", HitDice(9), "10", 7, {34, 12, 24}, 18, 195, 36, "20 ft./15 ft.",
       "Tentacle +20 melee (1d8+12)", {"Huge (9-16)", "Gargantuan (17-24)"}},
      // Dire wolf, Large animal, 6 HD, CR 3, line 7-18 HD (Large). 12 HD: +1 CR
      // per 3 HD added, CR 5; base attack 9, bite 9 + 7 - 1 + 1 (Weapon Focus) =
      // +16; 54 + 12 x 3 = 90 hp; grapple 9 + 7 + 4 = 20.
      {"Dire Wolf", HitDice(6), "5", 5, {25, 15, 17}, 14, 90, 20, "10 ft./5 ft.",
       "Bite +16 melee (1d8+10)", {"Large (7-18)", "--"}},
      // Owlbear, Large magical beast, 5 HD, CR 4, lines 6-8 HD (Large) and 9-15 HD
      // (Huge). 11 HD: Huge (Str 29, Dex 10, Con 25, natural 8, size -2); CR 4 +
      // 2 + 1 = 7; base attack 11; claw 11 + 9 - 2 = +18 (1d8+9), bite 11 + 9 -
      // 2 - 5 = +13 (2d6+4, made alone +18 with all of Str); 11 x 5.5 = 60 + 11 x 7
      // = 137 hp; AC 10 - 2 + 0 + 8 = 16; grapple 11 + 9 + 8 = 28.
      {"Owlbear", HitDice(6), "7", 6, {29, 10, 25}, 16, 137, 28, "15 ft./10 ft.",
       "Claw +18 melee (1d8+9) or Bite +18 melee (2d6+9)", {"Large (6-8)", "Huge (9-15)"}},
      // Ogre, Large giant, 4 HD, CR 3, advanced by class (no line). Made Huge at
      // 12 HD: Str 29, Dex 6, Con 19, natural 8; base attack 9; greatclub 9 + 9 -
      // 2 + 1 (Weapon Focus) = +17, 1.5 x 9 = 13 in two hands, 3d8; javelin 9 - 2
      // - 2 = +5 (2d6+9); AC 10 - 2 - 2 + 8 + 3 (hide) = 17; 54 + 12 x 4 + 3
      // (Toughness) = 105 hp; grapple 9 + 9 + 8 = 26; CR 3 + 2 + 1 = 6; a tall
      // Huge creature's space and reach.
      {"Ogre", Both(HitDice(8), Size(6)), "6", 6, {29, 6, 19}, 17, 105, 26, "15 ft./15 ft.",
       "Greatclub +17 melee (3d8+13) or Javelin +5 ranged (2d6+9)", {"--", "--"}},
      {"Ogre", Both(Size(6), HitDice(8)), "6", 6, {29, 6, 19}, 17, 105, 26, "15 ft./15 ft.",
       "Greatclub +17 melee (3d8+13) or Javelin +5 ranged (2d6+9)", {"--", "--"}},
  };
  for (const AdvancedFigures& c : cases) {
    SCOPED_TRACE(c.name + std::string(" ") + c.challenge);
    RGCreature& creature = Select(c.name);
    c.change(creature);
    ExpectAdvancedFigures(creature, c);
  }
}

// Advancement lines of the SRD, and what the first hit die added gives: the
// first band's size and the challenge rating raised by the hit dice added (none
// for one die) and by 1 for growing to Large or larger.
TEST_F(ShippedAdvancementTest, AdvancementLinesStartOneDieAboveTheCreature) {
  struct Line {
    const char* name;
    std::array<const char*, 3> bands;
    int firstSize;
    const char* challenge;  // at the first band's first hit die
    int toFirstBand;        // hit dice added to reach it
  };
  const Line lines[] = {
      // No band at their own size: the first band one size up starts at once.
      {"Babau", {"--", "Large (8-14)", "Huge (15-21)"}, 5, "7", 1},                       // 7 HD, CR 6
      {"Formian Queen", {"--", "Huge (21-30)", "Gargantuan (31-40)"}, 6, "18", 1},       // 20 HD, CR 17
      {"Gibbering Mouther", {"--", "Large (5-12)", "--"}, 5, "6", 1},                     // 4 HD, CR 5
      {"Nightcrawler", {"--", "Colossal (26-50)", "--"}, 8, "19", 1},                     // 25 HD, CR 18
      {"Spider Eater", {"--", "Huge (5-12)", "--"}, 6, "6", 1},                           // 4 HD, CR 5
      {"Octopus", {"--", "Medium-size (3-6)", "--"}, 4, "1", 1},                          // Medium: no +1
      {"Wyvern", {"--", "Huge (8-10)", "Gargantuan (11-21)"}, 6, "7", 1},                // 7 HD, CR 6
      {"Assassin Vine", {"--", "Huge (5-16)", "Gargantuan (17-32)"}, 6, "4", 1},         // 4 HD, CR 3
      {"Dire Badger", {"--", "Large (4-9)", "--"}, 5, "3", 1},                            // 3 HD, CR 2
      {"Thoqqua", {"--", "Large (4-9)", "--"}, 5, "3", 1},                                // 3 HD, CR 2
      // 15 HD Large outsider, CR 8: at 25 HD, +5 for 10 HD and +1 for Huge.
      {"Elder Arrowhawk", {"Large (16-24)", "Huge (25-32)", "--"}, 6, "14", 10},
      // Bands of a single hit die.
      {"Ravid", {"Medium-size (4)", "Large (5-9)", "--"}, 4, "5", 1},
      {"Hyena", {"Medium-size (3)", "Large (4-5)", "--"}, 4, "1", 1},
      {"Wolf", {"Medium-size (3)", "Large (4-6)", "--"}, 4, "1", 1},
      {"Ankheg", {"Large (4)", "Huge (5-9)", "--"}, 5, "3", 1},
      {"Badger", {"Small (2)", "--", "--"}, 3, "1/2", 1},
      {"Small Fire Elemental", {"Small (3)", "--", "--"}, 3, "1", 1},
      {"Phasm", {"Medium-size (16-21)", "--", "--"}, 4, "7", 1},  // 15 HD, CR 7
      // Lines of the SRD that are a single band, one size up or a single die.
      {"Eagle", {"--", "Medium-size (2-3)", "--"}, 4, "1/2", 1},          // 1 HD Small
      {"Owl", {"--", "Small (2)", "--"}, 3, "1/4", 1},                    // 1 HD Tiny
      {"Monkey", {"--", "Small (2-3)", "--"}, 3, "1/6", 1},               // 1 HD Tiny
      {"Formian Worker", {"--", "Medium-size (2-3)", "--"}, 4, "1/2", 1},  // 1 HD Small outsider
      {"Wolverine", {"--", "Large (4-5)", "--"}, 5, "3", 1},              // 3 HD Medium, CR 2: +1 for Large
      {"Shrieker", {"Medium-size (3)", "--", "--"}, 4, "1", 1},           // 2 HD
      {"Ghoul", {"Medium-size (3)", "--", "--"}, 4, "1", 1},              // 2 HD
      {"Medium Monstrous Spider", {"Medium-size (3)", "--", "--"}, 4, "1", 1},  // 2 HD
      {"Young Adult Red Dragon Skeleton", {"Huge (20)", "--", "--"}, 6, "8", 1},  // 19 HD, CR 8
  };
  for (const Line& line : lines) {
    SCOPED_TRACE(line.name);
    ExpectAllAdvancementBands({line.name, line.bands});
    RGCreature& creature = Select(line.name);
    ASSERT_TRUE(StepCreatureNumber(creature, CreatureStep::HitDiceCode, line.toFirstBand));
    EXPECT_EQ(creature.stats->size, line.firstSize);
    EXPECT_EQ(ChallengeRatingText(creature.stats->challengeRating), line.challenge);
  }
}

// Every creature's line reads as the SRD writes one: its bands follow one another
// from one hit die above its own, each a size larger than the one before, and
// the hit dice of each band give the band's size on the creature page, with the
// challenge rating's +1 for a size of Large or larger gained.
TEST_F(ShippedAdvancementTest, EveryAdvancementLineFollowsOnFromTheCreaturesHitDice) {
  int lines = 0;
  for (const std::string& name : AllCreatureNames()) {
    SCOPED_TRACE(name);
    RGCreature& creature = Select(name);
    const int ownCode = creature.stats->hitDiceCode;
    const int ownSize = creature.stats->size;
    const int ownCR = creature.stats->challengeRating;
    long long next = HitDiceForCode(ownCode + 1);
    int firstSize = -1;
    for (int band = 0; band < 3; ++band) {
      std::string text;
      creature.AdvancementText(band, text);
      if (text == "--") continue;
      const std::size_t open = text.find(" (");
      ASSERT_NE(open, std::string::npos) << text;
      EXPECT_EQ(FindSizeByName(text.substr(0, open)), std::min(ownSize + band, 8)) << text;
      const int from = std::atoi(text.c_str() + open + 2);
      const std::size_t dash = text.find('-', open);
      const int to = dash == std::string::npos ? from : std::atoi(text.c_str() + dash + 1);
      EXPECT_EQ(from, next) << text;
      EXPECT_GE(to, from) << text;
      next = to + 1LL;
      if (firstSize < 0) firstSize = std::min(ownSize + band, 8);
    }
    if (firstSize < 0) continue;
    ++lines;
    ASSERT_TRUE(StepCreatureNumber(creature, CreatureStep::HitDiceCode, 1));
    EXPECT_EQ(creature.stats->size, firstSize);
    if (firstSize > ownSize && firstSize >= 5) {
      EXPECT_GT(creature.stats->challengeRating, ownCR) << "one die and a size of Large or larger";
    }
    ASSERT_TRUE(StepCreatureNumber(creature, CreatureStep::HitDiceCode, -1));
    EXPECT_EQ(creature.stats->hitDiceCode, ownCode);
  }
  EXPECT_GT(lines, 300);
}

// Advanced and written back, the creature reads as advanced; reduced to its own
// hit dice it is the creature of the file again.
TEST_F(ShippedAdvancementTest, AnAdvancedCreatureKeepsItsOwnFiguresInTheFile) {
  RGCreature* aboleth = &Select("Aboleth");
  const std::vector<std::string> own = Shown(*aboleth);
  ASSERT_TRUE(StepCreatureNumber(*aboleth, CreatureStep::HitDiceCode, 9));  // 17 HD, Gargantuan
  db_->CommitCurrent();
  ASSERT_TRUE(db_->SelectByName("Dire Wolf"));
  aboleth = &Select("Aboleth");
  EXPECT_EQ(aboleth->stats->size, 7);
  EXPECT_EQ(ChallengeRatingText(aboleth->stats->challengeRating), "10");
  std::string band;
  aboleth->AdvancementText(0, band);
  EXPECT_EQ(band, "Huge (9-16)");
  ASSERT_TRUE(StepCreatureNumber(*aboleth, CreatureStep::HitDiceCode, -9));
  EXPECT_EQ(Shown(*aboleth), own);
  EXPECT_FALSE(aboleth->ownFigures.has_value());
}

// A shipped elemental made another type and an elemental again keeps the good
// save of its element (SRD: air and fire Reflex, earth and water Fortitude):
// 8 HD, base saves good +6 and poor +2; with Con 16 (+3), Dex 25 (+7), Wis 11
// the Large air elemental is Fort +5, Ref +13, Will +2 again, the Large earth
// elemental (Con 19 +4, Dex 8 -1, Wis 11) Fort +10, Ref +1, Will +2.
TEST_F(ShippedAdvancementTest, AnElementalMadeAnotherTypeAndBackKeepsItsElementsGoodSave) {
  const int elemental = gConfigData->CreatureTypes.FindByName("Elemental");
  const int giant = gConfigData->CreatureTypes.FindByName("Giant");
  struct Case {
    const char* name;
    std::array<int, 3> saves;
  };
  for (const Case& c : {Case{"Large Air Elemental", {5, 13, 2}}, Case{"Large Earth Elemental", {10, 1, 2}}}) {
    SCOPED_TRACE(c.name);
    RGCreature& creature = Select(c.name);
    ASSERT_EQ(ApplyCreatureType(creature, giant), giant);
    ASSERT_EQ(ApplyCreatureType(creature, elemental), elemental);
    ASSERT_TRUE(creature.BuildCharacter(false));
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(creature.characterPtr->GetSave(i), c.saves[static_cast<std::size_t>(i)]) << i;
  }
}

}  // namespace
