// Monster lines, magic items, treasure and character lists as XML elements:
// what each keeps through a write and a read, and what damaged input gives.
#include <string>
#include <vector>

#include "platform/random.h"
#include "rules/config_data.h"
#include "tests/creatures/writing_creature_source.h"
#include "tests/xmldata/xml_test_support.h"
#include "xmldata/xml_config.h"

namespace {

// Fixture for these record tests: Reread keeps the reparsed document in back_, so the node it
// returns and BackNs() stay usable until the next Reread.
class EncounterRecordsXmlTest : public XmlDataTest {
 protected:
  // Clears the creature source and the list-item character writer that tests install, so that no
  // test's database or callback reaches the next test. This is done before the base tear-down.
  void TearDown() override {
    SetLoadedCreatureSource(nullptr);
    SetListItemCharacterWriter(nullptr);
    XmlDataTest::TearDown();
  }
  // The written document parsed again; its root's first child element.
  xmlNode* Reread(const NewSchemaDoc& written) {
    // Each call replaces back_, so nodes from an earlier Reread must not be used after another
    // one. If Reparse yields nothing, nullptr is returned and BackNs() finds no namespace.
    back_ = Reparse(written);
    return back_ ? FirstElement(xmlDocGetRootElement(back_.get())) : nullptr;
  }
  xmlNs* BackNs() const { return FindSchemaNamespace(back_.get()); }
  // Owns the most recent reparsed document.
  XmlDocPtr back_;
};

TEST_F(EncounterRecordsXmlTest, MonsterChallengeRatingsRoundTrip) {
  struct Case {
    int index;
    const char* text;
  };
  // Each case pairs a stored index with the text written for it. The order is not that of the
  // indexes: 0 is "1/10" and 2 is "1/6". Index 6 writes "1" and 25 writes "20".
  for (const Case& c : {Case{2, "1/6"}, Case{0, "1/10"}, Case{5, "1/2"}, Case{6, "1"}, Case{8, "3"}, Case{25, "20"}}) {
    MonsterData line;
    line.name = "Orc";
    line.challengeRating = c.index;
    NewSchemaDoc written;
    gXmlConfig.WriteMonster(line, written.ns, written.root, false);
    EXPECT_NE(written.Text().find(std::string("CR=\"") + c.text + "\""), std::string::npos) << c.text;
    MonsterData back;
    // The document argument is null here; reading uses the namespace of the written document and
    // the reparsed Monster element.
    gXmlConfig.ReadMonster(nullptr, back, written.ns, Reread(written));
    EXPECT_EQ(back.challengeRating, c.index) << c.text;
  }
  // A rating that is none keeps what the caller set; other numbers are read.
  NewSchemaDoc unrated;
  unrated.root = xmlDocGetRootElement(unrated.doc.get());
  // The element is built by hand to give ReadMonster values that WriteMonster never writes.
  xmlNode* e = XmlAddChild(unrated.root, unrated.ns, "Monster");
  // "--" is no rating, so the preset 7 must survive the read.
  XmlSetText(e, "CR", "--");
  // The number lies beyond int range and is expected to read as 2147483647, the int maximum,
  // rather than wrap.
  XmlSetText(e, "Number", "99999999999");
  MonsterData back;
  back.challengeRating = 7;
  gXmlConfig.ReadMonster(nullptr, back, unrated.ns, e);
  EXPECT_EQ(back.challengeRating, 7);
  EXPECT_EQ(back.number, 2147483647);
}

// Hit points are rolled only from a creature the creature file holds; a line
// without rolls whose creature it lacks gets none.
TEST_F(EncounterRecordsXmlTest, MonsterHitPointsAreRolledOnlyForAKnownCreature) {
  MonsterData line;
  line.name = "Goblin";
  line.number = 4;
  line.diceCount = 1;
  line.diceSides = 6;
  line.modifier = 3;
  // This is the start tag that every write below shares; followed by "/>", it means the Monster
  // element has no children.
  const std::string attributes =
      "<vmxml:Monster Name=\"Goblin\" CR=\"1/8\" NumDice=\"1\" SizeDice=\"6\" Modifier=\"3\" Number=\"4\"";

  // With no creature source loaded there is nothing to roll from, so no Hit-Points are written
  // even with the last argument true.
  NewSchemaDoc none;  // no creature database
  gXmlConfig.WriteMonster(line, none.ns, none.root, true);
  EXPECT_NE(none.Text().find(attributes + "/>"), std::string::npos) << none.Text();

  WritingCreatureSource database;
  // The source holds only Kobold, so Goblin is unknown and the element again stays empty.
  database.Add("Kobold", 1);
  SetLoadedCreatureSource(&database);
  NewSchemaDoc unknown;
  gXmlConfig.WriteMonster(line, unknown.ns, unknown.root, true);
  EXPECT_NE(unknown.Text().find(attributes + "/>"), std::string::npos);

  // The creature is added as "goblin" while the line says "Goblin"; rolls below happen, so the
  // lookup ignores case.
  RGMonsterStats& goblin = database.Add("goblin", 1);
  goblin.hitDiceCode = 2;  // half a hit die: a d8 halved, at least 1
  goblin.hitDieSize = 8;
  // Four scripted d8 results, each halved with a floor of 1: 8→4, 6→3, 4→2 and 1→0 raised to 1,
  // which gives the totals 4, 3, 2, 1 expected below.
  ScriptDice(8, {8, 6, 4, 1});
  NewSchemaDoc rolled;
  gXmlConfig.WriteMonster(line, rolled.ns, rolled.root, false);
  EXPECT_NE(rolled.Text().find(attributes +
                               "><vmxml:Hit-Points Total=\"4\"/><vmxml:Hit-Points Total=\"3\"/>"
                               "<vmxml:Hit-Points Total=\"2\"/><vmxml:Hit-Points Total=\"1\"/></vmxml:Monster>"),
            std::string::npos)
      << rolled.Text();

  line.number = 1;
  NewSchemaDoc withCreature;
  // With true, a Creature element follows, named as the source holds it ("goblin") and carrying
  // the creature's hit die.
  gXmlConfig.WriteMonster(line, withCreature.ns, withCreature.root, true);
  EXPECT_NE(withCreature.Text().find("<vmxml:Creature Name=\"goblin\"><vmxml:Creature-Stats Hit-Die=\"8\"/>"),
            std::string::npos)
      << withCreature.Text();

  // A number from a damaged file rolls a bounded count of hit points.
  MonsterData horde = line;
  // A count this large must not roll two billion times; the written rolls stop at
  // kMaxHitPointRolls.
  horde.number = 2000000000;
  NewSchemaDoc many;
  gXmlConfig.WriteMonster(horde, many.ns, many.root, false);
  EXPECT_EQ(RGXMLConfig::CountChildren("Hit-Points", many.ns, FirstElement(many.root)), kMaxHitPointRolls);

  // The stored hit points come back with the line, and the creature's element to write back as read.
  MonsterData back;
  gXmlConfig.ReadMonster(nullptr, back, withCreature.ns, Reread(withCreature));
  // keptCreature holds the Creature element's text. It is cleared so that the comparison with the
  // written line checks only the other fields.
  EXPECT_NE(back.keptCreature.find("Name=\"goblin\""), std::string::npos);
  back.keptCreature.clear();
  EXPECT_EQ(back, line);
}

// A line's hit points are written as kept and read back, so that saving the
// same encounter again writes the same monsters.
TEST_F(EncounterRecordsXmlTest, MonsterHitPointsAreKeptThroughWritesAndReads) {
  FakeCreatureSource database;
  RGMonsterStats& orc = database.Add("Orc", 6);
  orc.hitDiceCode = 3;
  orc.hitDieSize = 8;
  SetLoadedCreatureSource(&database);
  MonsterData line;
  line.name = "Orc";
  line.number = 3;
  // One kept total for each of the three monsters. Writing uses these rather than the creature's
  // dice, and no scripted value is taken.
  line.hitPoints = {4, 9, 6};
  NewSchemaDoc written;
  gXmlConfig.WriteMonster(line, written.ns, written.root, false);
  EXPECT_NE(written.Text().find("<vmxml:Hit-Points Total=\"4\"/><vmxml:Hit-Points Total=\"9\"/>"
                                "<vmxml:Hit-Points Total=\"6\"/>"),
            std::string::npos)
      << written.Text();
  EXPECT_EQ(platform::ScriptedValuesLeft(), 0u);

  MonsterData back;
  gXmlConfig.ReadMonster(nullptr, back, written.ns, Reread(written));
  EXPECT_EQ(back.hitPoints, (std::vector<int>{4, 9, 6}));
  NewSchemaDoc again;
  gXmlConfig.WriteMonster(back, again.ns, again.root, false);
  // Writing what was read gives the same text byte for byte, so repeated saves do not drift.
  EXPECT_EQ(again.Text(), written.Text());
}

// A line whose creature the creature file does not hold now (the file not read
// yet, as at a fresh start, or the creature deleted from it) is written as it
// was read: its stored rolls and, in a rolled encounter, its creature's element.
TEST_F(EncounterRecordsXmlTest, AMonsterTheCreatureFileDoesNotHoldIsWrittenAsRead) {
  // This holds the Creature child with its inner newlines and indentation. It is expected back
  // verbatim, so the creature's element is kept as read rather than rebuilt.
  const std::string stored =
      "<vmxml:Monster Name=\"Wolverine\" CR=\"2\" NumDice=\"1\" SizeDice=\"1\" Modifier=\"2\" Number=\"3\">"
      "<vmxml:Hit-Points Total=\"26\"/><vmxml:Hit-Points Total=\"25\"/><vmxml:Hit-Points Total=\"25\"/>"
      "<vmxml:Creature Name=\"Wolverine\">\n  <vmxml:Creature-Stats Hit-Die=\"8\"/>\n</vmxml:Creature>"
      "</vmxml:Monster>";
  XmlDocPtr read = ParseXmlMemory(SchemaDoc("Encounter", stored)).doc;
  ASSERT_TRUE(read);
  MonsterData line;
  // Here the parsed document itself is passed as the first argument, unlike the null documents
  // above.
  gXmlConfig.ReadMonster(read.get(), line, FindSchemaNamespace(read.get()),
                         FirstElement(xmlDocGetRootElement(read.get())));
  EXPECT_EQ(line.hitPoints, (std::vector<int>{26, 25, 25}));

  FakeCreatureSource withoutIt;  // the user deleted the creature
  withoutIt.Add("Badger", 1);
  // Two cases: no creature source at all, and a source that holds only Badger.
  for (ICreatureSource* database :
       {static_cast<ICreatureSource*>(nullptr), static_cast<ICreatureSource*>(&withoutIt)}) {
    SCOPED_TRACE(database ? "creature deleted" : "creature file not read yet");
    SetLoadedCreatureSource(database);
    NewSchemaDoc written("Encounter");
    gXmlConfig.WriteMonster(line, written.ns, written.root, true);
    // With true the whole stored Monster element comes back, kept creature included, and no dice
    // are used.
    EXPECT_NE(written.Text().find(stored), std::string::npos) << written.Text();
    EXPECT_EQ(platform::ScriptedValuesLeft(), 0u);
    // Not rolled, the encounter keeps its rolls without the creature.
    NewSchemaDoc unrolled("Encounter");
    // Written with false, the element ends after the third roll: the kept creature is left out.
    gXmlConfig.WriteMonster(line, unrolled.ns, unrolled.root, false);
    EXPECT_NE(unrolled.Text().find("<vmxml:Hit-Points Total=\"25\"/></vmxml:Monster>"), std::string::npos)
        << unrolled.Text();
  }

  // Renamed, the line no longer describes the creature it kept; fewer monsters keep the first rolls.
  MonsterData renamed = line;
  // A new name drops the kept creature even with true. With number 2, only the first two rolls, 26
  // and 25, are written.
  renamed.name = "Badger Swarm";
  renamed.number = 2;
  NewSchemaDoc written("Encounter");
  gXmlConfig.WriteMonster(renamed, written.ns, written.root, true);
  EXPECT_NE(written.Text().find("Number=\"2\"><vmxml:Hit-Points Total=\"26\"/><vmxml:Hit-Points Total=\"25\"/>"
                                "</vmxml:Monster>"),
            std::string::npos)
      << written.Text();
}

TEST_F(EncounterRecordsXmlTest, MagicItemRoundTripWithItsBaseObject) {
  Obj_Data sword;
  sword.Name = "Longsword";
  gConfigData->Objects.push_back(sword);
  gConfigData->Coins.Add(RGCoin(0, "Gold", 100));
  gConfigData->Coins.Add(RGCoin(0, "Silver", 10));

  RGMagicItem item("Flame Tongue");
  item.kind = 2;
  item.bonus = 1;
  item.cost = 812345;
  item.casterLevel = 12;
  item.quantity = 2;
  // Index 0 is the Longsword pushed above, so the item is written with Object="Longsword".
  item.SetObject(0);
  item.AddSpecial("Flaming");
  item.AddSpecial("Keen");
  item.affects.Add(RGAffect("Burning"));
  NewSchemaDoc written;
  gXmlConfig.WriteMagicItem(item, written.ns, written.root);
  const std::string text = written.Text();
  EXPECT_NE(text.find("Object=\"Longsword\""), std::string::npos);
  EXPECT_NE(text.find("Worth=\""), std::string::npos);
  // The Display attribute carries GetDisplayName() as computed at write time.
  EXPECT_NE(text.find("Display=\"" + item.GetDisplayName() + "\""), std::string::npos);

  RGMagicItem back;
  gXmlConfig.ReadMagicItem(nullptr, back, written.ns, Reread(written));
  EXPECT_EQ(back.name, item.name);
  EXPECT_EQ(back.kind, 2);
  EXPECT_EQ(back.bonus, 1);
  EXPECT_EQ(back.cost, 812345);
  EXPECT_EQ(back.casterLevel, 12);
  EXPECT_EQ(back.quantity, 2);
  EXPECT_EQ(back.objectName, "Longsword");
  ASSERT_EQ(back.specials.Count(), 2);
  EXPECT_EQ(back.specials[1], "Keen");
  ASSERT_EQ(back.affects.Count(), 1);
  EXPECT_EQ(back.affects[0].Name, "Burning");

  // Without a cost no worth; an object the configuration lacks is kept by its
  // name and written back as read, and none stays none.
  RGMagicItem plain("Rope");
  // "Lost Thing" is not among the configuration's objects.
  plain.SetObjectName("Lost Thing");
  NewSchemaDoc cheap;
  gXmlConfig.WriteMagicItem(plain, cheap.ns, cheap.root);
  EXPECT_EQ(cheap.Text().find("Worth="), std::string::npos);
  EXPECT_NE(cheap.Text().find("Object=\"Lost Thing\""), std::string::npos);
  xmlNode* e = Reread(cheap);
  RGMagicItem lost;
  // The preset index is expected to become -1 after the read while the unknown name is kept.
  lost.SetObject(0);
  gXmlConfig.ReadMagicItem(nullptr, lost, BackNs(), e);
  EXPECT_EQ(lost.objectName, "Lost Thing");
  EXPECT_EQ(lost.GetObjectIndex(), -1);
  // The element is edited in place and read again into the same item to check the "None" case.
  xmlSetProp(e, XmlChars("Object"), XmlChars("None"));
  gXmlConfig.ReadMagicItem(nullptr, lost, BackNs(), e);
  EXPECT_EQ(lost.objectName, "None");
}

TEST_F(EncounterRecordsXmlTest, TreasureKeepsItsPursesAndItems) {
  // Level 7 comes from the constructor and is written as Level="7".
  RGTreasure treasure(7);
  treasure.findDc = 18;
  // Only the coins flag is false: RollMoney="No" while goods and items write "Yes".
  treasure.rollCoins = false;
  treasure.coinsFactor = 5;
  treasure.goodsFactor = 1;
  treasure.itemsFactor = 6;
  treasure.coins.Add(RGCoin(120, "Gold", 100));
  treasure.artwork.Add(RGCoin(1, "Silver chalice", 5000));
  treasure.mundane.Add(RGCoin(3, "Rope", 10));
  treasure.items.Add(RGMagicItem("Potion"));
  treasure.items.Add(RGMagicItem("Wand"));
  NewSchemaDoc written;
  gXmlConfig.WriteTreasure(treasure, written.ns, written.root);
  const std::string text = written.Text();
  EXPECT_NE(text.find("<vmxml:Treasure Level=\"7\" FindDC=\"18\" RollMoney=\"No\" MoneyMult=\"5\" RollGoods=\"Yes\" "
                      "GoodsMult=\"1\" RollItems=\"Yes\" ItemsMult=\"6\">"),
            std::string::npos)
      << text;
  // The gems purse was left empty and no Gems-named purse appears in the output.
  EXPECT_EQ(text.find("Name=\"Gems\""), std::string::npos);

  RGTreasure back;
  back.gems.Add(RGCoin(2, "Opal", 1000));  // no stored gems: left as it was
  const std::string gemsBefore = back.gems.Format(false);
  gXmlConfig.ReadTreasure(nullptr, back, written.ns, Reread(written));
  EXPECT_EQ(back.level, 7);
  EXPECT_EQ(back.findDc, 18);
  EXPECT_FALSE(back.rollCoins);
  EXPECT_TRUE(back.rollGoods);
  EXPECT_EQ(back.coinsFactor, 5);
  EXPECT_EQ(back.goodsFactor, 1);
  EXPECT_EQ(back.itemsFactor, 6);
  EXPECT_EQ(back.coins.Format(false), treasure.coins.Format(false));
  EXPECT_EQ(back.artwork.Format(false), treasure.artwork.Format(false));
  EXPECT_EQ(back.mundane.Format(false), treasure.mundane.Format(false));
  EXPECT_EQ(back.gems.Format(false), gemsBefore);
  ASSERT_EQ(back.items.Count(), 2);
  EXPECT_EQ(back.items[1].name, "Wand");
}

TEST_F(EncounterRecordsXmlTest, TreasurePursesByLabelAndErrantCoins) {
  // Damaged input: a non-numeric Level, a Coins purse without a name, a label in capitals, an
  // unknown label, and an empty Magic-Item.
  const XmlDocPtr doc = ParseXmlMemory(SchemaDoc(
      "Config",
      "<vmxml:Treasure Level=\"ten\"><vmxml:Coins><vmxml:Coin Name=\"Lost\" Value=\"1\" Number=\"1\"/></vmxml:Coins>"
      "<vmxml:Coins Name=\"GEMS\"><vmxml:Coin Name=\"Ruby\" Value=\"5000\" Number=\"1\"/></vmxml:Coins>"
      "<vmxml:Coins Name=\"Heap\"><vmxml:Coin Name=\"Junk\" Value=\"1\" Number=\"1\"/></vmxml:Coins>"
      "<vmxml:Magic-Item/></vmxml:Treasure>")).doc;
  RGTreasure back(3);
  gXmlConfig.ReadTreasure(doc.get(), back, FindSchemaNamespace(doc.get()),
                          FirstElement(xmlDocGetRootElement(doc.get())));
  // Only the unnamed purse is reported. The Heap purse gives no error and fills neither coins nor
  // mundane.
  EXPECT_EQ(Errors(), std::vector<std::string>{"Errant Coins in root XML Node."});
  // "ten" is no number, and 0 replaces the constructor's 3.
  EXPECT_EQ(back.level, 0);
  EXPECT_TRUE(back.coins.Empty());
  // "GEMS" fills the gems purse, so labels match without regard to case.
  EXPECT_EQ(back.gems.Count(), 1);
  EXPECT_TRUE(back.mundane.Empty());
  ASSERT_EQ(back.items.Count(), 1);
  // An empty Magic-Item element still adds an item, and its object name reads as "None".
  EXPECT_EQ(back.items[0].objectName, "None");
}

TEST_F(EncounterRecordsXmlTest, CharacterListsRoundTripAndMerge) {
  RGCharListCollection lists;
  RGCharList party;
  party.name = "Party";
  party.folder = "$p/Characters";
  party.notes.AddText("Marching order", "Front to back", "None", false);
  for (const char* name : {"Ayla", "Brom"}) {
    RGCharListItem item;
    item.name = name;
    item.path = std::string("$p/Characters/") + name + ".ch5";
    party.AppendEntry(item);
  }
  lists.AppendList(party);
  RGCharList rivals;
  rivals.name = "Rivals";
  lists.AppendList(rivals);
  NewSchemaDoc written;
  // The result is 2, the number of lists written, which counts the empty Rivals list too.
  EXPECT_EQ(gXmlConfig.WriteCharacterCollection(lists, written.ns, written.root), 2);
  // Items whose files are missing or no character documents keep name and file only.
  EXPECT_NE(written.Text().find("<vmxml:List-Item Name=\"Ayla\" FileName=\"$p/Characters/Ayla.ch5\"/>"),
            std::string::npos);

  RGCharListCollection back;
  RGCharList kept;
  // An existing list named "PARTY" matches "Party" without regard to case. It is not filled from
  // the file, and only Rivals is appended.
  kept.name = "PARTY";
  back.AppendList(kept);
  xmlNode* e = Reread(written);
  gXmlConfig.ReadCharacterCollection(back_.get(), back, BackNs(), e);
  ASSERT_EQ(back.Count(), 2);
  EXPECT_EQ(back.At(0)->name, "PARTY");
  EXPECT_EQ(back.At(0)->Count(), 0);
  EXPECT_EQ(back.At(1)->name, "Rivals");
  // An appended list points back at the collection that holds it.
  EXPECT_EQ(back.At(1)->collection, &back);

  RGCharListCollection fresh;
  // Into an empty collection both lists are read whole: folder, entries and notes.
  gXmlConfig.ReadCharacterCollection(back_.get(), fresh, BackNs(), e);
  ASSERT_EQ(fresh.Count(), 2);
  const RGCharList& party2 = *fresh.At(0);
  EXPECT_EQ(party2.folder, "$p/Characters");
  ASSERT_EQ(party2.Count(), 2);
  EXPECT_EQ(party2.entries[1].path, "$p/Characters/Brom.ch5");
  // Each read entry points at the list that owns it, not at a temporary.
  EXPECT_EQ(party2.entries[1].list, &party2);
  ASSERT_EQ(party2.notes.Count(), 1);
}

TEST_F(EncounterRecordsXmlTest, ListItemsOfOneNameAreReadOnce) {
  const XmlDocPtr doc = ParseXmlMemory(SchemaDoc(
      "Config", "<vmxml:Character-List Name=\"L\"><vmxml:List-Item Name=\"Ayla\" FileName=\"a.xml\"/>"
                "<vmxml:List-Item Name=\"ayla\" FileName=\"b.xml\"/><vmxml:List-Item FileName=\"c.xml\"/>"
                "<vmxml:List-Item FileName=\"d.xml\"/></vmxml:Character-List>")).doc;
  RGCharList list;
  gXmlConfig.ReadCharacterList(doc.get(), list, FindSchemaNamespace(doc.get()),
                               FirstElement(xmlDocGetRootElement(doc.get())));
  // "ayla" repeats "Ayla" without regard to case and is dropped. Both unnamed items stay, so c.xml
  // sits at index 1 and d.xml at index 2.
  ASSERT_EQ(list.Count(), 3);  // unnamed items never match one another
  EXPECT_EQ(list.entries[0].path, "a.xml");
  EXPECT_EQ(list.entries[2].path, "d.xml");
}

TEST_F(EncounterRecordsXmlTest, ListItemOfACharacterDocumentEmbedsTheCharacter) {
  // Only this file is a Character-File; Old.xml is a Campaign-File and Gone.xml is never written.
  WriteFile("Ayla.xml", SchemaDoc("Character-File", "<vmxml:Character Name=\"Ayla\"/>"));
  WriteFile("Old.xml", SchemaDoc("Campaign-File"));
  std::vector<std::string> handed;
  // Records the root's first child for each document handed over and adds an empty Character
  // element, which shows up in the output below.
  SetListItemCharacterWriter([&handed](XmlDocPtr doc, xmlNs* ns, xmlNode* item) {
    xmlNode* character = FirstElement(xmlDocGetRootElement(doc.get()));
    handed.push_back(XmlNameIs(character, "Character") ? "Character" : "?");
    XmlAddChild(item, ns, "Character");
  });
  RGCharList list;
  // The test relies on "$p" naming the folder that WriteFile writes into.
  for (const std::string path : {"$p/Ayla.xml", "$p/Old.xml", "$p/Gone.xml"}) {
    RGCharListItem item;
    item.name = path;
    item.path = path;
    list.AppendEntry(item);
  }
  NewSchemaDoc written;
  gXmlConfig.WriteCharacterList(list, written.ns, written.root);
  // Only Ayla's document reaches the writer. The campaign file and the missing file are not handed
  // over.
  EXPECT_EQ(handed, std::vector<std::string>{"Character"});
  const std::string text = written.Text();
  EXPECT_NE(text.find("FileName=\"$p/Ayla.xml\"><vmxml:Character/></vmxml:List-Item>"), std::string::npos) << text;
  // Items that are not character documents keep only their attributes and are written as empty
  // elements.
  EXPECT_NE(text.find("FileName=\"$p/Old.xml\"/>"), std::string::npos);
  EXPECT_NE(text.find("FileName=\"$p/Gone.xml\"/>"), std::string::npos);
}

}  // namespace
