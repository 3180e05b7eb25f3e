// The lists of the statblocks, the HTML one made from the saved character and
// the RTF one: a spell or possession name that holds a comma stays whole, a
// feat two classes give is named once, and every figure carries its sign.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "character/spell_learning.h"
#include "editors/deities.h"
#include "generators/magic_items.h"
#include "tests/charsheet/shipped_characters.h"
#include "tests/support/character_outputs.h"
#include "xmldata/character_document.h"

namespace {

class StatblockSpellListsTest : public ShippedDocumentTest {};

// A human cleric 3 (Wis 14) casts 1st- and 2nd-level spells of the SRD's cleric
// list. Its 1st-level names hold no comma and are divided by commas; among its
// 2nd-level names is "Restoration, Lesser", so that list is divided by semicolons.
TEST_F(StatblockSpellListsTest, ANameWithACommaIsKeptWholeBySemicolons) {
  character c("Aldric");
  Make(c, "Human", {10, 10, 12, 10, 14, 10}, "Cleric", 3);
  const std::string firstLevel = "Bane, Bless, Bless Water, Cause Fear";
  const std::string secondLevel = "Resist Energy; Restoration, Lesser; Shatter; Shield Other";

  const std::string path = TempPath("cleric.xml").string();
  ASSERT_TRUE(WriteCharacterDocument(c, path));
  const std::string html = TransformWithShipped(path, ShippedSheet::Statblock, TempPath("cleric.html").string());
  EXPECT_NE(html.find(firstLevel), std::string::npos);
  EXPECT_NE(html.find(secondLevel), std::string::npos);
  EXPECT_EQ(html.find("Resist Energy, Restoration"), std::string::npos);

  std::ostringstream rtf;
  c.WriteStatBlock(rtf, 2);
  EXPECT_NE(rtf.str().find(firstLevel), std::string::npos) << rtf.str();
  EXPECT_NE(rtf.str().find(secondLevel), std::string::npos) << rtf.str();
}

// A human fighter 1/paladin 1 (Dex 10): both classes give Martial Weapon
// Proficiency, so he holds it twice, once for each class, and is listed with it
// once. His initiative of 0 reads "+0" as a +3 reads "+3". He carries a lesser
// metamagic rod of enlarging, whose name holds a comma, beside a longsword.
TEST_F(StatblockSpellListsTest, AFeatIsListedOnceAndAPossessionWithACommaStaysWhole) {
  character c("Bren");
  Make(c, "Human", {14, 10, 12, 10, 12, 13}, "Fighter", 1);
  Make(c, "Human", {14, 10, 12, 10, 12, 13}, "Paladin", 1);
  Give(c, "Longsword", kEquipMainHand);
  RGMagicItem rod("Lesser Metamagic Rod, Enlarge");
  ItemCarried carried;
  carried.SetMagicItem(rod);
  c.ItemsCarried.Items.push_back(carried);

  const std::string path = TempPath("bren.xml").string();
  ASSERT_TRUE(WriteCharacterDocument(c, path));
  const std::string html = TransformWithShipped(path, ShippedSheet::Statblock, TempPath("bren.html").string());
  const OutputFigures block = StatblockFigures(html);
  EXPECT_EQ(block.initiative, "+0");
  std::ostringstream rtf;
  c.WriteStatBlock(rtf, 2);
  const std::string sheet = TransformWithShipped(path, ShippedSheet::Sheet, TempPath("bren-sheet.html").string());
  for (const std::string& text : {html, rtf.str(), sheet, PrintedSheetText(c)}) {
    const std::size_t first = text.find("Martial Weapon Proficiency");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(text.find("Martial Weapon Proficiency", first + 1), std::string::npos) << text;
  }
  EXPECT_NE(html.find("Longsword; Lesser Metamagic Rod, Enlarge"), std::string::npos) << html;
  EXPECT_NE(rtf.str().find("Longsword; Lesser Metamagic Rod, Enlarge"), std::string::npos) << rtf.str();
  EXPECT_NE(rtf.str().find("Init +0;"), std::string::npos) << rtf.str();
}

// A cleric cannot cast spells of an alignment opposed to its own or its deity's.
// A human cleric 3 (Wis 14) casts the 1st- and 2nd-level cleric spells: Chaotic
// Good, none of the Evil ones (Curse Water, Deathwatch, Protection from Good,
// Death Knell, Desecrate) nor the Lawful one (Protection from Chaos); the Good
// and Chaotic ones stay. A neutral cleric of a Chaotic Good deity casts as much;
// a neutral one of no deity casts them all. Every list says so: the HTML and
// RTF statblocks and the spells the window shows the cleric granted.
TEST_F(StatblockSpellListsTest, AClericCastsNoSpellOfAnAlignmentOpposedToItsOwnOrItsDeitys) {
  RGDeity deity("Taliesa");
  deity.Alignment = 6;  // Chaotic Good
  gConfigData->Deities.Add(deity);
  const std::vector<std::string> opposed = {"Curse Water",  "Deathwatch", "Protection from Good",
                                            "Death Knell",  "Desecrate",  "Protection from Chaos"};
  const std::vector<std::string> kept = {"Bless Water", "Protection from Evil", "Protection from Law", "Consecrate"};
  const struct {
    const char* what;
    int alignment;
    const char* deity;
    bool castsOpposed;
  } cases[] = {{"Chaotic Good", 6, nullptr, false}, {"Neutral of a Chaotic Good deity", 4, "Taliesa", false},
               {"Neutral", 4, nullptr, true}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    character c("Aldric");
    Make(c, "Human", {10, 10, 12, 10, 14, 10}, "Cleric", 3);
    c.Alignment = k.alignment;
    if (k.deity) {
      ASSERT_NE(c.SetDeity(k.deity), nullptr);
    }
    const std::string path = TempPath("cleric.xml").string();
    ASSERT_TRUE(WriteCharacterDocument(c, path));
    const std::string html = TransformWithShipped(path, ShippedSheet::Statblock, TempPath("cleric.html").string());
    std::ostringstream rtf;
    c.WriteStatBlock(rtf, 2);
    SpellLevelFilter levels{};
    levels.fill(true);
    const std::vector<std::string> granted = ClassSpellsGrantedShown(c, levels);
    const auto grants = [&](const std::string& spell) {
      return std::find(granted.begin(), granted.end(), spell) != granted.end();
    };
    for (const std::string& spell : opposed) {
      EXPECT_EQ(html.find(spell) != std::string::npos, k.castsOpposed) << spell;
      EXPECT_EQ(rtf.str().find(spell) != std::string::npos, k.castsOpposed) << spell;
      EXPECT_EQ(grants(spell), k.castsOpposed) << spell;
    }
    for (const std::string& spell : kept) {
      EXPECT_NE(html.find(spell), std::string::npos) << spell;
      EXPECT_NE(rtf.str().find(spell), std::string::npos) << spell;
      EXPECT_TRUE(grants(spell)) << spell;
    }
  }
}

}  // namespace
