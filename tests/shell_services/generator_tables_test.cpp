// The program folder's generator tables file merged into the loaded rules.
#include <filesystem>
#include <fstream>

#include "platform/folders.h"
#include "rules/config_data.h"
#include "shell/installation.h"
#include "tests/support/vellumar_test.h"

namespace fs = std::filesystem;

// Fixture for merging the shipped generator tables; each test gets its own temporary folder.
class GeneratorTablesTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    // Makes the temporary folder the program folder, so the merge reads the file that WriteTables
    // puts there.
    platform::SetProgramFolder(Folder());
  }
  // Wraps the body in a Config root carrying the vmxml namespace; each call truncates and rewrites
  // the whole tables file.
  void WriteTables(const std::string& body) const {
    std::ofstream(TempPath(kShippedGeneratorTablesFile))
        << "<?xml version=\"1.0\"?>\n<vmxml:Config xmlns:vmxml=\"urn:vellumar:vmxml:1\">" << body
        << "</vmxml:Config>\n";
  }
};

TEST_F(GeneratorTablesTest, AddsOnlyWhatTheRulesLackByName) {
  // With no tables file written yet, the merge reports false.
  EXPECT_FALSE(MergeShippedGeneratorTables());

  RGTrap mine;
  mine.name = "Spear Trap";
  mine.searchDc = 12;
  gConfigData->Traps.Add(mine);
  // "spear trap" differs from the rules' "Spear Trap" only in letter case, so the merge treats it
  // as the same trap.
  WriteTables(
      "<vmxml:Traps><vmxml:Trap Name=\"spear trap\" Search-DC=\"20\"/>"
      "<vmxml:Trap Name=\"Hail of Needles\" Search-DC=\"22\" CR=\"3\"/></vmxml:Traps>"
      "<vmxml:Demographic-Tables><vmxml:Demographics Name=\"Few\" Type=\"Race\">"
      "<vmxml:Demographic Name=\"Elf\" Weight=\"3\"/></vmxml:Demographics></vmxml:Demographic-Tables>");
  EXPECT_TRUE(MergeShippedGeneratorTables());
  // Two traps: the rules' own Spear Trap still at index 0, and Hail of Needles appended after it.
  ASSERT_EQ(gConfigData->Traps.Count(), 2);
  // A trap the rules hold under the same name in other letters stays as it was.
  EXPECT_EQ(gConfigData->Traps.At(0)->searchDc, 12);
  EXPECT_EQ(gConfigData->Traps.At(1)->name, "Hail of Needles");
  EXPECT_EQ(gConfigData->Traps.At(1)->challengeRating, 3);
  ASSERT_EQ(gConfigData->Demographics.Tables.size(), 1u);
  // A table of Type "Race" is expected to be stored as type 2.
  EXPECT_EQ(gConfigData->Demographics.Tables[0].Type, 2);

  // Read twice, nothing is doubled.
  EXPECT_TRUE(MergeShippedGeneratorTables());
  EXPECT_EQ(gConfigData->Traps.Count(), 2);
  EXPECT_EQ(gConfigData->Demographics.Tables.size(), 1u);
  // Any message box raised while merging fails the test and shows its text.
  for (const auto& call : ui.CallsOf("MessageBox")) ADD_FAILURE() << call.text;
}

TEST_F(GeneratorTablesTest, AFileOfTheWrongKindIsReportedAndAddsNothing) {
  // Text that is not XML at all: the merge returns false and adds no trap.
  std::ofstream(TempPath(kShippedGeneratorTablesFile)) << "<not xml";
  EXPECT_FALSE(MergeShippedGeneratorTables());
  EXPECT_EQ(gConfigData->Traps.Count(), 0);
  // Well-formed XML whose root is Character-File instead of Config is refused the same way.
  std::ofstream(TempPath(kShippedGeneratorTablesFile))
      << "<?xml version=\"1.0\"?>\n<vmxml:Character-File xmlns:vmxml=\"urn:vellumar:vmxml:1\"/>\n";
  EXPECT_FALSE(MergeShippedGeneratorTables());
  EXPECT_EQ(gConfigData->Traps.Count(), 0);
  // Each of the two refusals showed exactly one message box.
  EXPECT_EQ(ui.CallsOf("MessageBox").size(), 2u);
}
