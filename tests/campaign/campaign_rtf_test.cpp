/*
 * Checks what an encounter group writes as RTF. The file holds exactly RtfText: one whole document
 * with CRLF line ends, the license line, escaped names, long encounters in full, and each rolled
 * encounter's own treasure under that encounter. A file path that cannot be written makes
 * WriteRtfFile return false.
 */
#include "campaign/campaign.h"
#include "tests/campaign/campaign_fixture.h"
#include "tests/rules/rtf_check.h"

namespace {

// A '\n' at index 0, or any '\n' not preceded by '\r', fails the check.
bool EveryLineEndIsCrLf(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
  return true;
}

}  // namespace

TEST_F(CampaignTest, AGroupsRtfFileIsAWholeDocumentWithCrLfLineEnds) {
  RGAdventureEncounters group = Group("Fen Road", 2, 3);
  group.Encounters[0].encounterLevel = 4;
  group.Encounters[1].encounterLevel = 0;
  group.Encounters[0].Notes->AddText("Reeds", "Tall.", "None", false);
  group.Notes->AddText("Weather", "Rain.", "None", false);
  const std::filesystem::path path = TempPath("road.rtf");
  ASSERT_TRUE(group.WriteRtfFile(path));
  const std::string rtf = ReadBytes(path);
  // The file holds exactly the text RtfText builds, with nothing added or dropped on writing.
  EXPECT_EQ(rtf, group.RtfText());
  EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl", 0), 0u);
  EXPECT_NE(rtf.find("This material is Open Game Content, and is licensed for public use under the terms of the "
                     "Open Game License v1.0a. \\par \r\n"),
            std::string::npos);
  EXPECT_NE(rtf.find("\\i Fen Road\r\n \\plain\\f1\\fs20\\cf0\\par \r\n"), std::string::npos);
  EXPECT_NE(rtf.find("\\b\\fs25 1) Fen Road 1 \\fs20 EL: 4 \\b0 \\par \r\n"), std::string::npos);
  // An encounter level of 0 prints no "EL:" part, which leaves the two blanks around the font-size
  // change.
  EXPECT_NE(rtf.find("\\b\\fs25 2) Fen Road 2 \\fs20  \\b0 \\par \r\n"), std::string::npos);
  EXPECT_NE(rtf.find("Tall."), std::string::npos);
  EXPECT_NE(rtf.find("Rain."), std::string::npos);
  EXPECT_EQ(rtf.substr(rtf.size() - 3), "\r\n}");
  EXPECT_TRUE(EveryLineEndIsCrLf(rtf));
  EXPECT_EQ(RtfProblem(rtf), "");
}

TEST_F(CampaignTest, AnRtfFileThatCannotBeWrittenIsReported) {
  RGAdventureEncounters group = Group("Road", 1);
  std::filesystem::create_directories(TempPath("taken.rtf"));
  // A folder standing at the path and a missing parent folder both make the write fail.
  EXPECT_FALSE(group.WriteRtfFile(TempPath("taken.rtf")));
  EXPECT_FALSE(group.WriteRtfFile(TempPath("no such folder") / "road.rtf"));
}

// Braces and backslashes in names are escaped, so "\par" stays text rather than becoming a control
// word.
TEST_F(CampaignTest, NamesAreEscapedInRtfSoTheyCannotBreakTheDocument) {
  RGAdventureEncounters group = Group("Vault {of} \\par Doom}}", 1);
  group.Encounters[0].Name = "Caf\xC3\xA9 {brawl";
  const std::string rtf = group.RtfText();
  EXPECT_EQ(RtfProblem(rtf), "");
  EXPECT_NE(rtf.find("Vault \\{of\\} \\\\par Doom\\}\\}"), std::string::npos);
  EXPECT_NE(rtf.find(" \\{brawl"), std::string::npos);
  // No raw 0xC3 byte remains in the output: the accented letter is written as an RTF escape.
  EXPECT_EQ(rtf.find('\xC3'), std::string::npos);  // written as an RTF escape
}

TEST_F(CampaignTest, ALongEncounterIsWrittenWhole) {
  RGAdventureEncounters group = Group("Long", 1);
  AdventureEncounter& e = group.Encounters[0];
  e.rolled = true;
  e.notes = std::string(45000, 'n') + "END OF NOTES";
  for (int i = 0; i < 400; ++i) e.monsters.push_back(MonsterData{.name = "Goblin 1", .number = 2});
  std::string part;
  // WriteRtf on its own ends its lines with a bare '\n'. RtfText, checked on the last line, is
  // still a valid document.
  e.WriteRtf(part);
  EXPECT_GT(part.size(), 60000u);
  EXPECT_NE(part.find("END OF NOTES"), std::string::npos);
  // The last monster line is there too.
  EXPECT_EQ(part.rfind(" \\par \n"), part.size() - 7);
  EXPECT_EQ(RtfProblem(group.RtfText()), "");
}

// The encounter's own treasure, once rolled, is in the group's report as it is
// in the saved campaign; one never rolled adds nothing.
TEST_F(CampaignTest, AGroupsReportShowsEachEncountersOwnTreasure) {
  RGAdventureEncounters group = Group("Fen Road", 2, 3);
  RGTreasure& treasure = *group.Encounters[0].OwnTreasure();
  treasure.coins.Items.push_back(RGCoin(7, "Platinum Piece", 1000));
  treasure.generated = true;
  // The second encounter gets a treasure that is never generated, so it must add no treasure text.
  group.Encounters[1].OwnTreasure();
  const std::string rtf = group.RtfText();
  EXPECT_EQ(RtfProblem(rtf), "");
  const std::size_t first = rtf.find("1) Fen Road 1");
  const std::size_t second = rtf.find("2) Fen Road 2");
  ASSERT_NE(second, std::string::npos);
  // Level 3 is the level the group was made with, because the encounter itself sets none.
  const std::size_t level = rtf.find("\\b Treasure Level: \\b0 3 \\par");
  EXPECT_GT(level, first);
  EXPECT_LT(level, second);
  const std::size_t coins = rtf.find(treasure.coins.Items[0].Format(true) + " \\par");
  EXPECT_GT(coins, level);
  EXPECT_LT(coins, second);
  // Searching from the second encounter onward finds no treasure level, so only the generated
  // treasure is reported.
  EXPECT_EQ(rtf.find("Treasure Level", second), std::string::npos);
}
