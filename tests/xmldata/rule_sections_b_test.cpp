// Creature types, list generators, objects, coins, feats, professions, magic
// tables, domains, deities, tables, charts and text lists through their elements.
#include <filesystem>
#include <string>
#include <vector>

#include "rules/config_data.h"
#include "tests/xmldata/rule_section_fixture.h"
#include "tests/xmldata/xml_test_support.h"
#include "xmldata/sub_file_xml.h"
#include "xmldata/xml_config.h"

namespace {

// An empty subclass gives these cases their own fixture name while keeping RuleSectionsTest's
// setup.
class RuleSectionsBTest : public RuleSectionsTest {};



// With a fourth save name configured, the writer emits one Save per name. "Sanity", which has no
// field in the type, is written with value 0.
TEST_F(RuleSectionsBTest, CreatureTypeSavesFollowTheConfigurationsSaveNames) {
  gConfigData->SaveNames = {"Fortitude", "Reflex", "Will", "Sanity"};
  RGCreatureType dragon{"Dragon", 1, 12, 1, 1, 1, 3, 2, 5};
  RGCreatureType back;
  {
    xmlNode* element = RoundTrip([&](xmlNs* ns, xmlNode* root) { gXmlConfig.WriteCreatureType(dragon, ns, root, false); });
    gXmlConfig.ReadCreatureType(doc_.get(), back, Ns(), element);
  }
  EXPECT_EQ(Occurrences(text_, "<vmxml:Save "), 4);
  EXPECT_TRUE(Has("<vmxml:Save Name=\"Sanity\" Value=\"0\"/>"));
  EXPECT_EQ(back, dragon);

  struct Case {
    std::string saves;
    int fort, ref, will;
  };
  // Only Fortitude, Reflex and Will map to fields, so "Sanity" and "Luck" set nothing. A nameless
  // Save goes to Fortitude, and "will" matches without regard to case and, lacking Value, gives
  // -1.
  const std::vector<Case> cases = {
      {"<vmxml:Save Name=\"Sanity\" Value=\"1\"/><vmxml:Save Name=\"Luck\" Value=\"1\"/>", 0, 0, 0},
      {"<vmxml:Save Value=\"1\"/><vmxml:Save Name=\"will\"/>", 1, 0, -1},
      {"<vmxml:Save Name=\"Reflex\" Value=\"1\"/>", 0, 1, 0},
  };
  for (const Case& c : cases) {
    RGCreatureType type;
    {
    xmlNode* element = Parsed("<vmxml:Creature-Type>" + c.saves + "</vmxml:Creature-Type>");
    gXmlConfig.ReadCreatureType(doc_.get(), type, Ns(), element);
  }
    EXPECT_EQ(type.goodFort, c.fort) << c.saves;
    EXPECT_EQ(type.goodRef, c.ref) << c.saves;
    EXPECT_EQ(type.goodWill, c.will) << c.saves;
  }
}

TEST_F(RuleSectionsBTest, ListGeneratorsRoundTripAndReadGender) {
  RGListGen gen;
  gen.name = "Village";
  RGListGenItem item;
  item.sex = 30;
  item.level = 3;
  gen.rows.push_back(item);
  RGListGen back;
  {
    xmlNode* element = RoundTrip([&](xmlNs* ns, xmlNode* root) { gXmlConfig.WriteListGen(gen, ns, root, false); });
    gXmlConfig.ReadListGen(doc_.get(), back, Ns(), element);
  }
  // The round trip writes no Category attribute and reads back an equal generator.
  EXPECT_FALSE(Has("Category="));
  EXPECT_EQ(back, gen);

  // Gender maps to the sex percentage: "male" gives 100, while "F" and "Female" both give 0.
  const std::vector<std::pair<std::string, int>> genders = {{"male", 100}, {"F", 0}, {"Female", 0}};
  for (const auto& [gender, sex] : genders) {
    RGListGenItem read;
    {
    xmlNode* element = Parsed("<vmxml:ListGen-Item Gender=\"" + gender + "\"/>");
    gXmlConfig.ReadListGenItem(doc_.get(), read, Ns(), element);
  }
    EXPECT_EQ(read.sex, sex) << gender;
  }
}

TEST_F(RuleSectionsBTest, ObjectsByKind) {
  Obj_Data mace("Morningstar");
  mace.Kind = kObjectWeapon;
  mace.ValueCount = kWeaponValueCount;
  mace.Values = {1, 8, 2, 0, 5, 3, 0, 1, 0, 0};
  mace.Size = 8;
  mace.Weight = 80;
  Obj_Data back;
  {
    xmlNode* element = RoundTrip([&](xmlNs* ns, xmlNode* root) { gXmlConfig.WriteObject(mace, ns, root, false); });
    gXmlConfig.ReadObject(doc_.get(), back, Ns(), element);
  }
  // The weapon's values write Weapon-Type elements for Blunt and Slashing. Size 8 is written as
  // "Colossal" and Weight 80 as Weight-Pounds 8.
  EXPECT_TRUE(Has("<vmxml:Weapon-Type Name=\"Blunt\" Abbrev=\"B\"/><vmxml:Weapon-Type Name=\"Slashing\" Abbrev=\"S\"/>"))
      << text_;
  EXPECT_FALSE(Has("Category="));
  EXPECT_TRUE(Has("Size=\"Colossal\""));
  EXPECT_TRUE(Has("Weight-Pounds=\"8\""));
  EXPECT_EQ(back.Kind, kObjectWeapon);
  EXPECT_EQ(back.Values, mace.Values);
  EXPECT_EQ(back.Size, 8);

  // Armour that slows its wearer keeps doing so, and the value does not flip.
  Obj_Data plate("Full Plate");
  plate.Kind = kObjectArmor;
  plate.ValueCount = kArmorValueCount;
  plate.Values[kArmorBonus] = 8;
  plate.Values[kArmorSpeed] = 1;
  // Each pass reads back what the previous one wrote, so the slowing value must survive repeated
  // round trips.
  for (int pass = 0; pass < 2; ++pass) {
    Obj_Data read;
    {
    xmlNode* element = RoundTrip([&](xmlNs* ns, xmlNode* root) { gXmlConfig.WriteObject(plate, ns, root, false); });
    gXmlConfig.ReadObject(doc_.get(), read, Ns(), element);
  }
    EXPECT_EQ(Obj_Data(read).Values, Obj_Data(plate).Values) << pass;
    plate = read;
  }

  struct Case {
    std::string element;
    int kind;
    int size;
  };
  // Size names match without regard to case, and an unknown or absent size reads as -1. A kind
  // child sets Kind, and of Weapon followed by Armor, the later wins.
  const std::vector<Case> cases = {
      {"<vmxml:Object Size=\"COLOSSAL\"/>", kObjectGear, 8},
      {"<vmxml:Object Size=\"Enormous\"><vmxml:Clothing/></vmxml:Object>", kObjectClothing, -1},
      {"<vmxml:Object><vmxml:Weapon/><vmxml:Armor/></vmxml:Object>", kObjectArmor, -1},
  };
  for (const Case& c : cases) {
    Obj_Data object;
    {
    xmlNode* element = Parsed(c.element);
    gXmlConfig.ReadObject(doc_.get(), object, Ns(), element);
  }
    EXPECT_EQ(object.Kind, c.kind) << c.element;
    EXPECT_EQ(object.Size, c.size) << c.element;
  }
}

// The second head of a double weapon takes its file under the name with "Alt" appended, so an
// object actually named "QuarterstaffAlt", written afterwards, gets QuarterstaffAlt_2.
TEST_F(RuleSectionsBTest, TheSecondHeadOfADoubleWeaponHasItsOwnFile) {
  Obj_Data first("Quarterstaff");
  first.Kind = kObjectWeapon;
  first.ValueCount = kWeaponValueCount;
  first.Values[kWeaponFlags] = kFlagDoubleWeapon;
  Obj_Data second = first;
  second.Values[kWeaponFlags] = kFlagDoubleWeapon | kFlagSecondHead;
  second.Values[kWeaponDieSides] = 4;
  Obj_Data namedAlt("QuarterstaffAlt");
  NewSchemaDoc main;
  for (const Obj_Data* o : {&first, &second, &namedAlt}) gXmlConfig.WriteObject(*o, main.ns, main.root, true);
  const std::filesystem::path folder = Folder() / "Objects";
  EXPECT_TRUE(std::filesystem::exists(folder / "ObjCore35Quarterstaff.xml"));
  EXPECT_TRUE(std::filesystem::exists(folder / "ObjCore35QuarterstaffAlt.xml"));
  EXPECT_TRUE(std::filesystem::exists(folder / "ObjCore35QuarterstaffAlt_2.xml"));
  doc_ = ParseXmlFile(folder / "ObjCore35QuarterstaffAlt.xml").doc;
  Obj_Data back;
  // That file holds the second head, with its 4-sided die.
  gXmlConfig.ReadObject(doc_.get(), back, Ns(), FirstElement(xmlDocGetRootElement(doc_.get())));
  EXPECT_EQ(Obj_Data(back).Values, second.Values);
}

TEST_F(RuleSectionsBTest, CoinsAndPurses) {
  // Copper and Gold are the configured coin types. The purse holds 3 gold as its default coin and
  // 0 of Silver, which is not configured.
  gConfigData->Coins.Add(RGCoin(0, "Copper Piece", 1));
  gConfigData->Coins.Add(RGCoin(0, "Gold Piece", 100));
  RGCoin none(0, "Silver Piece", 10);
  RGCoin some(3, "Gold Piece", 100);
  some.IsDefault = true;
  RGCoins purse;
  purse.Add(some);
  purse.Add(none);
  RoundTrip([&](xmlNs* ns, xmlNode* root) { gXmlConfig.WriteCoins(purse, "Standard", ns, root); });
  // Of the two coins written, exactly one carries a Worth attribute.
  EXPECT_EQ(Occurrences(text_, "Worth="), 1) << text_;
  EXPECT_TRUE(Has("Default=\"Yes\""));

  // Read into a purse that holds a coin type "Silver Piece": the stored type with
  // number 0 is dropped, the gold coins are added, and the purse ends sorted.
  RGCoins back;
  back.Add(RGCoin(0, "Platinum Piece", 1000));
  back.Add(RGCoin(0, "Silver Piece", 10));
  gXmlConfig.ReadCoins(doc_.get(), back, Ns(), FirstElement(xmlDocGetRootElement(doc_.get())));
  ASSERT_EQ(back.Count(), 3);
  EXPECT_EQ(back[0].UnitValue, 10);
  EXPECT_EQ(back[1].UnitValue, 100);
  EXPECT_EQ(back[1].Count, 3);
  EXPECT_TRUE(back[1].IsDefault);
  EXPECT_EQ(back[2].UnitValue, 1000);

  // "1" and "yes" read as set and "No" as clear. An Abbrev of "None" is kept as the literal
  // abbreviation.
  const std::vector<std::pair<std::string, bool>> flags = {{"1", true}, {"No", false}, {"yes", true}};
  for (const auto& [text, set] : flags) {
    RGCoin coin;
    {
    xmlNode* element = Parsed("<vmxml:Coin Default=\"" + text + "\" Abbrev=\"None\"/>");
    gXmlConfig.ReadCoin(doc_.get(), coin, Ns(), element);
  }
    EXPECT_EQ(coin.IsDefault, set) << text;
    EXPECT_EQ(coin.GetAbbreviation(), "None");
  }
}

// Ability minimums are written as attributes named by the configured ability abbreviations, and
// read back by the same names.
TEST_F(RuleSectionsBTest, FeatMinimumsFollowTheAbbreviations) {
  FeatData feat("Power Attack");
  feat.AbilityMinimums = {13, 0, 0, 0, 0, 11};
  feat.MultiSelect = true;
  feat.PickList = {"Longsword", "Axe"};
  FeatData back;
  {
    xmlNode* element = RoundTrip([&](xmlNs* ns, xmlNode* root) { gXmlConfig.WriteFeat(feat, ns, root, false); });
    gXmlConfig.ReadFeat(doc_.get(), back, Ns(), element);
  }
  EXPECT_EQ(back.AbilityMinimums, feat.AbilityMinimums);
  EXPECT_TRUE(back.MultiSelect);
  EXPECT_EQ(back.PickList, feat.PickList);
  EXPECT_EQ(back.CategoryGroup, "None");

  // With only three abbreviations, Strength's 13 is written as Mi, and Charisma, index 5 with no
  // configured abbreviation, as Cha. On reading, Mi doesn't reach the first minimum while Cha
  // does, so only the 11 survives.
  gConfigData->StatAbbrevs = {"Mi", "Ag", "Bo"};
  FeatData other;
  {
    xmlNode* element = RoundTrip([&](xmlNs* ns, xmlNode* root) { gXmlConfig.WriteFeat(feat, ns, root, false); });
    gXmlConfig.ReadFeat(doc_.get(), other, Ns(), element);
  }
  EXPECT_TRUE(Has("Mi=\"13\""));
  EXPECT_TRUE(Has("Cha=\"11\""));
  EXPECT_EQ(other.AbilityMinimums, (std::array<int, kFeatAbilityCount>{0, 0, 0, 0, 0, 11}));

  FeatData plain("Alertness");
  RoundTrip([&](xmlNs* ns, xmlNode* root) { gXmlConfig.WriteFeat(plain, ns, root, false); });
  // A feat with nothing set writes only the root, Feat and Statistics elements.
  EXPECT_EQ(Occurrences(text_, "<vmxml:"), 3) << text_;  // root, Feat, Statistics

  Profession sage;
  sage.SetName("Sage");
  Profession readSage;
  {
    xmlNode* element = RoundTrip([&](xmlNs* ns, xmlNode* root) { gXmlConfig.WriteProfession(sage, ns, root, false); });
    gXmlConfig.ReadProfession(doc_.get(), readSage, Ns(), element);
  }
  EXPECT_EQ(readSage.Name, "Sage");
}

TEST_F(RuleSectionsBTest, DomainsAndDeities) {
  RGDomain war("War");
  war.AcceptableAlignments = {"Lawful Good", "Chaotic Evil"};
  war.Spells.AddSpell("Magic Weapon", 1);
  war.Spells.AddSpell("Spiritual Weapon", 2);
  war.Spells.AddSpell("Magic Vestment", 3);
  RGDomain back("New");
  {
    xmlNode* element = RoundTrip([&](xmlNs* ns, xmlNode* root) { gXmlConfig.WriteDomain(war, ns, root, false); });
    gXmlConfig.ReadDomain(doc_.get(), back, Ns(), element);
  }
  // One Granted-Powers element, and one ClassSpell per domain spell.
  EXPECT_EQ(Occurrences(text_, "<vmxml:Granted-Powers>"), 1);
  EXPECT_EQ(Occurrences(text_, "<vmxml:ClassSpell "), 3);
  EXPECT_EQ(back.AcceptableAlignments, war.AcceptableAlignments);
  EXPECT_EQ(back.Spells, war.Spells);
  EXPECT_EQ(back.GrantedPowers, war.GrantedPowers);

  RGDomain masked("New");
  {
    // A numeric Alignment is a bit mask over AlignmentNames: 5 sets bits 0 and 2, giving "Lawful
    // Good" and "Lawful Evil".
    xmlNode* element = Parsed("<vmxml:Domain><vmxml:Statistics Alignment=\"5\"/></vmxml:Domain>");
    gXmlConfig.ReadDomain(doc_.get(), masked, Ns(), element);
  }
  EXPECT_EQ(masked.AcceptableAlignments, (RGStrings{"Lawful Good", "Lawful Evil"}));

  RGDeity deity("Heironeous");
  // Alignment 2 is written by name, index 2 of AlignmentNames being "Lawful Evil", and reads back
  // as 2.
  deity.Alignment = 2;
  deity.DomainsAllowed.AddUnique("War");
  RGDeity readDeity;
  {
    xmlNode* element = RoundTrip([&](xmlNs* ns, xmlNode* root) { gXmlConfig.WriteDeity(deity, ns, root, false); });
    gXmlConfig.ReadDeity(doc_.get(), readDeity, Ns(), element);
  }
  EXPECT_TRUE(Has("<vmxml:Domain Name=\"War\"/>"));
  EXPECT_TRUE(Has("Alignment=\"Lawful Evil\""));
  EXPECT_EQ(readDeity.Alignment, 2);

  RGDeity twice;
  {
    // Domain names are kept once, without regard to case.
    xmlNode* element = Parsed("<vmxml:Deity><vmxml:Domain Name=\"Sun\"/><vmxml:Domain Name=\"sun\"/></vmxml:Deity>");
    gXmlConfig.ReadDeity(doc_.get(), twice, Ns(), element);
  }
  EXPECT_EQ(twice.DomainsAllowed.Count(), 1);

  gConfigData->Domains.Add(war);
  {
    // "war" finds War without regard to case. Magic Weapon already exists, so its level stays 1,
    // and Blade Barrier is appended as the fourth spell.
    xmlNode* element = Parsed("<vmxml:Domain-Spell-Update Name=\"war\"><vmxml:ClassSpell Name=\"Magic "
                                          "Weapon\" Level=\"5\"/><vmxml:ClassSpell Name=\"Blade Barrier\" "
                                          "Level=\"6\"/></vmxml:Domain-Spell-Update>");
    gXmlConfig.ReadDomainSpellUpdate(doc_.get(), Ns(), element);
  }
  const RGDomain* updated = gConfigData->DomainByName("War");
  ASSERT_EQ(updated->Spells.Count(), 4);
  EXPECT_EQ(updated->Spells.Items[0].Level, 1);
  EXPECT_EQ(updated->Spells.Items[3].SpellName, "Blade Barrier");
}

// Rows whose cells are empty must read back cell for cell, each cell under its own column.
TEST_F(RuleSectionsBTest, ChartsKeepEveryCellInItsColumn) {
  RGChart chart;
  chart.Name = "Turning";
  chart.AddColumn("Check", "--", 0, 0);
  chart.AddColumn("Most", "--", 1, 2000);
  chart.AddColumn("Note", "--", 0, 0);
  RGStrings first{"0", "", "weak"};
  RGStrings second{"1-3", "-4", ""};
  chart.AddRow(first);
  chart.AddRow(second);
  RGChart back;
  {
    xmlNode* element = RoundTrip([&](xmlNs* ns, xmlNode* root) { gXmlConfig.WriteChart(chart, ns, root, false); });
    gXmlConfig.ReadChart(doc_.get(), back, Ns(), element);
  }
  EXPECT_EQ(Occurrences(text_, "<vmxml:Column "), 3);
  EXPECT_EQ(Occurrences(text_, "<vmxml:Row "), 2);
  EXPECT_EQ(back.Columns, chart.Columns);
  EXPECT_EQ(back.Rows, chart.Rows);

  RGChart late;
  {
    // A row read before the chart's second column is padded to the final column count with "--".
    xmlNode* element = Parsed("<vmxml:Chart><vmxml:Column Name=\"A\"/><vmxml:Row><vmxml:Cell>1</vmxml:Cell>"
                              "</vmxml:Row><vmxml:Column Name=\"B\"/></vmxml:Chart>");
    gXmlConfig.ReadChart(doc_.get(), late, Ns(), element);
  }
  ASSERT_EQ(late.RowCount(), 1);
  EXPECT_EQ(late.Rows[0], (RGStrings{"1", "--"}));
}

TEST_F(RuleSectionsBTest, SpellChartsGoUnderSpellsWithASpellsRoot) {
  RGChart chart;
  chart.Name = "Bard Spells";
  NewSchemaDoc main;
  // A spell chart goes to Spells/SpellChartCore35Bard_Spells.xml, whose root is named Spells
  // rather than Config and holds a SpellChart element.
  gXmlConfig.WriteSpellChart(chart, main.ns, main.root, true);
  doc_ = ParseXmlFile(Folder() / "Spells" / "SpellChartCore35Bard_Spells.xml").doc;
  ASSERT_TRUE(doc_);
  EXPECT_TRUE(XmlNameIs(xmlDocGetRootElement(doc_.get()), "Spells"));
  EXPECT_TRUE(XmlNameIs(FirstElement(xmlDocGetRootElement(doc_.get())), "SpellChart"));
}

TEST_F(RuleSectionsBTest, TableGroupsAndMagicTables) {
  RGTableGroup group;
  group.Name = "Dungeon";
  // Three d20 tables, each with one roll of weight 20, must come back in order.
  for (const char* name : {"Doors", "Traps", "Rooms"}) {
    RGTableClass table;
    table.Name = name;
    table.NumSides = 20;
    RGTableRoll roll;
    roll.Weight = 20;
    roll.Result = std::string("All ") + name;
    table.AddRoll(roll);
    group.AddTable(table);
  }
  RGTableGroup back;
  {
    xmlNode* element = RoundTrip([&](xmlNs* ns, xmlNode* root) { gXmlConfig.WriteTableGroup(group, ns, root, false); });
    gXmlConfig.ReadTableGroup(doc_.get(), back, Ns(), element);
  }
  ASSERT_EQ(back.Tables.size(), 3u);
  for (std::size_t t = 0; t < 3; ++t) {
    EXPECT_EQ(back.Tables[t].Name, group.Tables[t].Name);
    EXPECT_EQ(back.Tables[t].NumSides, 20);
    ASSERT_EQ(back.Tables[t].Rolls.size(), 1u);
    EXPECT_EQ(back.Tables[t].Rolls[0].Result, group.Tables[t].Rolls[0].Result);
  }
  RGTableGroup forms;
  {
    // Table and TableFile children both add tables, named by Name or FileName. "a" matches the
    // existing "A" without regard to case and is dropped, leaving two.
    xmlNode* element = Parsed("<vmxml:Table-Group><vmxml:Table Name=\"A\"/><vmxml:TableFile FileName=\"B\"/>"
                                   "<vmxml:TableFile FileName=\"a\"/></vmxml:Table-Group>");
    gXmlConfig.ReadTableGroup(doc_.get(), forms, Ns(), element);
  }
  ASSERT_EQ(forms.Tables.size(), 2u);
  EXPECT_EQ(forms.Tables[1].Name, "B");

  RGMagicSpecial placeholder;
  RGDungeonNote note;
  // An entry whose note is "No Description" writes no Notes element.
  note.Text = "No Description\r\n";
  placeholder.notes.Notes.push_back(note);
  RGMagicSpecial searched;
  searched.name = "Keen";
  searched.kind = kMagicCommonMelee;
  searched.criteriaFlags = 6;
  searched.searchString = "Slashing";
  RGMagicSpecials table;
  table.name = "Melee";
  table.Add(placeholder);
  table.Add(searched);
  RGMagicSpecials readTable;
  {
    xmlNode* element = RoundTrip([&](xmlNs* ns, xmlNode* root) { gXmlConfig.WriteMagicTable(table, ns, root, false); });
    gXmlConfig.ReadMagicTable(doc_.get(), readTable, Ns(), element);
  }
  EXPECT_EQ(Occurrences(text_, "<vmxml:Notes"), 0) << text_;
  // Only the searched entry writes a Criteria element.
  EXPECT_EQ(Occurrences(text_, "<vmxml:Criteria "), 1);
  ASSERT_EQ(readTable.Count(), 2);
  EXPECT_EQ(readTable.Entries[1].criteriaFlags, 6u);
  EXPECT_EQ(readTable.Entries[1].searchString, "Slashing");
  EXPECT_EQ(readTable.Entries[1].kind, kMagicCommonMelee);

  // Tables of one name from two files merge; the die grows to the largest weight sum.
  RGMagicTables tables;
  RGMagicSpecials first;
  first.name = "Armor";
  RGMagicSpecial entry;
  entry.name = "+1";
  entry.major = 20;
  first.Add(entry);
  tables.AddTable(first);
  RGMagicSpecials second;
  {
    // "armor" merges into "Armor": the existing +1 keeps its weight of 20 over the file's 5, and
    // +2 is added with 100. The largest sum is then 20 + 100 = 120, above the file's Dice of 100.
    xmlNode* element = Parsed("<vmxml:Magic-Table Name=\"armor\" Dice=\"100\"><vmxml:Magic-Roll Name=\"+1\" "
                                   "Major=\"5\"/><vmxml:Magic-Roll Name=\"+2\" Major=\"100\"/></vmxml:Magic-Table>");
    gXmlConfig.ReadMagicTable(doc_.get(), second, Ns(), element);
  }
  tables.AddTable(second);
  const RGMagicSpecials* merged = tables.FindTable("Armor");
  ASSERT_NE(merged, nullptr);
  ASSERT_EQ(merged->Count(), 2);
  EXPECT_EQ(merged->dieSides, 120);
}

TEST_F(RuleSectionsBTest, TextListsReadEachEntryOnce) {
  RGStrings languages{"Common", "Elven"};
  RGStrings back{"common"};
  {
    // "Common" matches the "common" already in the list without regard to case, so only Elven is
    // appended and the existing spelling stays.
    xmlNode* element = RoundTrip([&](xmlNs* ns, xmlNode* root) { gXmlConfig.WriteLanguages(languages, "Languages", ns, root); });
    gXmlConfig.ReadLanguages(doc_.get(), back, Ns(), element);
  }
  EXPECT_EQ(back, (RGStrings{"common", "Elven"}));
  RGStrings categories;
  {
    // Fire and FIRE count as one category; the first spelling is kept.
    xmlNode* element = Parsed("<vmxml:Damage-Categories><vmxml:Damage-Category>Fire</vmxml:Damage-Category>"
                                         "<vmxml:Damage-Category>FIRE</vmxml:Damage-Category></vmxml:Damage-Categories>");
    gXmlConfig.ReadDamageCategories(doc_.get(), categories, Ns(), element);
  }
  EXPECT_EQ(categories, (RGStrings{"Fire"}));
}

}  // namespace
