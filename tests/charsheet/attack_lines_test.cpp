// The attack lines of every output for one character: the printed sheet's
// weapon rows, the HTML sheet's weapon table and gear list, the HTML
// statblock's Attack and Full Attack lines and the RTF statblock's attacks.
// Every figure is worked out by hand from the d20 rules.
#include <sstream>
#include <string>
#include <vector>

#include "tests/charsheet/attack_outputs.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_globals.h"

namespace {

class AttackLinesTest : public AttackOutputsTest {};

// A halfling rogue 7 with Weapon Finesse: Str 10 (+0), Dex 17 (+3), base
// attack +5, Small +1; the halfling's +1 with thrown weapons. Its weapons,
// bought Small, deal a step less and weigh half.
TEST_F(AttackLinesTest, HalflingRogueThrowsItsJavelinAndWeighsItsSmallWeapons) {
  character c("Pip");
  Make(c, "Halfling", {10, 17, 12, 14, 10, 8}, "Rogue", 7);
  ASSERT_TRUE(c.TakeFeat("Weapon Finesse", "None", {}));
  Buy(c, "Rapier", kEquipMainHand);
  Buy(c, "Shortbow", kEquipNone);
  Buy(c, "Javelin", kEquipNone);
  const Outputs o = OutputsOf(c);
  // Rapier: 5 + 1 + Dex 3 = +9, 1d4 (a Small rapier), 18-20; 2 lb. halved.
  // Shortbow: 5 + 1 + 3 = +9 ranged, 1d4, x3. Javelin: thrown with its ranged
  // bonus, 5 + 1 + 3 + 1 = +10, 1d4; each Small one 1 lb.
  const std::vector<std::vector<std::string>> weapons = {
      {"Rapier", "+9", "+9", "1d4", "18-20(x2)", "melee", "1 lb."},
      {"Shortbow", "+9", "+9", "1d4", "(x3)", "ranged", "1 lb."},
      {"Javelin", "+10", "+10", "1d4", "(x2)", "ranged", "1 lb."},
  };
  EXPECT_EQ(o.weapons, weapons);
  EXPECT_EQ(o.attack,
            "Rapier +9 melee (1d4, 18-20(x2)) or Shortbow +9 ranged (1d4, (x3)) or Javelin +10 ranged (1d4, (x2))");
  EXPECT_EQ(o.fullAttack, o.attack);  // base attack +5: no second attack
  EXPECT_NE(o.rtf.find("Atks: Rapier +9 (1d4 18-20(x2)), Shortbow +9 (1d4 (x3)), Javelin +10 (1d4 (x2))"),
            std::string::npos);
  // Carried: three pounds; each printed weapon row and gear box says 1 lb.
  ASSERT_FALSE(o.gear.empty());
  EXPECT_EQ(o.gear.back().front().substr(0, 16), "Carried: 3 lbs. ");
  for (const char* box : {"Rapier (1 lb.)", "Shortbow (1 lb.)", "Javelin (1 lb.)"})
    EXPECT_NE(o.printed.find(std::string(box) + "\n"), std::string::npos) << box;
  EXPECT_EQ(PrintedWeaponRow(c, 2),
            (std::vector<std::string>{"Javelin", "+10", "1d4", "(x2)", "30 ft.", "1 lb.", "Small", "P", "<none>"}));
}

// A human monk 5, Str 14 (+2): base attack +3, so one unarmed strike at +5 for
// 1d8+2; the flurry at 5th level is two attacks 1 lower, +4/+4, and a further
// attack comes only from base attack +6. Every output gives the strike, with a
// kama in hand or none, and the saved character carries no strike of it.
TEST_F(AttackLinesTest, MonkFightsUnarmedWhateverItHolds) {
  for (const bool kama : {false, true}) {
    SCOPED_TRACE(kama ? "kama" : "no weapon");
    character c("Lin");
    Make(c, "Human", {14, 14, 12, 10, 15, 8}, "Monk", 5);
    if (kama) Buy(c, "Kama", kEquipMainHand);
    const Outputs o = OutputsOf(c);
    const std::vector<std::string> unarmed = {"Unarmed Strike", "+5", "Flurry: +4/+4", "1d8+2", "(x2)", "melee",
                                              "0 lbs."};
    ASSERT_FALSE(o.weapons.empty());
    EXPECT_EQ(o.weapons.back(), unarmed);
    EXPECT_NE(o.attack.find("Unarmed Strike +5 melee (1d8+2, (x2))"), std::string::npos) << o.attack;
    EXPECT_NE(o.fullAttack.find("Unarmed Strike Flurry: +4/+4 melee (1d8+2, (x2))"), std::string::npos)
        << o.fullAttack;
    EXPECT_NE(o.rtf.find("Unarmed Strike Flurry: +4/+4 (1d8+2 (x2))"), std::string::npos) << o.rtf;
    EXPECT_EQ(PrintedWeaponRow(c, kama ? 1 : 0), (std::vector<std::string>{"Unarmed Strike", "+5", "1d8+2", "(x2)", "-",
                                                                        "0 lbs.", "None", "B", "Flurry: +4/+4"}));
    EXPECT_EQ(o.printed.find("/-1"), std::string::npos);
    if (kama) {
      // Kama: +5, 1d6+2, a monk weapon that flurries alike.
      EXPECT_EQ(o.weapons.front(),
                (std::vector<std::string>{"Kama", "+5", "Flurry: +4/+4", "1d6+2", "(x2)", "melee", "2 lbs."}));
      EXPECT_NE(o.rtf.find("Kama Flurry: +4/+4 (1d6+2 (x2))"), std::string::npos) << o.rtf;
    }
    for (const ItemCarried& item : c.ItemsCarried) EXPECT_NE(item.Object->Name, "Unarmed Strike");
    character back("Loaded Character");
    ASSERT_EQ(gXmlConfig.LoadAndClassify(TempPath("attacks.xml").string()), kXmlCharacter);
    RGXMLCharacter(TempPath("attacks.xml").string()).Read(gXmlConfig.TakeDocument(), back);
    EXPECT_EQ(back.ItemsCarried.Count(), kama ? 1 : 0);
  }
}

// A fighter 6 (base attack +6, Str 8) with a quarterstaff in both hands: +5 and
// a second attack at +0, written "+0", for 1d6-1. Str 10 for the monks. A monk
// 8 (base +6): unarmed 1d10, the flurry two
// attacks 1 lower and a third 5 below them, +5/+5/+0. A monk 12 (base +9):
// unarmed 2d6, the greater flurry +9/+9/+9/+4. Every output writes the same.
TEST_F(AttackLinesTest, AttacksOfZeroAndAMonksDiceInEveryOutput) {
  const struct {
    const char* cls;
    int levels;
    const char* weapon;
    const char* single;  // the one attack, as the statblock and the HTML sheet write it
    const char* full;    // the full attack: iterative attacks or the flurry
    const char* printedBonus;
    const char* damage;
  } cases[] = {
      {"Fighter", 6, "Quarterstaff", "+5", "+5/+0", "+5/+0", "1d6-1"},
      {"Monk", 8, "Unarmed Strike", "+6", "Flurry: +5/+5/+0", "+6/+1", "1d10"},
      {"Monk", 12, "Unarmed Strike", "+9", "Flurry: +9/+9/+9/+4", "+9/+4", "2d6"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.cls) + " " + std::to_string(k.levels));
    character c("Lin");
    const bool fighter = std::string(k.cls) == "Fighter";
    Make(c, "Human", {fighter ? 8 : 10, 10, 10, 10, 10, 10}, k.cls, k.levels);
    if (fighter) Buy(c, k.weapon, kEquipTwoHands);
    const Outputs o = OutputsOf(c);
    ASSERT_FALSE(o.weapons.empty());
    // The monk's unarmed strike comes after any weapon; the fighter's staff first.
    const std::vector<std::string>& row = fighter ? o.weapons.front() : o.weapons.back();
    ASSERT_GE(row.size(), 4u);
    EXPECT_EQ(row[0], k.weapon);
    EXPECT_EQ(row[1], k.single);
    EXPECT_EQ(row[2], k.full);
    EXPECT_EQ(row[3], k.damage);
    const std::string entry = std::string(k.weapon) + " " + k.full + " melee (" + k.damage + ", (x2))";
    EXPECT_NE(o.fullAttack.find(entry), std::string::npos) << o.fullAttack;
    EXPECT_NE(o.attack.find(std::string(k.weapon) + " " + k.single + " melee (" + k.damage), std::string::npos)
        << o.attack;
    EXPECT_NE(o.rtf.find(std::string(k.weapon) + " " + k.full + " (" + k.damage + " (x2))"), std::string::npos)
        << o.rtf;
    const std::vector<std::string> printed = PrintedWeaponRow(c, 0);
    EXPECT_EQ(printed[1], k.printedBonus);
    EXPECT_EQ(printed[2], k.damage);
    if (!fighter) {
      EXPECT_EQ(printed[8], k.full);
    }
  }
}

// Rules that have no unarmed strike give a monk none to add: every output lists
// the kama it holds and goes on.
TEST_F(AttackLinesTest, AMonkInRulesWithoutAnUnarmedStrikeShowsTheWeaponItHolds) {
  std::vector<Obj_Data*> strikes;
  for (Obj_Data& object : gConfigData->Objects)
    if (object.Kind == kObjectWeapon && object.Values[kWeaponSizeCode] == 0 &&
        !(object.SpecialFlags() & kFlagNaturalAttack))
      strikes.push_back(&object);
  ASSERT_FALSE(strikes.empty());
  for (Obj_Data* strike : strikes) strike->Values[kWeaponSizeCode] = 3;  // a one-handed weapon now
  character c("Lin");
  Make(c, "Human", {14, 14, 12, 10, 15, 8}, "Monk", 5);
  Buy(c, "Kama", kEquipMainHand);
  const Outputs o = OutputsOf(c);
  ASSERT_EQ(o.weapons.size(), 1u);
  EXPECT_EQ(o.weapons.front().front(), "Kama");
  EXPECT_NE(o.attack.find("Kama +5"), std::string::npos) << o.attack;
  EXPECT_EQ(PrintedWeaponRow(c, 0).front(), "Kama");
  EXPECT_EQ(PrintedWeaponRow(c, 1).front(), "<none>");  // an empty row
  for (Obj_Data* strike : strikes) strike->Values[kWeaponSizeCode] = 0;
}

// A human monk 8, Str 10, Wis 10, Dex 10: base attack +6, unarmed +6, the
// flurry +5/+5/+0 and armour class 10 + 1 (monk). Armour, a shield or a medium
// load takes the flurry away, leaving the full attack anyone has, +6/+1, and
// the monk's bonus to armour class with it (padded armour and the shield each
// give +1 in its place). A monk knows no shield: the light wooden shield's
// check penalty of 1 falls on her attacks, +5/+0.
TEST_F(AttackLinesTest, AMonkInArmourWithAShieldOrLoadedLosesHerFlurry) {
  const struct {
    const char* gear;
    int state;
    const char* attack;
    const char* full;
    int armorClass;
  } cases[] = {
      {"", kEquipNone, "+6", "Flurry: +5/+5/+0", 11},
      {"Padded Armor", kEquipWornArmor, "+6", "+6/+1", 11},
      {"Light Wooden Shield", kEquipShield, "+5", "+5/+0", 11},
      {"Chainmail", kEquipNone, "+6", "+6/+1", 10},  // 40 lb. carried: a medium load for Str 10
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(*k.gear ? k.gear : "no gear");
    character c("Lin");
    Make(c, "Human", {10, 10, 10, 10, 10, 10}, "Monk", 8);
    if (*k.gear) Buy(c, k.gear, k.state);
    EXPECT_EQ(c.CalcArmorClass(), k.armorClass);
    const Outputs o = OutputsOf(c);
    ASSERT_FALSE(o.weapons.empty());
    EXPECT_EQ(o.weapons.back()[0], "Unarmed Strike");
    EXPECT_EQ(o.weapons.back()[1], k.attack);
    EXPECT_EQ(o.weapons.back()[2], k.full);
    EXPECT_NE(o.fullAttack.find(std::string("Unarmed Strike ") + k.full + " melee (1d10"), std::string::npos)
        << o.fullAttack;
    EXPECT_NE(o.rtf.find(std::string("Unarmed Strike ") + k.full + " (1d10"), std::string::npos);
    EXPECT_EQ(PrintedWeaponRow(c, 0)[8], k.full);
    EXPECT_EQ(o.printed.find("Flurry: -"), std::string::npos);
  }
}

// A human rogue 11, Str 10, Dex 10: base attack +8, proficient with the simple
// crossbows and the hand crossbow. Reloading a hand or light crossbow is a move
// action and a heavy one's a full round: one shot a round, +8. Rapid Reload
// makes the hand and light crossbow's reload free, so the base attack's second
// shot comes, +8/+3; the heavy one's becomes a move action, still one shot. A
// repeating crossbow reloads with its lever, a free action (exotic: -4, +4/-1);
// a shortbow shoots +8/+3.
TEST_F(AttackLinesTest, CrossbowsShootOnceARoundUnlessTheirReloadIsFree) {
  const struct {
    const char* weapon;
    bool rapidReload;
    const char* full;
  } cases[] = {
      {"Light Crossbow", false, "+8"},
      {"Light Crossbow", true, "+8/+3"},
      {"Heavy Crossbow", false, "+8"},
      {"Heavy Crossbow", true, "+8"},
      {"Hand Crossbow", false, "+8"},
      {"Hand Crossbow", true, "+8/+3"},
      {"Repeating Light Crossbow", false, "+4/-1"},
      {"Shortbow", false, "+8/+3"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.weapon) + (k.rapidReload ? " with Rapid Reload" : ""));
    character c("Vex");
    Make(c, "Human", {10, 10, 10, 10, 10, 10}, "Rogue", 11);
    if (k.rapidReload) {
      ASSERT_TRUE(c.TakeFeat("Rapid Reload", k.weapon, {}));
    }
    Buy(c, k.weapon, kEquipTwoHands);
    const Outputs o = OutputsOf(c);
    ASSERT_FALSE(o.weapons.empty());
    EXPECT_EQ(o.weapons.front()[0], k.weapon);
    EXPECT_EQ(o.weapons.front()[2], k.full);
    EXPECT_NE(o.fullAttack.find(std::string(k.weapon) + " " + k.full + " ranged ("), std::string::npos) << o.fullAttack;
    EXPECT_NE(o.rtf.find(std::string(k.weapon) + " " + k.full + " ("), std::string::npos);
    EXPECT_EQ(PrintedWeaponRow(c, 0)[1], k.full);
  }
}

// Two weapons, a light one in the off hand: the single attack is the main
// weapon's alone, the full attack takes both, joined by "and". An elf ranger 4
// with Two-Weapon Fighting from his combat style, Str 14 (+2), base attack +4:
// the longsword alone at +6, both blades 2 less each, +4 and +4. A human fighter 1
// with Str 14 without the feat: the short sword alone at +3; with the dagger in
// the other hand -4 in the main hand and -8 in the off hand, -1 and -5. The off
// hand deals half the Strength bonus and attacks once, a second time with
// Improved Two-Weapon Fighting. "Wielded" hands fight as "Dual-Wielded" ones.
TEST_F(AttackLinesTest, TwoWeaponsFightTogetherInTheFullAttackAndTheMainOneAlone) {
  const struct {
    const char* what;
    const char* race;
    const char* cls;
    int levels;
    int mainState, offState;
    const char *main, *off;
    const char* attack;      // the statblock's Attack line
    const char* fullAttack;  // its Full Attack line
    const char *mainFigures, *offFigures;  // the HTML sheet's attack and full attack of each
    const char* rtf;
    const char *mainPrinted, *offPrinted, *offDamage;
    std::vector<const char*> feats = {};  // taken besides what the class gives
  } cases[] = {
      {"ranger, dual-wielded", "Elf", "Ranger", 4, kEquipDualMainHand, kEquipDualOffHand, "Longsword", "Short Sword",
       "Longsword +6 melee (1d8+2, 19-20(x2))",
       "Longsword +4 melee (1d8+2, 19-20(x2)) and Short Sword +4 melee (1d6+1, 19-20(x2))", "+6 +4", "+6 +4",
       "Longsword +4 (1d8+2 19-20(x2)), Short Sword +4 (1d6+1 19-20(x2))", "+4", "+4", "1d6+1"},
      {"fighter, dual-wielded", "Human", "Fighter", 1, kEquipDualMainHand, kEquipDualOffHand, "Short Sword", "Dagger",
       "Short Sword +3 melee (1d6+2, 19-20(x2))",
       "Short Sword -1 melee (1d6+2, 19-20(x2)) and Dagger -5 melee (1d4+1, 19-20(x2))", "+3 -1", "+3 -5",
       "Short Sword -1 (1d6+2 19-20(x2)), Dagger -5 (1d4+1 19-20(x2))", "-1", "-5", "1d4+1"},
      {"fighter, wielded in each hand", "Human", "Fighter", 1, kEquipMainHand, kEquipOffHand, "Short Sword", "Dagger",
       "Short Sword +3 melee (1d6+2, 19-20(x2))",
       "Short Sword -1 melee (1d6+2, 19-20(x2)) and Dagger -5 melee (1d4+1, 19-20(x2))", "+3 -1", "+3 -5",
       "Short Sword -1 (1d6+2 19-20(x2)), Dagger -5 (1d4+1 19-20(x2))", "-1", "-5", "1d4+1"},
      // A fighter 8 (base attack +8) without the feats: the longsword +6/+1, the
      // off hand one attack whatever the base attack, +2.
      {"fighter 8, wielded in each hand", "Human", "Fighter", 8, kEquipMainHand, kEquipOffHand, "Longsword",
       "Short Sword", "Longsword +10 melee (1d8+2, 19-20(x2))",
       "Longsword +6/+1 melee (1d8+2, 19-20(x2)) and Short Sword +2 melee (1d6+1, 19-20(x2))", "+10 +6/+1", "+10 +2",
       "Longsword +6/+1 (1d8+2 19-20(x2)), Short Sword +2 (1d6+1 19-20(x2))", "+6/+1", "+2", "1d6+1"},
      {"fighter 8, dual-wielded", "Human", "Fighter", 8, kEquipDualMainHand, kEquipDualOffHand, "Longsword", "Dagger",
       "Longsword +10 melee (1d8+2, 19-20(x2))",
       "Longsword +6/+1 melee (1d8+2, 19-20(x2)) and Dagger +2 melee (1d4+1, 19-20(x2))", "+10 +6/+1", "+10 +2",
       "Longsword +6/+1 (1d8+2 19-20(x2)), Dagger +2 (1d4+1 19-20(x2))", "+6/+1", "+2", "1d4+1"},
      // With Two-Weapon Fighting both blades attack 2 less, +8, and Improved
      // Two-Weapon Fighting gives the off hand a second attack 5 lower.
      {"fighter 8 with the feats, dual-wielded", "Human", "Fighter", 8, kEquipDualMainHand, kEquipDualOffHand,
       "Longsword", "Short Sword", "Longsword +10 melee (1d8+2, 19-20(x2))",
       "Longsword +8/+3 melee (1d8+2, 19-20(x2)) and Short Sword +8/+3 melee (1d6+1, 19-20(x2))", "+10 +8/+3",
       "+10 +8/+3", "Longsword +8/+3 (1d8+2 19-20(x2)), Short Sword +8/+3 (1d6+1 19-20(x2))", "+8/+3", "+8/+3",
       "1d6+1", {"Two-Weapon Fighting", "Improved Two-Weapon Fighting"}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    character c("Elandor");
    Make(c, k.race, {14, 15, 12, 10, 12, 8}, k.cls, k.levels);
    for (const char* feat : k.feats) ASSERT_TRUE(c.AddFeat(feat, "None", -1, kPickAllFree, {})) << feat;
    Buy(c, k.main, k.mainState);
    Buy(c, k.off, k.offState);
    const Outputs o = OutputsOf(c);
    EXPECT_EQ(o.attack, k.attack);
    EXPECT_EQ(o.fullAttack, k.fullAttack);
    ASSERT_EQ(o.weapons.size(), 2u);
    EXPECT_EQ(o.weapons[0][1] + " " + o.weapons[0][2], k.mainFigures);
    EXPECT_EQ(o.weapons[1][1] + " " + o.weapons[1][2], k.offFigures);
    EXPECT_NE(o.rtf.find(k.rtf), std::string::npos);
    // The printed rows give the attacks as the blades are wielded together.
    EXPECT_EQ(PrintedWeaponRow(c, 0)[1], k.mainPrinted);
    EXPECT_EQ(PrintedWeaponRow(c, 1)[1], k.offPrinted);
    EXPECT_EQ(PrintedWeaponRow(c, 1)[2], k.offDamage);
  }
}

// A human fighter 8 with Str 18 (+4) wields a longsword and carries a
// greatsword: base attack +8, each +12 with a second attack at +7. The
// longsword deals 1d8+4; the greatsword, which only two hands can swing, 2d6
// and half again the Strength bonus, +6, whether it is drawn or carried. Every
// output writes it so.
TEST_F(AttackLinesTest, AGreatswordCarriedBesideALongswordDealsItsTwoHandedDamage) {
  character c("Brand");
  Make(c, "Human", {18, 10, 12, 10, 10, 10}, "Fighter", 8);
  Buy(c, "Longsword", kEquipMainHand);
  Buy(c, "Greatsword", kEquipNone);
  const Outputs o = OutputsOf(c);
  EXPECT_EQ(o.attack, "Longsword +12 melee (1d8+4, 19-20(x2)) or Greatsword +12 melee (2d6+6, 19-20(x2))");
  EXPECT_EQ(o.fullAttack, "Longsword +12/+7 melee (1d8+4, 19-20(x2)) or Greatsword +12/+7 melee (2d6+6, 19-20(x2))");
  ASSERT_EQ(o.weapons.size(), 2u);
  EXPECT_EQ(o.weapons[1],
            (std::vector<std::string>{"Greatsword", "+12", "+12/+7", "2d6+6", "19-20(x2)", "melee", "8 lbs."}));
  EXPECT_NE(o.rtf.find("Greatsword +12/+7 (2d6+6 19-20(x2))"), std::string::npos) << o.rtf;
  const std::vector<std::string> printed = PrintedWeaponRow(c, 1);
  ASSERT_GE(printed.size(), 3u);
  EXPECT_EQ((std::vector<std::string>{printed[0], printed[1], printed[2]}),
            (std::vector<std::string>{"Greatsword", "+12/+7", "2d6+6"}));
}

// A human fighter 1 (martial weapons) swings a bastard sword in both hands as a
// martial weapon: with Str 10, base attack +1 for 1d10, the one attack and the
// full attack alike, and with a buckler strapped on, 1 less for the arm it takes.
// One of single actions (a zombie) with Str 14 (+2) attacks once, +1 + 2 = +3,
// for 1d10 and half again its Strength bonus, +3, in every line.
TEST_F(AttackLinesTest, ABastardSwordInBothHandsIsAMartialWeaponInEveryLine) {
  const struct {
    const char* what;
    int strength;
    bool buckler, singleActions;
    const char *bonus, *damage;
  } cases[] = {
      {"without", 10, false, false, "+1", "1d10"},
      {"with a buckler", 10, true, false, "+0", "1d10"},
      {"of single actions", 14, false, true, "+3", "1d10+3"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    character c("Brand");
    Make(c, "Human", {k.strength, 10, 12, 10, 10, 10}, "Fighter", 1);
    if (k.singleActions) c.Race.Features.Add(RGClassFeature("Single actions only"));
    Buy(c, "Bastard Sword", kEquipTwoHands);
    if (k.buckler) Buy(c, "Buckler", kEquipShield);
    const Outputs o = OutputsOf(c);
    const std::string line = std::string("Bastard Sword ") + k.bonus + " melee (" + k.damage + ", 19-20(x2))";
    EXPECT_EQ(o.attack, line);
    EXPECT_EQ(o.fullAttack, line);
    ASSERT_FALSE(o.weapons.empty());
    EXPECT_EQ((std::vector<std::string>{o.weapons[0][1], o.weapons[0][2], o.weapons[0][3]}),
              (std::vector<std::string>{k.bonus, k.bonus, k.damage}));
    EXPECT_NE(o.rtf.find(std::string("Bastard Sword ") + k.bonus + " (" + k.damage + " 19-20(x2))"),
              std::string::npos)
        << o.rtf;
    const std::vector<std::string> printed = PrintedWeaponRow(c, 0);
    ASSERT_GE(printed.size(), 3u);
    EXPECT_EQ((std::vector<std::string>{printed[1], printed[2]}), (std::vector<std::string>{k.bonus, k.damage}));
  }
}

}  // namespace
