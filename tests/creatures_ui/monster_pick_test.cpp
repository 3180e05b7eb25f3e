// The monster selection window over the shipped creatures: its filters, its
// Select button and the creature editor's Pick that runs it.
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QTimer>

#include "controls/buttons.h"
#include "controls/check_list.h"
#include "controls/data_edit.h"
#include "controls/track_bar.h"
#include "creatures/ui/creature_page.h"
#include "creatures/ui/monster_pick.h"
#include "tests/creatures_ui/creature_window_fixture.h"

namespace {

class MonsterPickTest : public CreatureWindowTest {
 protected:
  static std::vector<std::string> Listed(const RGMonsterPick& pick) {
    std::vector<std::string> names;
    for (int i = 0; i < pick.CreatureList()->count(); ++i)
      names.push_back(pick.CreatureList()->item(i)->text().toStdString());
    return names;
  }
  // The row that shows the named creature; -1 when none does.
  static int RowNamed(const RGMonsterPick& pick, const char* name) {
    const QList<QListWidgetItem*> found = pick.CreatureList()->findItems(QString::fromUtf8(name), Qt::MatchExactly);
    return found.isEmpty() ? -1 : pick.CreatureList()->row(found.first());
  }
  int CreatureCount() {
    if (!CreatureDatabase->List()) CreatureDatabase->BuildList();
    return CreatureDatabase->List()->Count();
  }
};

TEST_F(MonsterPickTest, TypingNarrowsTheListAtEveryKeystroke) {
  Start();
  ASSERT_NE(CreatureDatabase, nullptr);
  RGMonsterPick pick(app->MainWindow(), nullptr, false, QStringLiteral("Monster Selection"));
  pick.show();
  EXPECT_EQ(pick.windowTitle(), QStringLiteral("Monster Selection"));
  const int all = static_cast<int>(Listed(pick).size());
  EXPECT_GT(all, 200);
  EXPECT_LE(all, CreatureCount());
  EXPECT_FALSE(pick.OkayButton()->isEnabled());  // nothing chosen yet

  QLineEdit* search = pick.SearchEdit()->Field();
  search->setFocus();
  std::size_t before = static_cast<std::size_t>(all);
  const QString typed = QStringLiteral("red drag");
  for (QChar c : typed) {
    QTest::keyClick(search, c.toLatin1());
    const std::vector<std::string> names = Listed(pick);
    EXPECT_LE(names.size(), before) << "after " << search->text().toStdString();
    for (const std::string& name : names)
      EXPECT_NE(QString::fromStdString(name).indexOf(search->text(), 0, Qt::CaseInsensitive), -1) << name;
    before = names.size();
  }
  EXPECT_EQ(Listed(pick), (std::vector<std::string>{
                             "Ancient Red Dragon", "Great Wyrm Red Dragon", "Juvenile Red Dragon",
                             "Mature Adult Red Dragon", "Old Red Dragon", "Very Old Red Dragon",
                             "Very Young Red Dragon", "Wyrm Red Dragon", "Young Adult Red Dragon",
                             "Young Adult Red Dragon Skeleton", "Red Dragon Wyrmling", "Adult Red Dragon",
                             "Young Red Dragon"}));

  // Select takes the chosen creature; it is enabled only while one is chosen.
  pick.CreatureList()->setCurrentRow(RowNamed(pick, "Adult Red Dragon"));
  EXPECT_TRUE(pick.OkayButton()->isEnabled());
  QTest::mouseClick(pick.OkayButton(), Qt::LeftButton);
  EXPECT_EQ(pick.PickedName(), "Adult Red Dragon");
  EXPECT_EQ(pick.Result(), platform::IDOK);
}

TEST_F(MonsterPickTest, KeyboardUserTypesAPartOfTheNameAndTakesAMatchWithReturn) {
  Start();
  RGMonsterPick pick(app->MainWindow(), nullptr, false, QStringLiteral("Monster Selection"));
  pick.show();
  QLineEdit* search = pick.SearchEdit()->Field();
  search->setFocus();

  // Nonsense matches nothing: Select stays disabled and Return takes nothing.
  QTest::keyClicks(search, QStringLiteral("zqxj"));
  EXPECT_TRUE(Listed(pick).empty());
  EXPECT_FALSE(pick.OkayButton()->isEnabled());
  QTest::keyClick(search, Qt::Key_Return);
  EXPECT_TRUE(pick.PickedName().empty());
  EXPECT_NE(pick.Result(), platform::IDOK);

  search->clear();
  QTest::keyClicks(search, QStringLiteral("troll"));
  ASSERT_EQ(Listed(pick), (std::vector<std::string>{"Troll", "Troll Skeleton"}));
  EXPECT_EQ(pick.CreatureList()->currentRow(), 0);  // the first match is chosen
  EXPECT_TRUE(pick.OkayButton()->isEnabled());
  QTest::keyClick(search, Qt::Key_Down);  // arrows move the choice; the focus stays in the text
  EXPECT_EQ(pick.CreatureList()->currentRow(), 1);
  EXPECT_EQ(search->text(), QStringLiteral("troll"));
  QTest::keyClick(search, Qt::Key_Up);
  QTest::keyClick(search, Qt::Key_Down);
  QTest::keyClick(search, Qt::Key_Return);
  EXPECT_EQ(pick.PickedName(), "Troll Skeleton");
  EXPECT_EQ(pick.Result(), platform::IDOK);
}

// A creature's whole name typed and Return takes that creature, though other
// names that hold it come first in the list.
TEST_F(MonsterPickTest, TheWholeNameTypedTakesThatCreatureWithReturn) {
  Start();
  for (const char* name : {"Minotaur", "Shadow", "Young Red Dragon"}) {
    RGMonsterPick pick(app->MainWindow(), nullptr, false, QStringLiteral("Monster Selection"));
    pick.show();
    QLineEdit* search = pick.SearchEdit()->Field();
    search->setFocus();
    QTest::keyClicks(search, QString::fromUtf8(name));
    ASSERT_GT(Listed(pick).size(), 1u) << name;
    EXPECT_NE(Listed(pick).front(), name);
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(pick.PickedName(), name);
    EXPECT_EQ(pick.Result(), platform::IDOK);
  }
}

TEST_F(MonsterPickTest, ChallengeRatingSourceAndEnvironmentFilters) {
  Start();
  RGMonsterPick pick(app->MainWindow(), nullptr, false, QStringLiteral("Monster Selection"));
  pick.show();
  // Both sliders at 0 pass every rating.
  SlideTo(*pick.MaximumCR(), 0);
  EXPECT_EQ(static_cast<int>(Listed(pick).size()), CreatureCount());
  SlideTo(*pick.MinimumCR(), 25);  // CR 20 and up
  std::vector<std::string> strong = Listed(pick);
  EXPECT_FALSE(strong.empty());
  for (const std::string& name : strong) {
    ASSERT_TRUE(CreatureDatabase->SelectByName(name));
    EXPECT_GE(CreatureDatabase->CurrentCreature()->stats->challengeRating, 25) << name;
  }
  SlideTo(*pick.MaximumCR(), 25);
  const std::vector<std::string> band = Listed(pick);
  EXPECT_LE(band.size(), strong.size());
  for (const std::string& name : band) {
    ASSERT_TRUE(CreatureDatabase->SelectByName(name));
    EXPECT_EQ(CreatureDatabase->CurrentCreature()->stats->challengeRating, 25) << name;
  }
  SlideTo(*pick.MinimumCR(), 0);
  SlideTo(*pick.MaximumCR(), 0);

  // Every shipped creature comes from one source other than "Standard Monster".
  pick.SourceList()->setCurrentRow(2);
  EXPECT_EQ(pick.SourceList()->currentItem()->text(), QStringLiteral("Standard Sources"));
  EXPECT_TRUE(Listed(pick).empty());
  pick.SourceList()->setCurrentRow(1);
  EXPECT_EQ(static_cast<int>(Listed(pick).size()), CreatureCount());
  pick.SourceList()->setCurrentRow(0);

  // A climate and a terrain narrow the list; clearing them again empties the filter.
  ClickMark(*pick.ClimateList(), "Warm");
  ClickMark(*pick.ClimateList(), "Mountains");
  const std::vector<std::string> warmMountains = Listed(pick);
  EXPECT_NE(std::find(warmMountains.begin(), warmMountains.end(), "Adult Red Dragon"), warmMountains.end());
  // Fewer than a fifth of all creatures: those of any environment (the tarrasque) and
  // of warm mountains.
  EXPECT_LT(warmMountains.size() * 5, static_cast<std::size_t>(CreatureCount()));
  EXPECT_EQ(pick.Filter().Count(), 2);
  ClickMark(*pick.ClimateList(), "Warm");
  ClickMark(*pick.ClimateList(), "Mountains");
  EXPECT_TRUE(pick.Filter().Empty());
  EXPECT_EQ(static_cast<int>(Listed(pick).size()), CreatureCount());

  // A message about an item that does not exist.
  platform::qt::SendMessage(&pick, controls::RGM_CHECKCHANGED, RGMonsterPick::kClimateListId, (1 << 16) | 500);
  ASSERT_FALSE(ui.calls.empty());
  EXPECT_EQ(ui.calls.back().text, "No checklist item");
  EXPECT_EQ(ui.calls.back().caption, "Error");

  QTest::mouseClick(pick.CancelButton(), Qt::LeftButton);
  EXPECT_EQ(pick.Result(), platform::IDCANCEL);
  EXPECT_TRUE(pick.PickedName().empty());
}

TEST_F(MonsterPickTest, TheCreatureEditorsPickRunsTheWindowAndShowsTheChoice) {
  TCampaignMDIChild& w = OpenCreatureInformation();
  ASSERT_TRUE(Click(ItemOfKind(NK_CREATURES)));
  auto* page = Shown<RGCreaturePage>("CreaturePage");
  ASSERT_NE(page, nullptr);
  bool picked = false;
  QTimer::singleShot(0, [&] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* pick = dynamic_cast<RGMonsterPick*>(top);
      if (!pick || !pick->isVisible()) continue;
      QTest::keyClicks(pick->SearchEdit()->Field(), QStringLiteral("adult red"));
      pick->CreatureList()->setCurrentRow(RowNamed(*pick, "Adult Red Dragon"));
      picked = true;
      QTest::mouseClick(pick->OkayButton(), Qt::LeftButton);
    }
  });
  QTest::mouseClick(page->Button(RGCreaturePage::kPickId), Qt::LeftButton);
  EXPECT_TRUE(picked);
  ASSERT_NE(CreatureDatabase->CurrentCreature(), nullptr);
  EXPECT_EQ(CreatureDatabase->CurrentCreature()->Name(), "Adult Red Dragon");
  EXPECT_EQ(page->Edit(RGCreaturePage::kNameId)->GetText(), QStringLiteral("Adult Red Dragon"));
  EXPECT_EQ(ItemOfKind(NK_CREATURES)->Label(), "Creature: Adult Red Dragon");
  (void)w;
}

}  // namespace
