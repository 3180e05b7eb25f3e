// Five characters of five classes built through the rules model, opened in the
// character window and read back from every output: the window's own pages, its
// printed sheet, and the HTML sheet, statblock and spell sheet its exports
// write. Each figure is the d20 3.5 one, worked out by hand below; a row names
// the outputs that show the figure.
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "character/character.h"
#include "charsheet/character_exports.h"
#include "charwindow/character_ids.h"
#include "charwindow/skills_page.h"
#include "charwindow/spells_page.h"
#include "controls/check_list.h"
#include "platform/folders.h"
#include "platform/qt/command_router.h"
#include "rules/program_folders.h"
#include "tests/charwindow/character_window_fixture.h"
#include "tests/shell_services/recording_launcher.h"
#include "tests/support/character_outputs.h"

namespace {

namespace fs = std::filesystem;

enum Output : unsigned { kWindow = 1, kPrinted = 2, kSheet = 4, kStatblock = 8, kSpells = 16 };
constexpr unsigned kSheets = kPrinted | kSheet | kStatblock;

enum class Figure {
  ArmorClass,
  Touch,
  FlatFooted,
  ArmorClassParts,  // the breakdown text; the printed sheet's armour, Dex, shield, size, natural and misc boxes
  CasterLevel,
  Skill,        // the total of the skill named in the row
  Ability,      // the entries of the feat and feature lists that begin with the row's text
  CheckPenalty,
  Speed,
  Loads,        // light/medium/heavy load in pounds
  Carried,
  BaseAttackGrapple,
  Attack,      // the first weapon's single attack bonus
  FullAttack,  // the first weapon's full attack as wielded
};

struct Row {
  const char* who;
  Figure figure;
  const char* detail;  // the skill, or the start of the list entry
  unsigned outputs;
  const char* expected;
};

// Pip, halfling rogue 7: Str 8 (-1), Dex 18 (+4); Weapon Finesse and Dodge; a
// rapier, studded leather (+3, max Dex +5, check -1), a shortbow and a javelin;
// 10 ranks each in Hide and Tumble. Light load.
//   AC 10 + 3 armour + 4 Dex + 1 Small + 1 dodge = 19; touch 10 + 4 + 1 + 1 = 16;
//   uncanny dodge (rogue 4) keeps Dex and so the dodge bonus flat-footed: 19.
//   Swim 0 - 1 - 2 x 1 = -3; Hide 10 + 4 + 4 Small - 1 = 17; Tumble 10 + 4 - 1 = 13.
//   Loads of Str 8 (26/53/80) times 3/4 for Small, in whole pounds: 19/39/60.
//   BAB +5, grapple 5 - 1 - 4 Small = +0; sneak attack 1d6 at 1, 3, 5 and 7: +4d6;
//   trap sense +1 at 3 and 6: +2.
// Mei, human monk 5: Str 12 (+1), Dex 14 (+2), Wis 16 (+3); Dodge; a quarterstaff;
// Hide 8, Tumble 8, Swim 2 ranks.
//   AC 10 + 2 Dex + 3 Wis + 1 monk + 1 dodge = 17, all of it against touch;
//   flat-footed loses Dex and dodge, keeps Wis and monk: 14.
//   Swim 2 + 1 = 3; Hide 8 + 2 = 10; Tumble 8 + 2 = 10. Speed 30 + 10 fast movement.
//   Loads of Str 12: 43/86/130. Stunning attacks: one per monk level, 5.
// Aldric, half-elf paladin 5: Str 16 (+3), Dex 10, Wis 13, Cha 12 (+1); a
// longsword, chainmail (+5, check -5) and a heavy steel shield (+2, check -2).
//   AC 10 + 5 + 2 = 17; touch 10; flat-footed 17. Check penalty -7.
//   Swim 3 - 2 x 7 = -11. Caster level half of 5: 2.
//   Lay on hands 5 levels x Cha 1 = 5 hp a day; turning 3 + Cha 1 = 4 a day;
//   smite evil at 1 and 5: 2 a day. Chainmail slows 30 to 20 ft.
//   Loads of Str 16: 76/153/230; carried 4 + 40 + 15 = 59 lb.
// Elandor, elf ranger 4: Str 13 (+1), Dex 19 (+4); longsword and short sword in
// two hands, studded leather, a longbow, 20 arrows and a tent; Hide 7 ranks.
//   Carried 4 + 2 + 20 + 3 + 3 + 20 = 52 lb., above the light load of Str 13
//   (50/100/150): a medium load, max Dex +3 and check -3, worse than the armour's.
//   AC 10 + 3 + 3 = 16; touch 13; flat-footed 13. Swim 1 - 2 x 3 = -5;
//   Hide 7 + 4 - 3 = 8. Caster level half of 4: 2. Speed 30 loaded: 20 ft.
//   Attack: longsword 4 + 1 Str = +5; with Two-Weapon Fighting and a light
//   off-hand weapon each hand takes -2: longsword +3 and short sword +3.
// Grom, half-orc barbarian 6: Str 18 (+4), Dex 14 (+2); a greataxe and hide armour
// (+3, max Dex +4, check -3); Swim 1 rank.
//   AC 10 + 3 + 2 = 15; touch 12; uncanny dodge keeps Dex: flat-footed 15.
//   Swim 1 + 4 - 2 x 3 = -1; Hide 2 - 3 = -1. Rage at 1 and 4: 2 a day.
//   Speed 30 + 10 fast movement - 10 in medium armour: 30 ft.
//   Loads of Str 18: 100/200/300; carried 12 + 25 = 37 lb.
//   Greataxe 6 + 4 Str = +10, a second attack at base +6: +10/+5.
// Attacks of the others: Pip's rapier 5 + 4 Dex (Weapon Finesse) + 1 Small = +10,
// one attack at base +5; Mei's quarterstaff, a monk weapon, 3 + 1 Str = +4, and
// the flurry at monk 5 -1 each: +3/+3; Aldric's longsword 5 + 3 Str = +8.
const Row kRows[] = {
    {"Pip", Figure::ArmorClass, "", kSheets, "19"},
    {"Pip", Figure::Touch, "", kSheets, "16"},
    {"Pip", Figure::FlatFooted, "", kSheets, "19"},
    {"Pip", Figure::ArmorClassParts, "", kSheet | kStatblock, "(+4 dex, +1 size, +1 dodge, +3 armor [Studded Leather Armor])"},
    {"Pip", Figure::ArmorClassParts, "", kPrinted, "+3 +4 0 +1 0 +1"},
    {"Pip", Figure::Skill, "Swim", kWindow | kPrinted | kSheet, "-3"},
    {"Pip", Figure::Skill, "Hide", kWindow | kSheets, "+17"},
    {"Pip", Figure::Skill, "Tumble", kWindow | kSheets, "+13"},
    {"Pip", Figure::CheckPenalty, "", kPrinted | kSheet, "-1"},
    {"Pip", Figure::Loads, "", kPrinted | kSheet, "19/39/60"},
    {"Pip", Figure::Speed, "", kSheets, "20 ft."},
    {"Pip", Figure::BaseAttackGrapple, "", kSheet | kStatblock, "+5/+0"},
    {"Pip", Figure::Ability, "Sneak Attack", kSheets, "Sneak Attack +4d6"},
    {"Pip", Figure::Ability, "Trap Sense", kSheets, "Trap Sense +2"},
    {"Pip", Figure::Ability, "Uncanny Dodge", kSheets, "Uncanny Dodge"},
    {"Pip", Figure::Attack, "", kSheets, "+10"},
    {"Pip", Figure::FullAttack, "", kSheets, "+10"},

    {"Mei", Figure::ArmorClass, "", kSheets, "17"},
    {"Mei", Figure::Touch, "", kSheets, "17"},
    {"Mei", Figure::FlatFooted, "", kSheets, "14"},
    {"Mei", Figure::ArmorClassParts, "", kSheet | kStatblock, "(+2 dex, +3 wis, +1 monk, +1 dodge)"},
    {"Mei", Figure::ArmorClassParts, "", kPrinted, "0 +2 0 0 0 +5"},
    {"Mei", Figure::Skill, "Swim", kWindow | kSheets, "+3"},
    {"Mei", Figure::Skill, "Hide", kWindow | kSheets, "+10"},
    {"Mei", Figure::Skill, "Tumble", kWindow | kSheets, "+10"},
    {"Mei", Figure::CheckPenalty, "", kPrinted, "0"},
    {"Mei", Figure::CheckPenalty, "", kSheet, "+0"},
    {"Mei", Figure::Loads, "", kPrinted | kSheet, "43/86/130"},
    {"Mei", Figure::Carried, "", kSheet, "4 lbs."},
    {"Mei", Figure::Speed, "", kSheets, "40 ft."},
    {"Mei", Figure::Ability, "Stunning Fist", kSheets, "Stunning Fist (5/day)"},

    {"Aldric", Figure::ArmorClass, "", kSheets, "17"},
    {"Aldric", Figure::Touch, "", kSheets, "10"},
    {"Aldric", Figure::FlatFooted, "", kSheets, "17"},
    {"Aldric", Figure::ArmorClassParts, "", kSheet | kStatblock, "(+5 armor [Chainmail], +2 shield [Heavy Steel Shield])"},
    {"Aldric", Figure::ArmorClassParts, "", kPrinted, "+5 0 +2 0 0 0"},
    {"Aldric", Figure::CasterLevel, "", kWindow | kPrinted | kSheet | kStatblock | kSpells, "2"},
    {"Aldric", Figure::Skill, "Swim", kWindow | kPrinted, "-11"},
    {"Aldric", Figure::CheckPenalty, "", kPrinted | kSheet, "-7"},
    {"Aldric", Figure::Loads, "", kPrinted | kSheet, "76/153/230"},
    {"Aldric", Figure::Carried, "", kSheet, "59 lbs."},
    {"Aldric", Figure::Speed, "", kSheets, "20 ft."},
    {"Aldric", Figure::BaseAttackGrapple, "", kSheet | kStatblock, "+5/+8"},
    {"Aldric", Figure::Ability, "Lay on Hands", kSheets, "Lay on Hands (5 hp/day)"},
    {"Aldric", Figure::Ability, "Turn Undead", kSheets, "Turn Undead (4/day)"},
    {"Aldric", Figure::Ability, "Smite Evil", kSheets, "Smite Evil 2/day"},

    {"Elandor", Figure::ArmorClass, "", kSheets, "16"},
    {"Elandor", Figure::Touch, "", kSheets, "13"},
    {"Elandor", Figure::FlatFooted, "", kSheets, "13"},
    {"Elandor", Figure::ArmorClassParts, "", kSheet | kStatblock, "(+3 dex, +3 armor [Studded Leather Armor])"},
    {"Elandor", Figure::ArmorClassParts, "", kPrinted, "+3 +3 0 0 0 0"},
    {"Elandor", Figure::CasterLevel, "", kWindow | kPrinted | kSheet | kStatblock | kSpells, "2"},
    {"Elandor", Figure::Skill, "Swim", kWindow | kPrinted | kSheet, "-5"},
    {"Elandor", Figure::Skill, "Hide", kWindow | kSheets, "+8"},
    {"Elandor", Figure::CheckPenalty, "", kPrinted | kSheet, "-3"},
    {"Elandor", Figure::Loads, "", kPrinted | kSheet, "50/100/150"},
    {"Elandor", Figure::Carried, "", kSheet, "52 lbs."},
    {"Elandor", Figure::Speed, "", kSheets, "20 ft."},

    {"Grom", Figure::ArmorClass, "", kSheets, "15"},
    {"Grom", Figure::Touch, "", kSheets, "12"},
    {"Grom", Figure::FlatFooted, "", kSheets, "15"},
    {"Grom", Figure::ArmorClassParts, "", kSheet | kStatblock, "(+2 dex, +3 armor [Hide Armor])"},
    {"Grom", Figure::Skill, "Swim", kWindow | kSheets, "-1"},
    {"Grom", Figure::Skill, "Hide", kWindow | kPrinted, "-1"},
    {"Grom", Figure::CheckPenalty, "", kPrinted | kSheet, "-3"},
    {"Grom", Figure::Loads, "", kPrinted | kSheet, "100/200/300"},
    {"Grom", Figure::Carried, "", kSheet, "37 lbs."},
    {"Grom", Figure::Speed, "", kSheets, "30 ft."},
    {"Grom", Figure::Ability, "Rage", kSheets, "Rage 2/day"},
    {"Grom", Figure::Attack, "", kSheets, "+10"},
    {"Grom", Figure::FullAttack, "", kSheets, "+10/+5"},
    {"Mei", Figure::Attack, "", kSheets, "+4"},
    {"Mei", Figure::FullAttack, "", kSheets, "Flurry: +3/+3"},
    {"Aldric", Figure::Attack, "", kSheets, "+8"},
    {"Aldric", Figure::FullAttack, "", kSheets, "+8"},
    // The printed sheet's weapon boxes give each weapon as wielded, so two-weapon figures.
    {"Elandor", Figure::Attack, "", kSheet | kStatblock, "+5"},
    {"Elandor", Figure::FullAttack, "", kSheets, "+3"},
};

struct Made {
  const char* name;
  const char* race;
  std::vector<int> scores;  // as shown, the race's adjustments made
  const char* cls;
  int levels;
  std::vector<const char*> feats;
  std::vector<std::pair<const char*, int>> gear;
  std::vector<std::pair<const char*, int>> ranks;
};

const Made kCharacters[] = {
    {"Pip", "Halfling", {8, 18, 12, 14, 10, 8}, "Rogue", 7, {"Weapon Finesse", "Dodge"},
     {{"Rapier", kEquipMainHand}, {"Studded Leather Armor", kEquipWornArmor}, {"Shortbow", kEquipNone},
      {"Javelin", kEquipNone}},
     {{"Hide", 10}, {"Tumble", 10}}},
    {"Mei", "Human", {12, 14, 12, 10, 16, 8}, "Monk", 5, {"Dodge", "Stunning Fist"}, {{"Quarterstaff", kEquipTwoHands}},
     {{"Hide", 8}, {"Tumble", 8}, {"Swim", 2}}},
    {"Aldric", "Half-Elf", {16, 10, 14, 8, 13, 12}, "Paladin", 5, {},
     {{"Longsword", kEquipMainHand}, {"Chainmail", kEquipWornArmor}, {"Heavy Steel Shield", kEquipShield}},
     {}},
    {"Elandor", "Elf", {13, 19, 10, 10, 14, 8}, "Ranger", 4, {"Two-Weapon Fighting"},
     {{"Longsword", kEquipDualMainHand}, {"Short Sword", kEquipDualOffHand}, {"Studded Leather Armor", kEquipWornArmor},
      {"Longbow", kEquipNone}, {"Arrows (20)", kEquipNone}, {"Tent", kEquipNone}},
     {{"Hide", 7}}},
    {"Grom", "Half-Orc", {18, 14, 14, 8, 10, 6}, "Barbarian", 6, {},
     {{"Greataxe", kEquipTwoHands}, {"Hide Armor", kEquipWornArmor}}, {{"Swim", 1}}},
};

std::string Joined(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : " | ") + item;
  return text;
}

std::string FigureOf(const OutputFigures& f, const Row& row) {
  switch (row.figure) {
    case Figure::ArmorClass: return f.armorClass;
    case Figure::Touch: return f.touch;
    case Figure::FlatFooted: return f.flatFooted;
    case Figure::ArmorClassParts: return f.armorClassParts;
    case Figure::CasterLevel: return Joined(f.casterLevels);
    case Figure::Skill: {
      const auto at = f.skills.find(row.detail);
      return at == f.skills.end() ? std::string("<not shown>") : at->second;
    }
    case Figure::Ability: {
      // Every entry of the name: a feature shown twice shows here twice.
      std::vector<std::string> entries;
      for (const std::string& entry : f.abilities)
        if (entry.rfind(row.detail, 0) == 0) entries.push_back(entry);
      return Joined(entries);
    }
    case Figure::CheckPenalty: return f.checkPenalty;
    case Figure::Speed: return f.speed;
    case Figure::Loads: return f.loads;
    case Figure::Carried: return f.carried;
    case Figure::BaseAttackGrapple: return f.baseAttackGrapple;
    case Figure::Attack: return f.firstAttack;
    case Figure::FullAttack: return f.firstFullAttack;
  }
  return {};
}

class FiveCharactersTest : public CharacterWindowTest {
 protected:
  // The character made through the rules model, kept in its file in the
  // characters folder and opened in a window from there.
  RGCharacterMDIChild* Open(const Made& m) {
    auto made = std::make_unique<character>(m.name);
    character& c = *made;
    c.SetRace(*gConfigData->RaceByName(m.race));
    const int cls = gConfigData->FindClass(m.cls, false);
    c.CurrentClass = cls;
    for (int i = 0; i < m.levels; ++i) {
      EXPECT_TRUE(c.AddLevel(cls)) << m.name;
      c.AddClassFreeFeats(cls);
    }
    for (int i = 0; i < 6; ++i) c.SetAbilityScore(i, m.scores[static_cast<std::size_t>(i)]);
    c.ApplyRaceAdjustments();
    // A monk's first bonus feat is a random one of two: a feat is taken when missing.
    for (const char* feat : m.feats) {
      if (!c.HasFeat(feat, false)) {
        EXPECT_TRUE(c.TakeFeat(feat, "None", "Test")) << feat;
      }
    }
    for (const auto& [object, state] : m.gear) {
      c.ItemsCarried.AddObjectByName(object, false, true, c.Size, 1);
      c.ItemsCarried.SetEquipState(c.ItemsCarried.Count() - 1, state);
    }
    for (const auto& [skill, ranks] : m.ranks)
      c.StepSkillRanksToward(gConfigData->FindSkill(skill), static_cast<float>(ranks), -1);
    const std::string path = (fs::path(GetCharactersFolder()) / (std::string(m.name) + ".XML")).string();
    EXPECT_TRUE(WriteCharacterDocument(c, path));
    Client().OpenFile(path);
    Settle();
    return ActiveWindow();
  }

  // The window's own figures: the skills page's breakdown total and the spells
  // page's caster level.
  static OutputFigures WindowFigures(RGCharacterMDIChild* window) {
    OutputFigures figures;
    window->Button(charwindow::CM_SKILLSPAGE)->click();
    Settle();
    auto* skills = dynamic_cast<RGCharSkills*>(window->Page(charwindow::kSkillsPage));
    for (const char* name : {"Swim", "Hide", "Tumble"}) {
      QTreeWidgetItem* item = skills->SkillList->FindLabelItem(name);
      if (!item) continue;
      skills->SkillList->setCurrentItem(item);
      Settle();
      const std::string line = skills->DetailLine(0).toStdString();
      const std::size_t equals = line.find("= ");
      if (equals == std::string::npos) continue;
      figures.skills[name] = line.substr(equals + 2, line.find(' ', equals + 2) - equals - 2);
    }
    window->Button(charwindow::CM_SPELLSPAGE)->click();
    Settle();
    auto* spells = dynamic_cast<RGCharSpells*>(window->Page(charwindow::kSpellsPage));
    const std::string perDay = spells->PerDayLabel().toStdString();
    const std::size_t at = perDay.find("(caster level ");
    if (at != std::string::npos) figures.casterLevels.push_back(perDay.substr(at + 14, perDay.find(')', at) - at - 14));
    return figures;
  }

  // The HTML the window's export command wrote.
  static std::string Exported(RGCharacterMDIChild* window, int command, HtmlExport kind) {
    platform::qt::RouteCommand(window, command);
    Settle();
    std::ifstream in(HtmlExportPathsFor(kind, platform::ProgramFolder(), window->GetCharacter()->Name).output,
                     std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(FiveCharactersTest, EveryOutputGivesTheFiguresOfTheRules) {
  StartShown();
  RecordingLauncher browser(ui);
  std::map<std::string, std::map<unsigned, OutputFigures>> read;
  for (const Made& m : kCharacters) {
    RGCharacterMDIChild* window = Open(m);
    ASSERT_NE(window, nullptr) << m.name;
    auto& outputs = read[m.name];
    outputs[kWindow] = WindowFigures(window);
    outputs[kPrinted] = PrintedSheetFigures(*window->GetCharacter());
    outputs[kSheet] = HtmlSheetFigures(Exported(window, resources::CM_EXPORTSHEET, HtmlExport::Sheet));
    outputs[kStatblock] = StatblockFigures(Exported(window, resources::CM_EXPORTSTATBLOCK, HtmlExport::Statblock));
    outputs[kSpells] = SpellsheetFigures(Exported(window, resources::CM_EXPORTSPELLSHEET, HtmlExport::Spellsheet));
  }
  EXPECT_EQ(browser.opened.size(), 3 * std::size(kCharacters));
  const std::map<unsigned, const char*> outputNames = {
      {kWindow, "window"}, {kPrinted, "printed sheet"}, {kSheet, "HTML sheet"}, {kStatblock, "statblock"},
      {kSpells, "spell sheet"}};
  for (const Row& row : kRows) {
    for (const auto& [output, outputName] : outputNames) {
      if (!(row.outputs & output)) continue;
      EXPECT_EQ(FigureOf(read[row.who][output], row), row.expected)
          << row.who << ", figure " << static_cast<int>(row.figure) << " " << row.detail << ", " << outputName;
    }
  }
}

}  // namespace
