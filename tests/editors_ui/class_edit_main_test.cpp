// The class editor's main page, reached through the class's tree item.
#include "editors/ui/class_edit_main.h"

#include <QApplication>
#include <QLineEdit>
#include <QWheelEvent>

#include "controls/data_edit.h"
#include "controls/spinners.h"
#include "tests/editors_ui/class_editor_fixture.h"

namespace {

// Opens the class's "ClassEditMain" page through the tree item of the named class.
class ClassEditMainTest : public ClassEditorTest {
 protected:
  RGClassEditMain& Page(const std::string& className) {
    auto* page = OpenClassPage<RGClassEditMain>("ClassEditMain", className);
    EXPECT_NE(page, nullptr);
    return *page;
  }
};

// Checks each control against the Wizard's data, and checks that showing a class neither marks the
// configuration changed nor calls the ui.
TEST_F(ClassEditMainTest, ShowsTheClassSelected) {
  RGClassEditMain& page = Page("Wizard");
  EXPECT_EQ(page.NameEdit()->GetText(), QStringLiteral("Wizard"));
  EXPECT_EQ(page.AbbreviationEdit()->GetText(), QStringLiteral("Wiz"));
  EXPECT_EQ(page.SpellTypeList()->currentText(), QStringLiteral("Arcane Spells - Memorized"));
  EXPECT_EQ(page.SpellStatList()->currentText(), QStringLiteral("Intelligence"));
  EXPECT_EQ(page.HitDieList()->currentText(), QStringLiteral("d4"));
  EXPECT_EQ(page.KindList()->currentText(), QStringLiteral("Player Character"));
  EXPECT_EQ(page.Spinner(RGClassEditMain::kSkillPointsId)->Value(), 4);
  EXPECT_EQ(page.Spinner(RGClassEditMain::kGoldMultiplierId)->Value(), 10);
  EXPECT_FALSE(gConfigData->Changed);  // showing a class changes nothing
  EXPECT_TRUE(ui.calls.empty());
}

// Position 7 names no class, so SetItem reports it once and leaves the page unbound. Later edits
// to the lists, the name and a spinner then reach no class: Fighter keeps its name, d8 and 4 skill
// points, and nothing is marked changed.
TEST_F(ClassEditMainTest, APositionThatNamesNoClassIsReportedAndTheHandlersRest) {
  RGClassEditMain& page = Page("Fighter");
  page.SetItem(7);
  ASSERT_EQ(ui.calls.size(), 1u);
  EXPECT_EQ(ui.calls[0].caption, "Missing Data Entry");
  EXPECT_EQ(ui.calls[0].text, "Data missing - class not found.  Please restart Vellumar.");
  EXPECT_EQ(page.BoundClass(), nullptr);
  ChooseInList(*page.HitDieList(), 4);
  TypeAndLeave(page.NameEdit()->Field(), QStringLiteral("Nobody"));
  page.Spinner(RGClassEditMain::kSkillPointsId)->SetValue(9, true);
  EXPECT_EQ(Class(0).Name, "Fighter");
  EXPECT_EQ(Class(0).HitDie, 8);
  EXPECT_EQ(Class(0).SkillPoints, 4);
  EXPECT_FALSE(gConfigData->Changed);
}

// Choosing spell type 2 stores kind 2 and fills in its statistic, Wisdom. Choosing the same type
// again does not overwrite a statistic picked by hand (entry 6, Charisma).
TEST_F(ClassEditMainTest, ASpellTypeBringsItsStatisticOnce) {
  RGClassEditMain& page = Page("Fighter");
  ChooseInList(*page.SpellTypeList(), 2);  // "Divine Spells"
  EXPECT_EQ(Class(0).SpellKind, 2);
  EXPECT_EQ(Class(0).SpellStat, "Wisdom");
  EXPECT_EQ(page.SpellStatList()->currentText(), QStringLiteral("Wisdom"));
  // A statistic picked by hand stays when the same type is chosen again.
  ChooseInList(*page.SpellStatList(), 6);
  EXPECT_EQ(Class(0).SpellStat, "Charisma");
  ChooseInList(*page.SpellTypeList(), 2);
  EXPECT_EQ(Class(0).SpellStat, "Charisma");
  EXPECT_TRUE(gConfigData->Changed);
}

// Kind 2 makes the three gold spinners read-only and disables the age list. Kind 1 makes them
// editable again, and the stored gold and age values read 3d6 and age group 0.
TEST_F(ClassEditMainTest, PrestigeClassesHaveNoStartingGoldOrAge) {
  RGClassEditMain& page = Page("Fighter");
  const int goldIds[] = {RGClassEditMain::kGoldDiceId, RGClassEditMain::kGoldSidesId,
                         RGClassEditMain::kGoldMultiplierId};
  ChooseInList(*page.KindList(), 2);
  EXPECT_EQ(Class(0).Kind, 2);
  for (int id : goldIds) EXPECT_EQ(page.Spinner(id)->Mode(), controls::RGNumericSpinner::kReadOnly) << id;
  EXPECT_FALSE(page.AgeList()->isEnabled());
  ChooseInList(*page.KindList(), 1);
  for (int id : goldIds) EXPECT_EQ(page.Spinner(id)->Mode(), controls::RGNumericSpinner::kNormal) << id;
  EXPECT_TRUE(page.AgeList()->isEnabled());
  EXPECT_EQ(Class(0).MoneyDice, 3);
  EXPECT_EQ(Class(0).MoneySides, 6);
  EXPECT_EQ(Class(0).AgeGroup, 0);
}

// Typing alone stores nothing; only moving focus away writes the name. The tree label follows, and
// the configuration is marked changed.
TEST_F(ClassEditMainTest, TheNameCountsOnceTheFieldIsLeft) {
  RGClassEditMain& page = Page("Fighter");
  QLineEdit* field = page.NameEdit()->Field();
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, QStringLiteral("Warblade"));
  EXPECT_EQ(Class(0).Name, "Fighter");
  EXPECT_FALSE(gConfigData->Changed);
  window->Tree()->setFocus();
  EXPECT_EQ(Class(0).Name, "Warblade");
  EXPECT_EQ(Tree().Selected()->Label(), "Warblade");
  EXPECT_TRUE(gConfigData->Changed);

  // The abbreviation keeps 63 characters; the edit takes at most 100.
  TypeAndLeave(page.AbbreviationEdit()->Field(), QString(120, QChar('w')));
  EXPECT_EQ(Class(0).Abbreviation, std::string(63, 'w'));
}

// Each case pairs a spinner id with a value and the class_data field it must write. Changed is
// cleared before every case, so each spinner is shown to mark the configuration on its own.
TEST_F(ClassEditMainTest, SpinnersStoreTheirNumbers) {
  RGClassEditMain& page = Page("Fighter");
  const struct {
    int id;
    int value;
    int class_data::*field;
  } cases[] = {{RGClassEditMain::kGoldDiceId, 5, &class_data::MoneyDice},
               {RGClassEditMain::kGoldSidesId, 4, &class_data::MoneySides},
               {RGClassEditMain::kGoldMultiplierId, 20, &class_data::MoneyMultiplier},
               {RGClassEditMain::kSkillPointsId, 2, &class_data::SkillPoints},
               {RGClassEditMain::kMaxLevelId, 70, &class_data::MaxLevel}};
  for (const auto& c : cases) {
    gConfigData->Changed = false;
    page.Spinner(c.id)->SetValue(c.value, true);
    EXPECT_EQ(Class(0).*c.field, c.value) << c.id;
    EXPECT_TRUE(gConfigData->Changed) << c.id;
  }
}

// What a closed list shows is what the class holds: an arrow key or the wheel on
// it stores the entry it moves to and marks the configuration.
TEST_F(ClassEditMainTest, KeysAndTheWheelOnAClosedListStoreTheEntryShown) {
  // From d8, Down shows and stores d10. A wheel delta of -120 is one notch down and moves on to
  // d12.
  RGClassEditMain& page = Page("Fighter");
  gConfigData->Changed = false;
  page.HitDieList()->setFocus();
  QTest::keyClick(page.HitDieList(), Qt::Key_Down);
  EXPECT_EQ(page.HitDieList()->currentText(), QStringLiteral("d10"));
  EXPECT_EQ(Class(0).HitDie, 10);
  EXPECT_TRUE(gConfigData->Changed);
  const QPoint middle = page.HitDieList()->rect().center();
  QWheelEvent down(middle, page.HitDieList()->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(page.HitDieList(), &down);
  EXPECT_EQ(page.HitDieList()->currentText(), QStringLiteral("d12"));
  EXPECT_EQ(Class(0).HitDie, 12);
  // Closing any list of the page stores every list's selection.
  page.AgeList()->setCurrentIndex(2);
  // Setting the age list's index does not store it by itself; opening and closing the kind list's
  // popup is what writes AgeGroup 2.
  page.KindList()->showPopup();
  page.KindList()->hidePopup();
  EXPECT_EQ(Class(0).AgeGroup, 2);
}

// Values the lists cannot show: the Fighter's hit die is set to 7 and its statistic to "Luck".
TEST_F(ClassEditMainTest, StoredValuesTheListsDoNotOffer) {
  Class(0).HitDie = 7;
  Class(0).SpellStat = "Luck";
  // The Wizard is opened first, so the hit die list already shows d4 when the Fighter's unmatched
  // 7 leaves it unchanged.
  RGClassEditMain& wizard = Page("Wizard");
  EXPECT_EQ(wizard.HitDieList()->currentText(), QStringLiteral("d4"));
  RGClassEditMain& page = Page("Fighter");
  // A die the list does not offer leaves the list as it was.
  EXPECT_EQ(page.HitDieList()->currentText(), QStringLiteral("d4"));
  EXPECT_EQ(page.SpellStatList()->currentIndex(), -1);
  // Closing a popup stores every list as shown, so the unmatched values are replaced: the shown d4
  // gives HitDie 4, and the statistic list with no entry (index -1) gives "None".
  page.KindList()->showPopup();
  page.KindList()->hidePopup();
  EXPECT_EQ(Class(0).HitDie, 4);
  EXPECT_EQ(Class(0).SpellStat, "None");
}

}  // namespace
