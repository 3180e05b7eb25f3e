// The pick list with partial search, and its two kinds that grow or shrink the list.
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

#include "controls/input_box.h"
#include "tests/controls/list_fixture.h"

using namespace controls;

namespace {

using Entries = std::vector<std::string>;

class InputBoxTest : public ListControlsTest {
 protected:
  template <class Box = TInputBoxDialog>
  std::unique_ptr<Box> Open(Entries& items, bool sorted, int resourceId = kInputBoxTemplate) {
    auto box = std::make_unique<Box>(nullptr, resourceId, items, "Pick", "Choose one:", sorted);
    box->show();
    return box;
  }
  static void Select(TInputBoxDialog& box, const std::string& text) {
    auto found = box.ListBox()->findItems(QString::fromStdString(text), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    found.front()->setSelected(true);
  }
  static void Type(TInputBoxDialog& box, const QString& text) { QTest::keyClicks(box.SearchEdit(), text); }
  static void Press(TInputBoxDialog& box, int id) { QTest::mouseClick(box.Button(id), Qt::LeftButton); }
  // Answers the "Add Item to List" question as soon as it shows.
  static void AnswerNewEntry(std::optional<QString> text) {
    QTimer::singleShot(0, [text] {
      auto* ask = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(ask, nullptr);
      EXPECT_EQ(ask->windowTitle(), QStringLiteral("Add Item to List"));
      EXPECT_EQ(ask->labelText(), QStringLiteral("Enter text:"));
      if (!text) return ask->reject();
      ask->setTextValue(*text);
      ask->accept();
    });
  }
};

TEST_F(InputBoxTest, PartialSearchNarrowsTheListIgnoringCaseAndSelectsTheFirstMatch) {
  Entries items{"Arcana", "Bard", "Rapier", "Wizard"};
  struct Case {
    QString search;
    Entries shown;
    QString selected;  // empty for none
  };
  const Case cases[] = {{"ar", {"Arcana", "Bard", "Wizard"}, "Arcana"},
                        {"AR", {"Arcana", "Bard", "Wizard"}, "Arcana"},
                        {"pi", {"Rapier"}, "Rapier"},
                        {"", {"Arcana", "Bard", "Rapier", "Wizard"}, "Arcana"},
                        {"arcanax", {}, ""}};
  for (const Case& c : cases) {
    auto box = Open(items, false);
    Type(*box, c.search);
    EXPECT_EQ(box->ShownEntries(), c.shown) << c.search.toStdString();
    const QList<QListWidgetItem*> selected = box->ListBox()->selectedItems();
    EXPECT_EQ(selected.isEmpty() ? QString() : selected.front()->text(), c.selected) << c.search.toStdString();
  }
  // Every keystroke refills the list; the user's own pick gives way to the first
  // match, and with the search emptied again to the first entry.
  auto box = Open(items, true);
  Type(*box, "r");
  Select(*box, "Wizard");
  Type(*box, "d");
  EXPECT_EQ(box->ShownEntries(), (Entries{"Bard", "Wizard"}));
  EXPECT_EQ(box->ListBox()->selectedItems().front()->text(), QStringLiteral("Bard"));
  QTest::keyClick(box->SearchEdit(), Qt::Key_Backspace);
  QTest::keyClick(box->SearchEdit(), Qt::Key_Backspace);
  EXPECT_EQ(box->ListBox()->selectedItems().front()->text(), QStringLiteral("Arcana"));
  EXPECT_EQ(box->ShownEntries().size(), 4u);
}

// The list opens on its first entry, as any list does: Return takes it, Down
// leaves the search for the list on that entry and walks on from it, and Up on
// the first entry goes back to the search.
TEST_F(InputBoxTest, TheKeyboardTakesTheFirstEntryOrWalksDownTheListFromTheSearch) {
  Entries items{"Wizard", "Fireball", "Bard", "Fire"};
  struct Case {
    bool sorted;
    QString search;
    std::vector<Qt::Key> keys;  // after the search text, before Return
    int result;
  };
  const Case cases[] = {
      {false, "", {}, 10},
      {false, "", {Qt::Key_Down}, 10},
      {false, "", {Qt::Key_Down, Qt::Key_Down}, 11},
      {false, "", {Qt::Key_Tab, Qt::Key_Down}, 11},
      {true, "", {Qt::Key_Down}, 12},
      {true, "", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, 11},
      {true, "fire", {Qt::Key_Down, Qt::Key_Down}, 11},
      {false, "", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up}, 10},
  };
  for (const Case& c : cases) {
    auto box = Open(items, c.sorted);
    ASSERT_TRUE(ShowActive(box.get()));
    ASSERT_TRUE(box->SearchEdit()->hasFocus());
    Type(*box, c.search);
    for (Qt::Key key : c.keys) QTest::keyClick(QApplication::focusWidget(), key);
    const std::string what = c.search.toStdString() + " after " + std::to_string(c.keys.size()) + " keys";
    QWidget* focus = c.keys.empty() || c.keys.back() == Qt::Key_Up ? static_cast<QWidget*>(box->SearchEdit())
                                                                    : box->ListBox();
    EXPECT_EQ(QApplication::focusWidget(), focus) << what;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(box->result(), c.result) << what;
    EXPECT_FALSE(box->isVisible()) << what;
  }
  // In the box that removes, the first entry is only current: Down selects it
  // for Remove.
  auto box = Open<TInputBoxAddRemove>(items, false, kInputBoxAddRemoveTemplate);
  ASSERT_TRUE(ShowActive(box.get()));
  EXPECT_EQ(box->ListBox()->currentRow(), 0);
  EXPECT_TRUE(box->ListBox()->selectedItems().isEmpty());
  QTest::keyClick(box->SearchEdit(), Qt::Key_Down);
  Press(*box, kInputBoxRemoveItem);
  EXPECT_EQ(box->Entries(), (Entries{"Fireball", "Bard", "Fire"}));
}

TEST_F(InputBoxTest, TheResultIsThePositionInTheCallersListWhateverTheScreenShows) {
  Entries items{"Wizard", "Fireball", "Bard", "Fire"};
  auto box = Open(items, true);
  EXPECT_EQ(box->ShownEntries(), (Entries{"Bard", "Fire", "Fireball", "Wizard"}));
  Select(*box, "Bard");
  Press(*box, platform::IDOK);
  EXPECT_EQ(box->result(), 12);

  // The whole text is compared: Fireball is not taken for Fire.
  box = Open(items, true);
  Type(*box, "fire");
  Select(*box, "Fireball");
  Press(*box, platform::IDOK);
  EXPECT_EQ(box->result(), 11);

  // Unsorted, the caller's order shows; a double click chooses like OK.
  box = Open(items, false);
  EXPECT_EQ(box->ShownEntries(), items);
  QListWidgetItem* fire = box->ListBox()->item(3);
  DoubleClick(box->ListBox()->viewport(), box->ListBox()->visualItemRect(fire).center());
  EXPECT_EQ(box->result(), 13);
  EXPECT_FALSE(box->isVisible());
}

TEST_F(InputBoxTest, OkWithoutAChoiceAnswersTwoExceptInTheBoxThatAddsAndRemoves) {
  struct Case {
    int resourceId;
    int expected;
  };
  for (const Case c : {Case{kInputBoxTemplate, 2}, Case{kInputBoxAddTemplate, 2}, Case{kInputBoxAddRemoveTemplate, 10}}) {
    Entries items{"Arcana", "Bard"};
    std::unique_ptr<TInputBoxDialog> box;
    if (c.resourceId == kInputBoxAddRemoveTemplate)
      box = Open<TInputBoxAddRemove>(items, false, c.resourceId);
    else
      box = Open<TInputBoxAdd>(items, false, c.resourceId);
    box->ListBox()->clearSelection();
    Press(*box, platform::IDOK);
    EXPECT_EQ(box->result(), c.expected) << c.resourceId;
  }
  // Enter after typing presses the default button, which takes the first entry
  // the search left (sorted, Bard comes before Barding), in each box that needs a choice.
  for (int resourceId : {kInputBoxTemplate, kInputBoxAddTemplate}) {
    Entries items{"Barding", "Arcana", "Bard"};
    std::unique_ptr<TInputBoxDialog> box = resourceId == kInputBoxTemplate ? Open(items, true, resourceId)
                                                                           : Open<TInputBoxAdd>(items, true, resourceId);
    ASSERT_TRUE(ShowActive(box.get()));
    Type(*box, "bar");
    QTest::keyClick(box->SearchEdit(), Qt::Key_Return);
    EXPECT_EQ(box->result(), 12) << resourceId;
    EXPECT_FALSE(box->isVisible()) << resourceId;
  }
  // A search that leaves nothing still ends with nothing chosen.
  Entries items{"Arcana", "Bard"};
  auto box = Open(items, false);
  ASSERT_TRUE(ShowActive(box.get()));
  Type(*box, "x");
  QTest::keyClick(box->SearchEdit(), Qt::Key_Return);
  EXPECT_EQ(box->result(), 2);
}

TEST_F(InputBoxTest, TheTemplatesGiveCaptionsButtonsAndTheWiderListOfTheBoxThatRemoves) {
  Entries items{"A"};
  auto plain = Open(items, false);
  EXPECT_EQ(plain->windowTitle(), QStringLiteral("Pick"));
  EXPECT_EQ(plain->Button(platform::IDOK)->text(), QStringLiteral("&Select"));
  EXPECT_EQ(plain->Button(kInputBoxAddItem), nullptr);
  EXPECT_EQ(plain->ListBox()->geometry(), QRect(25, 50, 295, 200));
  // The list and the buttons lie inside the box.
  EXPECT_TRUE(plain->rect().contains(plain->ListBox()->geometry()));
  for (int id : {platform::IDOK, platform::IDCANCEL})
    EXPECT_TRUE(plain->rect().contains(plain->Button(id)->geometry())) << id;

  auto editing = Open<TInputBoxAddRemove>(items, false, kInputBoxAddRemoveTemplate);
  EXPECT_EQ(editing->Button(platform::IDOK)->text(), QStringLiteral("&Okay"));
  EXPECT_EQ(editing->Button(kInputBoxRemoveItem)->text(), QStringLiteral("&Remove"));
  EXPECT_EQ(editing->ListBox()->geometry(), QRect(25, 50, 365, 200));
  EXPECT_TRUE(editing->rect().contains(editing->ListBox()->geometry()));

  TInputBoxDialog untitled(nullptr, kInputBoxAddTemplate, items, "", "m", false);
  EXPECT_EQ(untitled.windowTitle(), QStringLiteral("Select or Add"));
}

// The box that lets a choice be put off: its "Learn Later" button ends it with
// its own answer, told from a choice and from Cancel.
TEST_F(InputBoxTest, LearnLaterEndsTheBoxWithItsOwnAnswer) {
  Entries items{"Arcana", "Bard"};
  auto box = Open(items, false, kInputBoxLaterTemplate);
  ASSERT_NE(box->Button(kInputBoxLater), nullptr);
  EXPECT_EQ(box->Button(kInputBoxLater)->text(), QStringLiteral("Learn &Later"));
  for (int id : {int{platform::IDOK}, kInputBoxLater, int{platform::IDCANCEL}})
    EXPECT_TRUE(box->rect().contains(box->Button(id)->geometry())) << id;
  Select(*box, "Bard");
  Press(*box, kInputBoxLater);
  EXPECT_EQ(box->result(), platform::UiServices::kPickListLater);
  EXPECT_FALSE(box->isVisible());
}

TEST_F(InputBoxTest, AddNewAppendsWhatIsTypedEvenEmptyAndShowsItOnlyWhenTheSearchMatches) {
  Entries items{"Arcana", "Bard"};
  auto box = Open<TInputBoxAdd>(items, false, kInputBoxAddTemplate);
  AnswerNewEntry(std::nullopt);
  Press(*box, kInputBoxAddItem);
  EXPECT_EQ(box->Entries(), items);

  AnswerNewEntry(QString());
  Press(*box, kInputBoxAddItem);
  EXPECT_EQ(box->Entries(), (Entries{"Arcana", "Bard", ""}));

  Type(*box, "ar");
  AnswerNewEntry(QStringLiteral("Cleric"));
  Press(*box, kInputBoxAddItem);
  EXPECT_EQ(box->Entries().back(), "Cleric");
  EXPECT_EQ(box->ShownEntries(), (Entries{"Arcana", "Bard"}));
  AnswerNewEntry(QStringLiteral("Guard"));
  Press(*box, kInputBoxAddItem);
  EXPECT_EQ(box->ShownEntries(), (Entries{"Arcana", "Bard", "Guard"}));

  // OK hands the grown list to the caller, with the added entry's position.
  Select(*box, "Guard");
  Press(*box, platform::IDOK);
  EXPECT_EQ(box->result(), 14);
  EXPECT_EQ(items, (Entries{"Arcana", "Bard", "", "Cleric", "Guard"}));
}

TEST_F(InputBoxTest, RemoveTakesTheSelectedEntryAndWithoutOneOnlyRefills) {
  Entries items{"Arcana", "Bard", "Rapier"};
  auto box = Open<TInputBoxAddRemove>(items, true, kInputBoxAddRemoveTemplate);
  // Typing selects nothing in this box: Remove would take an entry not chosen.
  Type(*box, "r");
  EXPECT_TRUE(box->ListBox()->selectedItems().isEmpty());
  Press(*box, kInputBoxRemoveItem);
  EXPECT_EQ(box->Entries(), items);
  EXPECT_EQ(box->ShownEntries().size(), 3u);

  Select(*box, "Bard");
  Press(*box, kInputBoxRemoveItem);
  EXPECT_EQ(box->Entries(), (Entries{"Arcana", "Rapier"}));
  EXPECT_EQ(box->ShownEntries(), (Entries{"Arcana", "Rapier"}));
  Press(*box, platform::IDOK);
  EXPECT_EQ(box->result(), 10);
  EXPECT_EQ(items, (Entries{"Arcana", "Rapier"}));
}

TEST_F(InputBoxTest, LongEntriesAreShownWholeAndStillNamedByOk) {
  const std::string longer(200, 'x');
  Entries items{"short", longer + "a", longer + "b"};
  auto box = Open(items, false);
  box->ListBox()->item(2)->setSelected(true);
  Press(*box, platform::IDOK);
  // Past 127 characters the two still differ: the chosen one is named.
  EXPECT_EQ(box->result(), 12);
}

}  // namespace
