/*
 * Round-trips a Dungeon and its rooms through the tagged text form, the XML form and the RTF
 * report, and checks what each form keeps and what it drops. The fixture pairs each writer with
 * its reader: Text with ReadText over platform::TaggedReader, and XmlText with ReadXml over a
 * document rooted in the program's namespace. Each test writes, reads back and compares the
 * results. Generated adds level tables and two traps to the global gConfigData before it builds a
 * dungeon, so the tests that call it share that state. Other tests feed hand-made or damaged input
 * to check that readers hold names, numbers and feature slots to their limits, and that writers
 * return false on paths they cannot write.
 */
#include <climits>
#include <filesystem>
#include <sstream>
#include <string>

#include "dungeons/dungeon.h"
#include "platform/rtf_document.h"
#include "tests/dungeons/dungeon_fixture.h"
#include "tests/rules/rtf_check.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_namespace.h"

namespace {

// Serialises any record that has a const WriteText(std::ostream&) into one string, so whole blocks
// can be compared byte for byte.
template <typename Record>
std::string BlockText(const Record& record) {
  std::ostringstream out;
  record.WriteText(out);
  return out.str();
}

class DungeonFilesTest : public DungeonTest {
 protected:
  static std::string Text(const Dungeon& dungeon) { return BlockText(dungeon); }

  // Reads into a fresh Dungeon(1, false), and the text decides the result: a 100-room block read
  // here gives 100 rooms.
  static Dungeon ReadText(const std::string& text) {
    platform::TaggedReader in(text);
    Dungeon dungeon(1, false);
    dungeon.ReadText(in);
    return dungeon;
  }

  // The dungeon as the only child of a root in the program's namespace.
  static std::string XmlText(const Dungeon& dungeon) {
    // The namespace that NewSchemaRoot returns is passed to WriteXml, so the dungeon's elements
    // carry the root's prefix (vmxml, as the string checks below expect).
    XmlDocPtr doc(xmlNewDoc(XmlChars("1.0")));
    xmlNs* ns = nullptr;
    xmlNode* root = NewSchemaRoot(doc.get(), "Campaign", false, &ns);
    dungeon.WriteXml(ns, root);
    return XmlDocumentText(doc.get());
  }

  static Dungeon ReadXml(const std::string& text) {
    XmlParseResult parsed = ParseXmlMemory(text);
    Dungeon dungeon(1, false);
    // If the parse fails, the failure is recorded and an empty dungeon is returned, so the
    // caller's checks fail rather than run on a null document.
    EXPECT_TRUE(parsed.doc);
    if (!parsed.doc) return dungeon;
    xmlNode* root = xmlDocGetRootElement(parsed.doc.get());
    // The first child of the root can be a text node, so the loop below walks forward to the first
    // element, which is the dungeon.
    xmlNode* element = root->children;
    while (element && element->type != XML_ELEMENT_NODE) element = element->next;
    // ReadXml gets the namespace found in the parsed document, not a prefix. Elements in any other
    // namespace are ignored, as the damaged-XML test shows with other:Minor-Feature.
    dungeon.ReadXml(parsed.doc.get(), FindSchemaNamespace(parsed.doc.get()), element);
    return dungeon;
  }

  // A generated dungeon with notes, traps in its rooms and a room of every kind.
  Dungeon Generated(int rooms) {
    // These calls add to the shared gConfigData that the dungeon rolls from. The braces and the
    // backslash in the note and the room name test escaping in the text and RTF writers.
    AddLevelTables();
    gConfigData->Traps.Add(Trap("Pit"));
    gConfigData->Traps.Add(Trap("Scything {Blade} 100%"));
    Dungeon dungeon(rooms, true);
    dungeon.SetMapName("The Sunless Vault");
    dungeon.notes.AddText("History", "Dug by dwarves long ago.", "", false);
    dungeon.GetRoom(0)->notes->AddText("Smell", "Sulphur and {smoke}", "", false);
    dungeon.GetRoom(1)->SetName("Hall of {Kings} \\ 2");
    return dungeon;
  }
};

TEST_F(DungeonFilesTest, HundredRoomDungeonReadsBackFromText) {
  Dungeon dungeon = Generated(100);
  // The flags are summed as 0 or 1 per room. The asserts make sure some rooms rolled traps,
  // encounters and treasure, so the round trip has something to compare.
  int traps = 0, encounters = 0, treasures = 0;
  for (const DungeonRoom& room : dungeon.rooms) {
    traps += room.trap.name != "No Trap";
    encounters += room.encounter.rolled;
    treasures += room.treasure->generated;
  }
  ASSERT_GT(traps, 0);
  ASSERT_GT(encounters, 0);
  ASSERT_GT(treasures, 0);

  const std::string text = Text(dungeon);
  Dungeon back = ReadText(text);
  // The rewritten text must match byte for byte, so any field that is read back but written
  // differently fails here.
  EXPECT_EQ(Text(back), text);
  EXPECT_EQ(back.GetMapSettings().name, "The Sunless Vault");
  // The map file given to the dungeon comes back; a block written before
  // dungeons had one leaves the map named after the dungeon.
  ASSERT_FALSE(dungeon.OwnMapFile().empty());
  EXPECT_EQ(back.OwnMapFile(), dungeon.OwnMapFile());
  std::string old = text;
  // Removes the tag line plus the file name and its newline. For a file named x.map that is 11 + 5
  // + 1 = 17 characters, which leaves a block as it was written before dungeons had a map file.
  old.erase(old.find("<map file>\n"), std::string("<map file>\n").size() + dungeon.OwnMapFile().size() + 1);
  EXPECT_EQ(ReadText(old).OwnMapFile(), "");
  EXPECT_EQ(ReadText(old).GetRoomCount(), 100);
  EXPECT_EQ(back.GetLevel(), 1);
  EXPECT_EQ(back.GetMapSettings().roomCount, 100);
  ASSERT_EQ(back.GetRoomCount(), 100);
  EXPECT_EQ(back.notes.Count(), 1);
  for (int i = 0; i < 100; ++i) {
    const DungeonRoom& a = *dungeon.GetRoom(i);
    const DungeonRoom& b = *back.GetRoom(i);
    EXPECT_EQ(b.name, a.name);
    EXPECT_EQ(b.number, a.number);
    EXPECT_EQ(b.majorFeatures, a.majorFeatures);
    EXPECT_EQ(b.minorFeatures, a.minorFeatures);
    EXPECT_EQ(b.encounter.rolled, a.encounter.rolled);
    // The text form keeps no hit points: they are rolled again when the room is shown.
    std::vector<MonsterData> monsters = a.encounter.monsters;
    // Only the hit points are cleared before the comparison; every other field of a monster line
    // must survive the text form.
    for (MonsterData& line : monsters) line.hitPoints.clear();
    EXPECT_EQ(b.encounter.monsters, monsters);
    EXPECT_EQ(b.treasure->TotalValue(), a.treasure->TotalValue());
    EXPECT_EQ(b.treasure->generated, a.treasure->generated);
    EXPECT_EQ(b.notes->Count(), a.notes->Count());
    // The text form keeps neither traps nor monster rolls.
    EXPECT_EQ(b.trap, RGTrap());
  }
}

TEST_F(DungeonFilesTest, HundredRoomDungeonReadsBackFromXml) {
  Dungeon dungeon = Generated(100);
  // The treasure has coins but was never generated, so the XML leaves it out and room 5 reads back
  // with a total of 0.
  dungeon.GetRoom(5)->treasure = std::make_shared<RGTreasure>(1);  // never rolled: not in the XML
  dungeon.GetRoom(5)->treasure->coins.Items.emplace_back(3, "Gold", 100);

  const std::string xml = XmlText(dungeon);
  Dungeon back = ReadXml(xml);
  // The monsters keep the hit points they were rolled with.
  EXPECT_EQ(XmlText(back), xml);
  EXPECT_NE(xml.find("<vmxml:Hit-Points"), std::string::npos);
  EXPECT_EQ(back.GetMapSettings().name, "The Sunless Vault");
  ASSERT_FALSE(dungeon.OwnMapFile().empty());
  EXPECT_EQ(back.OwnMapFile(), dungeon.OwnMapFile());
  EXPECT_EQ(back.GetMapSettings().roomCount, 100);
  // The table is found again by its name from AddLevelTables, and the name is the only link the
  // XML stores.
  ASSERT_NE(back.EncounterTable(), nullptr);
  EXPECT_EQ(back.EncounterTable()->name, "Level 1");
  ASSERT_EQ(back.GetRoomCount(), 100);
  for (int i = 0; i < 100; ++i) {
    const DungeonRoom& a = *dungeon.GetRoom(i);
    const DungeonRoom& b = *back.GetRoom(i);
    EXPECT_EQ(b.name, a.name);
    EXPECT_EQ(b.number, a.number);
    EXPECT_EQ(b.majorFeatures, a.majorFeatures);
    EXPECT_EQ(b.minorFeatures, a.minorFeatures);
    EXPECT_EQ(b.trap, a.trap);  // the XML form keeps the trap
    EXPECT_EQ(b.encounter.rolled, a.encounter.rolled);
    EXPECT_EQ(b.encounter.monsters, a.encounter.monsters);
    EXPECT_EQ(b.treasure->generated, a.treasure->generated);
    // Totals are compared only for rolled treasure, because an ungenerated one, such as room 5's,
    // comes back empty.
    if (a.treasure->generated) {
      EXPECT_EQ(b.treasure->TotalValue(), a.treasure->TotalValue());
    }
    EXPECT_EQ(b.level, 1);
  }
  EXPECT_EQ(back.GetRoom(5)->treasure->TotalValue(), 0);
}

// The XML keeps no level and no dungeon per room: rooms read back take their
// dungeon's, so that a room generated again meets encounters of that level.
TEST_F(DungeonFilesTest, ARoomReadFromXmlIsRegeneratedAtItsDungeonsLevelAndTable) {
  AddLevelTables();
  Dungeon dungeon(2, true);
  dungeon.SetLevel(3);
  Dungeon back = ReadXml(XmlText(dungeon));
  ASSERT_EQ(back.GetRoomCount(), 2);
  for (const DungeonRoom& room : back.rooms) {
    EXPECT_EQ(room.level, 3);
    // Both the level and the owning pointer are filled in on read, because the XML stores neither
    // per room; here the pointer names the returned dungeon.
    EXPECT_EQ(room.dungeon, &back);
  }
  ScriptDice(100, {1, 50});  // a monster and nothing else; the encounter at the room's own level
  ASSERT_TRUE(back.RegenerateRoom(1));
  const DungeonRoom& room = *back.GetRoom(1);
  ASSERT_TRUE(room.encounter.rolled);
  ASSERT_EQ(room.encounter.monsters.size(), 1u);
  // The monster's name comes from the level-3 table, which shows that the room was rolled at its
  // dungeon's level 3.
  EXPECT_EQ(room.encounter.monsters[0].name, "Goblin 3");
  EXPECT_EQ(room.number, 1);
  // Regenerating a room replaces its contents but keeps its number and its name.
  EXPECT_EQ(room.name, "Room 2");
}

// A room's encounter stored in the text form before levels were worked as now
// comes back at the level its monsters make, in the text form and the XML
// alike: twenty bats (CR 1/10) stored at EL 2 are two CR 1 creatures, EL 3; a
// lone CR 1/2 kobold zombie stored at EL 1 stays EL 1, the lowest level, not 0.
TEST_F(DungeonFilesTest, AStoredRoomEncounterLevelIsWorkedAgainFromItsMonsters) {
  struct Case {
    const char* stored;   // the encounter's line: EL, weight, role, treasure, number of lines
    const char* monster;  // its one line: name, then rating index, dice and number
    int number, level;
  };
  const Case cases[] = {
      {"2 5 0 0 2", "Bat\n0 1 1 0 20", 20, 3},
      {"1 5 0 0 1", "Kobold Zombie\n5 1 1 0 1", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.monster);
    // A minimal one-room block. Only the encounter's stored line and its monster line vary between
    // the cases.
    const std::string block = std::string("<dungeon>\nDen\n1 1\n<dungeon room>\nRoost\n0 1 0 0\n") +
                              "-1 -1 -1 -1 -1 -1 -1 -1 \n-1 -1 -1 -1 -1 -1 -1 -1 \n<encounter>\n" + c.stored +
                              "\n<monsters>\n" + c.monster + "\n<\\monsters>\n<\\dungeon room>\n<\\dungeon>\n";
    Dungeon back = ReadText(block);
    ASSERT_EQ(back.GetRoomCount(), 1);
    // The text read is written to XML and read again, so both forms go through the same level
    // check.
    Dungeon again = ReadXml(XmlText(back));
    ASSERT_EQ(again.GetRoomCount(), 1);
    for (const Dungeon* read : {&back, &again}) {
      const EncounterData& roost = read->GetRoom(0)->encounter;
      ASSERT_TRUE(roost.rolled);
      ASSERT_EQ(roost.monsters.size(), 1u);
      EXPECT_EQ(roost.monsters[0].number, c.number);
      EXPECT_EQ(roost.encounterLevel, c.level);
      // The stored level must already equal the level worked from the monsters, so reading it
      // corrects the value rather than keeping the stored 2.
      EXPECT_EQ(roost.ComputeEncounterLevel(), c.level);
    }
  }
}

TEST_F(DungeonFilesTest, HundredRoomReportIsValidRtf) {
  Dungeon dungeon = Generated(100);
  const std::string rtf = dungeon.RtfText();
  // An empty string from RtfProblem means the checker found nothing wrong. ReadRtf then parses the
  // report, and the plain-text checks show that braces and backslashes come back as literal
  // characters.
  EXPECT_EQ(RtfProblem(rtf), "");
  platform::RtfDocument document;
  ASSERT_EQ(platform::ReadRtf(rtf, document), platform::RtfReadResult::kOk);
  const std::string plain = document.PlainText();
  EXPECT_NE(plain.find("The Sunless Vault"), std::string::npos);
  EXPECT_NE(plain.find("2) Hall of {Kings} \\ 2"), std::string::npos);
  EXPECT_NE(plain.find("100) Room 100"), std::string::npos);

  const auto path = TempPath("vault.rtf");
  ASSERT_TRUE(dungeon.WriteRtf(path));
  EXPECT_EQ(RtfProblem(ReadBytes(path)), "");  // hit points are rolled anew for every report
  // Writing into a folder that does not exist fails, and so does writing to a path that is a
  // directory; the directory is still there afterwards.
  EXPECT_FALSE(dungeon.WriteRtf(TempPath("no such folder/vault.rtf")));
  EXPECT_FALSE(dungeon.WriteRtf(Folder()));
  EXPECT_TRUE(std::filesystem::is_directory(Folder()));
}

// A printed room announces its trap with the fields the room's page shows,
// before what waits in the room; a room without one says nothing of traps.
TEST_F(DungeonFilesTest, APrintedRoomAnnouncesItsTrap) {
  Dungeon dungeon;
  dungeon.SetMapName("Pits");
  dungeon.rooms.resize(2);
  dungeon.rooms[0].SetName("Hall");
  dungeon.rooms[0].majorFeatures[0] = 5;
  RGTrap& pit = dungeon.rooms[0].trap;
  pit.name = "Camouflaged Pit Trap";
  pit.type = "Mechanical";
  pit.trigger = "Location";
  pit.reset = "Manual";
  pit.attack = "DC 20 Reflex avoids";
  pit.damage = "10 ft. deep, 1d6 falling";
  pit.cost = "1,800 gp";
  pit.note = "A lid {hides} it\r\nuntil sprung";
  pit.searchDc = 24;
  pit.disableDc = 20;
  pit.challengeRating = 1;
  dungeon.rooms[1].SetName("Cellar");
  dungeon.rooms[1].number = 1;

  const std::string rtf = dungeon.RtfText();
  // The note's braces are escaped as \{ \}, and its CRLF becomes a paragraph break. Major feature
  // 5 (Balcony) follows the trap lines.
  EXPECT_NE(rtf.find(" \\b 1) Hall \\b0 \\par\n"
                     "\\b Trap: \\b0 Camouflaged Pit Trap (CR 1) \\par \n"
                     "Type: Mechanical; Trigger: Location; Reset: Manual; Attack: DC 20 Reflex avoids; "
                     "Damage: 10 ft. deep, 1d6 falling; Search DC 24, Disable DC 20; Market price: 1,800 gp \\par \n"
                     "Note: A lid \\{hides\\} it \\par\nuntil sprung \\par \nBalcony \\par \n"),
            std::string::npos)
      << rtf;
  EXPECT_NE(rtf.find(" \\b 2) Cellar \\b0 \\par\n\\par \\par"), std::string::npos) << rtf;
  // The search starts at "Cellar", so only the second room's text is checked for a trap heading.
  EXPECT_EQ(rtf.find("Trap: ", rtf.find("Cellar")), std::string::npos) << rtf;
  EXPECT_EQ(RtfProblem(rtf), "");
}

TEST_F(DungeonFilesTest, FeatureListsEndAtTheFirstEmptySlotExceptInXml) {
  Dungeon dungeon;
  dungeon.SetMapName("Small");
  dungeon.rooms.resize(1);
  DungeonRoom& room = dungeon.rooms[0];
  room.SetName("Guard Post");
  room.majorFeatures[0] = 5;
  room.majorFeatures[2] = 7;
  room.minorFeatures[0] = 1;
  room.minorFeatures[1] = 2;

  const std::string rtf = dungeon.RtfText();
  // The major slots hold 5, -1 and 7. The RTF stops at the first empty slot, so Balcony is printed
  // and 7 (Bed, as the XML shows) is not; minor 1 and 2 print as "Anvil, Ash".
  EXPECT_NE(rtf.find(" \\b 1) Guard Post \\b0 \\par\nBalcony \\par \nAnvil, Ash\\par \\par"), std::string::npos) << rtf;
  EXPECT_EQ(rtf.find("Bed"), std::string::npos);

  std::ostringstream list;
  room.WriteShortText(list);
  // The short list prints the room's stored number 0, while the RTF above numbers the same room 1.
  EXPECT_EQ(list.str(), "0) Guard Post\nBalcony\nAnvil\nAsh\n\n\n");

  const std::string xml = XmlText(dungeon);
  // The XML also writes Number as 1 for a stored 0, and the read below gives 0 back.
  EXPECT_NE(xml.find("Number=\"1\""), std::string::npos);
  EXPECT_NE(xml.find("<vmxml:Major-Feature>Balcony</vmxml:Major-Feature>"), std::string::npos);
  EXPECT_NE(xml.find("<vmxml:Major-Feature>Bed</vmxml:Major-Feature>"), std::string::npos);
  EXPECT_EQ(xml.find("<vmxml:Encounter"), std::string::npos);
  EXPECT_EQ(xml.find("Treasure"), std::string::npos);              // an unrolled treasure is left out
  Dungeon back = ReadXml(xml);
  EXPECT_EQ(back.rooms[0].number, 0);
  // The XML writes Bed after the empty slot, and the reader packs the features it finds: 5, 7,
  // then -1.
  EXPECT_EQ(back.rooms[0].majorFeatures[0], 5);
  EXPECT_EQ(back.rooms[0].majorFeatures[1], 7);
  EXPECT_EQ(back.rooms[0].majorFeatures[2], -1);

  // The text form writes a treasure block even when the treasure was never rolled, unlike the XML.
  EXPECT_NE(Text(dungeon).find("<treasure>"), std::string::npos);  // the text form keeps it
}

TEST_F(DungeonFilesTest, RoomListFile) {
  Dungeon dungeon(2, false);
  dungeon.rooms.resize(2);
  dungeon.rooms[1].number = 1;
  dungeon.rooms[1].monsterRolls = {12, 80, -1, 40};
  ASSERT_TRUE(dungeon.WriteRoomList(TempPath("rooms.txt")));
  // Rolls are listed only up to the first -1, so 40 is never printed. A room with no rolls gives
  // its heading and two blank lines.
  EXPECT_EQ(ReadBytes(TempPath("rooms.txt")),
            "0) Dungeon Room\n\n\n"
            "1) Dungeon Room\nMonster: 12.\nMonster: 80.\n\n\n");
  // A file in a folder that does not exist cannot be created, so WriteRoomList returns false.
  EXPECT_FALSE(dungeon.WriteRoomList(TempPath("missing/rooms.txt")));
}

TEST_F(DungeonFilesTest, DamagedTextIsHeldToTheRecordsLimits) {
  const std::string text =
      "<dungeon>\n" + std::string(200, 'D') + "\n"
      "3 2\n"
      "<dungeon room>\n" + std::string(300, 'r') + "\n"
      "4 -7 0 0\n"
      "500 5 -3 101 0 100 7 2147483647 \n"
      "1 -1 2 3 4 5 6 7 \n"
      "<\\dungeon room>\n"
      "<dungeon room>\n"
      "Cut Short\n"
      "9 2 0";  // the file ends in the middle of the numbers
  Dungeon dungeon = ReadText(text);
  // The 200-character dungeon name is cut to 127 characters, and the 300-character room name below
  // is cut to 59.
  EXPECT_EQ(dungeon.GetMapSettings().name, std::string(127, 'D'));
  EXPECT_EQ(dungeon.GetLevel(), 3);
  ASSERT_EQ(dungeon.GetRoomCount(), 2);
  const DungeonRoom& room = dungeon.rooms[0];
  EXPECT_EQ(room.name, std::string(59, 'r'));
  EXPECT_EQ(room.level, 1);
  // Major features outside 0..100 (500, -3, 101 and INT_MAX) become -1 in place, and values in
  // range stay where they were. The minor features, including their -1, are kept as read.
  EXPECT_EQ(room.majorFeatures, (std::array<int, 8>{-1, 5, -1, -1, 0, 100, 7, -1}));
  EXPECT_EQ(room.minorFeatures, (std::array<int, 8>{1, -1, 2, 3, 4, 5, 6, 7}));
  // The second room ends mid-numbers but keeps the name and number it managed to read.
  EXPECT_EQ(dungeon.rooms[1].name, "Cut Short");
  EXPECT_EQ(dungeon.rooms[1].number, 9);

  // Whatever was read, every writer stays within the name tables and the document stays RTF.
  EXPECT_EQ(RtfProblem(dungeon.RtfText()), "");
  std::ostringstream list;
  for (const DungeonRoom& r : dungeon.rooms) r.WriteShortText(list);
  // After clamping, a write, a read and a second write give the same text.
  EXPECT_EQ(Text(ReadText(Text(dungeon))), Text(dungeon));
}

TEST_F(DungeonFilesTest, DamagedXmlIsHeldToTheRecordsLimits) {
  const std::string xml =
      "<vmxml:Campaign xmlns:vmxml=\"urn:vellumar:vmxml:1\" xmlns:other=\"urn:other\">"
      "<vmxml:Dungeon Name=\"" + std::string(300, 'N') + "\" Level=\"ten\" Encounter-Table=\"none\">"
      "<vmxml:Dungeon-Room Name=\"" + std::string(80, 'x') + "\" Number=\"-2147483648\">"
      "<vmxml:Major-Feature>Not a feature</vmxml:Major-Feature>"
      "<vmxml:Major-Feature>" + std::string(100000, 'W') + "</vmxml:Major-Feature>"
      "<other:Minor-Feature>Ash</other:Minor-Feature>"
      "<vmxml:Minor-Feature>ash</vmxml:Minor-Feature>"
      "<other:Treasure>junk</other:Treasure>"
      "<Treasure>&lt;treasure&gt;\n5 0 1 3 1 4 1 4 1\n</Treasure>"  // a treasure only in exactly our namespace
      "</vmxml:Dungeon-Room>"
      "<vmxml:Dungeon-Room/>"
      "</vmxml:Dungeon></vmxml:Campaign>";
  Dungeon dungeon = ReadXml(xml);
  EXPECT_EQ(dungeon.GetMapSettings().name, std::string(127, 'N'));
  // The level "ten" is not a number and reads as 0; the table "none" matches no table, so the
  // dungeon has none.
  EXPECT_EQ(dungeon.GetLevel(), 0);
  EXPECT_EQ(dungeon.EncounterTable(), nullptr);
  ASSERT_EQ(dungeon.GetRoomCount(), 2);
  EXPECT_EQ(dungeon.GetMapSettings().roomCount, 2);
  const DungeonRoom& room = dungeon.rooms[0];
  EXPECT_EQ(room.name, std::string(59, 'x'));
  // Number="-2147483648" reads back as INT_MIN, not as one less the way Number="1" reads as 0.
  EXPECT_EQ(room.number, INT_MIN);
  EXPECT_EQ(room.majorFeatures[0], -1);
  // "Not a feature" leaves its slot -1. The minor "ash" matches Ash (index 2) despite its case,
  // while the same name in the other namespace is skipped.
  EXPECT_EQ(room.minorFeatures[0], 2);
  EXPECT_EQ(room.minorFeatures[1], -1);
  // The unprefixed Treasure element is in no namespace, so it is not read, and the room's default
  // unrolled treasure of level 1 stays.
  EXPECT_FALSE(room.treasure->generated);
  EXPECT_EQ(room.treasure->level, 1);
  // An empty Dungeon-Room element gets the default room name.
  EXPECT_EQ(dungeon.rooms[1].name, "Dungeon Room");
  EXPECT_EQ(RtfProblem(dungeon.RtfText()), "");
}

TEST_F(DungeonFilesTest, RoomExportDocument) {
  DungeonRoom room;
  room.SetName("Vault: A/B..C");
  room.majorFeatures[0] = 100;
  // An empty path exports to DefaultExportPath. That path is Temp under Folder(), named after the
  // room with ':', ' ', '/' and '.' each turned into '_': "Vault: A/B..C" becomes
  // "Vault__A_B__C.XML".
  ASSERT_TRUE(room.ExportXml(""));
  const auto path = Folder() / "Temp" / "Vault__A_B__C.XML";
  EXPECT_EQ(room.DefaultExportPath(), path);
  XmlParseResult parsed = ParseXmlFile(path);
  ASSERT_TRUE(parsed.doc);
  EXPECT_FALSE(parsed.recovered);
  xmlNode* root = xmlDocGetRootElement(parsed.doc.get());
  EXPECT_TRUE(XmlNameIs(root, "Export-File"));
  ASSERT_NE(root->ns, nullptr);
  EXPECT_STREQ(reinterpret_cast<const char*>(root->ns->prefix), "vmxml");
  // The export root declares the XInclude namespace alongside the program's own, which is checked
  // both in the parsed tree and in the raw text.
  EXPECT_NE(xmlSearchNsByHref(parsed.doc.get(), root, XmlChars("http://www.w3.org/2001/XInclude")), nullptr);
  const std::string text = ReadBytes(path);
  EXPECT_NE(text.find("xmlns:xi="), std::string::npos);
  EXPECT_NE(text.find("<vmxml:Dungeon-Room Name=\"Vault: A/B..C\" Number=\"1\">"), std::string::npos) << text;

  ASSERT_TRUE(room.ExportXml(TempPath("room.xml").string()));
  EXPECT_TRUE(std::filesystem::exists(TempPath("room.xml")));
  // An explicit path in a folder that does not exist makes ExportXml return false.
  EXPECT_FALSE(room.ExportXml(TempPath("missing/room.xml").string()));
}

}  // namespace
