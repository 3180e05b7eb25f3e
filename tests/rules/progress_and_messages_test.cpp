/*
 * Checks how progress text reaches the splash screen, how MarkConfigChanged flags the
 * configuration, and how RequireCreatureFile asks for and opens a creature database. Each test
 * works through the fixture's recording ui and inspects its call log. Tests that need a database
 * set the global CreatureDatabase, which TearDown clears so the next test starts without one. The
 * yes-answer test installs its own ui and must reinstall the fixture's ui before it returns.
 */
#include <gtest/gtest.h>

#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/messages.h"
#include "tests/support/vellumar_test.h"
#include "xmldata/xml_globals.h"

namespace {

// Stands in for an open creature database: only its presence is tested here.
RGXMLCreatures* FakeDatabase() {
  static char storage;
  return reinterpret_cast<RGXMLCreatures*>(&storage);
}

// A ui whose open-creature-file command opens (or fails to open) a database.
class OpeningUi : public platform::RecordingUi {
 public:
  // Cleared to make the command leave CreatureDatabase unset, as when the file dialog is
  // cancelled.
  bool opens = true;
  void OpenCreatureFile() override {
    // Calls the base first so the call is still logged for CallsOf.
    RecordingUi::OpenCreatureFile();
    if (opens) CreatureDatabase = FakeDatabase();
  }
};

}  // namespace

class ProgressAndMessagesTest : public VellumarTest {
 protected:
  void TearDown() override {
    // The global outlives each test, so it is cleared before the base TearDown to keep one test's
    // database out of the next.
    CreatureDatabase = nullptr;
    VellumarTest::TearDown();
  }
};

TEST_F(ProgressAndMessagesTest, ShowProgressNeedsAnOpenSplash) {
  gConfigData->ShowProgress("Skills...", PROGRESS_LOADING);
  // With splashOpen false the call returns without touching the splash, so nothing is logged.
  EXPECT_TRUE(ui.CallsOf("Splash").empty());
}

TEST_F(ProgressAndMessagesTest, ShowProgressFramesTheTextByKind) {
  ui.splashOpen = true;
  const std::pair<int, const char*> kinds[] = {{PROGRESS_LOADING, "Loading: Feats..."},
                                               {PROGRESS_IMPORTING, "Importing: Feats..."},
                                               {PROGRESS_XML, "XML: Feats..."},
                                               {PROGRESS_BUILDING, "Building: Feats..."},
                                               {PROGRESS_TRANSFORMING, "Transforming: Feats..."}};
  for (const auto& [kind, expected] : kinds) {
    gConfigData->ShowProgress("Feats...", kind);
    // Each kind puts its own label and a colon before the text, e.g. PROGRESS_XML with "Feats..."
    // gives "XML: Feats...".
    EXPECT_EQ(ui.splashText, expected);
  }
  // Every kind yields a new text, so each of the five calls repaints.
  EXPECT_EQ(ui.CallsOf("Splash").size(), 5u);
}

TEST_F(ProgressAndMessagesTest, ShowProgressRepaintsOnlyForANewText) {
  ui.splashOpen = true;
  gConfigData->ShowProgress("Skills...", PROGRESS_LOADING);
  gConfigData->ShowProgress("Skills...", PROGRESS_LOADING);
  gConfigData->ShowProgress("SKILLS...", PROGRESS_LOADING);  // equal ignoring case
  // Only the first of the three calls repaints: the repeat and the upper-case text compare equal
  // to the text already shown.
  ASSERT_EQ(ui.CallsOf("Splash").size(), 1u);
  // The same words under a new kind frame to a different text, so this call repaints.
  gConfigData->ShowProgress("Skills...", PROGRESS_IMPORTING);
  EXPECT_EQ(ui.CallsOf("Splash").size(), 2u);
  EXPECT_EQ(ui.splashText, "Importing: Skills...");
}

TEST_F(ProgressAndMessagesTest, MarkConfigChanged) {
  // A null window changes neither the flag nor the ui.
  MarkConfigChanged(nullptr);
  EXPECT_FALSE(gConfigData->Changed);
  EXPECT_EQ(ui.configChangedCount, 0);

  int window = 0;
  MarkConfigChanged(&window);
  EXPECT_TRUE(gConfigData->Changed);
  EXPECT_EQ(ui.configChangedCount, 1);
}

TEST_F(ProgressAndMessagesTest, RequireCreatureFileWithADatabaseAsksNothing) {
  CreatureDatabase = FakeDatabase();
  // With a database open, the answer is Yes and no box is shown.
  EXPECT_EQ(RequireCreatureFile("Need %s", "creatures"), platform::IDYES);
  EXPECT_TRUE(ui.calls.empty());
}

TEST_F(ProgressAndMessagesTest, RequireCreatureFileAsksAndPassesNoAndCancelOn) {
  const int answers[] = {platform::IDNO, platform::IDCANCEL};
  for (int answer : answers) {
    ui.Reset();
    ui.answers.push_back(answer);
    // The second argument is inserted verbatim, so its percent signs and angle brackets are not
    // read as format marks.
    EXPECT_EQ(RequireCreatureFile("Load a creature file for %s?", "%d 100% <Monsters>"), answer);
    auto boxes = ui.CallsOf("MessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Load a creature file for %d 100% <Monsters>?");
    EXPECT_EQ(boxes[0].caption, "No Creature File");
    // The low four bits of the flags select the buttons.
    EXPECT_EQ(boxes[0].flags & 0xF, static_cast<unsigned>(platform::MB_YESNOCANCEL));
    // No and Cancel are returned as they are, and no file is opened.
    EXPECT_TRUE(ui.CallsOf("OpenCreatureFile").empty());
  }
}

TEST_F(ProgressAndMessagesTest, RequireCreatureFileYesOpensTheFile) {
  OpeningUi opening;
  platform::InstallUi(&opening);
  opening.answers.push_back(platform::IDYES);
  // Yes runs the open command, and the database it sets keeps the answer Yes.
  EXPECT_EQ(RequireCreatureFile("Open one?"), platform::IDYES);
  EXPECT_EQ(opening.CallsOf("OpenCreatureFile").size(), 1u);

  // Yes, then the file dialog is cancelled: no database, so the answer is Cancel.
  CreatureDatabase = nullptr;
  opening.opens = false;
  opening.answers.push_back(platform::IDYES);
  EXPECT_EQ(RequireCreatureFile("Open one?"), platform::IDCANCEL);
  EXPECT_EQ(opening.CallsOf("OpenCreatureFile").size(), 2u);
  // opening is a local that is gone after the test, so the fixture's ui must be installed again
  // before TearDown.
  platform::InstallUi(&ui);
}
