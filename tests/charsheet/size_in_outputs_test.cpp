// What a character's size makes of its gear and its loads in every output: the
// printed sheet, the saved document and the HTML sheet made from it. Every
// figure is worked out by hand from the SRD.
#include <algorithm>
#include <string>
#include <vector>

#include "charsheet/character_exports.h"
#include "charsheet/sheet_page_one.h"
#include "platform/recording_canvas.h"
#include "rules/experience_and_loads.h"
#include "rules/vocabulary.h"
#include "tests/charsheet/shipped_characters.h"
#include "tests/support/character_outputs.h"
#include "xmldata/character_document.h"
#include "xmldata/xml_config.h"

namespace {

class SizeInOutputsTest : public ShippedDocumentTest {
 protected:
  // The HTML sheet of the character as saved.
  std::string HtmlSheet(character& c) {
    const std::string path = TempPath("sized.xml").string();
    EXPECT_TRUE(WriteCharacterDocument(c, path));
    return TransformWithShipped(path, ShippedSheet::Sheet, TempPath("sized.html").string());
  }
};

// A halfling fighter 1 (Str 14). Made for a Small wearer, armour and shields
// weigh half (a chain shirt 12 1/2 lb., a heavy steel shield 7 1/2 lb.), and
// clothing and the goods the SRD marks a quarter (a backpack 1/2 lb., a bedroll
// 1 1/4 lb., a waterskin 1 lb., a traveler's outfit 1 1/4 lb.); a crowbar
// weighs its 5 lb. Carried: 12 1/2 + 7 1/2 + 1/2 + 1 1/4 + 1 + 1 1/4 + 5 = 29 lb., a light load
// of the Small loads 43/87/131 lb.; the same gear weighs 61 lb. on a human of
// Str 14, a medium load of 58/116/175 lb.
TEST_F(SizeInOutputsTest, ASmallCharactersGearWeighsWhatTheSrdGivesItsSize) {
  struct Weight {
    const char* object;
    int state;
    const char* small;
    const char* medium;
  };
  const Weight weights[] = {
      {"Chain Shirt", kEquipWornArmor, "12 1/2 lbs.", "25 lbs."},
      {"Heavy Steel Shield", kEquipShield, "7 1/2 lbs.", "15 lbs."},
      {"Backpack", kEquipNone, "1/2 lb.", "2 lbs."},
      {"Bedroll", kEquipNone, "1 1/4 lb.", "5 lbs."},
      {"Waterskin", kEquipNone, "1 lb.", "4 lbs."},
      {"Traveler's Outfit", kEquipWornClothing, "1 1/4 lb.", "5 lbs."},
      {"Crowbar", kEquipNone, "5 lbs.", "5 lbs."},
  };
  for (const bool small : {true, false}) {
    SCOPED_TRACE(small ? "halfling" : "human");
    character c("Pip");
    Make(c, small ? "Halfling" : "Human", {14, 13, 14, 10, 12, 8}, "Fighter", 1);
    for (const Weight& w : weights) Give(c, w.object, w.state);
    ASSERT_EQ(c.ItemsCarried.Count(), 7);

    const OutputFigures printed = PrintedSheetFigures(c);
    const std::string text = PrintedSheetText(c);
    platform::RecordingCanvas dc;
    charsheet::DrawSheetPageOne(dc, c);
    const std::string html = HtmlSheet(c);
    const OutputFigures sheet = HtmlSheetFigures(html);
    const std::vector<std::vector<std::string>> gear = HtmlTableRows(html, "Item");
    for (const Weight& w : weights) {
      const std::string expected = small ? w.small : w.medium;
      EXPECT_NE(text.find(std::string(w.object) + " (" + expected + ")\n"), std::string::npos) << w.object;
      bool listed = false;
      for (const auto& row : gear)
        listed = listed || (row.size() > 1 && row[0] == w.object && std::find(row.begin(), row.end(), expected) != row.end());
      EXPECT_TRUE(listed) << w.object << " " << expected;
    }
    // The armour rows under three empty weapon rows: the armour, then the shield.
    EXPECT_EQ(BoxValue(dc, 630, 550), small ? weights[0].small : weights[0].medium);
    EXPECT_EQ(BoxValue(dc, 630, 600), small ? weights[1].small : weights[1].medium);
    EXPECT_EQ(sheet.carried, small ? "29 lbs." : "61 lbs.");
    EXPECT_EQ(sheet.loads, small ? "43/87/131" : "58/116/175");
    EXPECT_EQ(printed.loads, sheet.loads);
    EXPECT_EQ(c.GetLoadKind(), small ? kLoadLight : kLoadMedium);
  }
}

// A halfling fighter 1 (Str 14, Dex 15) grown to Medium by a size-changing
// affect: the size box says so, the size bonus to armour class and ranged
// attacks is gone, and the loads are a Medium character's, in every output.
// Saved and reopened, the character is still a halfling grown by the affect.
TEST_F(SizeInOutputsTest, ASizeChangingAffectMovesTheSizeBoxesAndTheLoads) {
  character c("Pip");
  Make(c, "Halfling", {14, 15, 14, 10, 12, 8}, "Fighter", 1);
  RGAffect grown("Any");
  grown.Type = kAffectSizeAdjustment;
  grown.Value = 1;
  grown.StackAs = "Standard";
  c.GeneralAffects.Add(grown);
  ASSERT_EQ(c.Size, kSmallSize);
  ASSERT_EQ(c.GetSize(), kMediumSize);

  platform::RecordingCanvas dc;
  charsheet::DrawSheetPageOne(dc, c);
  const OutputFigures printed = PrintedSheetFigures(c);
  EXPECT_NE(PrintedSheetText(c).find("Medium-size\n"), std::string::npos);
  EXPECT_EQ(printed.loads, "58/116/175");
  // Armour class 10 + Dex 2 and no size bonus; ranged attack +1 base + Dex 2.
  EXPECT_EQ(printed.armorClass, "12");
  EXPECT_EQ(printed.armorClassParts, "0 +2 0 0 0 0");
  EXPECT_EQ(BoxValue(dc, 620, 260), "+3");
  const OutputFigures sheet = HtmlSheetFigures(HtmlSheet(c));
  EXPECT_EQ(sheet.loads, printed.loads);

  character back("Loaded Character");
  ASSERT_EQ(gXmlConfig.LoadAndClassify(TempPath("sized.xml").string()), kXmlCharacter);
  RGXMLCharacter(TempPath("sized.xml").string()).Read(gXmlConfig.TakeDocument(), back);
  EXPECT_EQ(back.Size, kSmallSize);
  EXPECT_EQ(back.GetSize(), kMediumSize);
}

}  // namespace
