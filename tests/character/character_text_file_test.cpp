// The character text file: the four layouts a character is read from, the one
// it is written in, the race question and saving that fails.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "character/character.h"
#include "character/text_file_doubts.h"
#include "character/text_file_losses.h"
#include "creatures/creature_source.h"
#include "editors/deities.h"
#include "generators/magic_items.h"
#include "platform/text_codec.h"
#include "rules/held_class.h"
#include "rules/object_data.h"
#include "tests/character/character_fixture.h"
#include "xmldata/xml_globals.h"

namespace {

// Everything after the class levels, shared by the fixtures of every layout:
// the numbers line (last level 1, AC 12, current class 1, age 23, female,
// alignment 2, 70 in., 180 lb., money 500), no old skills, six ability
// triples, no old items, then the tagged sections.
const std::string kTail =
    "1 10 0 0 12 0 -1 1 23 1 2 70 180 -1 500 0 0 0 0 3 1 \n"
    "0\n"
    "14 0 2 12 0 1 13 0 1 10 0 0 8 0 -1 15 0 2 \n"
    "0\n"
    "<race>\nHuman\n"
    "<weapon proficiency>\nLongsword\n0\n<\\weapon proficiency>\n"
    "<spells>\nMagic Missile\n1\n<\\spells>\n"
    "<feats>\n<\\feats>\n"
    "<starting money>\n500\n"
    "<languages>\nCommon\n<\\endstrings>\n"
    "<profession>\nSoldier\n"
    "<size>\n4\n"
    "<domain picks>\n<\\domain picks>\n";

// Grimble, 14 hit points, a level of Fighter (10 hp) then one of Wizard (4 hp, 1 skill point left).
const std::string kLayout107 =
    "107 <character file>\nGrimble~14\n<levels>\n"
    "<level>\nFighter\nFighter\n10 0\n<\\level>\n"
    "<level>\nWizard\nWizard\n4 1\n<\\level>\n<\\levels>\n" +
    kTail;

// A head of the current layout without levels, and the domain picks that end a whole file.
const std::string kShortHead =
    "107 <character file>\nShort~5\n<levels>\n<\\levels>\n"
    "-1 10 0 1 10 0 -1 -1 0 0 -1 0 0 -1 0 0 0 0 0 0 0 \n0\n"
    "10 0 0 10 0 0 10 0 0 10 0 0 10 0 0 10 0 0 \n0\n";
const std::string kNoDomainPicks = "<domain picks>\n<\\domain picks>\n";
// A numbers line of a last level and an alignment out of range.
const std::string kHugeNumbers =
    "107 <character file>\nHuge~1\n<levels>\n<\\levels>\n"
    "999 10 0 0 10 0 -1 -1 0 0 77 0 0 -1 0 0 0 0 0 0 0 \n";

std::string Layout106() {
  std::string text = "106 <character file>\nGrimble~14 and what follows is passed over\nFighter\n10 0\nWizard\n4 1 x\n";
  for (int row = 2; row < 20; ++row) text += (row % 2 ? "NONE\n0 0\n" : "none\n0 0\n");
  return text + "a line passed over\n" + kTail;
}

// Hit points, class index and skill points for 20 levels, continuing on the name line.
std::string Triples(const std::string& firstLine) {
  std::string text = firstLine + "\nGrimble~14 10 0 0 4 1 1\n";
  for (int row = 2; row < 20; ++row) text += "0 -1 0 ";
  return text + "\n" + kTail;
}

std::string Written(character& c) {
  std::ostringstream out;
  c.WriteCharacterFile(out);
  return out.str();
}

// A creature database that knows one creature, whose race is the configuration's Orc renamed.
class OneCreature : public ICreatureSource {
 public:
  explicit OneCreature(race_data race) : race_(std::move(race)) {}
  bool SelectByName(std::string_view name) override { return selected_ = name == race_.Name; }
  RGMonsterStats* CurrentRecord() override { return nullptr; }
  CreatureCharacterFacts BuildCurrentCharacter() override { return {}; }
  std::optional<std::string> PickMonster(const void*, std::string_view, const RGClimateTerrains*, bool,
                                         std::string_view) override {
    return std::nullopt;
  }
  const race_data* GetCurrentRace() override { return selected_ ? &race_ : nullptr; }

 private:
  race_data race_;
  bool selected_ = false;
};

class CharacterTextFileTest : public CharacterTest {
 protected:
  void TearDown() override {
    SetLoadedCreatureSource(nullptr);
    CreatureDatabase = nullptr;
    CharacterTest::TearDown();
  }

  // An orc fighter 2 / wizard 1 with something in every section of the file.
  static void FillEverySection(character& c) {
    gConfigData->Coins.Add(RGCoin(0, "Copper Piece", 1));
    gConfigData->Coins.Add(RGCoin(0, "Gold Piece", 100));
    gConfigData->Deities.Add(RGDeity("Gruumsh"));
    SetScores(c, {15, 12, 14, 8, 10, 9});
    ASSERT_TRUE(c.SetRace(RaceNamed("Orc")));
    TakeLevels(c, {{"Fighter", 2}, {"Wizard", 1}});
    c.AddWeaponProficiency("Greataxe", -1);
    c.AddSpell("Sleep", 1, ClassIndex("Wizard"));
    c.FeatsPicked.Add(FeatPickedData("Alertness", "None", ClassIndex("Fighter"), kPickClassBonus));
    c.Languages.Add("Orc");
    c.Coins.SetValue(12345);
    c.RaceHitPoints = 3;
    c.GeneralAffects.Add(Affect("Strength", 50, 1));
    c.Deity = gConfigData->DeityByName("Gruumsh");
    c.SetHomeland("Broken Hills");
    c.AddLogEntry();
    c.ProfessionName = "Raider";
    c.DomainPicks.AddUnique("War");
    c.DomainPicks.AddUnique("Strength");
  }

  // A character read from the text as a file.
  std::unique_ptr<character> Loaded(const std::string& text, const std::string& name = "hero.ch5") {
    auto c = std::make_unique<character>();
    EXPECT_TRUE(c->LoadCharacterFile(WriteLegacyFile(name, text)));
    return c;
  }
};

TEST_F(CharacterTextFileTest, EveryLayoutLoadsToTheSameCharacter) {
  auto current = Loaded(kLayout107);
  character& c = *current;
  EXPECT_EQ(c.Name, "Grimble");
  EXPECT_EQ(c.HitPoints, 14);
  // The file keeps no Intelligence of the level, and its points (none left,
  // none spent) are none a level gives: the level takes today's Int 10 (+0).
  EXPECT_EQ(c.ClassLevels[0], (ClassLevelPick{ClassIndex("Fighter"), ClassIndex("Fighter"), 10, 0, -1, 0}));
  EXPECT_EQ(c.ClassLevels[1].ClassIndex, ClassIndex("Wizard"));
  EXPECT_EQ(c.ClassLevels[1].HitPoints, 4);
  // The numbers line said Wizard; the class of the first level slot wins.
  EXPECT_EQ(c.CurrentClass, ClassIndex("Fighter"));
  EXPECT_EQ(c.LastLevel, 1);
  EXPECT_EQ((std::vector<int>{c.Age, c.Gender, c.Alignment, c.Height, c.Weight, c.Money, c.StoredSkillPoints}),
            (std::vector<int>{23, 1, 2, 70, 180, 500, 3}));
  EXPECT_EQ(c.AbilityScores.Scores, (std::vector<int>{14, 12, 13, 10, 8, 15}));
  EXPECT_EQ(c.Race.Name, "Human");
  ASSERT_EQ(c.Spells.Count(), 1);
  EXPECT_EQ(c.Spells[0].SpellName, "Magic Missile");
  EXPECT_EQ(c.Spells[0].SpellLevel, 0);
  EXPECT_EQ(c.Spells[0].ClassIndex, ClassIndex("Wizard"));
  EXPECT_EQ(c.Languages, RGStrings({"Common"}));
  EXPECT_EQ(c.ProfessionName, "Soldier");
  EXPECT_EQ(c.StartingMoney, 500);
  // Completion: default notes, the race's speed.
  ASSERT_NE(c.GetHair(), nullptr);
  EXPECT_EQ(*c.GetPlayer(), "New Player");
  EXPECT_EQ(c.Speed, 30);

  const std::string expected = Written(c);
  const struct {
    const char* layout;
    std::string text;
  } older[] = {
      {"106", Layout106()},
      {"105", Triples("105 <CHARACTER FILE>")},
      {"oldest", Triples("Grimble's old sheet")},
  };
  for (const auto& [layout, text] : older) {
    ui.Reset();
    auto read = Loaded(text, std::string(layout) + ".ch5");
    EXPECT_EQ(Written(*read), expected) << layout;
    // Each layout gives the spell's and the proficiency's class by place; 105 and the oldest the levels' too.
    const std::string byPlace = std::string(std::string(layout) == "106" ? "" : "2 levels, ") +
                                "1 spell and 1 weapon proficiency only by its place in the class list";
    ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u) << layout;
    EXPECT_NE(ui.CallsOf("MessageBox")[0].text.find(byPlace), std::string::npos) << ui.CallsOf("MessageBox")[0].text;
    for (int slot = 2; slot < 20; ++slot) EXPECT_EQ(read->ClassLevels[slot].ClassIndex, -1) << layout;
  }
}

TEST_F(CharacterTextFileTest, OldLayoutsCarryARaceMoneySkillsAndItems) {
  gConfigData->Coins.Add(RGCoin(0, "Copper Piece", 1));
  gConfigData->Coins.Add(RGCoin(0, "Gold Piece", 100));
  Obj_Data sword("Longsword");
  sword.Kind = kObjectWeapon;
  sword.Cost = 1500;
  gConfigData->Objects.push_back(sword);
  // Race index 1 (Orc), stored money 2512; Spellcraft 2 ranks at level 1; a
  // longsword bought; a second item names no object.
  std::string text = "105 <character file>\nGor~9 8 0 0 ";
  for (int row = 1; row < 20; ++row) text += "0 -1 0 ";
  text +=
      "\n0 10 0 0 10 0 1 0 20 0 1 72 200 2512 0 0 0 0 0 0 0 \n"
      "2 0 0 2 1 \n"
      "14 0 2 12 0 1 13 0 1 10 0 0 8 0 -1 15 0 2 \n"
      "2 0 7 99 7 \n";
  auto read = Loaded(text);
  character& c = *read;
  EXPECT_EQ(c.Race.Name, "Orc");
  EXPECT_EQ(c.ClassLevels[0].ClassIndex, ClassIndex("Fighter"));
  ASSERT_EQ(c.SkillsPicked.Count(), 1);
  EXPECT_EQ(c.SkillsPicked[0].Skill, 1);
  EXPECT_EQ(c.SkillsPicked[0].LevelRanks[1], 2.0f);
  EXPECT_EQ(c.SkillsPicked[0].TotalRanks, 2.0f);
  ASSERT_EQ(c.ItemsCarried.Count(), 1);
  EXPECT_EQ(c.ItemsCarried[0].Object->Name, "Longsword");
  // 2512 copper as change, less the sword's 1500.
  EXPECT_EQ(c.GetWealth(), 1012);
  EXPECT_EQ(c.HitPoints, 9);
  EXPECT_EQ(c.ClassLevels[0].HitPoints, 8);
}

TEST_F(CharacterTextFileTest, WrittenFileReadsBackAndWritesTheSameBytes) {
  character c("Urzag ~the Tall~");
  FillEverySection(c);

  const auto first = TempPath("urzag.ch5");
  ASSERT_TRUE(c.SaveCharacterFile(first));
  EXPECT_EQ(ReadBytes(first).substr(0, 22), "107 <character file>\r\n");
  character loaded;
  ASSERT_TRUE(loaded.LoadCharacterFile(first));
  EXPECT_EQ(loaded.Name, "Urzag ~the Tall~");
  EXPECT_EQ(loaded.HitPoints, c.HitPoints);
  EXPECT_EQ(loaded.Race.Name, "Orc");
  EXPECT_EQ(loaded.Deity, c.Deity);
  EXPECT_EQ(loaded.GetWealth(), 12345);
  EXPECT_EQ(loaded.RaceHitPoints, 3);
  EXPECT_EQ(loaded.GeneralAffects.Count(), 1);
  EXPECT_EQ(loaded.ClassFeatures.Count(), c.ClassFeatures.Count());
  EXPECT_EQ(loaded.FeatsPicked.Count(), c.FeatsPicked.Count());
  EXPECT_EQ(loaded.AbilityScores.Scores, c.AbilityScores.Scores);
  // A note comes back as it was written, without a line break gained at its end.
  EXPECT_EQ(*loaded.GetHomeland(), "Broken Hills");
  EXPECT_EQ(loaded.Notes.Count(), 2);  // a character with notes gets no default ones

  // Once read, the file the character writes reads and writes to the same bytes.
  const auto second = TempPath("second.ch5");
  ASSERT_TRUE(loaded.SaveCharacterFile(second));
  character again;
  ASSERT_TRUE(again.LoadCharacterFile(second));
  const auto third = TempPath("third.ch5");
  ASSERT_TRUE(again.SaveCharacterFile(third));
  EXPECT_EQ(ReadBytes(third), ReadBytes(second));
}

// What the file carries after the numbers older readers take from a line, and
// they pass over: a known spell's level and its class's name after the class's place, the ability a level's
// increase raised after its hit points and skill points, a magic item's caster
// level and quantity after its kind. All come back.
TEST_F(CharacterTextFileTest, ValuesAfterWhatOlderReadersTakeComeBack) {
  character c("Ildra");
  SetScores(c, {14, 12, 13, 16, 10, 8});
  GiveRace(c, "Human");
  TakeLevels(c, {{"Wizard", 4}});
  c.RaiseAbilityAtLevel(3, 0);
  ASSERT_EQ(c.GetAbilityScore(0, false), 15);
  for (const char* spell : {"Sleep", "Shield", "Grease", "Light"}) c.AddSpell(spell, *spell == 'L' ? 0 : 1, -1);
  c.AddSpell("Web", 2, -1);
  const struct {
    const char* name;
    int kind, casterLevel, quantity;
  } magic[] = {{"Potion of Cure Light Wounds", 6, 1, 1}, {"Potion of Bull's Strength", 6, 3, 1},
               {"Scroll of Haste", 9, 9, 2}, {"Wand of Sleep", 11, 0, 50}};
  for (const auto& m : magic) {
    RGMagicItem item(m.name);
    item.kind = m.kind;
    item.casterLevel = m.casterLevel;
    item.quantity = m.quantity;
    c.ItemsCarried.AddMagicItem(item);
  }

  const std::string text = Written(c);
  // What older readers take stays where they take it; the class's name follows.
  EXPECT_NE(text.find("\nSleep\n" + std::to_string(ClassIndex("Wizard")) + " 1 Wizard\n"), std::string::npos);
  EXPECT_NE(text.find("\nLight\n" + std::to_string(ClassIndex("Wizard")) + " 0 Wizard\n"), std::string::npos);
  EXPECT_NE(text.find("\nScroll of Haste\n9 9 2\n"), std::string::npos);
  EXPECT_NE(text.find("\nPotion of Cure Light Wounds\n6 1 1\n"), std::string::npos);

  auto back = Loaded(text);
  std::vector<std::pair<std::string, int>> spells;
  for (const SpellData& spell : back->Spells) spells.emplace_back(spell.SpellName, spell.SpellLevel);
  EXPECT_EQ(spells, (std::vector<std::pair<std::string, int>>{
                        {"Sleep", 1}, {"Shield", 1}, {"Grease", 1}, {"Light", 0}, {"Web", 2}}));
  ASSERT_EQ(back->ItemsCarried.Count(), 4);
  for (int i = 0; i < 4; ++i) {
    const RGMagicItem& read = *back->ItemsCarried[static_cast<std::size_t>(i)].MagicItem;
    EXPECT_EQ(read.name, magic[i].name);
    EXPECT_EQ(read.casterLevel, magic[i].casterLevel) << read.name;
    EXPECT_EQ(read.quantity, magic[i].quantity) << read.name;
  }
  // The 4th level's increase went to Strength: losing the level lowers it again.
  EXPECT_EQ(back->ClassLevels[3].AbilityRaised, 0);
  ASSERT_TRUE(back->RemoveLevel(-1));
  EXPECT_EQ(back->GetAbilityScore(0, false), 14);
}

// An entry's class is read by the name after its place, which wins over the
// place; an earlier version's line, the place alone, is read by the place and a
// spell's missing level taken from its class's list, and what that cannot tell
// is said. A name naming no class is kept; a place naming none is said.
TEST_F(CharacterTextFileTest, ClassesAreReadByTheirNameOverTheirPlace) {
  class_data& wizard = *gConfigData->ClassAt(ClassIndex("Wizard"));
  wizard.Spells.AddSpell("Light", 0);
  wizard.Spells.AddSpell("Magic Missile", 1);
  wizard.Spells.AddSpell("Web", 2);
  ASSERT_EQ(ClassIndex("Fighter"), 0);
  ASSERT_EQ(ClassIndex("Wizard"), 1);
  ASSERT_EQ(gConfigData->ClassCount(), 3);
  const struct Line {
    const char* name;
    const char* rest;   // what follows the name on the next line
    const char* held;   // the class the entry comes back with ("None": none; nullptr: left out)
    int number;         // a spell's level; a feat's or a proficiency's class position as held
  } proficiencies[] = {
      {"Longsword", "-1", "None", -1},          // the race's
      {"Dagger", "0", "Fighter", 0},            // by place
      {"Club", "1 Fighter", "Fighter", 0},      // the name wins
      {"Scythe", "0 Warlock", "Warlock", -1},   // a class the rules lack, kept by its name
      {"Whip", "9", "None", 9},                 // no class there: said, kept as read
  }, spells[] = {
      {"Magic Missile", "1", "Wizard", 1},      // the level from Wizard's list
      {"Sleep", "0 1 Wizard", "Wizard", 1},
      {"Shield", "9 1 Wizard", "Wizard", 1},
      {"Knock", "-1 2 Wizard", "Wizard", 2},
      {"Light", "1 0 Warlock", "Warlock", 0},
      {"Web", "1 42 Wizard", "Wizard", 2},      // no level: the list's
      {"Grease", "1", "Wizard", 0},             // Wizard's list lacks it: said
      {"Fireball", "7", nullptr, 0},            // no class there: said, left out
  }, feats[] = {
      {"Alertness", "2 0", "Fighter", 0},
      {"Toughness", "2 1 Fighter", "Fighter", 0},
      {"Dodge", "2 0 Warlock", "Warlock", -1},
      {"Endurance", "2 9", "None", 9},
  };
  std::string sections = "<weapon proficiency>\n";
  for (const Line& p : proficiencies) sections += std::string(p.name) + "\n" + p.rest + "\n";
  sections += "<\\weapon proficiency>\n<spells>\n";
  for (const Line& spell : spells) sections += std::string(spell.name) + "\n" + spell.rest + "\n";
  sections += "<\\spells>\n<feats>\n";
  for (const Line& feat : feats)
    sections += "<feat>\n" + std::string(feat.name) + "\nNone\n" + feat.rest + "\n<\\feat>\n";
  sections += "<\\feats>\n";
  std::string text = kLayout107;
  const std::size_t from = text.find("<weapon proficiency>");
  text.replace(from, text.find("<starting money>") - from, sections);

  const auto check = [&](character& c) {
    for (const Line& p : proficiencies) {
      const auto held = std::find_if(c.WeaponProficiencies.begin(), c.WeaponProficiencies.end(),
                                     [&](const WeaponProficiencyData& d) { return d.WeaponName == p.name; });
      ASSERT_NE(held, c.WeaponProficiencies.end()) << p.name;
      EXPECT_EQ(HeldClassName(held->Source, held->KeptSource), p.held) << p.name;
      EXPECT_EQ(held->Source, p.number) << p.name;
    }
    std::vector<std::string> read;
    for (const SpellData& spell : c.Spells)
      read.push_back(spell.SpellName + " " + HeldClassName(spell.ClassIndex, spell.KeptClass) + " " +
                     std::to_string(spell.SpellLevel));
    std::vector<std::string> expected;
    for (const Line& spell : spells)
      if (spell.held)
        expected.push_back(std::string(spell.name) + " " + spell.held + " " + std::to_string(spell.number));
    EXPECT_EQ(read, expected);
    for (const Line& feat : feats) {
      const FeatPickedData* held = c.FeatsPicked.FindByDisplayName(feat.name);
      ASSERT_NE(held, nullptr) << feat.name;
      EXPECT_EQ(HeldClassName(held->ClassIndex, held->KeptClass), feat.held) << feat.name;
      EXPECT_EQ(held->ClassIndex, feat.number) << feat.name;
    }
  };
  ui.Reset();
  auto c = Loaded(text);
  check(*c);
  const auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Reading Files");
  const std::string file = TempPath("hero.ch5").string() + ": ";
  for (const std::string said : {
           "it gives the class of 2 spells, 1 feat and 1 weapon proficiency only by its place in the class list, "
           "as earlier versions wrote it; read as the loaded rules' Fighter and Wizard (saved again, the file names "
           "its classes).",
           "the class of the weapon proficiency Whip is given only by its place in the class list, 9, where the "
           "loaded rules have no class: it is kept without a class.",
           "the class of the spell Fireball is given only by its place in the class list, 7, where the loaded rules "
           "have no class: it was left out.",
           "the spell Grease is stored without its level, and the spell list of Wizard lacks it: it was taken as a "
           "spell of level 0.",
           "the class of the feat Endurance is given only by its place in the class list, 9, where the loaded rules "
           "have no class: it is kept without a class."})
    EXPECT_NE(boxes[0].text.find(file + said), std::string::npos) << said << "\n" << boxes[0].text;

  // Written again, the file names each class; read again, the same; only the places naming no class are said again.
  const std::string written = Written(*c);
  EXPECT_NE(written.find("\nDagger\n0 Fighter\n"), std::string::npos);
  EXPECT_NE(written.find("\nMagic Missile\n1 1 Wizard\n"), std::string::npos);
  EXPECT_NE(written.find("\nAlertness\nNone\n2 0 Fighter\n"), std::string::npos);
  EXPECT_NE(written.find("\nLight\n-1 0 Warlock\n"), std::string::npos);
  ui.Reset();
  auto again = Loaded(written, "again.ch5");
  check(*again);
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].text.find("only by its place in the class list, as earlier"),
            std::string::npos);
  EXPECT_EQ(Written(*again), written);
}

// What the file has no place for is listed before a save in its form; what it
// keeps is not.
TEST_F(CharacterTextFileTest, WhatTheFileHasNoPlaceForIsListed) {
  const struct {
    const char* what;
    void (*change)(character&);
    const char* lost;  // nothing: the file keeps all of it
  } cases[] = {
      {"a fighter 1 / wizard 1 going on as a fighter", [](character&) {}, nullptr},
      {"a material",
       [](character& c) {
         Obj_Data object;
         object.Name = "Dagger";
         gConfigData->Objects.push_back(object);
         ItemCarried dagger(gConfigData->ObjectByName("Dagger"));
         dagger.Material.Name = "Adamantine";
         c.ItemsCarried.Add(dagger, false);
       },
       "the material, Adamantine, of Adamantine Dagger"},
      {"hit points kept as an NPC",
       [](character& c) {
         c.NpcHitPoints.AddValue(7);
         c.NpcHitPointCount = 1;
       },
       "the hit points kept for it as an NPC"},
      {"going on as a wizard", [](character& c) { c.CurrentClass = ClassIndex("Wizard"); },
       "its current class, Wizard (it comes back with the class of its first level)"},
      {"an alignment the rules lack", [](character& c) { c.KeptAlignment = "Chaotic Hungry"; },
       "its alignment, Chaotic Hungry, which the loaded rules lack"},
      // The file names a class the rules lack after the place older readers take.
      {"a feat, a spell and a proficiency of a class the rules lack",
       [](character& c) {
         FeatPickedData feat("Alertness", "None", -1, kPickClassFree);
         feat.KeptClass = "Warlock";
         c.FeatsPicked.Add(feat);
         SpellData spell(-1);
         spell.SpellName = "Eldritch Blast";
         spell.KeptClass = "Warlock";
         c.Spells.Add(spell);
         WeaponProficiencyData proficiency;
         proficiency.WeaponName = "Scythe";
         proficiency.KeptSource = "Warlock";
         c.WeaponProficiencies.push_back(proficiency);
       },
       nullptr},
      // Windows-1252 keeps "é" and "Œ"; the rest of these letters come back as "?", each listed once.
      {"letters outside Windows-1252",
       [](character& c) {
         c.Name = "Фенелла Ωмега";
         c.SetHomeland("Œuvre de Café ✓ 😀");
       },
       "the letters that Windows-1252 text has no place for, which come back as \"?\": Ф е н л а Ω м г ✓ 😀"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    character c("Tavi");
    GiveRace(c, "Human");
    TakeLevels(c, {{"Fighter", 1}, {"Wizard", 1}});
    c.CurrentClass = ClassIndex("Fighter");
    k.change(c);
    EXPECT_EQ(TextFileLosses(c), k.lost ? std::vector<std::string>{k.lost} : std::vector<std::string>{});
  }
}

TEST_F(CharacterTextFileTest, SectionsAreWrittenOnlyWhenTheyHoldSomething) {
  character c("Plain");
  c.CharacterPoints.Items.clear();
  const std::string text = Written(c);
  for (const char* absent : {"<spells>", "<race hitpoints>", "<race skills>", "<general affects>", "<deity>",
                             "<class features>", "<coins>", "<character points>", "<notes>"})
    EXPECT_EQ(text.find(absent), std::string::npos) << absent;
  EXPECT_NE(text.find("<domain picks>\n<\\domain picks>\n"), std::string::npos);
}

// A file that ends before a whole character is refused as a damaged document
// is, said with its line: opened, what it lacks would be saved over the whole
// file. The domain picks come last, written also when there are none, so a
// file that reaches them holds every section.
TEST_F(CharacterTextFileTest, FilesCutShortAreRefused) {
  character c("Urzag");
  FillEverySection(c);
  const auto saved = TempPath("urzag.ch5");
  ASSERT_TRUE(c.SaveCharacterFile(saved));
  const std::string whole = ReadBytes(saved);
  ASSERT_EQ(whole.substr(whole.size() - 17), "<\\domain picks>\r\n");

  // Cut anywhere before the last line is whole.
  const auto refused = [this](const std::string& bytes, const std::string& why) {
    ui.Reset();
    const auto path = TempPath("cut.ch5");
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    character read;
    EXPECT_FALSE(read.LoadCharacterFile(path));
    const auto boxes = ui.CallsOf("MessageBox");
    if (boxes.size() != 1u) return ::testing::AssertionFailure() << boxes.size() << " boxes";
    if (boxes[0].text.find(path.string() + ", line ") == std::string::npos ||
        boxes[0].text.find("the file is damaged (" + why + ") and was not opened.") == std::string::npos)
      return ::testing::AssertionFailure() << boxes[0].text;
    if (ReadBytes(path) != bytes) return ::testing::AssertionFailure() << "the file changed";
    return ::testing::AssertionSuccess();
  };
  const std::string text = platform::DecodeLegacyText(whole);
  for (std::size_t cut = 0; cut + 2 < text.size(); ++cut) {
    // At each line's start and end, and in between every fifth byte.
    const bool edge = cut == 0 || text[cut - 1] == '\n' || text[cut] == '\r' || text[cut] == '\n';
    if (!edge && cut % 5 != 0) continue;
    character read;
    platform::TaggedReader in(text.substr(0, cut));
    ASSERT_FALSE(read.ReadCharacterFile(in).whole) << "cut at " << cut << " of " << text.size();
  }
  // Through the file, the user is told, with the line.
  EXPECT_TRUE(refused(whole.substr(0, 4 * whole.size() / 10), "it ends before a whole character"));
  ui.Reset();
  character back;
  EXPECT_TRUE(back.LoadCharacterFile(saved));
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
  EXPECT_EQ(back.DomainPicks.Count(), 2);
  EXPECT_EQ(back.GetWealth(), 12345);

  // The first line alone, in every layout; a layout's head cut short.
  for (const char* first : {"107 <character file>\r\n", "106 <character file>\r\n", "105 <character file>\r\n",
                                   "Grimble's old sheet\r\n"})
    EXPECT_TRUE(refused(first, "it ends before a whole character")) << first;
  EXPECT_TRUE(refused(Layout106().substr(0, 120), "it ends before a whole character"));
  EXPECT_TRUE(refused(Triples("105 <character file>").substr(0, 100), "it ends before a whole character"));

  // A file of this layout that never reaches its domain picks.
  for (const std::string& text : {kShortHead, kShortHead + "\n" + kNoDomainPicks,
                                  kShortHead + "<mystery>\n" + kNoDomainPicks, kShortHead + "<size>\n5\n"})
    EXPECT_TRUE(refused(text, "it ends before a whole character")) << text;

  // A damaged number stops the reading where it stands.
  EXPECT_TRUE(refused("107 <character file>\nBroken~x\n<levels>\n<\\levels>\n",
                      "it holds no number where a character file has one"));
  EXPECT_TRUE(refused(kShortHead + "<starting money>\nmany\n" + kNoDomainPicks,
                      "it holds no number where a character file has one"));
  // Counts far beyond the data end at the data's end, which is then too soon.
  EXPECT_TRUE(refused(kHugeNumbers + "2000000000\n1 1 0 0\n", "it ends before a whole character"));

  character untouched("Kept");
  EXPECT_FALSE(untouched.LoadCharacterFile(TempPath("missing.ch5")));
  EXPECT_FALSE(untouched.LoadCharacterFile(Folder()));
  EXPECT_EQ(untouched.Name, "Kept");
}

// A whole file loads whatever its sections hold, in any order, and completes the character.
TEST_F(CharacterTextFileTest, WholeFilesLoadWhateverTheirSectionsHold) {
  const struct {
    const char* what;
    std::string text;
    int size;
  } cases[] = {
      {"no sections but the domain picks", kShortHead + kNoDomainPicks, 3},
      {"a later size wins over the size modifier",
       kShortHead + "<profession>\nGuard\n<size>\n5\n" + kNoDomainPicks, 5},
      {"a size beyond the size names is not taken", kShortHead + "<size>\n12\n" + kNoDomainPicks, 3},
      {"sections after the domain picks", kShortHead + kNoDomainPicks + "<size>\n5\n", 5},
  };
  for (const auto& [what, text, size] : cases) {
    auto c = Loaded(text);
    EXPECT_EQ(c->Name, "Short") << what;
    EXPECT_EQ(c->Size, size) << what;
    EXPECT_EQ(c->Notes.Count(), 4) << what;
    EXPECT_EQ(c->Speed, 30) << what;
  }

  // Codes out of range read as unset; a count larger than its entries leaves the sections after them readable.
  auto huge = Loaded(kHugeNumbers + "0\n10 0 0 10 0 0 10 0 0 10 0 0 10 0 0 10 0 0 \n9\n0 0\n<profession>\nGuard\n" +
                     kNoDomainPicks);
  EXPECT_EQ(huge->LastLevel, kLevelSlots - 1);
  EXPECT_EQ(huge->Alignment, -1);
  EXPECT_TRUE(huge->ItemsCarried.Empty());
  EXPECT_EQ(huge->ProfessionName, "Guard");
}

// What the XML reader runs after filling a character.
TEST_F(CharacterTextFileTest, FinishLoadingCompletesACharacter) {
  character c("Filled");
  GiveRace(c, "Orc");
  c.Race.Speed = 40;
  c.ArmorClass = 99;
  c.FinishLoading();
  EXPECT_EQ(c.Notes.Count(), 4);
  EXPECT_EQ(*c.GetHomeland(), "Campaign World");
  EXPECT_EQ(c.Speed, 40);
  EXPECT_NE(c.ArmorClass, 99);
  // The race's features were rebuilt: the Orc's darkvision and ferocity.
  EXPECT_EQ(c.ClassFeatures.Count(), 2);
  c.FinishLoading();
  EXPECT_EQ(c.Notes.Count(), 4);
  EXPECT_EQ(c.ClassFeatures.Count(), 2);
}

// The writer gives what the race gave no class (-1): it comes back the race's,
// and goes with the race.
TEST_F(CharacterTextFileTest, ProficiencyStoredWithoutClassIsTheRaces) {
  std::string text = kLayout107;
  text.replace(text.find("Longsword\n0\n"), 12, "Longsword\n-1\nLongsword\n1\n");
  auto c = Loaded(text);
  // The second Longsword is not added.
  int swords = 0;
  for (const WeaponProficiencyData& p : c->WeaponProficiencies) {
    if (p.WeaponName != "Longsword") continue;
    ++swords;
    EXPECT_EQ(p.Source, -1);
    EXPECT_TRUE(p.KeptSource.empty());
  }
  EXPECT_EQ(swords, 1);
  c->RemoveRaceWeaponProficiencies();
  EXPECT_FALSE(c->HasWeaponProficiency("Longsword"));
}

TEST_F(CharacterTextFileTest, UnknownRaceAsksForACreatureFile) {
  std::string withElf = kLayout107;
  withElf.replace(withElf.find("<race>\nHuman\n"), 13, "<race>\nDrow\n");
  std::string withoutRace = kLayout107;
  withoutRace.erase(withoutRace.find("<race>\nHuman\n"), 13);

  // The race is asked about; the box after it says what the old form could not tell.
  const auto raceQuestions = [this] {
    int asked = 0;
    for (const auto& box : ui.CallsOf("MessageBox"))
      asked += box.text == "The race 'Drow' may require loading a Creature File.  Do so now?";
    return asked;
  };
  ui.answers = {platform::IDNO};
  auto asked = Loaded(withElf);
  EXPECT_EQ(raceQuestions(), 1);
  EXPECT_TRUE(ui.CallsOf("OpenCreatureFile").empty());
  // Answered No, the character is what the file without the race section gives.
  EXPECT_EQ(Written(*asked), Written(*Loaded(withoutRace, "plain.ch5")));

  // With a creature database open, a creature of that name gives its race at once.
  race_data drow = RaceNamed("Orc");
  drow.Name = "Drow";
  OneCreature creatures(drow);
  static char database;
  CreatureDatabase = reinterpret_cast<RGXMLCreatures*>(&database);
  SetLoadedCreatureSource(&creatures);
  EXPECT_EQ(Loaded(withElf, "drow.ch5")->Race.Name, "Drow");
  EXPECT_EQ(raceQuestions(), 1);
}

TEST_F(CharacterTextFileTest, FailedSaveIsReportedAndKeepsTheOldFile) {
  character c("Saved");
  const auto path = TempPath("saved.ch5");
  ASSERT_TRUE(c.SaveCharacterFile(path));
  const std::string old = ReadBytes(path);
  c.Name = "Changed";
  EXPECT_FALSE(c.SaveCharacterFile(Folder() / "no-such-folder" / "saved.ch5"));
  if (::geteuid() != 0) {
    ::chmod(Folder().c_str(), 0500);
    EXPECT_FALSE(c.SaveCharacterFile(path));
    ::chmod(Folder().c_str(), 0700);
  }
  // A folder in the target's place cannot be replaced by the file.
  std::filesystem::create_directories(TempPath("taken.ch5") / "inside");
  EXPECT_FALSE(c.SaveCharacterFile(TempPath("taken.ch5")));
  EXPECT_TRUE(std::filesystem::is_directory(TempPath("taken.ch5") / "inside"));
  EXPECT_EQ(ReadBytes(path), old);
}

}  // namespace
