// What worn magic items give shows in every output: the printed sheet, and the
// HTML sheet and statblock made from the saved document.
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "charsheet/character_exports.h"
#include "rules/vocabulary.h"
#include "tests/charsheet/shipped_characters.h"
#include "tests/support/character_outputs.h"
#include "tests/support/shipped_rules.h"
#include "xmldata/character_document.h"

namespace {

class WornMagicItemsInOutputsTest : public ShippedDocumentTest {};

// A human fighter 5 with 13 in every ability, a longsword in hand, wearing a ring
// of protection +2, a cloak of resistance +1 and gloves of Dexterity +2 (Dex 15,
// +2): AC 10 + 2 Dex + 2 deflection = 14, touch 14, flat-footed 12; Fortitude
// 4 + 1 Con + 1 = +6, Reflex 1 + 2 Dex + 1 = +4, Will 1 + 1 Wis + 1 = +3;
// longsword 5 + 1 Str = +6. Only carried, the items give nothing: AC 11, touch
// 11, flat-footed 10, +5/+2/+2.
TEST_F(WornMagicItemsInOutputsTest, AFighterWithRingCloakAndGlovesInEveryOutput) {
  const struct {
    int state;
    const char *ac, *touch, *flatFooted;
    std::vector<std::string> saves;
  } cases[] = {{EquipStateIndex("Magical Item"), "14", "14", "12", {"+6", "+4", "+3"}},
               {kEquipNone, "11", "11", "10", {"+5", "+2", "+2"}}};
  for (const auto& k : cases) {
    character c("Dalla");
    Make(c, "Human", {13, 13, 13, 13, 13, 13}, "Fighter", 5);
    Give(c, "Longsword", kEquipMainHand);
    for (const char* item : {"Ring of Protection +2", "Cloak of Resistance +1", "Gloves of Dexterity +2"})
      ASSERT_GE(GiveShippedMagicItem(c, item, k.state), 0) << item;
    c.CalcArmorClass();
    const std::string path = TempPath("dalla.xml").string();
    ASSERT_TRUE(WriteCharacterDocument(c, path));
    const OutputFigures outputs[] = {
        PrintedSheetFigures(c),
        HtmlSheetFigures(TransformWithShipped(path, ShippedSheet::Sheet, TempPath("dalla.html").string())),
        StatblockFigures(TransformWithShipped(path, ShippedSheet::Statblock, TempPath("dalla-block.html").string()))};
    const char* const names[] = {"printed sheet", "HTML sheet", "statblock"};
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(std::string(names[i]) + (k.state == kEquipNone ? ", carried" : ", worn"));
      EXPECT_EQ(outputs[i].armorClass, k.ac);
      EXPECT_EQ(outputs[i].touch, k.touch);
      EXPECT_EQ(outputs[i].flatFooted, k.flatFooted);
      EXPECT_EQ(outputs[i].saves, k.saves);
      EXPECT_EQ(outputs[i].firstAttack, "+6");
    }
  }
}

// A human fighter 5 with 13 in every ability (+1 each) wearing a cloak of
// resistance +3, a robe of stars and a luckstone: two luck bonuses give the
// better, +1. Fortitude 4 base + 1 Con + 3 + 1 = +9, Reflex 1 + 1 + 3 + 1 = +6,
// Will +6; each sheet shows the base of the class alone and the items' 4 beside it.
TEST_F(WornMagicItemsInOutputsTest, SavesOfAFighterWithCloakRobeAndLuckstoneAddUpInEveryOutput) {
  character c("Dalla");
  Make(c, "Human", {13, 13, 13, 13, 13, 13}, "Fighter", 5);
  for (const char* item : {"Cloak of Resistance +3", "Robe of Stars", "Stone of Good Luck (Luckstone)"})
    ASSERT_GE(GiveShippedMagicItem(c, item, EquipStateIndex("Magical Item")), 0) << item;
  const std::string path = TempPath("dalla.xml").string();
  ASSERT_TRUE(WriteCharacterDocument(c, path));
  const OutputFigures printed = PrintedSheetFigures(c);
  const OutputFigures sheet = HtmlSheetFigures(TransformWithShipped(path, ShippedSheet::Sheet, TempPath("dalla.html").string()));
  const OutputFigures block =
      StatblockFigures(TransformWithShipped(path, ShippedSheet::Statblock, TempPath("dalla-block.html").string()));
  const std::vector<std::string> saves = {"+9", "+6", "+6"};
  EXPECT_EQ(printed.saves, saves);
  EXPECT_EQ(sheet.saves, saves);
  EXPECT_EQ(block.saves, saves);
  EXPECT_EQ(printed.saveParts, (std::vector<std::string>{"+4 +1 +4", "+1 +1 +4", "+1 +1 +4"}));
  EXPECT_EQ(sheet.saveParts, (std::vector<std::string>{"4 1 4", "1 1 4", "1 1 4"}));

  // A sheet of the user's own, as the earlier version shipped it, puts misc, race
  // and resistance in its misc column: the luck bonus is among them.
  std::string own = ReadBytes(ShippedSheetPath(ShippedSheet::Sheet));
  const std::string column = "select=\"@Total - @Base - @Stat\"";
  ASSERT_NE(own.find(column), std::string::npos);
  own.replace(own.find(column), column.size(), "select=\"@Misc + @Race + @Resistance\"");
  const std::filesystem::path ownSheet = TempPath("Own Sheet.XSL");
  std::ofstream(ownSheet, std::ios::binary) << own;
  const OutputFigures owned = HtmlSheetFigures(TransformWith(path, ownSheet, TempPath("dalla-own.html").string()));
  EXPECT_EQ(owned.saves, saves);
  EXPECT_EQ(owned.saveParts, (std::vector<std::string>{"4 1 4", "1 1 4", "1 1 4"}));

  // A document of an earlier version, whose base held the bonuses on the save's
  // name (7 / 4 / 4), still makes a sheet whose columns add up.
  std::string text = ReadBytes(path);
  for (const auto& [now, before] : {std::pair{"Total=\"9\" Base=\"4\"", "Total=\"9\" Base=\"7\""},
                                    std::pair{"Total=\"6\" Base=\"1\"", "Total=\"6\" Base=\"4\""}}) {
    ASSERT_NE(text.find(now), std::string::npos) << now;
    for (std::size_t at; (at = text.find(now)) != std::string::npos;) text.replace(at, std::strlen(now), before);
  }
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  const OutputFigures earlier =
      HtmlSheetFigures(TransformWithShipped(path, ShippedSheet::Sheet, TempPath("dalla-earlier.html").string()));
  EXPECT_EQ(earlier.saves, saves);
  EXPECT_EQ(earlier.saveParts, (std::vector<std::string>{"7 1 1", "4 1 1", "4 1 1"}));
}

// What every attack takes besides base attack, ability and size stands in the
// printed MELEE and MISSILE rows' misc box and in every melee and ranged total,
// as in the weapon's own: a fighter 1 with Str 10 and Dex 10 and a tower shield
// attacks at 1 - 2 = -1, as his longsword does; with a pale green ioun stone
// (+1 competence) at 0 (written "+0", but in a box of the printed sheet "0").
TEST_F(WornMagicItemsInOutputsTest, AttackTotalsWithATowerShieldAddUpInEveryOutput) {
  const struct {
    const char* what;
    std::vector<const char*> worn;
    const char* row;  // the printed rows: total, base, ability, size, misc
    const char* total;  // the HTML sheet's melee and ranged, and the longsword's
  } cases[] = {
      {"tower shield", {}, "-1 +1 0 0 -2", "-1"},
      {"and an ioun stone", {"Ioun Stone (Pale Green Prism)"}, "0 +1 0 0 -1", "+0"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    character c("Tarn");
    Make(c, "Human", {10, 10, 10, 10, 10, 10}, "Fighter", 1);
    Give(c, "Longsword", kEquipMainHand);
    Give(c, "Tower Shield", kEquipShield);
    for (const char* item : k.worn) ASSERT_GE(GiveShippedMagicItem(c, item, EquipStateIndex("Magical Item")), 0) << item;
    const OutputFigures printed = PrintedSheetFigures(c);
    EXPECT_EQ(printed.meleeParts, k.row);
    EXPECT_EQ(printed.missileParts, k.row);
    EXPECT_EQ(printed.firstAttack, k.total);
    const std::string path = TempPath("tarn.xml").string();
    ASSERT_TRUE(WriteCharacterDocument(c, path));
    const OutputFigures sheet =
        HtmlSheetFigures(TransformWithShipped(path, ShippedSheet::Sheet, TempPath("tarn.html").string()));
    EXPECT_EQ(sheet.melee, k.total);
    EXPECT_EQ(sheet.ranged, k.total);
    EXPECT_EQ(sheet.firstAttack, k.total);
  }
}

}  // namespace
