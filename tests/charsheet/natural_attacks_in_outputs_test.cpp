// The natural weapons of every shipped template that gives them, as every output
// writes them: the gear grid's damage, the printed sheet's weapon rows, the HTML
// sheet's weapon table, the HTML statblock's Attack and Full Attack lines and
// the RTF statblock's attacks. A natural weapon strikes once a round; the
// template's first is primary, the others secondary (-5, half Strength); its
// lone natural attack adds half again its Strength. Beside a wielded weapon those
// that strike with it are secondary and the full attack joins them with "and";
// after "or" comes the whole natural full attack as made without weapons, as
// the SRD's half-dragon "uses both claws and its bite" unarmed. An attack
// action strikes with the weapon or with one primary natural weapon.
#include <string>
#include <utility>
#include <vector>

#include "rules/object_data.h"
#include "tests/charsheet/attack_outputs.h"
#include "tests/support/shipped_rules.h"

namespace {

class NaturalAttacksInOutputsTest : public AttackOutputsTest {
 protected:
  void SetUp() override {
    AttackOutputsTest::SetUp();
    ASSERT_TRUE(LoadShippedRules());
  }

  // The vampire's and zombie's slam (1d6 when Medium) and the lich's damaging
  // touch (1d8), as natural weapons, where the rules loaded lack them.
  static void AddMissingNaturalWeapon(const std::string& name, int sides, int flags) {
    if (gConfigData->ObjectByName(name)) return;
    AddObject(name, kObjectWeapon, {1, sides, 2, 0, kDamageBludgeoning, 0, kFlagNaturalAttack | flags, 0, 0, 0}, 0);
  }

  // A human fighter 8 (base attack +8) with Str 16, as a player makes it, who took the template.
  void Templated(character& c, const std::string& name) {
    Make(c, "Human", {16, 10, 12, 10, 10, 10}, "Fighter", 8);
    ASSERT_TRUE(c.TakeTemplate(name)) << name;
  }

  // The printed sheet's row of the weapon of that shown name.
  static std::vector<std::string> PrintedRowOf(character& c, const std::string& name) {
    for (int row = 0; row < 4; ++row) {
      std::vector<std::string> cells = PrintedWeaponRow(c, row);
      if (cells.front() == name) return cells;
    }
    return {};
  }
};

struct Strike {
  const char* name;     // as every output shows it
  const char* bonus;    // the one attack a round
  const char* damage;
  // As the RTF statblock's attacks name it where fewer of it strike beside the
  // weapon (one claw of two), as the full attack does.
  const char* fewer = nullptr;
};

// What a character holds, bought in this order, and how.
struct Gear {
  const char* what;
  std::vector<std::pair<const char*, int>> items;
};

const std::vector<Gear> kGear = {
    {"a longsword, the other hand free", {{"Longsword", kEquipMainHand}}},
    {"a longsword and a heavy steel shield", {{"Longsword", kEquipMainHand}, {"Heavy Steel Shield", kEquipShield}}},
    {"a greatsword in both hands", {{"Greatsword", kEquipTwoHands}}},
    {"a longsword and a short sword", {{"Longsword", kEquipMainHand}, {"Short Sword", kEquipOffHand}}},
};

// The statblock's Attack and Full Attack lines with one of the gear above, and
// each natural weapon's own figures there, as every output shows them.
struct Armed {
  const char* attack;
  const char* fullAttack;
  std::vector<Strike> strikes;
};

struct TemplateCase {
  std::vector<const char*> templates;
  const char* unarmedAttack;  // the Attack line without a weapon
  std::vector<Strike> unarmed;
  std::vector<Armed> armed;  // one for each gear, in order
};

// A human fighter 8 (base attack +8) with Str 16, proficient with every weapon
// and shield here. A half-dragon (Str +8: 24, +7): 2 claws +15 (1d4+7) and bite
// +10 (1d6+3), the SRD's own half-dragon's figures. A half-fiend (Str +4: 20,
// +5): claws +13 (1d4+5), bite +8 (1d6+2). A skeleton drops the fighter's levels
// to one hit die, base attack +0, keeping its weapon proficiencies (Str 16, +3):
// two claws, both primary, +3 (1d4+3). A zombie has two, base attack +1 (Str +2:
// 18, +4): its slam alone, +5 and half again, 1d6+6. A vampire (Str +6: 22, +6): slam +14 (1d6+9). A lich (Str
// 16): its touch alone, +11, deals 1d8 and the template's +5, no Strength.
//
// Armed, the weapon strikes first; beside it, as secondary attacks (-5, half a
// Strength bonus, a touch still none), a bite always, and a claw, slam or touch
// only from a hand the gear leaves free: the half-dragon and half-fiend one claw
// of two beside a longsword alone (the SRD: "If it has a hand free, it uses a
// claw as an additional natural secondary attack"), the vampire its slam, the
// lich its touch. A skeleton's claws never strike beside a weapon ("Scimitar
// ... or 2 claws"). Instead of the weapons ("; or" where a way joins attacks
// with "and") every natural weapon strikes as it does unarmed: the half-dragon
// "2 claws +15 and bite +10", whatever its hands hold. A zombie takes single
// actions: one attack with any weapon, its single attack, or its slam, never
// both. The Attack line is one attack action: the weapon (in the main hand
// alone), or one primary natural weapon at its figures unarmed, a half-dragon's
// claw +15 (1d4+7), never its bite, the SRD's "uses a claw when making an
// attack action", and a skeleton's "claw +1", one claw. A longsword: base attack + Str,
// 1d8 + Str, a second attack 5 lower; a greatsword 2d6 and half again the
// Strength bonus. With a short sword in the off hand and no feat the longsword
// attacks at -4 and the light short sword once at -8 for 1d6 and half the
// Strength bonus.
const std::vector<TemplateCase> kCases = {
    {{"Black Half-Dragon", "Blue Half-Dragon", "Green Half-Dragon", "Red Half-Dragon", "White Half-Dragon",
      "Brass Half-Dragon", "Bronze Half-Dragon", "Copper Half-Dragon", "Gold Half-Dragon", "Silver Half-Dragon"},
     "Claw +15 melee (1d4+7, (x2))",
     {{"(2 x)Claw", "+15", "1d4+7"}, {"Bite", "+10", "1d6+3"}},
     {{"Longsword +15 melee (1d8+7, 19-20(x2)) or Claw +15 melee (1d4+7, (x2))",
       "Longsword +15/+10 melee (1d8+7, 19-20(x2)) and Claw +10 melee (1d4+3, (x2)) and Bite +10 melee (1d6+3, "
       "(x2)); or (2 x)Claw +15 melee (1d4+7, (x2)) and Bite +10 melee (1d6+3, (x2))",
       {{"(2 x)Claw", "+10", "1d4+3", "Claw"}, {"Bite", "+10", "1d6+3"}}},
      {"Longsword +15 melee (1d8+7, 19-20(x2)) or Claw +15 melee (1d4+7, (x2))",
       "Longsword +15/+10 melee (1d8+7, 19-20(x2)) and Bite +10 melee (1d6+3, (x2)); or (2 x)Claw +15 melee (1d4+7, "
       "(x2)) and Bite +10 melee (1d6+3, (x2))",
       {{"(2 x)Claw", "+15", "1d4+7"}, {"Bite", "+10", "1d6+3"}}},
      {"Greatsword +15 melee (2d6+10, 19-20(x2)) or Claw +15 melee (1d4+7, (x2))",
       "Greatsword +15/+10 melee (2d6+10, 19-20(x2)) and Bite +10 melee (1d6+3, (x2)); or (2 x)Claw +15 melee "
       "(1d4+7, (x2)) and Bite +10 melee (1d6+3, (x2))",
       {{"(2 x)Claw", "+15", "1d4+7"}, {"Bite", "+10", "1d6+3"}}},
      {"Longsword +15 melee (1d8+7, 19-20(x2)) or Claw +15 melee (1d4+7, (x2))",
       "Longsword +11/+6 melee (1d8+7, 19-20(x2)) and Short Sword +7 melee (1d6+3, 19-20(x2)) and Bite +10 melee "
       "(1d6+3, (x2)); or (2 x)Claw +15 melee (1d4+7, (x2)) and Bite +10 melee (1d6+3, (x2))",
       {{"(2 x)Claw", "+15", "1d4+7"}, {"Bite", "+10", "1d6+3"}}}}},
    {{"Half-Fiend"},
     "Claw +13 melee (1d4+5, (x2))",
     {{"(2 x)Claw", "+13", "1d4+5"}, {"Bite", "+8", "1d6+2"}},
     {{"Longsword +13 melee (1d8+5, 19-20(x2)) or Claw +13 melee (1d4+5, (x2))",
       "Longsword +13/+8 melee (1d8+5, 19-20(x2)) and Claw +8 melee (1d4+2, (x2)) and Bite +8 melee (1d6+2, (x2)); "
       "or (2 x)Claw +13 melee (1d4+5, (x2)) and Bite +8 melee (1d6+2, (x2))",
       {{"(2 x)Claw", "+8", "1d4+2", "Claw"}, {"Bite", "+8", "1d6+2"}}},
      {"Longsword +13 melee (1d8+5, 19-20(x2)) or Claw +13 melee (1d4+5, (x2))",
       "Longsword +13/+8 melee (1d8+5, 19-20(x2)) and Bite +8 melee (1d6+2, (x2)); or (2 x)Claw +13 melee (1d4+5, "
       "(x2)) and Bite +8 melee (1d6+2, (x2))",
       {{"(2 x)Claw", "+13", "1d4+5"}, {"Bite", "+8", "1d6+2"}}},
      {"Greatsword +13 melee (2d6+7, 19-20(x2)) or Claw +13 melee (1d4+5, (x2))",
       "Greatsword +13/+8 melee (2d6+7, 19-20(x2)) and Bite +8 melee (1d6+2, (x2)); or (2 x)Claw +13 melee (1d4+5, "
       "(x2)) and Bite +8 melee (1d6+2, (x2))",
       {{"(2 x)Claw", "+13", "1d4+5"}, {"Bite", "+8", "1d6+2"}}},
      {"Longsword +13 melee (1d8+5, 19-20(x2)) or Claw +13 melee (1d4+5, (x2))",
       "Longsword +9/+4 melee (1d8+5, 19-20(x2)) and Short Sword +5 melee (1d6+2, 19-20(x2)) and Bite +8 melee "
       "(1d6+2, (x2)); or (2 x)Claw +13 melee (1d4+5, (x2)) and Bite +8 melee (1d6+2, (x2))",
       {{"(2 x)Claw", "+13", "1d4+5"}, {"Bite", "+8", "1d6+2"}}}}},
    {{"Skeleton"},
     "Claw +3 melee (1d4+3, (x2))",
     {{"(2 x)Claw", "+3", "1d4+3"}},
     {{"Longsword +3 melee (1d8+3, 19-20(x2)) or Claw +3 melee (1d4+3, (x2))",
       "Longsword +3 melee (1d8+3, 19-20(x2)) or (2 x)Claw +3 melee (1d4+3, (x2))",
       {{"(2 x)Claw", "+3", "1d4+3"}}},
      {"Longsword +3 melee (1d8+3, 19-20(x2)) or Claw +3 melee (1d4+3, (x2))",
       "Longsword +3 melee (1d8+3, 19-20(x2)) or (2 x)Claw +3 melee (1d4+3, (x2))",
       {{"(2 x)Claw", "+3", "1d4+3"}}},
      {"Greatsword +3 melee (2d6+4, 19-20(x2)) or Claw +3 melee (1d4+3, (x2))",
       "Greatsword +3 melee (2d6+4, 19-20(x2)) or (2 x)Claw +3 melee (1d4+3, (x2))",
       {{"(2 x)Claw", "+3", "1d4+3"}}},
      {"Longsword +3 melee (1d8+3, 19-20(x2)) or Claw +3 melee (1d4+3, (x2))",
       "Longsword -1 melee (1d8+3, 19-20(x2)) and Short Sword -5 melee (1d6+1, 19-20(x2)); or (2 x)Claw +3 melee "
       "(1d4+3, (x2))",
       {{"(2 x)Claw", "+3", "1d4+3"}}}}},
    {{"Zombie"},
     "Slam +5 melee (1d6+6, (x2))",
     {{"Slam", "+5", "1d6+6"}},
     {{"Longsword +5 melee (1d8+4, 19-20(x2)) or Slam +5 melee (1d6+6, (x2))",
       "Longsword +5 melee (1d8+4, 19-20(x2)) or Slam +5 melee (1d6+6, (x2))",
       {{"Slam", "+5", "1d6+6"}}},
      {"Longsword +5 melee (1d8+4, 19-20(x2)) or Slam +5 melee (1d6+6, (x2))",
       "Longsword +5 melee (1d8+4, 19-20(x2)) or Slam +5 melee (1d6+6, (x2))",
       {{"Slam", "+5", "1d6+6"}}},
      {"Greatsword +5 melee (2d6+6, 19-20(x2)) or Slam +5 melee (1d6+6, (x2))",
       "Greatsword +5 melee (2d6+6, 19-20(x2)) or Slam +5 melee (1d6+6, (x2))",
       {{"Slam", "+5", "1d6+6"}}},
      {"Longsword +5 melee (1d8+4, 19-20(x2)) or Short Sword +5 melee (1d6+2, 19-20(x2)) or Slam +5 melee (1d6+6, "
       "(x2))",
       "Longsword +5 melee (1d8+4, 19-20(x2)) or Short Sword +5 melee (1d6+2, 19-20(x2)) or Slam +5 melee (1d6+6, "
       "(x2))",
       {{"Slam", "+5", "1d6+6"}}}}},
    {{"Vampire"},
     "Slam +14 melee (1d6+9, (x2))",
     {{"Slam", "+14", "1d6+9"}},
     {{"Longsword +14 melee (1d8+6, 19-20(x2)) or Slam +14 melee (1d6+9, (x2))",
       "Longsword +14/+9 melee (1d8+6, 19-20(x2)) and Slam +9 melee (1d6+3, (x2)); or Slam +14 melee (1d6+9, (x2))",
       {{"Slam", "+9", "1d6+3"}}},
      {"Longsword +14 melee (1d8+6, 19-20(x2)) or Slam +14 melee (1d6+9, (x2))",
       "Longsword +14/+9 melee (1d8+6, 19-20(x2)) or Slam +14 melee (1d6+9, (x2))",
       {{"Slam", "+14", "1d6+9"}}},
      {"Greatsword +14 melee (2d6+9, 19-20(x2)) or Slam +14 melee (1d6+9, (x2))",
       "Greatsword +14/+9 melee (2d6+9, 19-20(x2)) or Slam +14 melee (1d6+9, (x2))",
       {{"Slam", "+14", "1d6+9"}}},
      {"Longsword +14 melee (1d8+6, 19-20(x2)) or Slam +14 melee (1d6+9, (x2))",
       "Longsword +10/+5 melee (1d8+6, 19-20(x2)) and Short Sword +6 melee (1d6+3, 19-20(x2)); or Slam +14 melee "
       "(1d6+9, (x2))",
       {{"Slam", "+14", "1d6+9"}}}}},
    {{"Lich"},
     "Damaging touch +11 melee (1d8+5, (x2))",
     {{"Damaging touch", "+11", "1d8+5"}},
     {{"Longsword +11 melee (1d8+3, 19-20(x2)) or Damaging touch +11 melee (1d8+5, (x2))",
       "Longsword +11/+6 melee (1d8+3, 19-20(x2)) and Damaging touch +6 melee (1d8+5, (x2)); or Damaging touch +11 "
       "melee (1d8+5, (x2))",
       {{"Damaging touch", "+6", "1d8+5"}}},
      {"Longsword +11 melee (1d8+3, 19-20(x2)) or Damaging touch +11 melee (1d8+5, (x2))",
       "Longsword +11/+6 melee (1d8+3, 19-20(x2)) or Damaging touch +11 melee (1d8+5, (x2))",
       {{"Damaging touch", "+11", "1d8+5"}}},
      {"Greatsword +11 melee (2d6+4, 19-20(x2)) or Damaging touch +11 melee (1d8+5, (x2))",
       "Greatsword +11/+6 melee (2d6+4, 19-20(x2)) or Damaging touch +11 melee (1d8+5, (x2))",
       {{"Damaging touch", "+11", "1d8+5"}}},
      {"Longsword +11 melee (1d8+3, 19-20(x2)) or Damaging touch +11 melee (1d8+5, (x2))",
       "Longsword +7/+2 melee (1d8+3, 19-20(x2)) and Short Sword +3 melee (1d6+1, 19-20(x2)); or Damaging touch +11 "
       "melee (1d8+5, (x2))",
       {{"Damaging touch", "+11", "1d8+5"}}}}},
};

std::string Entry(const Strike& s) { return std::string(s.name) + " " + s.bonus + " melee (" + s.damage + ", (x2))"; }

std::string Joined(const std::vector<Strike>& strikes) {
  std::string text;
  for (const Strike& s : strikes) text += (text.empty() ? "" : " and ") + Entry(s);
  return text;
}

TEST_F(NaturalAttacksInOutputsTest, EveryShippedTemplatesNaturalAttacksInEveryOutput) {
  AddMissingNaturalWeapon("Slam", 6, 0);
  AddMissingNaturalWeapon("Damaging touch", 8, kFlagTouchAttack);
  for (const TemplateCase& k : kCases) {
    ASSERT_EQ(k.armed.size(), kGear.size());
    for (const char* name : k.templates) {
      for (std::size_t g = 0; g <= kGear.size(); ++g) {
        const bool armed = g < kGear.size();
        SCOPED_TRACE(std::string(name) + (armed ? std::string(" with ") + kGear[g].what : " unarmed"));
        character c("Sariel");
        Templated(c, name);
        if (armed)
          for (const auto& [object, state] : kGear[g].items) Buy(c, object, state);
        const std::vector<Strike>& strikes = armed ? k.armed[g].strikes : k.unarmed;
        const Outputs o = OutputsOf(c);
        for (const Strike& s : strikes) {
          SCOPED_TRACE(s.name);
          // The window's gear grid shows the damage the model gives.
          const int at = c.ItemsCarried.FindByDisplayName(s.name);
          std::string damage;
          ASSERT_TRUE(c.GetItemStatText(at, damage));
          EXPECT_EQ(damage, s.damage);
          const std::vector<std::string> printed = PrintedRowOf(c, s.name);
          ASSERT_GE(printed.size(), 3u);
          EXPECT_EQ(printed[1], s.bonus);
          EXPECT_EQ(printed[2], s.damage);
          bool inTable = false;
          for (const std::vector<std::string>& row : o.weapons)
            if (row.size() >= 4 && row[0] == s.name) {
              inTable = true;
              EXPECT_EQ((std::vector<std::string>{row[1], row[2], row[3]}),
                        (std::vector<std::string>{s.bonus, s.bonus, s.damage}));
            }
          EXPECT_TRUE(inTable);
          EXPECT_NE(o.rtf.find(std::string(s.fewer ? s.fewer : s.name) + " " + s.bonus + " (" + s.damage + " (x2))"),
                    std::string::npos);
          if (s.fewer) {
            EXPECT_EQ(o.rtf.find(std::string(s.name) + " " + s.bonus), std::string::npos);
          }
        }
        EXPECT_EQ(o.attack, armed ? k.armed[g].attack : k.unarmedAttack);
        EXPECT_EQ(o.fullAttack, armed ? std::string(k.armed[g].fullAttack) : Joined(strikes));
      }
    }
  }
}

// Once the shipped rules hold the vampire's slam: an unarmed vampire fighter 8
// with Str 16 (22 as a vampire, +6) slams once, +8 + 6 = +14, for 1d6 and half
// again his Strength, 9: "Slam +14 melee (1d6+9)", as the SRD's vampire spawn
// with Str 16 slams for 1d6+4.
TEST_F(NaturalAttacksInOutputsTest, AnUnarmedVampireFighterSlamsWithTheShippedSlam) {
  if (!gConfigData->ObjectByName("Slam")) GTEST_SKIP() << "the shipped rules hold no Slam yet";
  character c("Sariel");
  Templated(c, "Vampire");
  const Outputs o = OutputsOf(c);
  EXPECT_EQ(o.fullAttack, "Slam +14 melee (1d6+9, (x2))");
  EXPECT_EQ(PrintedRowOf(c, "Slam").at(1), "+14");
}

// A claw bought before the template: a human fighter 8 with Str 16 (+3) strikes
// with it alone, +11 and half again his Strength, 1d4+4. As a red half-dragon
// his body has the template's two claws and its bite, and he strikes with
// those, as every half-dragon does (the table above): the bought claw is kept,
// out of force, and no output lists it beside them. With the template gone it
// strikes again.
TEST_F(NaturalAttacksInOutputsTest, AClawBoughtBeforeTheTemplateGivesWayToTheTemplatesClaws) {
  for (const bool armed : {false, true}) {
    SCOPED_TRACE(armed ? "with a longsword" : "unarmed");
    character c("Sariel");
    Make(c, "Human", {16, 10, 12, 10, 10, 10}, "Fighter", 8);
    Buy(c, "Claw", kEquipNone);
    if (armed) Buy(c, "Longsword", kEquipMainHand);
    const Outputs before = OutputsOf(c);
    const std::string alone = "Claw +11 melee (1d4+4, (x2))";
    EXPECT_EQ(before.fullAttack, armed ? "Longsword +11/+6 melee (1d8+3, 19-20(x2)) or " + alone : alone);

    ASSERT_TRUE(c.TakeTemplate("Red Half-Dragon"));
    const Outputs o = OutputsOf(c);
    const TemplateCase& halfDragon = kCases.front();
    EXPECT_EQ(o.attack, armed ? halfDragon.armed[0].attack : halfDragon.unarmedAttack);
    EXPECT_EQ(o.fullAttack, armed ? std::string(halfDragon.armed[0].fullAttack) : Joined(halfDragon.unarmed));
    std::vector<std::string> named;
    for (const std::vector<std::string>& row : o.weapons) named.push_back(row.front());
    EXPECT_EQ(named, armed ? (std::vector<std::string>{"Longsword", "(2 x)Claw", "Bite"})
                           : (std::vector<std::string>{"(2 x)Claw", "Bite"}));
    std::vector<std::string> printed;
    for (int row = 0; row < 4; ++row) printed.push_back(PrintedWeaponRow(c, row).front());
    EXPECT_EQ(printed, armed ? (std::vector<std::string>{"Longsword", "(2 x)Claw", "Bite", "<none>"})
                             : (std::vector<std::string>{"(2 x)Claw", "Bite", "<none>", "<none>"}));
    // The RTF statblock names one claw of two beside the longsword, as the full attack does.
    EXPECT_NE(o.rtf.find(armed ? "Atks: Longsword +15/+10 (1d8+7 19-20(x2)), Claw +10 (1d4+3 (x2)), Bite +10 (1d6+3 "
                                 "(x2))\n"
                               : "Atks: (2 x)Claw +15 (1d4+7 (x2)), Bite +10 (1d6+3 (x2))\n"),
              std::string::npos)
        << o.rtf;
    EXPECT_NE(c.ItemsCarried.FindByDisplayName("Claw"), -1) << "kept";

    ASSERT_TRUE(c.RemoveFeat("Red Half-Dragon"));
    EXPECT_EQ(OutputsOf(c).fullAttack, before.fullAttack);
  }
}

}  // namespace
