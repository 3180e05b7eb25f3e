// A character of each core class, edited as its pages edit it (gear worn and
// wielded, languages, feats, spells, skills, coins, notes), saved and opened
// ten times: the file keeps its first bytes and the printed sheet its first
// figures (the HTML sheets are made from those bytes); and the printed sheet,
// the HTML sheet and the statblock agree.
#include <filesystem>
#include <string>
#include <vector>

#include "character/feat_choices.h"
#include "character/gear_trade.h"
#include "charsheet/character_exports.h"
#include "rules/config_data.h"
#include "tests/support/character_outputs.h"
#include "tests/charsheet/sheet_fixture.h"
#include "xmldata/character_document.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_globals.h"

namespace {

// Open/save rounds for the XML document; the .ch5 file gets 2 rounds instead.
constexpr int kCycles = 10;

// One piece of gear to buy: its object name and the equip state given to SetEquipState. Masterwork
// is paid for only when masterwork is true, and the enhancement bonus only when it is above 0.
struct Held {
  const char* object;
  int state;
  bool masterwork = false;
  int enhancement = 0;
};

// One test parameter: the class and race, six scores set in ability-index order, the number of
// levels added, the gear bought in order, one feat, spells added at their class level, and one
// skill that gets 2 ranks.
struct Hero {
  const char* cls;
  const char* race;
  std::vector<int> scores;
  int levels;
  std::vector<Held> gear;
  const char* feat;
  std::vector<const char*> spells;
  const char* skill;
};

// Built once on the first call and kept as a function-local static; there is one entry per core
// class, and the class names must stay distinct because they name the instantiated tests.
const std::vector<Hero>& Heroes() {
  static const std::vector<Hero> heroes = {
      {"Barbarian", "Half-Orc", {17, 13, 14, 8, 10, 8}, 4,
       {{"Greatsword", kEquipTwoHands, true}, {"Chain Shirt", kEquipWornArmor}, {"Explorer's Outfit", kEquipWornClothing}},
       "Power Attack", {}, "Jump"},
      {"Bard", "Half-Elf", {10, 14, 12, 13, 8, 17}, 3,
       {{"Short Sword", kEquipMainHand}, {"Leather Armor", kEquipWornArmor, true}, {"Backpack", kEquipNone}},
       "Dodge", {"Light", "Cure Light Wounds"}, "Perform"},
      {"Cleric", "Dwarf", {13, 8, 14, 10, 16, 12}, 3,
       {{"Heavy Mace", kEquipMainHand}, {"Scale Mail", kEquipWornArmor}, {"Heavy Steel Shield", kEquipShield}},
       "Toughness", {}, "Concentration"},
      {"Druid", "Human", {10, 14, 13, 10, 16, 10}, 2,
       {{"Quarterstaff", kEquipTwoHands}, {"Leather Armor", kEquipWornArmor}, {"Scholar's Outfit", kEquipStored}},
       "Alertness", {}, "Spot"},
      {"Fighter", "Human", {16, 13, 14, 10, 12, 8}, 5,
       {{"Longsword", kEquipMainHand, true}, {"Chainmail", kEquipWornArmor, false, 1},
        {"Heavy Steel Shield", kEquipShield}, {"Dagger", kEquipNone}},
       "Improved Initiative", {}, "Climb"},
      {"Monk", "Human", {12, 15, 12, 10, 16, 8}, 3, {{"Quarterstaff", kEquipTwoHands}, {"Backpack", kEquipNone}},
       "Dodge", {}, "Tumble"},
      {"Paladin", "Human", {15, 10, 14, 8, 12, 14}, 4,
       {{"Longsword", kEquipMainHand}, {"Full Plate", kEquipWornArmor}, {"Heavy Steel Shield", kEquipShield}},
       "Power Attack", {}, "Ride"},
      {"Ranger", "Elf", {13, 17, 12, 10, 14, 8}, 4,
       {{"Longsword", kEquipDualMainHand}, {"Short Sword", kEquipDualOffHand}, {"Leather Armor", kEquipWornArmor}},
       "Point Blank Shot", {}, "Hide"},
      {"Rogue", "Halfling", {10, 17, 12, 14, 10, 10}, 3,
       {{"Short Sword", kEquipMainHand, true}, {"Dagger", kEquipOffHand}, {"Leather Armor", kEquipWornArmor}},
       "Weapon Finesse", {}, "Move Silently"},
      {"Sorcerer", "Gnome", {8, 14, 14, 10, 10, 17}, 4,
       {{"Dagger", kEquipMainHand}, {"Explorer's Outfit", kEquipWornClothing}}, "Toughness",
       {"Light", "Detect Magic", "Magic Missile", "Sleep"}, "Concentration"},
      {"Wizard", "Elf", {8, 16, 12, 16, 13, 10}, 5,
       {{"Quarterstaff", kEquipTwoHands}, {"Scholar's Outfit", kEquipWornClothing}, {"Backpack", kEquipNone}},
       "Toughness", {"Light", "Magic Missile", "Sleep", "Invisibility", "Fireball"}, "Spellcraft"},
  };
  return heroes;
}

class TenSaveCyclesTest : public SheetTest, public ::testing::WithParamInterface<Hero> {
 protected:
  void SetUp() override {
    SheetTest::SetUp();
    // Takes and drops any document gXmlConfig still holds, both before and after the test, so an
    // XML opening in Open reads only the document it just loaded.
    gXmlConfig.TakeDocument();
  }
  void TearDown() override {
    gXmlConfig.TakeDocument();
    SheetTest::TearDown();
  }

  // The edits of the main, skills, feats, spells, gear, coins and notes pages.
  static void Build(character& c, const Hero& h) {
    c.SetRace(*gConfigData->RaceByName(h.race));
    c.CalcLanguagePoints(true);
    for (int i = 0; i < static_cast<int>(h.scores.size()); ++i) c.SetAbilityScore(i, h.scores[static_cast<std::size_t>(i)]);
    // Each level is added with -1 right after CurrentClass is set. An ASSERT failure returns only
    // from Build, so the test checks HasFatalFailure afterwards.
    c.CurrentClass = ClassIndex(h.cls);
    for (int i = 0; i < h.levels; ++i) {
      ASSERT_TRUE(c.AddLevel(-1)) << h.cls;
      // Fills remaining domain picks from the configured domains in their order; AddUnique keeps a
      // domain from being picked twice, and the loop ends when no picks remain or the domains run
      // out.
      for (int d = 0; c.HasDomainPicksLeft() && d < gConfigData->Domains.Count(); ++d)
        c.DomainPicks.AddUnique(gConfigData->DomainAt(d)->Name);
      c.AddClassFreeFeats(c.CurrentClass);
    }
    c.CalcLanguagePoints(false);
    // Learns languages in configuration order while points remain, skipping known and unlearnable
    // ones.
    for (const std::string& language : gConfigData->Languages)
      if (c.LanguagePoints > 0 && !c.KnowsLanguage(language) && c.CanLearnLanguage(language)) c.LearnLanguage(language);
    EXPECT_EQ(AddFeatInFirstSlot(c, h.feat, false, CancelRule::Exact), FeatAddOutcome::Added) << h.cls << " " << h.feat;
    for (const char* spell : h.spells) c.AddSpell(spell, c.GetSpellLevel(spell, -1), -1);
    const int skill = gConfigData->FindSkill(h.skill);
    EXPECT_GE(skill, 0) << h.skill;
    c.AddSkillRanks(skill, 2.0f, c.CurrentClass);

    // Enough coins that every purchase, masterwork and enhancement below can return Done.
    c.Coins.AddValue(20000000);
    for (const Held& held : h.gear) {
      ASSERT_EQ(gear::BuyObject(c, gConfigData->FindObject(held.object, false), false, 1), gear::TradeResult::Done)
          << held.object;
      // BuyObject appends the item, so the last index is the item just bought.
      const int at = c.ItemsCarried.Count() - 1;
      c.ItemsCarried.SetEquipState(at, held.state);
      if (held.masterwork) {
        EXPECT_EQ(gear::SetMasterworkPaid(c, at, true), gear::TradeResult::Done) << held.object;
      }
      if (held.enhancement > 0) {
        EXPECT_EQ(gear::SetEnhancementPaid(c, at, held.enhancement), gear::TradeResult::Done) << held.object;
      }
    }
    // Only when any coin entry is left after buying: adds 7 to the first one's count so coins are
    // part of what must survive the round trips.
    if (!c.Coins.Empty()) c.Coins.Items.front().Count += 7;

    // The note holds a CRLF line break, so its two lines must survive every save and opening.
    c.AddCustomNote();
    for (RGDungeonNote& note : c.Notes.Notes)
      if (note.Title == "Custom Note") note.Text = "Sworn at the ford.\r\nKept since.";
  }

  // Opened as the character window opens a file.
  static void Open(const std::string& path, bool xml, character& into) {
    if (xml) {
      // The file must classify as a character document before its parsed document is taken and
      // read into the character.
      ASSERT_EQ(gXmlConfig.LoadAndClassify(path), kXmlCharacter);
      RGXMLCharacter reader(path);
      reader.Read(gXmlConfig.TakeDocument(), into);
    } else {
      ASSERT_TRUE(into.LoadCharacterFile(path));
    }
    // Recalculated after every opening, as Build does after its levels, so the reopened
    // character's language points match the edited one's.
    into.CalcLanguagePoints(false);
  }
  static void Save(character& c, const std::string& path, bool xml) {
    if (xml) {
      ASSERT_TRUE(WriteCharacterDocument(c, path));
    } else {
      ASSERT_TRUE(c.SaveCharacterFile(path));
    }
  }

  // Saves, then opens and saves again; every save has the first bytes and
  // every opened character prints the sheet that `expected` printed.
  void ExpectStable(character& c, const std::string& path, bool xml, int cycles, const std::string& expectedSheet) {
    // The first save's bytes are the reference. With 10 cycles there are 11 saves in all, and the
    // sheet is compared at cycles 1 and 10 only. ASSERT failures end just this helper.
    Save(c, path, xml);
    const std::string first = ReadBytes(path);
    for (int cycle = 1; cycle <= cycles; ++cycle) {
      character again("Loaded Character");
      Open(path, xml, again);
      // Every opening reads the same bytes: the first and the last show the sheet of all.
      if (cycle == 1 || cycle == cycles) {
        ASSERT_EQ(PrintedSheetText(again), expectedSheet) << c.Name << (xml ? " xml" : " ch5") << " cycle " << cycle;
      }
      Save(again, path, xml);
      // Numbered from 2 because the save before the loop is save 1.
      ASSERT_EQ(ReadBytes(path), first) << c.Name << (xml ? " xml" : " ch5") << " save " << cycle + 1;
    }
  }

  // Turns exactly "+0" into "0" and leaves every other text as is, e.g. "+3" and "-1". This lets
  // figures compare where one output writes zero without its sign.
  static std::string Unsigned(std::string n) { return n.rfind("+0", 0) == 0 && n.size() == 2 ? "0" : n; }
  static std::vector<std::string> Unsigned(std::vector<std::string> list) {
    for (std::string& n : list) n = Unsigned(n);
    return list;
  }
};

// Builds one hero, then checks three things: its XML document and its .ch5 file each keep their
// bytes over repeated saves and openings, no message box appears, and the printed sheet, HTML
// sheet and statblock agree.
TEST_P(TenSaveCyclesTest, KeepsItsFileAndItsFigures) {
  const Hero& h = GetParam();
  character c(h.cls);
  Build(c, h);
  // Build's ASSERT failures leave only Build, so the test stops here.
  if (HasFatalFailure()) return;
  // Drops UI calls made while building, so only message boxes raised by saving and opening are
  // reported below.
  ui.calls.clear();

  // The document the window saves: compared with the character as edited.
  const std::string xml = TempPath(std::string(h.cls) + ".xml").string();
  ExpectStable(c, xml, true, kCycles, PrintedSheetText(c));
  // The old text file, twice: compared with its first opening (it keeps no spell levels).
  const std::string ch5 = TempPath(std::string(h.cls) + ".ch5").string();
  // The .ch5 file keeps no spell levels, so its reference sheet is that of its first opening, not
  // of the edited character.
  Save(c, ch5, false);
  character firstOpened("Loaded Character");
  Open(ch5, false, firstOpened);
  ExpectStable(firstOpened, ch5, false, 2, PrintedSheetText(firstOpened));
  for (const auto& call : ui.CallsOf("MessageBox")) ADD_FAILURE() << h.cls << ": " << call.text;

  // The three outputs print the same figures.
  const OutputFigures printed = PrintedSheetFigures(c);
  // Rewritten from the edited character so both transforms read its own document.
  Save(c, xml, true);
  const OutputFigures sheet = HtmlSheetFigures(TransformWithShipped(xml, ShippedSheet::Sheet, TempPath("s.html").string()));
  const OutputFigures block =
      StatblockFigures(TransformWithShipped(xml, ShippedSheet::Statblock, TempPath("b.html").string()));
  for (const OutputFigures* other : {&sheet, &block}) {
    const char* which = other == &sheet ? " HTML sheet" : " statblock";
    EXPECT_EQ(other->armorClass, printed.armorClass) << h.cls << which;
    EXPECT_EQ(other->initiative, printed.initiative) << h.cls << which;
    EXPECT_EQ(Unsigned(other->saves), Unsigned(printed.saves)) << h.cls << which;
    EXPECT_EQ(other->spellsPerDay, printed.spellsPerDay) << h.cls << which;
    EXPECT_EQ(other->languages, printed.languages) << h.cls << which;
    // The printed sheet gives each weapon's attacks as it is wielded, as a full attack makes them.
    EXPECT_EQ(Unsigned(other->firstFullAttack), Unsigned(printed.firstFullAttack)) << h.cls << which;
  }
  // The printed sheet's first attack is only checked to be non-empty; the HTML outputs are
  // compared with each other.
  EXPECT_EQ(Unsigned(sheet.firstAttack), Unsigned(block.firstAttack)) << h.cls;
  // These keep a figure that is missing from every output from passing the equality checks as
  // empty.
  EXPECT_FALSE(printed.armorClass.empty()) << h.cls;
  EXPECT_EQ(printed.saves.size(), 3u) << h.cls;
  EXPECT_FALSE(printed.languages.empty()) << h.cls;
  EXPECT_FALSE(printed.firstAttack.empty()) << h.cls;
}

// Each test is named after its hero's class.
INSTANTIATE_TEST_SUITE_P(CoreClasses, TenSaveCyclesTest, ::testing::ValuesIn(Heroes()),
                         [](const ::testing::TestParamInfo<Hero>& info) { return std::string(info.param.cls); });

}  // namespace
