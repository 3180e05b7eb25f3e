// The shipped room stylesheet turns an exported room into HTML that shows the
// room's parts and reads back as HTML.
#include <fstream>
#include <iterator>
#include <string>

#include "dungeons/dungeon.h"
#include "tests/dungeons/dungeon_fixture.h"
#include "tests/support/html_check.h"
#include "xmldata/transform_xml_file.h"
#include "xmldata/xml_config.h"

namespace {

// The HTML the shipped room stylesheet makes of an exported room, as the
// program makes it: classified by the XML layer, then transformed.
std::string RoomHtml(const std::filesystem::path& xml, const std::filesystem::path& html) {
  // An empty string marks any failure, whether loading the XML or transforming it.
  if (gXmlConfig.LoadAndClassify(xml.string()) < 0) return {};
  // The stylesheet is read from the source tree's data folder, so the test uses the file that
  // ships with the program.
  const auto stylesheet = std::filesystem::path(VELLUMAR_SOURCE_DATA) / "Stylesheets" / "Dungeon Room 35.XSL";
  if (!TransformXmlFile(xml.string(), stylesheet.string(), html.string())) return {};
  std::ifstream in(html, std::ios::binary);
  // The whole output file is read in binary mode, so its bytes are returned unchanged.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class RoomStylesheetTest : public DungeonTest {};

// The room is given one major feature, one minor feature, a trap with damage, a rolled encounter,
// 140 gold pieces and a read-aloud note, so every section of the page has content.
TEST_F(RoomStylesheetTest, ExportedRoomShowsFeaturesTrapEncounterTreasureAndNotes) {
  AddLevelTables();
  DungeonRoom room;
  // The name holds <, > and &, which must be escaped to show up as text in the parsed page.
  room.SetName("Hall of <Echoes> & Bones");
  room.majorFeatures[0] = 5;
  room.minorFeatures[0] = 5;
  RGTrap pit = Trap("Camouflaged Pit");
  pit.damage = "2d6";
  room.trap = pit;
  room.encounter = gConfigData->EncounterTables[2].entries[0];
  room.encounter.RollMonsterNumbers(1, 1);
  room.encounter.rolled = true;
  room.treasure = std::make_shared<RGTreasure>(3);
  room.treasure->generated = true;
  room.treasure->coins.Add(RGCoin(140, "Gold Piece", 100));
  room.notes->AddText("Read aloud", "Dust hangs in the still air.", "", false);
  ASSERT_TRUE(room.ExportXml(TempPath("room.xml").string()));

  const std::string html = RoomHtml(TempPath("room.xml"), TempPath("room.html"));
  ASSERT_FALSE(html.empty());
  const HtmlReading page = ReadHtml(html);
  const std::string& text = page.text;
  // Zero errors means the output reads back as HTML; the page itself is printed if it does not.
  EXPECT_EQ(page.errors, 0) << html;
  const std::vector<std::string> shownTexts{"Hall of <Echoes> & Bones", "Room 1", "Camouflaged Pit", "2d6",
                                            "DC 20 / DC 20", "Goblin 3", "Encounter level",
                                            std::string(MajorFeatureName(5)), std::string(MinorFeatureName(5)), "140 Gold Piece", "Read aloud",
                                            "Dust hangs in the still air."};
  for (const std::string& shown : shownTexts)
    EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
  EXPECT_EQ(text.find("None"), std::string::npos) << "unused trap fields are left out";
}

// With nothing added, each section must show its empty-room text instead of being left blank.
TEST_F(RoomStylesheetTest, EmptyRoomSaysSo) {
  DungeonRoom room;
  room.SetName("Closet");
  ASSERT_TRUE(room.ExportXml(TempPath("closet.xml").string()));
  const HtmlReading page = ReadHtml(RoomHtml(TempPath("closet.xml"), TempPath("closet.html")));
  const std::string& text = page.text;
  EXPECT_EQ(page.errors, 0);
  for (const char* shown : {"Closet", "Nothing of note.", "No trap.", "The room is empty."})
    EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
}

}  // namespace
