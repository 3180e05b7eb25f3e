// A changed creature file asks to be saved at Exit and when the creature window
// closes, as a changed character or configuration does: Yes saves it, No drops
// the changes, Cancel keeps the program or the window open. Only an edit changes
// it: the creatures shown keep their records as read.
#include <QLineEdit>
#include <libxml/parser.h>
#include <map>
#include <memory>
#include <string>

#include "campaign/tree_menus.h"
#include "character/affect_types.h"
#include "controls/buttons.h"
#include "controls/data_edit.h"
#include "controls/drop_down_box.h"
#include "creatures/creature.h"
#include "creatures/encounter_tables.h"
#include "platform/qt/command_router.h"
#include "tests/creatures_ui/creature_window_fixture.h"
#include "xmldata/config_folder.h"
#include "xmldata/shipped_forms.h"
#include "xmldata/xml_file.h"

namespace {

constexpr const char* kQuestion = "Do you want to save the creature file?";
constexpr const char* kCaption = "Creature file has changed";

class CreatureFileChangesTest : public CreatureWindowTest {
 protected:
  // The creature page on the current creature, as a click on "Creatures" shows it.
  RGCreaturePage* CreaturePage() {
    if (!Click(ItemOfKind(NK_CREATURES))) return nullptr;
    return Shown<RGCreaturePage>("CreaturePage");
  }
  // The Speed typed on the creature page, which takes it when the field is left.
  static void TypeSpeed(RGCreaturePage& page, const QString& speed) { TypeIn(page, RGCreaturePage::kSpeedId, speed); }
  static void TypeIn(RGCreaturePage& page, int id, const QString& text) {
    QLineEdit* field = page.Edit(id)->Field();
    field->window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(field->window()));
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    page.Edit(RGCreaturePage::kNameId)->Field()->setFocus();
  }
  // The creature of that name as the creature file on disk holds it.
  static std::unique_ptr<RGCreature> Saved(const std::string& file, const std::string& name) {
    RGXMLCreatures read(file);
    read.Adopt(XmlDocPtr(xmlReadFile(file.c_str(), nullptr, XML_PARSE_NONET)));
    if (!read.SelectByName(name)) return nullptr;
    return std::make_unique<RGCreature>(*read.CurrentCreature());
  }
  // "Copy current creature" from the tree's menu, then the copy's Speed edited.
  void CopyAndEdit(const QString& speed) {
    RGCreaturePage* page = CreaturePage();
    ASSERT_NE(page, nullptr);
    const std::string original = CreatureDatabase->CurrentCreature()->Name();
    const std::string expected = CreatureDatabase->CopyName(original);
    ASSERT_NE(expected, original);
    platform::qt::RouteCommand(window->Tree(), CM_TREECOPYCREATURE);
    copyName_ = CreatureDatabase->CurrentCreature()->Name();
    ASSERT_EQ(copyName_, expected);
    TypeSpeed(*page, speed);
    ASSERT_EQ(CreatureDatabase->CurrentCreature()->stats->speed, speed.toStdString());
    creatureFile_ = CreatureDatabase->FileName();
  }
  // The Speed of the copy in the creature file on disk; empty when it has no
  // copy. The file is the one the program opened, known also after it closed.
  std::string SavedCopySpeed() {
    RGXMLCreatures file(creatureFile_);
    file.Adopt(XmlDocPtr(xmlReadFile(creatureFile_.c_str(), nullptr, XML_PARSE_NONET)));
    EXPECT_NE(file.Document(), nullptr) << creatureFile_;
    if (!file.SelectByName(copyName_)) return {};
    return file.CurrentCreature()->stats->speed;
  }
  // Creature Information opened, an encounter table "Ridge" naming the
  // hobgoblin added and the rules saved: the tables file and the copy beside
  // the main file.
  std::vector<std::filesystem::path> OpenOnTablesNamingTheHobgoblin() {
    OpenCreatureInformation();
    RGEncounterTable ridge;
    ridge.name = "Ridge";
    ridge.AddDefaultEntry().monsters.push_back(MonsterData{.name = "Hobgoblin", .diceCount = 1, .diceSides = 1});
    gConfigData->EncounterTables.push_back(ridge);
    if (!app->CmSaveConfig()) return {};
    EnterConfigFolder();
    return {ResolveXmlPath(gConfigData->EncounterTablesPath), ResolveXmlPath("EncounterTables.xml")};
  }
  std::vector<std::string> Questions() const {
    std::vector<std::string> texts;
    for (const auto& call : ui.CallsOf("MessageBox")) {
      EXPECT_EQ(call.caption, kCaption);
      texts.push_back(call.text);
    }
    return texts;
  }

  // Each creature of a creature file's bytes by name, as the file writes it.
  static std::map<std::string, std::string> RecordTexts(const std::string& bytes) {
    std::map<std::string, std::string> texts;
    XmlParseResult parsed = ParseXmlMemory(bytes);
    ForEachCreatureRecord(parsed.doc.get(), [&texts](xmlNode* e, const std::string& name) {
      xmlBufferPtr buffer = xmlBufferCreate();
      xmlNodeDump(buffer, e->doc, e, 0, 0);
      texts[name] = reinterpret_cast<const char*>(xmlBufferContent(buffer));
      xmlBufferFree(buffer);
    });
    return texts;
  }
  bool SaveOffered() {
    app->MainWindow()->Actions().RefreshAll();
    return ActionOf(resources::CM_SAVECREATURES)->isEnabled();
  }
  void Next(RGCreaturePage& page) { QTest::mouseClick(page.Button(RGCreaturePage::kNextId), Qt::LeftButton); }
  // Next from the keyboard: the field with the focus keeps it while the page
  // shows the next creature, then it goes to the button.
  static void AltN() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier); }

  std::string creatureFile_;
  std::string copyName_;
};

// The window opens on the Aboleth; paging with Next through four more creatures
// is no edit, though the page shows the Abyssal Greater Basilisk (an outsider of
// the augmented type magical beast, its race's own), and though the
// Speed field that holds the focus when Alt+N pages is given the next creature's
// speed by the page before the focus goes to the button. Save is not offered,
// and a save made all the same writes the file as it was read.
TEST_F(CreatureFileChangesTest, PagingWithoutAnEditOffersNoSaveAndKeepsTheFileAsRead) {
  OpenCreatureInformation();
  RGCreaturePage* page = CreaturePage();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(CreatureDatabase->CurrentCreature()->Name(), "Aboleth");
  const std::string file = CreatureDatabase->FileName();
  const std::string before = ReadBytes(file);
  QLineEdit* speed = page->Edit(RGCreaturePage::kSpeedId)->Field();
  speed->window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(speed->window()));
  speed->setFocus();
  for (int move = 0; move < 4; ++move) {
    AltN();
    page->grab();
    if (move == 0) {
      ASSERT_EQ(CreatureDatabase->CurrentCreature()->Name(), "Abyssal Greater Basilisk");
      EXPECT_EQ(page->ListBox(RGCreaturePage::kTypeList)->currentText(), QStringLiteral("Outsider"));
    }
  }
  EXPECT_FALSE(SaveOffered());
  EXPECT_TRUE(app->CmSaveCreatures());
  // Compared whole, not shown: a difference of two 5 MB texts is no message.
  EXPECT_TRUE(ReadBytes(file) == before) << file << " was written otherwise than it was read";
  EXPECT_TRUE(window->CanClose());
  EXPECT_TRUE(Questions().empty());
}

// An edit of one creature among those paged through offers Save, and the save
// rewrites that creature's record alone: the others, the basilisk among them and
// the one Alt+N shows while the edited field still holds the focus, are written
// as they were read.
TEST_F(CreatureFileChangesTest, AnEditRewritesOnlyTheEditedCreaturesRecord) {
  OpenCreatureInformation();
  RGCreaturePage* page = CreaturePage();
  ASSERT_NE(page, nullptr);
  const std::string file = CreatureDatabase->FileName();
  const std::map<std::string, std::string> before = RecordTexts(ReadBytes(file));
  Next(*page);
  Next(*page);
  ASSERT_EQ(CreatureDatabase->CurrentCreature()->Name(), "Achaierai");
  EXPECT_FALSE(SaveOffered());
  TypeSpeed(*page, QStringLiteral("60 ft."));
  EXPECT_TRUE(SaveOffered());
  AltN();
  AltN();
  Run(resources::CM_SAVECREATURES);
  const std::map<std::string, std::string> after = RecordTexts(ReadBytes(file));
  ASSERT_EQ(after.size(), before.size());
  for (const auto& [name, text] : before) {
    if (name == "Achaierai") continue;
    EXPECT_EQ(after.at(name), text) << name;
  }
  EXPECT_NE(after.at("Achaierai"), before.at("Achaierai"));
  ASSERT_TRUE(CreatureDatabase->SelectByName("Achaierai"));
  EXPECT_EQ(CreatureDatabase->CurrentCreature()->stats->speed, "60 ft.");
  EXPECT_FALSE(SaveOffered());
}

// The Abyssal Greater Basilisk is an outsider of the augmented type magical
// beast, by its record and its race, and the page shows it so. Its Source
// edited and the file saved, read back it is the creature read before but for
// its source: the type, augmented type and the race's type stay.
TEST_F(CreatureFileChangesTest, EditingTheBasilisksSourceWritesThatChangeAlone) {
  constexpr const char* kBasilisk = "Abyssal Greater Basilisk";
  OpenCreatureInformation();
  RGCreaturePage* page = CreaturePage();
  ASSERT_NE(page, nullptr);
  const std::string file = CreatureDatabase->FileName();
  const std::unique_ptr<RGCreature> before = Saved(file, kBasilisk);
  ASSERT_NE(before, nullptr);
  Next(*page);
  ASSERT_EQ(CreatureDatabase->CurrentCreature()->Name(), kBasilisk);
  EXPECT_EQ(page->ListBox(RGCreaturePage::kTypeList)->currentText(), QStringLiteral("Outsider"));
  TypeIn(*page, RGCreaturePage::kSourceId, QStringLiteral("Bestiary of the Marsh"));
  ASSERT_TRUE(SaveOffered());
  Run(resources::CM_SAVECREATURES);

  const std::unique_ptr<RGCreature> after = Saved(file, kBasilisk);
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->stats->source, "Bestiary of the Marsh");
  EXPECT_EQ(gConfigData->CreatureTypes.At(after->stats->creatureType)->name, "Outsider");
  EXPECT_EQ(after->augmentedType, "Magical Beast");
  EXPECT_EQ(after->race->CreatureType, before->race->CreatureType);
  EXPECT_EQ(after->race->Affects.GetValueOf("Outsider", kAffectCreatureType, "Any"), 1);
  after->stats->source = before->stats->source;
  EXPECT_TRUE(after->stats->Pack() == before->stats->Pack()) << "the statistics record";
  EXPECT_EQ(after->subType, before->subType);
  EXPECT_EQ(after->attacks, before->attacks);
  EXPECT_EQ(after->abilities, before->abilities);
  EXPECT_EQ(after->saves, before->saves);
  EXPECT_EQ(after->race->Affects.Items, before->race->Affects.Items);
  EXPECT_EQ(after->DamageReductionText(), before->DamageReductionText());
}

// Exit with a copied and edited creature: Cancel stays, No closes and saves
// nothing, Yes closes with the copy and its Speed in the file.
TEST_F(CreatureFileChangesTest, ExitAsksAboutACopiedAndEditedCreature) {
  struct Case {
    int answer;
    bool closes;
    const char* saved;  // the copy's Speed in the file afterwards; empty: no copy
  };
  const Case cases[] = {
      {platform::IDCANCEL, false, ""},
      {platform::IDNO, true, ""},
      {platform::IDYES, true, "15 ft."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    OpenCreatureInformation();
    CopyAndEdit(QStringLiteral("15 ft."));
    ui.calls.clear();
    ui.answers = {c.answer};
    Run(resources::CM_EXIT);
    EXPECT_EQ(Questions(), std::vector<std::string>{kQuestion});
    EXPECT_EQ(app->MainWindow()->isVisible(), !c.closes);
    EXPECT_EQ(SavedCopySpeed(), c.saved);
    window = nullptr;
    app.reset();
    ui.Reset();
  }
}

// Closing the creature window: only looking asks nothing; after an edit Cancel
// keeps the window, Yes saves, and No after a further edit drops it, so that
// Exit asks no more.
TEST_F(CreatureFileChangesTest, ClosingTheCreatureWindowAsksAboutItsEdits) {
  OpenCreatureInformation();
  ASSERT_NE(CreaturePage(), nullptr);
  QTest::mouseClick(CreaturePage()->Button(RGCreaturePage::kNextId), Qt::LeftButton);
  ui.calls.clear();
  EXPECT_TRUE(window->CanClose());
  EXPECT_TRUE(Questions().empty());

  CopyAndEdit(QStringLiteral("15 ft."));
  ui.calls.clear();
  ui.answers = {platform::IDCANCEL};
  app->Client()->activeSubWindow()->close();
  EXPECT_EQ(Questions(), std::vector<std::string>{kQuestion});
  ASSERT_EQ(ActiveEditor(), window);
  EXPECT_EQ(SavedCopySpeed(), "");

  ui.calls.clear();
  ui.answers = {platform::IDYES};
  EXPECT_TRUE(window->CanClose());
  EXPECT_EQ(Questions(), std::vector<std::string>{kQuestion});
  EXPECT_EQ(SavedCopySpeed(), "15 ft.");

  TypeSpeed(*CreaturePage(), QStringLiteral("25 ft."));
  ui.calls.clear();
  ui.answers = {platform::IDNO};
  EXPECT_TRUE(window->CanClose());
  EXPECT_EQ(Questions(), std::vector<std::string>{kQuestion});
  EXPECT_EQ(SavedCopySpeed(), "15 ft.");
  ui.calls.clear();
  Run(resources::CM_EXIT);
  EXPECT_TRUE(Questions().empty());
  EXPECT_FALSE(app->MainWindow()->isVisible());
}

// Opening another creature file would drop the edits: Cancel keeps them and
// shows no file dialog; Yes saves them before the dialog.
TEST_F(CreatureFileChangesTest, OpeningAnotherCreatureFileAsksAboutTheEditsFirst) {
  OpenCreatureInformation();
  CopyAndEdit(QStringLiteral("15 ft."));
  ui.calls.clear();
  ui.answers = {platform::IDCANCEL};
  Run(resources::CM_OPENCREATUREFILE);
  EXPECT_EQ(Questions(), std::vector<std::string>{kQuestion});
  EXPECT_TRUE(ui.CallsOf("OpenFileDialog").empty());
  EXPECT_EQ(CreatureDatabase->CurrentCreature()->stats->speed, "15 ft.");

  ui.calls.clear();
  ui.answers = {platform::IDYES};
  Run(resources::CM_OPENCREATUREFILE);  // the dialog, left unanswered, is cancelled
  EXPECT_EQ(Questions(), std::vector<std::string>{kQuestion});
  EXPECT_EQ(ui.CallsOf("OpenFileDialog").size(), 1u);
  EXPECT_EQ(SavedCopySpeed(), "15 ft.");
}

// Another creature file opened while the Feats of a creature are shown: the
// creature and its lists go, so the tree's creature branch is built again for
// the new file's creature and its items show that creature's lists.
TEST_F(CreatureFileChangesTest, OpeningAnotherFileBuildsTheCreatureBranchAgain) {
  OpenCreatureInformation();
  ASSERT_NE(CreaturePage(), nullptr);
  RGTreeItem* feats = ItemOfKind(NK_STRING_LIST, ItemOfKind(NK_CREATURES));
  ASSERT_TRUE(Click(feats));
  ui.fileAnswers = {CreatureDatabase->FileName()};
  Run(resources::CM_OPENCREATUREFILE);
  QCoreApplication::processEvents();
  RGCreature* opened = CreatureDatabase->CurrentCreature();
  ASSERT_NE(opened, nullptr);
  feats = ItemOfKind(NK_STRING_LIST, ItemOfKind(NK_CREATURES));
  ASSERT_NE(feats, nullptr);
  EXPECT_EQ(RGEditorTree::GetNodeObject(feats), &opened->feats);
  EXPECT_TRUE(Click(feats));
}

// A creature renamed in Creature Information ("Hobgoblin" to "Hobgoblin
// Elite"), the rules saved, then the window closed with No to saving the
// creature file: the encounter tables on disk name the creature as the
// creature file on disk does, while in memory they follow the creature file in
// memory, so a roll still meets it. The creature file saved later takes the
// rename to the tables on disk.
TEST_F(CreatureFileChangesTest, TheTablesOnDiskNameACreatureAsTheCreatureFileOnDiskDoes) {
  const std::vector<std::filesystem::path> files = OpenOnTablesNamingTheHobgoblin();
  ASSERT_EQ(files.size(), 2u);
  const std::filesystem::path &tables = files[0], &copy = files[1];
  const std::string creatureFile = CreatureDatabase->FileName();
  auto named = [](const std::filesystem::path& file, const std::string& name) {
    return ReadBytes(file).find("<vmxml:Monster Name=\"" + name + "\"") != std::string::npos;
  };
  ASSERT_TRUE(named(tables, "Hobgoblin"));

  ASSERT_TRUE(CreatureDatabase->SelectByName("Hobgoblin"));
  RGCreaturePage* page = CreaturePage();
  ASSERT_NE(page, nullptr);
  QLineEdit* name = page->Edit(RGCreaturePage::kNameId)->Field();
  name->window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(name->window()));
  name->setFocus();
  name->selectAll();
  QTest::keyClicks(name, QStringLiteral("Hobgoblin Elite"));
  page->Edit(RGCreaturePage::kSpeedId)->Field()->setFocus();
  const MonsterData& line = gConfigData->EncounterTables.back().entries[0].monsters[0];
  ASSERT_EQ(line.name, "Hobgoblin Elite");
  ASSERT_TRUE(app->CmSaveConfig());
  ui.calls.clear();
  ui.answers = {platform::IDNO};
  app->Client()->activeSubWindow()->close();
  EXPECT_EQ(Questions(), std::vector<std::string>{kQuestion});

  for (const std::filesystem::path& file : {tables, copy}) {
    SCOPED_TRACE(file.string());
    EXPECT_TRUE(named(file, "Hobgoblin"));
    EXPECT_FALSE(named(file, "Hobgoblin Elite"));
  }
  EXPECT_NE(Saved(creatureFile, "Hobgoblin"), nullptr);
  EXPECT_EQ(Saved(creatureFile, "Hobgoblin Elite"), nullptr);
  EncounterData met = gConfigData->EncounterTables.back().entries[0];
  met.RollMonsterNumbers(0, 0);
  EXPECT_EQ(met.monsters[0].number, 1) << "the creature file in memory holds the renamed creature";

  ASSERT_TRUE(app->CmSaveCreatures());
  EXPECT_NE(Saved(creatureFile, "Hobgoblin Elite"), nullptr);
  for (const std::filesystem::path& file : {tables, copy}) {
    SCOPED_TRACE(file.string());
    EXPECT_TRUE(named(file, "Hobgoblin Elite"));
    EXPECT_FALSE(named(file, "Hobgoblin"));
  }
}

// A creature an encounter table names, deleted with Yes, the rules saved, then
// the window closed with No to saving the creature file: the creature file on
// disk still holds it, and so do the tables on disk, through every later save
// of the rules. Once the creature file is saved without it, the tables on disk
// lose its line.
TEST_F(CreatureFileChangesTest, TheTablesOnDiskKeepTheLinesOfACreatureTheCreatureFileOnDiskHolds) {
  const std::vector<std::filesystem::path> files = OpenOnTablesNamingTheHobgoblin();
  ASSERT_EQ(files.size(), 2u);
  const std::filesystem::path &tables = files[0], &copy = files[1];
  const std::string creatureFile = CreatureDatabase->FileName();
  auto tablesName = [&](const char* name) {
    for (const std::filesystem::path& file : {tables, copy})
      if (ReadBytes(file).find("<vmxml:Monster Name=\"" + std::string(name) + "\"") == std::string::npos) return false;
    return true;
  };
  auto deleteHobgoblin = [&] {
    ASSERT_TRUE(CreatureDatabase->SelectByName("Hobgoblin"));
    ASSERT_NE(CreaturePage(), nullptr);
    ui.answers = {platform::IDYES};
    platform::qt::RouteCommand(window->Tree(), CM_TREEADDITEM);
    ASSERT_EQ(CreatureDatabase->FindByName("Hobgoblin"), nullptr);
    ASSERT_TRUE(gConfigData->EncounterTables.back().entries[0].monsters.empty());
  };
  ASSERT_TRUE(tablesName("Hobgoblin"));

  deleteHobgoblin();
  ASSERT_TRUE(app->CmSaveConfig());
  EXPECT_TRUE(tablesName("Hobgoblin"));
  ui.calls.clear();
  ui.answers = {platform::IDNO};
  app->Client()->activeSubWindow()->close();
  EXPECT_EQ(Questions(), std::vector<std::string>{kQuestion});
  EXPECT_NE(Saved(creatureFile, "Hobgoblin"), nullptr);
  EXPECT_TRUE(tablesName("Hobgoblin"));
  ASSERT_TRUE(app->CmSaveConfig());
  EXPECT_TRUE(tablesName("Hobgoblin"));

  // The creature file in memory keeps the deletion the No left unsaved; saved, it takes it to the tables.
  ASSERT_EQ(CreatureDatabase->FindByName("Hobgoblin"), nullptr);
  ASSERT_TRUE(app->CmSaveCreatures());
  EXPECT_EQ(Saved(creatureFile, "Hobgoblin"), nullptr);
  for (const std::filesystem::path& file : {tables, copy})
    EXPECT_EQ(ReadBytes(file).find("<vmxml:Monster Name=\"Hobgoblin\""), std::string::npos) << file;
}

}  // namespace
