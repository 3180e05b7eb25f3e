// Page one of the printed sheet for characters built on the shipped rules:
// identity lines, class levels, abilities, combat values and loads.
#include "charsheet/sheet_page_one.h"

#include "rules/vocabulary.h"
#include "tests/charsheet/sheet_fixture.h"
#include "tests/support/shipped_rules.h"

using charsheet::DrawSheetPageOne;
using platform::RecordingCanvas;

namespace {

class PageOneTest : public SheetTest {
 protected:
  // A first-level human fighter: Str 15, Dex 13, Con 14, Int 10, Wis 12, Cha 8.
  void MakeFighter(character& c, int levels = 1) {
    Build(c, {15, 13, 14, 10, 12, 8}, {{"Fighter", levels}});
    c.Height = 70;
    c.Weight = 180;
  }
};

TEST_F(PageOneTest, FirstLevelHumanFighterLayout) {
  character c("Aldo");
  MakeFighter(c);
  RecordingCanvas dc;
  DrawSheetPageOne(dc, c);

  struct Line {
    int x, y;
    const char* text;
  };
  // Values stand 15 above their line; align 2 moves them w / 2 - 2 x length right.
  const Line lines[] = {
      {25, 15, "Aldo"},       // name, align 0
      {427, 15, "None"},      // no player note: 135 - 8
      {71, 40, "Fighter"},    // 60 - 14
      {205, 40, "Human"},     // 155 + 60 - 10
      {352, 40, "None"},      // no alignment
      {44, 65, "Male"},       // 25 + 27 - 8: gender 0
      {105, 65, "5'10''"},    // 70 inches
      {168, 65, "180 lb."},
      {239, 65, "None"},      // no hair note
      {352, 65, "Eyes"},      // no eyes note
      {468, 65, "Medium-size"},  // 430 + 60 - 22
      {352, 90, "None"},      // no homeland note
      {25, 105, "Fighter"},   // the class line's label
      {50, 90, "1"},          // its value: 25 + 27 - 2
  };
  for (const Line& l : lines) {
    const auto* op = TextAtPoint(dc, l.x, l.y);
    ASSERT_NE(op, nullptr) << l.text << " at " << l.x << "," << l.y;
    EXPECT_EQ(op->Text, l.text);
  }

  // Level box, abilities from Q = 140 down to the Charisma row ending at 283.
  ASSERT_NE(TextInRectAt(dc, 710, 80), nullptr);
  EXPECT_EQ(TextInRectAt(dc, 710, 80)->Text, "1");
  EXPECT_EQ(dc.FirstText("STR")->Rect, (platform::CanvasRect{15, 140, 74, 163}));
  EXPECT_EQ(dc.FirstText("CHA")->Rect, (platform::CanvasRect{15, 260, 74, 283}));

  struct Box {
    int x, y;
    const char* value;
  };
  const Box boxes[] = {
      {75, 140, "15"},   {112, 140, "+2"},  {75, 164, "13"},   {112, 164, "+1"},  {112, 260, "-1"},
      {660, 230, "+1"},  {620, 230, "+3"},  {685, 230, "+2"},  {710, 230, "0"},    // melee: 1 + 0 + 2
      {620, 260, "+2"},  {685, 260, "+1"},                                          // missile: 1 + 0 + 1
      {620, 300, "+4"},  {660, 300, "+2"},  {685, 300, "+2"},                       // Fortitude: 2 + Con 2
      {620, 325, "+1"},  {660, 325, "0"},   {685, 325, "+1"},                       // Reflex: 0 + Dex 1
      {620, 350, "+1"},  {660, 350, "0"},                                           // Will: 0 + Wis 1
      {300, 165, "11"},  {400, 165, "0"},   {433, 165, "+1"},  {466, 165, "0"},    // AC 10 + Dex 1
      {330, 225, "+1"},  {370, 225, "+1"},  {345, 265, "+1"},                       // initiative, base attack
      {25, 330, "66"},   {75, 330, "133"},  {125, 330, "200"},                      // loads of Strength 15
      {175, 330, "200"}, {225, 330, "400"}, {275, 330, "1000"},
      {355, 330, "N/A"}, {415, 330, "0"},   {475, 330, "30 ft."},
  };
  for (const Box& b : boxes) EXPECT_EQ(BoxValue(dc, b.x, b.y), b.value) << b.x << "," << b.y;

  // No weapon: the first empty weapon row stands at y 420 under its 20-high caption bar.
  EXPECT_EQ(dc.FirstText("WEAPON")->Rect, (platform::CanvasRect{25, 400, 225, 420}));
}

// The armour class row adds up: 10, then each part in its box, the armour box
// with the better of armour and bracers, the Dexterity box with the bonus that
// counts, natural armour with an amulet's enhancement, and the misc box with all
// that no other box holds (monk, dodge); touch and flat-footed stand beside it.
TEST_F(PageOneTest, TheArmorClassRowAddsUpToItsTotal) {
  struct Case {
    const char* what;
    const char* cls;
    int levels;
    std::vector<int> scores;
    bool dodge;
    const char* armor;
    std::vector<const char*> worn;  // magic items
    const char* total;
    std::vector<const char*> parts;  // armour, Dex, shield, size, natural, misc
    const char* touch;
    const char* flatFooted;
  };
  const Case cases[] = {
      // Monk 5, Dex 14, Wis 16, Dodge: 10 + 2 Dex, misc 3 Wis + 1 monk + 1 dodge = 17;
      // touch 17; flat-footed 17 - 2 - 1 = 14.
      {"monk", "Monk", 5, {10, 14, 10, 10, 16, 10}, true, nullptr, {}, "17", {"0", "+2", "0", "0", "0", "+5"}, "17", "14"},
      // Fighter 1, Dex 18 in full plate: only +1 of Dex counts: 10 + 8 + 1 = 19;
      // touch 11, flat-footed 18.
      {"full plate", "Fighter", 1, {10, 18, 10, 10, 10, 10}, false, "Full Plate", {}, "19",
       {"+8", "+1", "0", "0", "0", "0"}, "11", "18"},
      // Bracers of armor +2 without armour: 10 + 2 armour = 12; touch 10.
      {"bracers", "Fighter", 1, {10, 10, 10, 10, 10, 10}, false, nullptr, {"Bracers of Armor +2"}, "12",
       {"+2", "0", "0", "0", "0", "0"}, "10", "12"},
      // Bracers of armor +6 over a chain shirt (+4): the better, 6; Dex 14: 10 + 6 + 2 = 18.
      {"bracers over armour", "Fighter", 1, {10, 14, 10, 10, 10, 10}, false, "Chain Shirt", {"Bracers of Armor +6"},
       "18", {"+6", "+2", "0", "0", "0", "0"}, "12", "16"},
      // A chain shirt, Dex 14 and an amulet of natural armor +1: 10 + 4 + 2 + 1 = 17;
      // touch 12, flat-footed 15.
      {"amulet", "Fighter", 1, {10, 14, 10, 10, 10, 10}, false, "Chain Shirt", {"Amulet of Natural Armor +1"}, "17",
       {"+4", "+2", "0", "0", "+1", "0"}, "12", "15"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    character c("Test");
    Build(c, k.scores, {{k.cls, k.levels}});
    if (k.dodge) {
      ASSERT_TRUE(c.TakeFeat("Dodge", "None", "Test"));
    }
    if (k.armor) Give(c, k.armor, kEquipWornArmor);
    for (const char* item : k.worn) ASSERT_GE(GiveShippedMagicItem(c, item, EquipStateIndex("Magical Item")), 0) << item;
    RecordingCanvas dc;
    DrawSheetPageOne(dc, c);
    EXPECT_EQ(BoxValue(dc, 300, 165), k.total);
    EXPECT_NE(dc.FirstText("= 10+"), nullptr);
    std::vector<std::string> parts;
    for (int x : {400, 433, 466, 499, 532, 565}) parts.push_back(BoxValue(dc, x, 165));
    EXPECT_EQ(parts, std::vector<std::string>(k.parts.begin(), k.parts.end()));
    EXPECT_EQ(BoxValue(dc, 603, 165), k.touch);
    EXPECT_EQ(BoxValue(dc, 643, 165), k.flatFooted);
  }
}

TEST_F(PageOneTest, SignedBoxesSmallFromThreeCharactersAndZeroWithoutSign) {
  struct Case {
    const char* cls;
    int levels;
    const char* base;
    int fontHeight;
  };
  const Case cases[] = {{"Fighter", 10, "+10", 12}, {"Fighter", 9, "+9", 14}, {"Wizard", 1, "0", 14}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.base);
    character c("Test");
    Build(c, {10, 10, 10, 10, 10, 10}, {{k.cls, k.levels}});
    RecordingCanvas dc;
    DrawSheetPageOne(dc, c);
    for (int y : {230, 260}) {
      const auto* op = TextInRectAt(dc, 662, y);
      ASSERT_NE(op, nullptr);
      EXPECT_EQ(op->Text, k.base);
      EXPECT_EQ(op->Font.Height, k.fontHeight);
    }
  }
}

TEST_F(PageOneTest, IdentityFallbacksAndLevelWithRacialHitDice) {
  character c("Test");
  Build(c, {10, 10, 10, 10, 10, 10}, {{"Fighter", 3}});
  c.RaceHitDice = 2;
  c.Gender = 1;
  RecordingCanvas dc;
  DrawSheetPageOne(dc, c);
  EXPECT_EQ(TextInRectAt(dc, 710, 80)->Text, "5");
  EXPECT_NE(dc.FirstText("Female"), nullptr);
}

TEST_F(PageOneTest, ArcaneSpellFailureOfArmourAndShieldOnlyForCasters) {
  character wizard("Wiz");
  Build(wizard, {10, 10, 10, 16, 10, 10}, {{"Wizard", 1}});
  Give(wizard, "Chain Shirt", kEquipWornArmor);          // 20 %
  Give(wizard, "Light Wooden Shield", kEquipShield);     // 5 %
  RecordingCanvas dc;
  DrawSheetPageOne(dc, wizard);
  EXPECT_EQ(BoxValue(dc, 355, 330), "25%");
}

TEST_F(PageOneTest, ValuesOutsideTheirNameListsPrintAsNone) {
  character c("Test");
  Build(c, {10, 10, 10, 10, 10, 10}, {{"Fighter", 1}});
  c.ClassLevels[0].ClassIndex = 500;  // a class the configuration no longer has
  c.Alignment = 40;
  c.Size = 30;
  RecordingCanvas dc;
  DrawSheetPageOne(dc, c);
  EXPECT_EQ(TextAtPoint(dc, 77, 40)->Text, "None");   // CLASS: 25 + 60 - 8
  EXPECT_EQ(TextAtPoint(dc, 352, 40)->Text, "None");  // ALIGNMENT
  // SIZE has no value: only its label is written on that line.
  EXPECT_EQ(dc.FirstText("SIZE")->Rect.Left, 430);
  for (const auto& op : dc.Ops())
    if (op.What == platform::CanvasOp::Kind::TextAt && op.Rect.Top == 65) {
      EXPECT_LT(op.Rect.Left, 430) << op.Text;
    }
}

}  // namespace

namespace {

bool Inside(const platform::CanvasRect& inner, const platform::CanvasRect& outer) {
  return inner.Left >= outer.Left && inner.Right <= outer.Right && inner.Top >= outer.Top &&
         inner.Bottom <= outer.Bottom;
}

// Every caption laid out on a black bar of page one (the weapon, armour and
// ammunition sections included) must differ from the bar and fit its width, or the
// paper shows an empty bar.
TEST_F(PageOneTest, CaptionsOnBlackBarsAreReadableAndFitTheirBars) {
  character c("Aldo");
  Build(c, {15, 13, 14, 10, 12, 8}, {{"Fighter", 1}});
  Give(c, "Longsword", kEquipMainHand);
  Give(c, "Chainmail", kEquipWornArmor);
  RecordingCanvas dc;
  DrawSheetPageOne(dc, c);
  std::vector<const Op*> bars;
  for (const Op* fill : dc.OfKind(Op::Kind::Fill))
    if (fill->FillColor == platform::kCanvasBlack) bars.push_back(fill);
  int captions = 0;
  for (const Op* text : dc.OfKind(Op::Kind::TextInRect)) {
    for (const Op* bar : bars) {
      if (!Inside(text->Rect, bar->Rect)) continue;
      ++captions;
      SCOPED_TRACE(text->Text);
      EXPECT_NE(text->TextColor, platform::kCanvasBlack);
      EXPECT_LE(charsheet::TextLength(text->Text) * text->Font.Width, bar->Rect.Right - bar->Rect.Left);
    }
  }
  // The weapon row's eight small captions and the armour row's eight at the least.
  EXPECT_GE(captions, 16);
  for (const char* small : {"CRITICAL", "SPELL FAIL", "MAX DEX", "PENALTY"}) {
    const Op* caption = dc.FirstText(small);
    ASSERT_NE(caption, nullptr) << small;
    EXPECT_EQ(caption->TextColor, platform::kCanvasWhite) << small;
    EXPECT_EQ(caption->Rect.Bottom - caption->Rect.Top, 10) << small;
  }
}

}  // namespace
