// A question a character window runs (the deity and domain selection a cleric's
// first level asks) holds the whole program until it is answered: the window
// behind it starts nothing meanwhile, and a close or an exit asked for from
// outside waits until the question has answered Cancel and the change it was
// part of has been called off.
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <string>

#include "character/character.h"
#include "controls/buttons.h"
#include "controls/check_list.h"
#include "controls/control_messages.h"
#include "editors/ui/deity_domain_pick.h"
#include "tests/charwindow/character_window_fixture.h"
#include "tests/support_ui/window_watches.h"

namespace {

class DialogOverWindowTest : public CharacterWindowTest {
 protected:
  void TearDown() override {
    watches.Clear();
    CharacterWindowTest::TearDown();
  }

  // Picks the class in the box as a user does; the box's window may be gone
  // once the pick returns, so nothing of it is touched afterwards.
  static void PickClass(RGCharMain& main, const char* name) {
    const int index = main.ClassBox->findText(QString::fromLatin1(name), Qt::MatchFixedString);
    ASSERT_GE(index, 0) << name;
    main.ClassBox->showPopup();
    main.ClassBox->setCurrentIndex(index);
    main.ClassBox->hidePopup();
  }
  // A new window's human, whose rule choices take their first entries.
  RGCharacterMDIChild* NewHumanWindow() {
    RGCharacterMDIChild* window = NewWindow();
    Choose(window->MainPage()->RaceBox, "Human");
    ui.pickAnswers.assign(40, 0);
    return window;
  }
  // A click as the user's mouse gives it: through the window system, so that a
  // window blocked by a modal one does not get it.
  static void ClickOnScreen(QWidget* widget) {
    QWidget* window = widget->window();
    ASSERT_NE(window->windowHandle(), nullptr);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, widget->rect().center()));
    QCoreApplication::processEvents();
  }
  // Ticks the first domains offered, as many as the character may take, and answers Okay.
  static void ChooseDomainsAndOkay(RGDeityDomainPick& pick) {
    const int allowed = pick.Character().SumAffects(kAffectDomainPick, "Standard");
    for (int i = 0; i < allowed; ++i)
      platform::qt::SendMessage(&pick, controls::RGM_CHECKCHANGED, RGDeityDomainPick::kDomainListId,
                                (controls::kTicked << 16) | i);
    ClickOnScreen(pick.OkayButton());
  }

  WindowWatches watches;
};

}  // namespace

// The user closes the character window and chooses File > Exit while the
// selection is open (a script or the session bus can, past the blocked windows):
// the selection answers Cancel, the cleric level is not taken, the window is
// asked about with its character as it was, and Exit then asks every other window.
TEST_F(DialogOverWindowTest, WindowClosedAndExitWhileTheDeitySelectionIsOpenWaitForIt) {
  StartShown();
  RGCharacterMDIChild* other = NewWindow();
  other->GetCharacter()->Name = "Ann";
  other->SetChanged(true);
  RGCharacterMDIChild* window = NewHumanWindow();
  QPointer<QMdiSubWindow> sub = Client().activeSubWindow();
  RGCharMain& main = *window->MainPage();
  ASSERT_TRUE(window->Changed());
  const std::string saved = TempPath("half-way.xml").string();
  ui.Reset();
  ui.pickAnswers.assign(40, 0);
  // Yes for the closed window (then its file), No for Ann's.
  ui.answers = {platform::IDYES, platform::IDNO};
  ui.fileAnswers = {saved};
  int selections = 0;
  watches.WhenShown<RGDeityDomainPick>([&](RGDeityDomainPick& pick) {
    ++selections;
    sub->close();
    Run(resources::CM_EXIT);
    // A selection left open would be answered next, into whatever is left of its window.
    QTimer::singleShot(0, &pick, [&pick] {
      if (pick.isVisible()) ChooseDomainsAndOkay(pick);
    });
  });
  PickClass(main, "Cleric");
  Settle();
  Settle();
  EXPECT_EQ(selections, 1);
  EXPECT_TRUE(sub.isNull()) << "the character window closed";
  const auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text,
            "The character New Character (not saved yet) has changed.\n\nDo you want to save this character?");
  EXPECT_EQ(boxes[1].text, "The character Ann (not saved yet) has changed.\n\nDo you want to save this character?");
  // The file holds the character as it was before the class was picked: no level taken half-way.
  const std::string written = ReadBytes(saved);
  ASSERT_FALSE(written.empty());
  EXPECT_EQ(written.find("Cleric"), std::string::npos);
  EXPECT_FALSE(app->MainWindow()->isVisible()) << "the program ended";
}

// Advance clicked while the selection is open does nothing; one Okay takes one
// cleric level with its domains. A later level's question cancelled leaves
// nothing behind: Advance adds the level afterwards.
TEST_F(DialogOverWindowTest, AdvanceWaitsForTheDeitySelectionAndOneOkayTakesOneLevel) {
  StartShown();
  RGCharacterMDIChild* window = NewHumanWindow();
  RGCharMain& main = *window->MainPage();
  character& hero = *window->GetCharacter();
  int selections = 0;
  watches.WhenShown<RGDeityDomainPick>([&](RGDeityDomainPick& pick) {
    if (++selections > 1) {
      ChooseDomainsAndOkay(pick);
      return;
    }
    // Advance clicked, then the domains chosen: from the selection's own event loop, as a user acts.
    QTimer::singleShot(0, &pick, [&main, &pick] {
      ClickOnScreen(main.AdvanceButton);
      ChooseDomainsAndOkay(pick);
    });
  });
  Choose(main.ClassBox, "Cleric");
  const int cleric = gConfigData->FindClass("Cleric", false);
  EXPECT_EQ(selections, 1);
  EXPECT_EQ(hero.LastLevel, 0);
  EXPECT_EQ(hero.GetClassLevels(cleric), 1);
  EXPECT_EQ(hero.DomainPicks.Count(), 2);
  EXPECT_FALSE(hero.HasDomainPicksLeft());

  // Levels 2 and 3 ask nothing; level 4 asks for an ability increase, cancelled here.
  main.AdvanceButton->click();
  main.AdvanceButton->click();
  ASSERT_EQ(hero.GetClassLevels(cleric), 3);
  ui.pickAnswers = {-1};
  main.AdvanceButton->click();
  EXPECT_EQ(hero.GetClassLevels(cleric), 3);
  ui.pickAnswers.assign(40, 0);
  main.AdvanceButton->click();
  EXPECT_EQ(hero.GetClassLevels(cleric), 4);
  EXPECT_EQ(selections, 1);
}

// Cancel in the selection takes the first level back, as Cancel in any choice a
// level asks does: no cleric level without its domains.
TEST_F(DialogOverWindowTest, CancelInTheDeitySelectionTakesTheLevelBack) {
  StartShown();
  RGCharacterMDIChild* window = NewHumanWindow();
  RGCharMain& main = *window->MainPage();
  character& hero = *window->GetCharacter();
  window->SetChanged(false);
  watches.WhenShown<RGDeityDomainPick>([](RGDeityDomainPick& pick) { ClickOnScreen(pick.CancelButton()); });
  Choose(main.ClassBox, "Cleric");
  EXPECT_EQ(hero.LastLevel, -1);
  EXPECT_EQ(hero.DomainPicks.Count(), 0);
  EXPECT_TRUE(hero.Deity.Name().empty());
  EXPECT_FALSE(window->Changed());
}
