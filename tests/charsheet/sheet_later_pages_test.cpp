// Sheet pages two and three and the spell pages as display lists: which skills
// are printed and with what, the blank rows, the money, points and notes boxes,
// the feats and languages lists, and the daily spells table with its lines.
#include <algorithm>
#include <string>
#include <vector>

#include "character/affect_types.h"
#include "charsheet/sheet_page_three.h"
#include "charsheet/sheet_page_two.h"
#include "charsheet/sheet_pages.h"
#include "charsheet/sheet_primitives.h"
#include "platform/recording_canvas.h"
#include "rules/class_data.h"
#include "rules/name_lists.h"
#include "rules/feats.h"
#include "rules/skill.h"
#include "tests/character/character_fixture.h"
#include "tests/charsheet/sheet_fixture.h"

namespace {

using platform::CanvasOp;
using platform::CanvasRect;
using platform::RecordingCanvas;

// Texts written at a point, in drawing order, with where they went.
struct PlacedText {
  std::string text;
  int x;
  int y;
  bool operator==(const PlacedText&) const = default;
};

std::vector<PlacedText> TextsAt(const RecordingCanvas& dc) {
  std::vector<PlacedText> texts;
  for (const CanvasOp* op : dc.OfKind(CanvasOp::Kind::TextAt)) texts.push_back({op->Text, op->Rect.Left, op->Rect.Top});
  return texts;
}

// Frames of a given size.
int CountRectangles(const RecordingCanvas& dc, int w, int h) {
  const auto frames = dc.OfKind(CanvasOp::Kind::Rectangle);
  return static_cast<int>(std::count_if(frames.begin(), frames.end(), [&](const CanvasOp* op) {
    return op->Rect.Right - op->Rect.Left == w && op->Rect.Bottom - op->Rect.Top == h;
  }));
}

class LaterPagesTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    // Skills of every kind the table tells apart.
    auto& skills = gConfigData->Skills;
    skills.clear();
    skills.emplace_back("Climb", true, 0, true);          // 0: class skill of the fighter, armour applies
    skills.emplace_back("Spellcraft", false, 3);          // 1: trained only
    skills.emplace_back("Alchemy", true, 3);              // 2: a specialisation
    skills.back().Parent = "Craft";
    skills.emplace_back("Hidden Lore", true, 3, false, true);  // 3: exclusive to no class here
    skills.emplace_back("Listen", true, 4);               // 4
    skills.emplace_back("Weaving", true, 3);              // 5: a specialisation
    skills.back().Parent = "Craft";
    skills.emplace_back("Sense", true, -1);               // 6: no key ability
  }

  // A first-level fighter with Str 14, Dex 10, Con 10, Int 12, Wis 13, Cha 10.
  static character Fighter() {
    character c("Brom");
    TakeLevels(c, {{"Fighter", 1}});
    SetScores(c, {14, 10, 10, 12, 13, 10});
    c.SkillsPicked.Clear();
    return c;
  }

  static void GiveRanks(character& c, int skill, float ranks) {
    SkillPick pick;
    pick.Skill = skill;
    pick.LevelRanks[0] = ranks;
    pick.TotalRanks = ranks;
    c.SkillsPicked.Add(pick);
  }
};

TEST_F(LaterPagesTest, OnlySkillsTheCharacterCanUseArePrintedWithTheirColumns) {
  character c = Fighter();
  GiveRanks(c, 3, 1.0f);  // exclusive to another class: left out even with a rank
  GiveRanks(c, 4, 2.5f);
  GiveRanks(c, 5, 1.0f);
  RecordingCanvas dc;
  // Entries stand at canvas (25, 1130), (395, 1130), (25, 1155), ...; page y is 1000 less.
  EXPECT_EQ(charsheet::DrawSkills(dc, c, 25, 1050, 0, 1000), 1280);

  // Values stand 15 above their line; the line of an entry at (x, y) starts at x + 10 for the name.
  const std::vector<PlacedText> expected = {
      {"Climb", 35, 115}, {"Str", 210, 115}, {"+2", 285, 115}, {"+0", 315, 115}, {"+0", 345, 115},
      {"Listen", 405, 115}, {"Wis", 580, 115}, {"+1", 655, 115}, {"+2\xC2\xBD", 685, 115}, {"+0", 715, 115},
      {"Craft (Weaving)", 35, 140}, {"Int", 210, 140}, {"+1", 285, 140}, {"+1", 315, 140}, {"+0", 345, 140},
      {"Sense", 405, 140}, {"+0", 655, 140}, {"+0", 685, 140}, {"+0", 715, 140},
  };
  EXPECT_EQ(TextsAt(dc), expected);

  // Totals in their boxes: ability + whole ranks + misc.
  std::vector<std::pair<std::string, CanvasRect>> totals;
  for (const CanvasOp* op : dc.OfKind(CanvasOp::Kind::TextInRect))
    if (op->Rect.Right - op->Rect.Left == 21) totals.emplace_back(op->Text, op->Rect);
  const std::vector<std::pair<std::string, CanvasRect>> expectedTotals = {
      {"+2", {257, 107, 278, 130}}, {"+3", {627, 107, 648, 130}}, {"+2", {257, 132, 278, 155}},
      {"+0", {627, 132, 648, 155}}};
  EXPECT_EQ(totals, expectedTotals);
  // An even count of printed skills: 8 blank entries after them.
  EXPECT_EQ(CountRectangles(dc, 5, 5), 4 + 8);
  EXPECT_EQ(dc.FirstText("SKILL NAME")->Rect, (CanvasRect{35, 50, 205, 80}));
}

TEST_F(LaterPagesTest, ArmorPenaltyAndOddCountsShowInTheTable) {
  character c = Fighter();
  c.GeneralAffects.Add(Affect("Armor", kAffectArmorCheckPenalty, 5));
  RecordingCanvas dc;
  // Climb and Sense: the penalty lowers only Climb, whose misc shows it.
  gConfigData->Skills.erase(gConfigData->Skills.begin() + 6);
  EXPECT_EQ(charsheet::DrawSkills(dc, c, 25, 1050, 0, 1000), 1255);
  const std::vector<PlacedText> expected = {
      {"Climb", 35, 115}, {"Str", 210, 115}, {"+2", 285, 115}, {"+0", 315, 115}, {"-5", 345, 115},
      {"Listen", 405, 115}, {"Wis", 580, 115}, {"+1", 655, 115}, {"+0", 685, 115}, {"+0", 715, 115},
  };
  EXPECT_EQ(TextsAt(dc), expected);
  EXPECT_NE(dc.FirstText("-3"), nullptr);  // Climb's total: 2 + 0 - 5

  // One skill only: the next entry is on the right, so 9 blanks end the table.
  gConfigData->Skills.resize(1);
  dc.Clear();
  c.GeneralAffects.Clear();
  EXPECT_EQ(charsheet::DrawSkills(dc, c, 25, 1050, 0, 1000), 1255);
  EXPECT_EQ(CountRectangles(dc, 5, 5), 1 + 9);
}

TEST_F(LaterPagesTest, PageTwoHasMoneyPointsAndNotesBelowTheSkills) {
  character c = Fighter();
  c.Coins.Items.clear();
  RGCoin gold(12, "Gold", 100);
  gold.SetAbbreviation("gp");
  RGCoin silver(4, "Silver", 10);
  silver.SetAbbreviation("sp");
  c.Coins.Items = {silver, gold};
  c.CharacterPoints.Items.clear();
  RecordingCanvas dc;
  charsheet::DrawSheetPageTwo(dc, c);
  // Climb, Listen and Sense and nine blanks make three rows; the table ends at canvas 1280, page y 280.
  EXPECT_EQ(dc.FirstText("MONEY")->Rect.Top, 280);
  const std::vector<PlacedText> coins = {{"sp: 4", 35, 310}, {"gp: 12", 35, 330}};
  std::vector<PlacedText> texts = TextsAt(dc);
  texts.erase(texts.begin(), texts.end() - 2);
  EXPECT_EQ(texts, coins);
  EXPECT_EQ(dc.FirstText("MISC"), nullptr);
  // The notes frame reaches page y 980.
  const CanvasOp* notes = dc.FirstText("NOTES");
  ASSERT_NE(notes, nullptr);
  EXPECT_EQ(CountRectangles(dc, 250, 980 - 425), 1);

  // Custom points, none active: the box stands there empty.
  RGCharacterPoint point;
  point.Name = "Unknown Points";
  c.CharacterPoints.Add(point);
  dc.Clear();
  charsheet::DrawSheetPageTwo(dc, c);
  ASSERT_NE(dc.FirstText("MISC"), nullptr);
  EXPECT_EQ(dc.FirstText("MISC")->Rect.Left, 300);
  EXPECT_EQ(dc.FirstText("Unknown Points: "), nullptr);
}

TEST_F(LaterPagesTest, FeatsTemplatesAndLanguagesFillPageThree) {
  character c("Ilyra");
  for (const char* name : {"Alertness", "Dodge", "Weapon Focus With A Name That Runs Very Long Indeed"})
    gConfigData->Feats.Add(FeatData(name));
  FeatData dragon("Half-Dragon");
  dragon.ClassSpecial = kFeatTemplate;
  gConfigData->Feats.Add(dragon);
  c.FeatsPicked.Add(FeatPickedData("Alertness", "None", -1, 0));
  c.FeatsPicked.Add(FeatPickedData("Half-Dragon", "None", -1, 0));
  c.FeatsPicked.Add(FeatPickedData("Dodge", "None", -1, 0));
  c.FeatsPicked.Add(FeatPickedData("Weapon Focus With A Name That Runs Very Long Indeed", "None", -1, 0));
  gConfigData->Languages.Clear();
  for (const char* name : {"Common", "Draconic", "Elven", "Giant"}) gConfigData->Languages.Add(name);
  c.Race.FreeLanguage = "Elven";
  c.Languages.Add("Giant");
  c.Languages.Add("Common");

  RecordingCanvas dc;
  charsheet::DrawSheetPageThree(dc, c);
  // Three feats and the template: entries at page y 95 left, 95 right, 115 left, 115 right.
  std::vector<PlacedText> texts = TextsAt(dc);
  const std::vector<PlacedText> entries = {
      {"Alertness", 25, 80},
      {"Dodge", 375, 80},
      {"Weapon Focus With A Name That Runs Very Long Indeed", 25, 100},
      {"Template: Half-Dragon", 375, 100},
      {"Common", 25, 555},
      {"Elven", 255, 555},
      {"Giant", 25, 575},
  };
  EXPECT_EQ(texts, entries);
  // The long feat name (51 characters) is in the small font, the others in the large one.
  EXPECT_EQ(dc.FirstText("Dodge")->Font.Height, 12);
  EXPECT_EQ(dc.FirstText("Weapon Focus With A Name That Runs Very Long Indeed")->Font.Height, 12);
  EXPECT_EQ(charsheet::TextAtStyle(4).Font.Height, 12);
  // 40 entry lines in the frame, then LANGUAGES at page y 525 and its frame 550 to 980.
  const auto lines = dc.OfKind(CanvasOp::Kind::Line);
  const auto entryLines = std::count_if(lines.begin(), lines.end(), [](const CanvasOp* op) {
    return op->Rect.Right - op->Rect.Left == 345;
  });
  EXPECT_EQ(entryLines, 40);
  EXPECT_EQ(dc.FirstText("LANGUAGES")->Rect.Top, 525);
  EXPECT_EQ(CountRectangles(dc, 455, 430), 1);
  // Language lines fill two columns until the row passes page y 960: rows 570 to 970.
  const auto languageLines = std::count_if(lines.begin(), lines.end(), [](const CanvasOp* op) {
    return op->Rect.Right - op->Rect.Left == 225;
  });
  EXPECT_EQ(languageLines, 2 * 21);
}

TEST_F(LaterPagesTest, SpellPagesListEveryLineOnSomePage) {
  character c("Ilyra");
  TakeLevels(c, {{"Wizard", 5}});
  SetScores(c, {10, 10, 10, 16, 10, 10});
  const int wizard = ClassIndex("Wizard");
  const int casterLevel = c.GetCasterLevel(wizard, false);
  ASSERT_GE(casterLevel, 1);

  RecordingCanvas dc;
  charsheet::DrawSpellPage(dc, c, 0);
  ASSERT_NE(dc.FirstText("Wizard (" + std::to_string(casterLevel) + ")"), nullptr);
  EXPECT_NE(dc.FirstText("Daily Spells"), nullptr);
  EXPECT_NE(dc.FirstText("Lv9"), nullptr);
  // Levels without spells show "--".
  EXPECT_FALSE(dc.TextsEqual("--").empty());
  // One class row: the lines start at page y 145 and 42 fit (the last at 965).
  const auto lines = dc.OfKind(CanvasOp::Kind::Line);
  std::vector<int> ys;
  for (const CanvasOp* op : lines)
    if (op->Rect.Right - op->Rect.Left == 750) ys.push_back(op->Rect.Top);
  ASSERT_EQ(ys.size(), 42u);
  EXPECT_EQ(ys.front(), 143);
  EXPECT_EQ(ys.back(), 963);
  EXPECT_EQ(charsheet::SpellLinesPerPage(c), 42);
}

}  // namespace

namespace {

class SpellPagesTest : public SheetTest {};

// The texts of the spell lines a spell page printed (the only texts it writes at a point).
std::vector<std::string> PrintedSpellLines(character& c, int spellPage) {
  platform::RecordingCanvas dc;
  charsheet::DrawSpellPage(dc, c, spellPage);
  std::vector<std::string> lines;
  for (const CanvasOp* op : dc.OfKind(CanvasOp::Kind::TextAt)) lines.push_back(op->Text);
  return lines;
}

TEST_F(SpellPagesTest, EverySpellLineIsPrintedOnExactlyOnePage) {
  const struct {
    const char* what;
    std::vector<std::pair<std::string, int>> levels;
    int linesPerPage;
  } cases[] = {
      {"one spellcasting class", {{"Wizard", 5}}, 42},
      {"two spellcasting classes", {{"Wizard", 3}, {"Cleric", 2}}, 40},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    character c("Caster");
    Build(c, {10, 10, 10, 16, 14, 10}, k.levels);
    const int wizard = ClassIndex("Wizard");
    // The wizard knows every spell of levels 0 to 2 its class list has.
    for (const ClassSpellInfo& entry : gConfigData->Classes[static_cast<std::size_t>(wizard)].Spells)
      if (entry.Level <= 2) c.AddSpell(entry.SpellName, entry.Level, wizard);
    ASSERT_EQ(charsheet::SpellLinesPerPage(c), k.linesPerPage);

    std::vector<std::string> expected;
    std::string text;
    for (int line = 0; c.GetSpellText(line, text, true); ++line) expected.push_back(text);
    const int total = static_cast<int>(expected.size());
    ASSERT_GT(total, 2 * k.linesPerPage);
    // The page count covers every line; the pages together print each once, in order.
    const int pages = charsheet::SheetPageCount(c, total) - 3;
    std::vector<std::string> printed;
    for (int page = 0; page < pages; ++page) {
      const std::vector<std::string> lines = PrintedSpellLines(c, page);
      EXPECT_LE(static_cast<int>(lines.size()), k.linesPerPage);
      printed.insert(printed.end(), lines.begin(), lines.end());
    }
    EXPECT_EQ(printed, expected);
    // The second spell page (sheet page 5) starts with the line after the first page's block.
    ASSERT_TRUE(c.GetSpellText(k.linesPerPage, text, true));
    EXPECT_EQ(PrintedSpellLines(c, 1).front(), text);
  }
}

}  // namespace
