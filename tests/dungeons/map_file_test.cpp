/*
 * Tests that a map document writes its text file and reads it back: the exact bytes of an empty
 * map, a full round trip of lines, references and things, refusal of damaged files, unset values
 * for codes out of range, failed opens and commits, copy and paste of a selection, and lookups by
 * text. The fixture's helper commits a document to a temporary path and opens that path in a
 * second document, so every round trip goes through a real file. Each test runs inside MapTest,
 * which sets the map extent to 816 by 960 and restores it afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "campaign/campaign_reference.h"
#include "dungeons/map_document.h"
#include "platform/text_file.h"
#include "tests/dungeons/map_test_support.h"

namespace {

// Adds a save-then-open round trip to MapTest, so tests can compare a document with what its own
// file gives back.
class MapFileTest : public MapTest {
 protected:
  // Saves the document at `name` and opens it again in a new document.
  std::unique_ptr<TDrawDocument> SaveAndReopen(TDrawDocument& doc, const std::string& name = "map.mpd") {
    // Commit(true) writes even a document not marked dirty; the reopened document reads the same
    // path. EXPECT is used rather than ASSERT because gtest's fatal assertions cannot be used in a
    // function that returns a value.
    doc.SetDocPath(TempPath(name));
    EXPECT_TRUE(doc.Commit(true));
    auto again = std::make_unique<TDrawDocument>();
    again->SetDocPath(TempPath(name));
    EXPECT_TRUE(again->Open(0));
    return again;
  }
};

// Every line of the file ends in CRLF: a header holding the line count and a name, then the thing
// count, then any <background> and <title> blocks, each followed by its value, and last the
// <\endmap> marker.
TEST_F(MapFileTest, EmptyMapIsThreeLinesWithTheBlocksBeforeTheLast) {
  TDrawDocument doc;
  doc.SetDocPath(TempPath("empty.mpd"));
  ASSERT_TRUE(doc.Commit(true));
  EXPECT_EQ(ReadBytes(TempPath("empty.mpd")), "0 Terrain Map\r\n0\r\n<\\endmap>\r\n");

  doc.background = "pics/cave.png";
  doc.mapTitle = "Lower Halls";
  // Committing again to the same path rewrites the whole file, now with both blocks ahead of the
  // end marker.
  ASSERT_TRUE(doc.Commit(true));
  EXPECT_EQ(ReadBytes(TempPath("empty.mpd")),
            "0 Terrain Map\r\n0\r\n<background>\r\npics/cave.png\r\n<title>\r\nLower Halls\r\n<\\endmap>\r\n");
}

TEST_F(MapFileTest, MapComesBackAsSaved) {
  TDrawDocument doc;
  doc.title = "Caves of Ash";
  // Room number 3; the box spans 24..96 by 36..72, which the fill check after the reopen relies
  // on.
  TLine room = Box(24, 36, 96, 72, 3);
  room.floor = 4;
  room.penSize = 3;
  room.penColor = 0x00336699;
  room.label = "dropped";  // only reference lines keep a label
  doc.lines.push_back(std::make_unique<TLine>(room));
  TLine linked = Box(120, 120, 180, 160);
  linked.SetReference(2, "Room 4", "Tomb");
  linked.label = "Crypt";
  doc.lines.push_back(std::make_unique<TLine>(linked));
  TLine open;
  open.points = {{5, 5}, {50, 9}};
  open.penColor = 0x80000005;  // the window colour: stored as its value
  open.UpdateBounds();
  doc.lines.push_back(std::make_unique<TLine>(open));
  TThing door;
  door.angle = DegreesToAngle(45);
  door.type = kThingSecretDoor;
  door.roomNumber = 3;
  door.side = 2;
  door.SetPosition(40, 60);
  doc.things.push_back(std::make_unique<TThing>(door));
  TThing statue;
  statue.angle = DegreesToAngle(1) / 2;  // half a degree
  statue.type = 5;
  doc.things.push_back(std::make_unique<TThing>(statue));
  doc.background = "back.bmp";

  // The objects built above are kept, so their points can be compared with what the file gives
  // back.
  auto again = SaveAndReopen(doc);
  EXPECT_EQ(again->title, "Caves of Ash");
  EXPECT_FALSE(again->Recovered());
  ASSERT_EQ(again->LineCount(), 3);
  const TLine& r = *again->lines[0];
  EXPECT_EQ(r.points, room.points);
  EXPECT_EQ(r.floor, 4);
  EXPECT_EQ(r.penSize, 3);
  EXPECT_EQ(r.penColor, 0x00336699u);
  EXPECT_EQ(r.roomNumber, 3);
  EXPECT_TRUE(r.filled);
  // The fill region is rebuilt on reading: (30, 40) lies inside the 24..96 by 36..72 box.
  EXPECT_TRUE(r.fillRegion.Contains({30, 40}));
  EXPECT_FALSE(r.label);
  const TLine& l = *again->lines[1];
  EXPECT_EQ(l.kind, TLine::ReferenceLine);
  ASSERT_TRUE(l.reference);
  EXPECT_EQ(l.reference->kind, 2);
  EXPECT_EQ(l.reference->link, "Room 4");
  EXPECT_EQ(l.reference->group, "Tomb");
  EXPECT_EQ(l.label, "Crypt");
  EXPECT_EQ(again->lines[2]->penColor, 0x00FFFFFFu);
  // A two-point open line is read back without fill.
  EXPECT_FALSE(again->lines[2]->filled);
  ASSERT_EQ(again->ThingCount(), 2);
  EXPECT_EQ(AngleToDegrees(again->things[0]->angle), 45);
  // The stored angle is 45 * 3.14 / 180, about 0.785: the map works with a pi of 3.14, not the
  // exact constant.
  EXPECT_FLOAT_EQ(again->things[0]->angle, static_cast<float>(45 * 3.14 / 180));
  EXPECT_EQ(again->things[0]->position, (TPoint{40, 60}));
  EXPECT_EQ(again->things[0]->type, kThingSecretDoor);
  EXPECT_EQ(again->things[0]->side, 2);
  // Half a degree, about 0.0087, is read back as 0, since the file keeps whole degrees.
  EXPECT_EQ(again->things[1]->angle, 0.0f);
  EXPECT_EQ(again->background, "back.bmp");
  // mapTitle was never set, so it stays unset after the reopen.
  EXPECT_FALSE(again->mapTitle);

  // A second round keeps the title without a blank growing before it.
  auto third = SaveAndReopen(*again, "map2.mpd");
  EXPECT_EQ(third->title, "Caves of Ash");
  // Identical bytes show that a document read from a file writes out exactly what that file held.
  EXPECT_EQ(ReadBytes(TempPath("map2.mpd")), ReadBytes(TempPath("map.mpd")));
}

// A damaged map is not opened: part of it, saved, would replace the whole file.
TEST_F(MapFileTest, DamagedFilesAreNotOpenedAndSayWhere) {
  // A room record declaring five points and giving all five; each case adds damage before, inside
  // or after records like it.
  const std::string room = "5 0 1 0 0 1 0 1 (1,1)(9,1)(9,9)(1,9)(1,1)\n";
  const std::string good = "1 Cellar\n" + room;
  struct Case {
    const char* name;
    std::string text;
    int line;  // where the reading stopped
  } cases[] = {
      {"filled flag 2", "2 Cellar\n" + room + "1 0 1 0 0 0 0 2 (1,1)\n0\n<\\endmap>\n", 3},
      {"too few points", "2 T\n5 0 1 0 0 1 0 1 (1,1)(9,1)\n", 2},
      {"huge counts", "2000000000 T\n2000000000 0 1 0 0 1 0 0 (1,1)\n", 2},
      {"number not a number", good + "x\n", 3},
      {"cut before the end", good + "0\n<background>\nb.png\n", 6},
      {"cut inside a line record", good.substr(0, 20), 2},
      {"empty file", "", 1},
  };
  // ui.Reset clears the calls recorded by the previous case, so each case must show exactly one
  // message box of its own.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ui.Reset();
    const auto path = WriteLegacyFile("damaged.mpd", c.text);
    const std::string before = ReadBytes(path);
    TDrawDocument doc;
    doc.SetDocPath(path);
    // The open fails, reports itself as recovered and keeps no lines, so no partial map is left in
    // the document.
    EXPECT_FALSE(doc.Open(0));
    EXPECT_TRUE(doc.Recovered());
    EXPECT_EQ(doc.LineCount(), 0);
    const auto boxes = ui.CallsOf("MessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    // The message must name both the file's path and the line where reading stopped.
    EXPECT_NE(boxes[0].text.find(path.string()), std::string::npos) << boxes[0].text;
    EXPECT_NE(boxes[0].text.find("line " + std::to_string(c.line)), std::string::npos) << boxes[0].text;
    // A failed open writes nothing back to the file.
    EXPECT_EQ(ReadBytes(path), before);
  }
}

// A reference whose kind is damaged (letters, a kind past the list) is no
// reference; the lines and things after it are read as written.
TEST_F(MapFileTest, ADamagedReferenceKindReadsAsNoReference) {
  // Letters, a number past the list of kinds and a negative number: three ways the kind can be
  // damaged.
  for (const std::string damagedKind : {"x", "77", "-3"}) {
    SCOPED_TRACE(damagedKind);
    TDrawDocument doc;
    TLine first = Box(10, 10, 40, 40);
    first.SetReference(2, "Room 4", "Tomb");
    first.label = "Crypt";
    doc.lines.push_back(std::make_unique<TLine>(first));
    TLine second = Box(50, 50, 90, 90);
    second.SetReference(1, "Tomb", std::nullopt);
    doc.lines.push_back(std::make_unique<TLine>(second));
    TThing door;
    door.type = kThingSecretDoor;
    door.SetPosition(40, 60);
    doc.things.push_back(std::make_unique<TThing>(door));
    doc.SetDocPath(TempPath("refs.mpd"));
    ASSERT_TRUE(doc.Commit(true));

    std::string text = ReadBytes(TempPath("refs.mpd"));
    const std::string kind = "<reference>\r\n2\r\n";
    // find returns the first match, so only the first line's kind 2 is replaced; the second line's
    // kind 1 is left as written.
    const std::size_t at = text.find(kind);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, kind.size(), "<reference>\r\n" + damagedKind + "\r\n");
    // Written in binary mode so the CRLF line ends go back byte for byte.
    std::ofstream(TempPath("refs.mpd"), std::ios::binary) << text;

    TDrawDocument again;
    again.SetDocPath(TempPath("refs.mpd"));
    // The open succeeds with no message box: a damaged kind is not treated as a damaged file.
    ASSERT_TRUE(again.Open(0));
    EXPECT_FALSE(again.Recovered());
    EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
    ASSERT_EQ(again.LineCount(), 2);
    ASSERT_TRUE(again.lines[0]->reference);
    // The reference stays, with kind None, and the label read after it is kept.
    EXPECT_EQ(again.lines[0]->reference->kind, RGCampaignReference::None);
    EXPECT_EQ(again.lines[0]->label, "Crypt");
    ASSERT_TRUE(again.lines[1]->reference);
    // The second line's kind 1 reads as DungeonRef, so reading went on in step after the damaged
    // value.
    EXPECT_EQ(again.lines[1]->reference->kind, RGCampaignReference::DungeonRef);
    EXPECT_EQ(again.lines[1]->reference->link, "Tomb");
    ASSERT_EQ(again.ThingCount(), 1);
    EXPECT_EQ(again.things[0]->type, kThingSecretDoor);
  }
}

TEST_F(MapFileTest, CodesOutsideTheirTablesReadAsUnset) {
  // A file with bare LF line ends and one line of two points, followed by one thing, holding codes
  // out of range.
  const auto path = WriteLegacyFile("codes.mpd",
                                    "1 T\n2 0 0 9 0 0 0 0 (1,1)(90000000,-5)\n1\n(4,4) 0 40 20 20 0 0 0\n<\\endmap>\n");
  TDrawDocument doc;
  doc.SetDocPath(path);
  ASSERT_TRUE(doc.Open(0));
  ASSERT_FALSE(doc.Recovered());
  // The test expects out-of-range values back as unset: floor -1, pen size 1, thing type
  // kThingNone, and an x of 90000000 clamped to kMostMapCoordinate while a y of -5 is kept.
  EXPECT_EQ(doc.lines[0]->floor, -1);
  EXPECT_EQ(doc.lines[0]->penSize, 1);
  EXPECT_EQ(doc.lines[0]->points[1], (TPoint{kMostMapCoordinate, -5}));
  EXPECT_EQ(doc.things[0]->type, kThingNone);
}

TEST_F(MapFileTest, OpenAndCommitFailuresChangeNothing) {
  TDrawDocument doc;
  // Folder() is a directory, which cannot be opened as a map.
  doc.SetDocPath(Folder());  // a folder, not a map
  EXPECT_FALSE(doc.Open(0));
  doc.SetDocPath(TempPath("missing.mpd"));
  EXPECT_FALSE(doc.Open(0));

  doc.AddLine(Box(1, 1, 20, 20));
  doc.SetDocPath(TempPath("no/such/folder/map.mpd"));
  // Committing into folders that do not exist fails and leaves the document dirty, so the edit is
  // not lost.
  EXPECT_FALSE(doc.Commit(false));
  EXPECT_TRUE(doc.IsDirty());

  // A clean document is not written unless forced.
  doc.SetDocPath(TempPath("clean.mpd"));
  doc.SetDirty(false);
  // Commit(false) on a clean document reports success without creating the file.
  EXPECT_TRUE(doc.Commit(false));
  EXPECT_FALSE(std::filesystem::exists(TempPath("clean.mpd")));

  // A new map (or a path argument) is not read.
  TDrawDocument fresh;
  fresh.title = "old";
  EXPECT_TRUE(fresh.Open(0, "whatever.mpd"));
  // The earlier title "old" is replaced by kNewMapTitle, so Open resets the document even though
  // nothing is read.
  EXPECT_EQ(fresh.title, kNewMapTitle);
  EXPECT_EQ(fresh.LineCount(), 0);
}

TEST_F(MapFileTest, CopiedLineTravelsAtFifteenAndLandsAtTheDropPoint) {
  TDrawDocument source;
  source.title = "Source";
  const int index = source.AddLine(Box(100, 200, 148, 236, 7));
  std::string stream;
  // The stream's first line holds the count of lines, the count of things and the source's title.
  ASSERT_TRUE(source.CommitSelection(stream, source.GetLine(index)));
  EXPECT_EQ(stream.substr(0, stream.find('\n') + 1), "1 0 Source\n");
  // The box's bounds start one unit outside its corner, at (99, 199), and are moved to (15, 15),
  // so every point shifts by (-84, -184): (100, 200) becomes (16, 16).
  EXPECT_NE(stream.find("(16,16)(64,16)(64,52)(16,52)(16,16)"), std::string::npos);
  EXPECT_EQ(source.lines[0]->points[0], (TPoint{100, 200}));  // the map's line stays put

  TDrawDocument target;
  target.title = "Target";
  RecordingView view(target);
  const TPoint drop{300, 400};
  ASSERT_TRUE(target.ReadSelection(stream, &drop));
  ASSERT_EQ(target.LineCount(), 1);
  // The drop point is added to the stream's offsets: (16, 16) plus (300, 400) gives (316, 416).
  EXPECT_EQ(target.lines[0]->points[0], (TPoint{316, 416}));
  EXPECT_EQ(target.lines[0]->roomNumber, 7);
  EXPECT_TRUE(target.lines[0]->fillRegion.Contains({320, 420}));
  // A paste is an unsaved edit of this map, under its own title.
  EXPECT_TRUE(target.IsDirty());
  EXPECT_EQ(target.title, "Target");
  // The paste sends a single vnMapAppend notification with argument 0.
  EXPECT_EQ(view.seen, (std::vector<std::pair<int, int>>{{vnMapAppend, 0}}));

  // An empty stream is refused.
  EXPECT_FALSE(target.ReadSelection("", nullptr));
}

TEST_F(MapFileTest, PropertiesAndLookupsByText) {
  TDrawDocument doc;
  for (int i = 0; i < 7; ++i) doc.AddLine(Box(i * 10 + 1, 1, i * 10 + 9, 9));
  // Names are matched case-sensitively: "line count" is not found and gives 0.
  EXPECT_EQ(TDrawDocument::FindProperty("Line Count"), 11);
  EXPECT_EQ(TDrawDocument::FindProperty("Description"), 12);
  EXPECT_EQ(TDrawDocument::FindProperty("line count"), 0);
  EXPECT_EQ(doc.PropertyText(11), "7");
  EXPECT_EQ(doc.PropertyBinary(11), 7);
  EXPECT_EQ(doc.PropertyText(12), "Terrain Map");
  // The description has no binary value.
  EXPECT_FALSE(doc.PropertyBinary(12));

  EXPECT_EQ(doc.GetLine("3"), doc.lines[3].get());
  EXPECT_EQ(doc.GetLine(-1), nullptr);
  EXPECT_EQ(doc.GetLine(7), nullptr);
  // Text indexes are parsed whole, so "3x" finds nothing; 7 is past the last of the seven lines,
  // 0..6.
  EXPECT_EQ(doc.GetLine("3x"), nullptr);
  EXPECT_EQ(doc.GetThing("0"), nullptr);
}

}  // namespace
