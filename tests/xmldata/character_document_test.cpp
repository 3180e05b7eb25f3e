// The character document: a full character written and read back, the texts a
// sheet shows, the spells section, the reader's skips and bounds, and the
// character embedded in a character-list item.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "chargen/character_lists.h"
#include "editors/deities.h"
#include "generators/charts.h"
#include "platform/folders.h"
#include "rules/object_data.h"
#include "rules/text_utils.h"
#include "tests/character/character_fixture.h"
#include "tests/support/html_check.h"
#include "tests/xmldata/xml_test_support.h"
#include "xmldata/character_document.h"
#include "xmldata/character_document_texts.h"
#include "xmldata/character_lists_xml.h"
#include "xmldata/transform_xml_file.h"
#include "xmldata/config_folder.h"
#include "xmldata/creature_database.h"
#include "xmldata/xml_globals.h"

namespace {

class CharacterDocumentTest : public CharacterTest {
 protected:
  // Runs the base SetUp first, because AddRules writes into gConfigData and looks up the Wizard
  // class by ClassIndex. TakeDocument runs here and again in TearDown so no config document one
  // test leaves in gXmlConfig reaches the next.
  void SetUp() override {
    CharacterTest::SetUp();
    gXmlConfig.TakeDocument();
    // The list-item tests below depend on the embedding being installed before WriteCharacterList
    // runs.
    InstallCharacterListEmbedding();
    AddRules();
  }
  void TearDown() override {
    // Undoes SetUp in reverse order: the config document goes before the base fixture tears down.
    gXmlConfig.TakeDocument();
    CharacterTest::TearDown();
  }

  // What the small rules lack for a full character: a feat with a choice, a
  // weapon, a material, a deity, Wizard spells and a spell chart.
  static void AddRules() {
    // A chosen feat: BuildSample picks it with the choice "Longsword", which reads back as the
    // display name "Weapon Focus (Longsword)".
    FeatData focus;
    focus.Name = "Weapon Focus";
    gConfigData->Feats.Add(focus);
    Obj_Data sword;
    sword.Name = "Longsword";
    sword.Kind = kObjectWeapon;
    sword.ValueCount = kWeaponValueCount;
    sword.Values[kWeaponDiceCount] = 1;
    sword.Values[kWeaponDieSides] = 8;
    sword.Values[kWeaponCritMultiplier] = 2;
    sword.Values[kWeaponSizeCode] = 3;
    sword.Values[kWeaponCritRange] = 19;
    sword.Cost = 1500;
    sword.Weight = 40;
    // Pushed last, so gConfigData->ObjectCount() - 1 names this sword; BuildSample's magic item
    // relies on that position.
    gConfigData->Objects.push_back(sword);
    RGMaterial mithral;
    mithral.Name = "Mithral";
    gConfigData->Materials.Add(mithral);
    gConfigData->Deities.Add(RGDeity("Pelor"));
    // Assumes the small rules already have a Wizard, so ClassIndex gives a valid index. Spells go
    // in at levels 1 and 0, which BuildSample then adds to the character.
    class_data& wizard = gConfigData->Classes[static_cast<std::size_t>(ClassIndex("Wizard"))];
    wizard.Spells.AddSpell("Magic Missile", 1);
    wizard.Spells.AddSpell("Light", 0);
    // Two columns and one row keyed by "Magic Missile". The spells test finds that name again in a
    // Cell of the written Arcane-Spell.
    RGChart chart;
    chart.Name = "Spell Chart";
    chart.AddColumn("Name", "--", 0, 0);
    chart.AddColumn("Range", "--", 0, 0);
    chart.AddRow(RGStrings{"Magic Missile", "Medium"});
    gConfigData->SpellCharts.Items.push_back(chart);
  }

  // A Fighter 1 / Wizard 2 with something in every part the document keeps.
  static void BuildSample(character& c) {
    c.Name = "Ayla";
    GiveRace(c, "Human");
    // The fourth score is the one the spell tests call Intelligence, 16 here.
    SetScores(c, {14, 12, 13, 16, 10, 8});
    // Level 0 is Fighter, and levels 1 and 2 are Wizard, so LastLevel ends at 2.
    TakeLevels(c, {{"Fighter", 1}, {"Wizard", 2}});
    // Level 2 gets no caster class while level 1 keeps Wizard, so the round trip covers both
    // cases. A -1 comes back as the level's own class index.
    c.ClassLevels[2].CasterClass = -1;
    c.ClassLevels[1].CasterClass = ClassIndex("Wizard");
    c.FeatsPicked.Add(FeatPickedData("Weapon Focus", "Longsword", ClassIndex("Fighter"), kPickClassBonus));
    ItemCarried sword(gConfigData->ObjectByName("Longsword"));
    sword.EquipState = kEquipMainHand;
    // The magic item is bound to the last object, the Longsword that AddRules pushed.
    RGMagicItem magic("Flametongue");
    magic.bonus = 1;
    magic.SetObject(gConfigData->ObjectCount() - 1);
    sword.SetMagicItem(magic);
    // The object is set again after SetMagicItem, so the item points at the Longsword whatever
    // SetMagicItem left there.
    sword.Object = ObjectRef(gConfigData->ObjectByName("Longsword"));
    sword.SetMaterialByName("Mithral");
    c.ItemsCarried.Add(sword, false);
    // An item with no object, only a coin: "Gold" with count 100, carried 12 times. Kept prints it
    // as "Goldx100".
    ItemCarried coins;
    coins.Coin = RGCoin(0, "Gold", 100);
    coins.SetQuantity(12);
    c.ItemsCarried.Add(coins, false);
    SkillPick climb;
    climb.Skill = gConfigData->FindSkill("Climb");
    // Ranks of 2 at level 0 and 0.5 at level 2 add up to 2.5. That total is written as Rank
    // "2.500000" with the half sign in Rank-String.
    climb.LevelRanks[0] = 2.0f;
    climb.LevelRanks[2] = 0.5f;
    climb.SumRanks(kLevelSlots);
    c.SkillsPicked.Items.push_back(climb);
    c.AddSpell("Light", 0, ClassIndex("Wizard"));
    c.AddSpell("Magic Missile", 1, ClassIndex("Wizard"));
    c.Languages = RGStrings{"Common", "Elven"};
    // Two languages with LanguagesTaken at 1; the round trip checks both values as they are.
    c.LanguagesTaken = 1;
    // A custom point with a roll of 5 at level 0 and an adjustment of -2 at level 1. The round
    // trip compares the whole Rolls and Adjustments arrays.
    RGCharacterPoint luck(&c);
    luck.Name = "Luck Points";
    luck.SetRoll(0, 5);
    luck.SetAdjustment(1, -2);
    c.CharacterPoints.Items = {luck};
    // Cleared first, so the one Longsword proficiency is the entire list the round trip compares.
    c.WeaponProficiencies.clear();
    c.AddWeaponProficiency("Longsword", ClassIndex("Fighter"));
    c.NpcHitPoints.AddValue(7);
    c.NpcHitPointCount = 1;
    c.SetDefaultHair();
    c.SetDefaultPlayer();
    c.Deity = gConfigData->DeityByName("Pelor");
    c.ProfessionName = "Sailor";
    c.Alignment = 1;
    c.Height = 66;
    c.Weight = 140;
    c.Age = 22;
    // Gender 1 is written as "Female", as the sheet-text test checks.
    c.Gender = 1;
    c.StartingMoney = 900;
    c.CurrentClass = ClassIndex("Wizard");
    // As a character stands once loaded: level skill points net of the ranks bought.
    c.FinishLoading();
  }

  // Writes to a temp file of the given name and expects a return of 0, then returns the file's
  // bytes. The name lets one test keep two saves apart.
  std::string SaveXml(character& c, const std::string& name = "ayla.xml") {
    RGXMLCharacter writer(TempPath(name).string());
    EXPECT_EQ(writer.Write(&c), 0);
    return ReadBytes(TempPath(name));
  }

  // The character a document text reads into.
  static void ReadXml(const std::string& text, character& into) {
    // Parses the text in memory and reads straight into the caller's character.
    RGXMLCharacter reader;
    reader.Read(ParseXmlMemory(text).doc, into);
  }

  // What both character files keep of a character, one part per line; the
  // text file has no place for an item's material.
  static std::string Kept(const character& c, bool withMaterial = true) {
    // Only the parts both files keep go in, so two characters compare as equal strings. A failed
    // comparison then shows the differing line.
    std::ostringstream out;
    out << c.Name << ' ' << c.LastLevel << ' ' << c.HitPoints << '\n';
    for (int level = 0; level <= c.LastLevel; ++level) {
      const ClassLevelPick& pick = c.ClassLevels[static_cast<std::size_t>(level)];
      out << pick.ClassIndex << ' ' << pick.HitPoints << ' ' << pick.SkillPoints << ';';
    }
    out << '\n';
    for (int score : c.AbilityScores.Scores) out << score << ' ';
    out << '\n';
    for (const FeatPickedData& feat : c.FeatsPicked) out << feat.DisplayName << '/' << feat.PickKind << ';';
    out << '\n';
    // With withMaterial false the material is left blank, so a character read from the text file
    // can still match.
    for (const ItemCarried& item : c.ItemsCarried)
      out << item.Object.Position() << ' ' << item.Quantity << ' ' << item.EquipState << ' ' << item.Size << ' '
          << (item.MagicItem ? item.MagicItem->name : "-") << ' ' << (withMaterial ? item.Material.Name : "") << ' '
          << (item.Coin ? item.Coin->Name + "x" + std::to_string(item.Coin->Count) : "-") << ';';
    out << '\n';
    for (const SkillPick& pick : c.SkillsPicked.Items) {
      out << pick.Skill << ':';
      for (int level = 0; level <= c.LastLevel; ++level) out << pick.LevelRanks[static_cast<std::size_t>(level)] << ' ';
    }
    out << '\n';
    for (const SpellData& spell : c.Spells) out << spell.SpellName << '/' << spell.ClassIndex << ';';
    out << '\n';
    for (const std::string& language : c.Languages) out << language << ';';
    out << c.LanguagesTaken << '\n';
    // Each point prints its roll and adjustment for every level up to LastLevel.
    for (const RGCharacterPoint& point : c.CharacterPoints)
      for (int level = 0; level <= c.LastLevel; ++level)
        out << point.Name << ' ' << point.Roll(level) << ' ' << point.Adjustment(level) << ';';
    out << '\n';
    for (const WeaponProficiencyData& p : c.WeaponProficiencies) out << p.WeaponName << '/' << p.Source << ';';
    out << '\n' << c.Race.Name << ' ' << (c.Deity ? c.Deity->Name : "-") << ' ' << c.ProfessionName << ' '
        << c.Alignment << ' ' << c.Height << ' ' << c.Weight << ' ' << c.Age << ' ' << c.Gender << ' '
        << c.StartingMoney << '\n';
    // Line ends inside a note are the file's business.
    for (const RGDungeonNote& note : c.Notes) out << note.Title << '=' << StripLineBreaks(note.Text) << ';';
    return out.str();
  }

  // The first element of that name anywhere below the node.
  static xmlNode* Find(xmlNode* node, const char* name) {
    // Depth-first in document order: a node, then its children, then its following siblings. A
    // search from any node therefore also covers the siblings after it, not only what is below.
    for (xmlNode* n = node; n; n = n->next) {
      if (XmlNameIs(n, name)) return n;
      if (xmlNode* below = Find(n->children, name)) return below;
    }
    return nullptr;
  }
  // Returns an empty string when e is null, so a failed Find turns into a failed comparison
  // instead of a crash.
  static std::string AttrOf(xmlNode* e, const char* name) {
    std::string value;
    if (e) XmlGetAttr(e, value, name);
    return value;
  }
};

// Writes a full character, reads it back, and checks each part. It then compares the XML and text
// files against each other.
TEST_F(CharacterDocumentTest, SampleCharacterComesBackTheSame) {
  character original;
  BuildSample(original);
  const std::string saved = SaveXml(original);

  character back;
  ReadXml(saved, back);
  // Reading a complete document must not raise any message box.
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
  EXPECT_EQ(back.Name, "Ayla");
  EXPECT_EQ(back.LastLevel, 2);
  // A level without a caster class comes back with its own class as caster class.
  for (int level = 0; level < 3; ++level) {
    // Level 2 had caster class -1, so its expected value becomes its own class index, the
    // Wizard's.
    ClassLevelPick expected = original.ClassLevels[level];
    if (expected.CasterClass < 0) expected.CasterClass = expected.ClassIndex;
    EXPECT_EQ(back.ClassLevels[level], expected) << level;
  }
  EXPECT_EQ(back.AbilityScores.Scores, original.AbilityScores.Scores);
  ASSERT_EQ(back.FeatsPicked.Count(), original.FeatsPicked.Count());
  EXPECT_EQ(back.FeatsPicked[0].DisplayName, "Weapon Focus (Longsword)");
  EXPECT_EQ(back.FeatsPicked[0].PickKind, kPickClassBonus);
  ASSERT_EQ(back.ItemsCarried.Count(), 2);
  const ItemCarried& sword = back.ItemsCarried[0];
  EXPECT_EQ(sword.Object.get(), gConfigData->ObjectByName("Longsword"));
  EXPECT_EQ(sword.EquipState, kEquipMainHand);
  ASSERT_TRUE(sword.MagicItem.has_value());
  EXPECT_EQ(sword.MagicItem->name, "Flametongue");
  EXPECT_EQ(sword.Material.Name, "Mithral");
  const ItemCarried& purse = back.ItemsCarried[1];
  ASSERT_TRUE(purse.Coin.has_value());
  EXPECT_EQ(purse.Coin->Name, "Gold");
  EXPECT_EQ(purse.Quantity, 12);
  ASSERT_EQ(back.SkillsPicked.Count(), 1);
  EXPECT_EQ(back.SkillsPicked[0].LevelRanks, original.SkillsPicked[0].LevelRanks);
  ASSERT_EQ(back.Spells.Count(), 2);
  EXPECT_EQ(back.Spells[1].SpellName, "Magic Missile");
  EXPECT_EQ(back.Spells[1].SpellLevel, 1);
  EXPECT_EQ(back.Spells[0].SpellLevel, 0);
  EXPECT_EQ(back.Languages, original.Languages);
  EXPECT_EQ(back.LanguagesTaken, 1);
  ASSERT_EQ(back.CharacterPoints.Count(), 1);
  EXPECT_EQ(back.CharacterPoints.Items[0].Rolls, original.CharacterPoints.Items[0].Rolls);
  EXPECT_EQ(back.CharacterPoints.Items[0].Adjustments, original.CharacterPoints.Items[0].Adjustments);
  EXPECT_EQ(back.WeaponProficiencies, original.WeaponProficiencies);
  ASSERT_EQ(back.NpcHitPoints.Values.size(), 1u);
  EXPECT_EQ(back.NpcHitPoints.Values[0].Value, 7);
  // Compares the player records by value, not by pointer.
  EXPECT_EQ(*back.GetPlayer(), *original.GetPlayer());
  EXPECT_EQ(back.Race.Name, "Human");
  EXPECT_EQ(back.Deity, gConfigData->DeityByName("Pelor"));
  EXPECT_EQ(back.ProfessionName, "Sailor");
  // The eight integers go into one vector each, so a failure prints them all side by side.
  EXPECT_EQ((std::vector<int>{back.Alignment, back.CurrentClass, back.Height, back.Weight, back.Age, back.Gender,
                              back.StartingMoney, back.HitPoints}),
            (std::vector<int>{1, ClassIndex("Wizard"), 66, 140, 22, 1, 900, original.HitPoints}));

  // Everything the document holds, held again: writing it once more gives the same text.
  EXPECT_EQ(SaveXml(back, "again.xml"), saved);

  // The same character through the character text file.
  const std::filesystem::path ch5 = TempPath("ayla.ch5");
  // The same original goes through the character text file for comparison.
  ASSERT_TRUE(original.SaveCharacterFile(ch5));
  character fromText;
  ASSERT_TRUE(fromText.LoadCharacterFile(ch5));
  // The XML and text readings agree on all but material, and the XML keeps material exactly as the
  // original had it.
  EXPECT_EQ(Kept(back, false), Kept(fromText, false));
  EXPECT_EQ(Kept(back), Kept(original));
}

// The document lists the abilities feats give beside the stored features; read
// back, the feats give them again, so no load may add a copy.
TEST_F(CharacterDocumentTest, AbilitiesFeatsGiveAreNotStoredAgainAtEveryLoad) {
  // A feat whose affect grants a special attack. That ability then appears in the document beside
  // the stored features.
  FeatData fist;
  fist.Name = "Stunning Fist";
  fist.Affects.Add(Affect("Stunning Fist", kAffectSpecialAttack, 1));
  gConfigData->Feats.Add(fist);
  character original;
  BuildSample(original);
  original.FeatsPicked.Add(FeatPickedData("Stunning Fist", "", ClassIndex("Fighter"), kPickClassBonus));
  const std::string saved = SaveXml(original);
  // The ability is written somewhere in the document.
  ASSERT_NE(saved.find("Stunning Fist"), std::string::npos);

  character once;
  ReadXml(saved, once);
  const std::string again = SaveXml(once);
  character twice;
  ReadXml(again, twice);
  // A third save equal to the second shows nothing grew between the two loads.
  EXPECT_EQ(SaveXml(twice), again);
  EXPECT_EQ(twice.ClassFeatures.Count(), once.ClassFeatures.Count());
}

TEST_F(CharacterDocumentTest, SheetTextsAreWrittenAsTheSheetsShowThem) {
  // CheckPenaltyText flips the sign, so 2 becomes "-2", -3 becomes "+3", and 0 becomes "+0".
  // SignedAboveZero leaves 0 unsigned. SizeText spells -1 and 4 with differing capitals, and 12 as
  // "Colossal+".
  const struct {
    std::string got, expected;
  } cases[] = {
      {CheckPenaltyText(0), "+0"},      {CheckPenaltyText(2), "-2"},        {CheckPenaltyText(-3), "+3"},
      {SignedAboveZero(0), "0"},         {SignedAboveZero(3), "+3"},         {SignedAboveZero(-1), "-1"},
      {SizeText(-1), "Medium-Size"},     {SizeText(4), "Medium-size"},       {SizeText(12), "Colossal+"},
      {RankString(2.5f), "2\xC2\xBD"},   {RankString(3.0f), "3"},
  };
  for (const auto& [got, expected] : cases) EXPECT_EQ(got, expected);

  // In a document: the ranks, the half sign as UTF-8 that parses again, the gender.
  character c;
  BuildSample(c);
  const std::string saved = SaveXml(c);
  const XmlDocPtr doc = ParseXmlMemory(saved).doc;
  ASSERT_TRUE(doc);
  xmlNode* root = xmlDocGetRootElement(doc.get());
  // The first Skill in the document is Climb, the only skill the sample has.
  xmlNode* climb = Find(root, "Skill");
  EXPECT_EQ(AttrOf(climb, "Name"), "Climb");
  // Rank is written with six decimals: 2.0 + 0.5 gives "2.500000".
  EXPECT_EQ(AttrOf(climb, "Rank"), "2.500000");
  EXPECT_EQ(AttrOf(climb, "Rank-String"), "2\xC2\xBD");
  // libxml2's xmlCheckUTF8 returns 1 only for valid UTF-8 text.
  EXPECT_EQ(xmlCheckUTF8(XmlChars(saved.c_str())), 1);
  EXPECT_EQ(AttrOf(Find(root, "Misc"), "Gender"), "Female");
  // The first Level-Spent is level 0, which holds the 2 ranks bought there.
  EXPECT_EQ(AttrOf(Find(root, "Level-Spent"), "Ranks"), "2.000000");
}

TEST_F(CharacterDocumentTest, SpellsPerDayAndTheirDCs) {
  // Every cell of the table is set to -1, so only the two cells set below give any spells.
  class_data& wizard = gConfigData->Classes[static_cast<std::size_t>(ClassIndex("Wizard"))];
  for (int row = 0; row < kClassLevels; ++row)
    for (int level = 0; level < kSpellLevels; ++level) wizard.SetSpellsPerDay(level, row, -1);
  // Row 19 is the table's last; a caster level of 25 must use it, not read past it.
  wizard.SetSpellsPerDay(0, 19, 3);
  wizard.SetSpellsPerDay(1, 19, 2);
  character c;
  GiveRace(c, "Human");
  SetScores(c, {10, 10, 10, 16, 14, 8});
  // Twenty Wizard levels plus a caster-level modifier of 5 push the caster level past the table's
  // twenty rows.
  TakeLevels(c, {{"Wizard", 20}});
  c.GeneralAffects.Add(Affect("Wizard", kAffectCasterLevelMod, 5));
  ASSERT_GT(c.GetCasterLevel(ClassIndex("Wizard"), false), 20);
  c.AddSpell("Magic Missile", 1, ClassIndex("Wizard"));

  const XmlDocPtr doc = ParseXmlMemory(SaveXml(c)).doc;
  xmlNode* daily = Find(xmlDocGetRootElement(doc.get()), "Daily-Spell");
  ASSERT_NE(daily, nullptr);
  // Intelligence 16 adds a first-level spell to the table's 3/2.
  EXPECT_EQ(AttrOf(daily, "Spell-Count"), "3/3");
  EXPECT_EQ(AttrOf(daily, "Caster-Type"), "Arcane - Prepared");
  // The element's DC-Val must match the character's own save DC for level-0 spells.
  EXPECT_EQ(AttrOf(daily, "DC-Val"), std::to_string(c.GetSpellSaveDC(0, ClassIndex("Wizard"))));
  std::vector<std::string> levels, dcs;
  for (xmlNode* n = daily->children; n; n = n->next)
    if (XmlNameIs(n, "Per-Day")) {
      levels.push_back(AttrOf(n, "Level-String"));
      dcs.push_back(AttrOf(n, "DC"));
    }
  // Intelligence 16 gives +3.
  EXPECT_EQ(levels, (std::vector<std::string>{FormatOrdinal(0), FormatOrdinal(1)}));
  // Worked out: 10 + 0 + 3 = 13 for level 0, and 10 + 1 + 3 = 14 for level 1.
  EXPECT_EQ(dcs, (std::vector<std::string>{"13", "14"}));
  xmlNode* spell = Find(daily, "Arcane-Spell");
  EXPECT_EQ(AttrOf(spell, "Name"), "Magic Missile");
  EXPECT_EQ(AttrOf(Find(spell, "Cell"), "Value"), "Magic Missile");

  // A divine caster's DC takes Wisdom (14: +2).
  wizard.SpellKind = 2;
  // A separate file name keeps the arcane save untouched.
  const XmlDocPtr divine = ParseXmlMemory(SaveXml(c, "divine.xml")).doc;
  xmlNode* perDay = Find(xmlDocGetRootElement(divine.get()), "Per-Day");
  EXPECT_EQ(AttrOf(perDay, "DC"), "12");
  EXPECT_EQ(AttrOf(Find(xmlDocGetRootElement(divine.get()), "Daily-Spell"), "Caster-Type"), "Divine");
}

// Each element in the document is unusual in some way: an out-of-range total and level, an unknown
// stat, a lowercase stat name, ranks outside the slots, spells before any Per-Day, an unknown
// class, custom points differing only in case, and an unknown race.
TEST_F(CharacterDocumentTest, ReaderSkipsWhatItCannotPlaceAndBoundsWhatItStores) {
  character c;
  ReadXml(SchemaDoc("Character-File",
                    "<vmxml:Character Name=\"Brom\">"
                    "<vmxml:Levels Total=\"1000\"><vmxml:Level Class=\"Wizard\"/>"
                    "<vmxml:Level Value=\"2\" Class=\"Wizard\" Hit-Points=\"4\"/>"
                    "<vmxml:Level Value=\"71\" Class=\"Wizard\"/></vmxml:Levels>"
                    "<vmxml:Stats><vmxml:Stat Name=\"Luck\" Base=\"18\"/>"
                    "<vmxml:Stat Name=\"dexterity\" Base=\"15\"/></vmxml:Stats>"
                    "<vmxml:Skills><vmxml:Skill Name=\"Climb\"><vmxml:Level-Spent Level=\"1\" Ranks=\"0\"/>"
                    "<vmxml:Level-Spent Level=\"500\" Ranks=\"4\"/></vmxml:Skill></vmxml:Skills>"
                    "<vmxml:Spells><vmxml:Daily-Spells><vmxml:Daily-Spell>"
                    "<vmxml:Arcane-Spell Name=\"Light\" Class=\"Wizard\"/>"
                    "<vmxml:Per-Day Level=\"2\"/><vmxml:Arcane-Spell Name=\"Web\" Class=\"Wizard\"/>"
                    "<vmxml:Arcane-Spell Name=\"Lost\" Class=\"Nobody\"/>"
                    "</vmxml:Daily-Spell></vmxml:Daily-Spells></vmxml:Spells>"
                    "<vmxml:Custom-Point Name=\"Luck Points\"><vmxml:Level Number=\"1\" Rolled=\"4\"/>"
                    "<vmxml:Level Number=\"99\" Rolled=\"9\"/></vmxml:Custom-Point>"
                    "<vmxml:Custom-Point Name=\"luck points\"><vmxml:Level Number=\"1\" Rolled=\"6\"/></vmxml:Custom-Point>"
                    "<vmxml:Character-Race>Dragon</vmxml:Character-Race>"
                    "</vmxml:Character>"),
          c);
  EXPECT_EQ(c.Name, "Brom");
  // A Total of 1000 is clamped to the last slot.
  EXPECT_EQ(c.LastLevel, kLevelSlots - 1);
  EXPECT_EQ(c.ClassLevels[1].ClassIndex, ClassIndex("Wizard"));
  EXPECT_EQ(c.ClassLevels[1].HitPoints, 4);
  // The Level with no Value is not placed, so slot 0 keeps class -1. Value "2" lands in slot 1.
  EXPECT_EQ(c.ClassLevels[0].ClassIndex, -1);
  // "dexterity" matches despite its case and fills ability index 1. The unknown "Luck" stat is
  // passed over.
  EXPECT_EQ(c.GetAbilityScore(1, false), 15);
  // One Level-Spent holds 0 ranks and the other names level 500, beyond the slots, so no skill is
  // stored.
  EXPECT_EQ(c.SkillsPicked.Count(), 0);
  // A spell of a class the rules lack is kept by that class's name.
  ASSERT_EQ(c.Spells.Count(), 3);
  // Light comes before any Per-Day, so its level stays -1. Web follows Per-Day Level 2 and takes
  // level 2.
  EXPECT_EQ(c.Spells[0].SpellLevel, -1);
  EXPECT_EQ(c.Spells[1].SpellName, "Web");
  EXPECT_EQ(c.Spells[1].SpellLevel, 2);
  EXPECT_EQ(c.Spells[2].ClassIndex, -1);
  EXPECT_EQ(c.Spells[2].KeptClass, "Nobody");
  // The two custom points differ only in case and end up as one at index 0. It holds the first
  // one's roll of 4 at Number 1, which is slot 0.
  ASSERT_EQ(c.CharacterPoints.FindByName("Luck Points"), 0);
  EXPECT_EQ(c.CharacterPoints.Items[0].Roll(0), 4);
  // An unknown race asks for a creature file; the recording ui answers No.
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].text, "The race 'Dragon' may require loading a Creature File.  Do so now?");
  // The recording ui answered No, so the race is not set to Dragon.
  EXPECT_NE(c.Race.Name, "Dragon");
}

TEST_F(CharacterDocumentTest, DamagedDocumentsAreReportedAndLeaveTheCharacter) {
  character c;
  c.Name = "Keep";
  RGXMLCharacter none;
  // A null document and a document with no root element each raise one message and leave the
  // character as it was.
  none.Read(nullptr, c);
  RGXMLCharacter empty;
  empty.Read(XmlDocPtr(xmlNewDoc(XmlChars("1.0"))), c);
  EXPECT_EQ(c.Name, "Keep");
  std::vector<std::string> texts;
  for (const auto& call : ui.CallsOf("MessageBox")) texts.push_back(call.text);
  // The exact texts, in the order the two reads raised them.
  EXPECT_EQ(texts, (std::vector<std::string>{"Unable to open XML file", "empty document\n"}));
  // Writing a null character returns 1.
  EXPECT_EQ(RGXMLCharacter(TempPath("x.xml").string()).Write(nullptr), 1);
}

TEST_F(CharacterDocumentTest, MissingIncludeIsReportedAndTheCharacterStillRead) {
  character c;
  // A document whose only include names a file that does not exist, followed by a normal
  // character.
  ReadXml("<vmxml:Character-File xmlns:vmxml=\"" + std::string(kSchemaNamespaceUri) + "\" xmlns:xi=\"" +
              kXIncludeNamespaceUri + "\"><xi:include href=\"gone.xml\"/><vmxml:Character Name=\"Brom\"/>"
              "</vmxml:Character-File>",
          c);
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  // The message names the href after a CRLF, and reading goes on past the failed include.
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].text, "Missing XML Include File:\r\ngone.xml");
  EXPECT_EQ(c.Name, "Brom");
}

TEST_F(CharacterDocumentTest, IncludedCreatureFileIsLoadedBeforeTheCharacterAfterIt) {
  // Included by the path the legacy file was written to, so the database's file name can be
  // compared with it.
  const std::string beasts = WriteLegacyFile("beasts.xml", SchemaDoc("Creatures")).string();
  character c;
  ReadXml("<vmxml:Character-File xmlns:vmxml=\"" + std::string(kSchemaNamespaceUri) + "\" xmlns:xi=\"" +
              kXIncludeNamespaceUri + "\"><xi:include href=\"" + beasts +
              "\"/><vmxml:Character Name=\"Brom\"><vmxml:Character-Race>Dragon</vmxml:Character-Race>"
              "</vmxml:Character></vmxml:Character-File>",
          c);
  ASSERT_NE(CreatureDatabase, nullptr);
  EXPECT_EQ(CreatureDatabase->FileName(), beasts);
  // Loading through the include also sets the configured creature file path.
  EXPECT_EQ(gConfigData->CreatureFilePath, beasts);
  // A loaded database that lacks the creature leads to no question.
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
  EXPECT_EQ(c.Name, "Brom");
  // Removes the database so later tests start without one.
  InstallCreatureDatabase(nullptr);
}

// A character file from someone else may name only files below the configuration
// and program folders, and what it brings only adds to the rules.
TEST_F(CharacterDocumentTest, IncludesStayInsideTheFoldersAndNeverReplaceTheRules) {
  namespace fs = std::filesystem;
  // A sibling of the test folder, outside both folders the includes may name.
  const fs::path elsewhere = Folder().parent_path() / (Folder().filename().string() + "-elsewhere");
  fs::create_directories(elsewhere);
  // Everything in this file must stay out of the rules, the skill "Stolen Lore" included.
  const std::string evil = SchemaDoc("Main-Config", "<vmxml:Info Name=\"Evil\"/><vmxml:Skill Name=\"Stolen Lore\"/>");
  std::ofstream(elsewhere / "Evil.xml") << evil;
  std::ofstream(elsewhere / "Beasts.xml") << SchemaDoc("Creatures");
  // Sits inside the allowed folder and brings a new skill plus a Human race with Movement 90. The
  // new skill is added, but Human's speed must not change.
  const std::string extra = WriteLegacyFile("Extra.xml", SchemaDoc("Main-Config",
                                                                    "<vmxml:Info Name=\"Other\"/>"
                                                                    "<vmxml:Skill Name=\"Extra Lore\"/>"
                                                                    "<vmxml:Race Name=\"Human\"><vmxml:Statistics "
                                                                    "Movement=\"90\"/></vmxml:Race>"))
                                .string();
  // Taken before reading so the checks after it can show nothing was replaced.
  const std::string ruleSet = gConfigData->RuleSetName;
  const std::string creatures = gConfigData->CreatureFilePath;
  const int speed = gConfigData->RaceByName("Human")->Speed;
  // The include must not take over the config file name.
  gXmlConfig.SetFileName("Rules.xml");
  // The second names the same file through ".." from the folder includes are read from.
  EnterConfigFolder();
  const fs::path from = fs::weakly_canonical(platform::CurrentFolder());
  // Absolute Evil, relative Evil through "..", absolute Beasts, then Extra twice. Only the first
  // three are refused, so exactly three messages appear.
  const std::string hrefs[] = {(elsewhere / "Evil.xml").string(),
                               fs::weakly_canonical(elsewhere / "Evil.xml").lexically_relative(from).string(),
                               (elsewhere / "Beasts.xml").string(), extra, extra};
  std::string includes;
  for (const std::string& href : hrefs) includes += "<xi:include href=\"" + href + "\"/>";
  character c;
  ReadXml("<vmxml:Character-File xmlns:vmxml=\"" + std::string(kSchemaNamespaceUri) + "\" xmlns:xi=\"" +
              kXIncludeNamespaceUri + "\">" + includes + "<vmxml:Character Name=\"Brom\"/></vmxml:Character-File>",
          c);
  const auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 3u);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(boxes[static_cast<std::size_t>(i)].text,
              "XML Include File outside the configuration folder:\r\n" + hrefs[i]);
  // FindSkill returns a negative value for a skill the rules lack.
  EXPECT_LT(gConfigData->FindSkill("Stolen Lore"), 0);
  EXPECT_EQ(gConfigData->CreatureFilePath, creatures);
  // The rules it brings are added; the rules there stay as they were.
  EXPECT_GE(gConfigData->FindSkill("Extra Lore"), 0);
  EXPECT_EQ(gConfigData->RaceByName("Human")->Speed, speed);
  EXPECT_EQ(gConfigData->RuleSetName, ruleSet);
  EXPECT_EQ(gXmlConfig.FileName(), "Rules.xml");
  EXPECT_EQ(c.Name, "Brom");
  // The error_code overload keeps a cleanup failure from throwing.
  std::error_code ec;
  fs::remove_all(elsewhere, ec);
}

TEST_F(CharacterDocumentTest, ListItemEmbedsAnXmlCharacterOnly) {
  character c;
  BuildSample(c);
  SaveXml(c, "Ayla.xml");
  // A character text file: it is listed, but only an XML character is embedded.
  WriteLegacyFile("Old.ch5", "107 <character file>\nOld~1\n");
  RGCharList list;
  // Three items: a saved XML character, a text character, and a path with no file.
  for (const std::string name : {"Ayla.xml", "Old.ch5", "Gone.xml"}) {
    RGCharListItem item;
    item.name = name;
    item.path = TempPath(name).string();
    list.AppendEntry(item);
  }
  NewSchemaDoc written;
  WriteCharacterList(list, written.ns, written.root);
  std::vector<std::string> embedded;
  // Walks the children of the root's first element and looks only at List-Item elements.
  for (xmlNode* item = FirstElement(FirstElement(written.root)); item; item = item->next) {
    if (!XmlNameIs(item, "List-Item")) continue;
    xmlNode* character = FirstElement(item);
    // "-" marks an item with no embedded element.
    embedded.push_back(character ? AttrOf(character, "Name") : "-");
  }
  EXPECT_EQ(embedded, (std::vector<std::string>{"Ayla", "-", "-"}));
}

// The campaign export lists a character list's characters as its window does:
// each with its level, race, classes and hit points; one whose file is gone by
// its name alone.
TEST_F(CharacterDocumentTest, TheCampaignExportListsTheCharactersOfAList) {
  character c;
  BuildSample(c);
  // Set after BuildSample so the page shows a known hit-point figure, 17.
  c.HitPoints = 17;
  SaveXml(c, "Ayla.xml");
  RGCharList list;
  list.name = "Party";
  // "Gone" has no file behind its path.
  for (const std::string name : {"Ayla", "Gone"}) {
    RGCharListItem item;
    item.name = name;
    item.path = TempPath(name + ".xml").string();
    list.AppendEntry(item);
  }
  NewSchemaDoc written("Campaign-File");
  // The list goes under a Character-Collection element in a Campaign-File document.
  WriteCharacterList(list, written.ns, XmlAddChild(written.root, written.ns, "Character-Collection"));
  const std::filesystem::path xml = TempPath("campaign.xml"), html = TempPath("campaign.html");
  std::ofstream(xml, std::ios::binary) << written.Text();
  // The document must be loaded and classified before the transform runs.
  ASSERT_GE(gXmlConfig.LoadAndClassify(xml.string()), 0);
  const std::filesystem::path stylesheet =
      std::filesystem::path(VELLUMAR_SOURCE_DATA) / "Stylesheets" / "Campaign Stylesheet 35.XSL";
  // The campaign stylesheet from the source data turns the XML into HTML, which then parses with
  // no errors.
  ASSERT_TRUE(TransformXmlFile(xml.string(), stylesheet.string(), html.string()));
  std::ifstream in(html, std::ios::binary);
  const HtmlReading page = ReadHtml(std::string(std::istreambuf_iterator<char>(in), {}));
  EXPECT_EQ(page.errors, 0);
  // The page's words, one blank between each: a row reads as its cells.
  std::string words;
  // Runs of whitespace collapse to one blank, and leading whitespace is dropped, so cells read as
  // words.
  for (char ch : page.text)
    if (!std::isspace(static_cast<unsigned char>(ch)))
      words += ch;
    else if (!words.empty() && words.back() != ' ')
      words += ' ';
  // LastLevel 2 shows as level 3. Classes print as "Fighter 1/Wizard 2", and the missing file is
  // marked "(file not found)".
  for (const char* shown : {"Party Character Level Race Classes HP", "Ayla 3 Human Fighter 1/Wizard 2 17",
                            "Gone (file not found)"})
    EXPECT_NE(words.find(shown), std::string::npos) << shown << " in " << words;
}

}  // namespace
