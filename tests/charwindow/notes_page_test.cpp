// The notes page: notes shown, edited, stored when another is chosen, reloaded,
// added by kind and removed, and kept in the file; and the misc page's grid.
#include <QListWidget>
#include <QTest>
#include <QTextEdit>
#include <string>
#include <vector>

#include "character/character.h"
#include "charwindow/character_grids.h"
#include "charwindow/misc_page.h"
#include "charwindow/notes_page.h"
#include "controls/data_edit.h"
#include "controls/rich_display.h"
#include "tests/charwindow/character_pages_fixture.h"

namespace {

using Names = std::vector<std::string>;

class NotesPageTest : public CharacterPagesTest {
 protected:
  RGCharNotes* Notes(RGCharacterMDIChild* window) {
    ShowPage(window, charwindow::CM_NOTESPAGE);
    return dynamic_cast<RGCharNotes*>(window->Page(charwindow::kNotesPage));
  }
  static void Pick(RGCharNotes* page, int row) {
    page->NoteList->setCurrentRow(row);
    Settle();
  }
  static std::string TextOf(const character& c, int note) { return c.Notes[static_cast<std::size_t>(note)].Text; }
};

TEST_F(NotesPageTest, NotesAreEditedStoredReloadedAddedAndRemoved) {
  StartShown();
  RGCharacterMDIChild* window = NewWindow();
  ASSERT_NE(window, nullptr);
  character& c = *window->GetCharacter();
  RGCharNotes* page = Notes(window);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Entries(page->NoteList), (Names{"Hair", "Eyes", "Player", "Homeland"}));
  EXPECT_EQ(page->CurrentNote(), -1);

  // A descriptive note is one line of at most 80 characters.
  Pick(page, 0);
  EXPECT_EQ(page->CurrentNote(), 0);
  EXPECT_EQ(page->NoteTitleEdit->GetText(), QStringLiteral("Hair"));
  EXPECT_EQ(page->NoteTextView->toPlainText(), QStringLiteral("Normal"));
  EXPECT_EQ(page->TextLimit(), 80);
  EXPECT_TRUE(page->SingleLine());
  EXPECT_EQ(page->NoteTextView->height(), 25);

  // Choosing another note stores the edit of the one left.
  window->SetChanged(false);
  page->NoteTextView->setPlainText(QStringLiteral("Red and braided ") + QString(100, QLatin1Char('x')));
  Pick(page, 1);
  EXPECT_EQ(TextOf(c, 0), "Red and braided " + std::string(64, 'x')) << "cut to the note's 80 characters";
  EXPECT_TRUE(window->Changed());

  // "Re&load" throws away what was not stored.
  page->NoteTextView->setPlainText(QStringLiteral("Blue"));
  page->ReloadButton->click();
  EXPECT_EQ(page->NoteTextView->toPlainText(), QStringLiteral("Normal"));
  EXPECT_EQ(TextOf(c, 1), "Normal");
  page->NoteTextView->setPlainText(QStringLiteral("Grey"));
  page->UpdateButton->click();
  EXPECT_EQ(TextOf(c, 1), "Grey");

  // A custom note is a field of many lines; a new hair note replaces the old one at the end.
  ui.choiceAnswers = {13, 11, 2};
  page->AddButton->click();
  Settle();
  EXPECT_EQ(page->NoteList->currentItem()->text(), QStringLiteral("Custom Note"));
  EXPECT_FALSE(page->SingleLine());
  EXPECT_EQ(page->TextLimit(), RGCharNotes::kDefaultTextLimit);
  page->AddButton->click();
  Settle();
  EXPECT_EQ(Entries(page->NoteList), (Names{"Eyes", "Player", "Homeland", "Custom Note", "Hair"}));
  EXPECT_EQ(page->NoteList->currentRow(), 4);
  EXPECT_EQ(page->CurrentNote(), 4);
  EXPECT_EQ(page->NoteTextView->toPlainText(), QStringLiteral("Normal"));
  page->AddButton->click();  // Cancel adds nothing
  EXPECT_EQ(page->NoteList->count(), 5);

  // Removing the last note shows the one before it.
  page->RemoveButton->click();
  Settle();
  EXPECT_EQ(Entries(page->NoteList), (Names{"Eyes", "Player", "Homeland", "Custom Note"}));
  EXPECT_EQ(page->CurrentNote(), 3);
  EXPECT_EQ(page->NoteTitleEdit->GetText(), QStringLiteral("Custom Note"));

  // Leaving the page stores the note; the file keeps the notes.
  page->NoteTitleEdit->SetText(QStringLiteral("Oath"), false);
  ShowPage(window, charwindow::CM_MAINPAGE);
  EXPECT_EQ(c.Notes[3].Title, "Oath");
  RGCharacterMDIChild* reopened = SaveCloseAndReopen(window, "Scribe");
  ASSERT_NE(reopened, nullptr);
  character& again = *reopened->GetCharacter();
  Names titles;
  for (const RGDungeonNote& note : again.Notes) titles.push_back(note.Title + "=" + note.Text);
  EXPECT_EQ(titles, (Names{"Eyes=Grey", "Player=New Player", "Homeland=Campaign World", "Oath=New Custom Note"}));

  // Removing every note leaves no note shown.
  RGCharNotes* shown = Notes(reopened);
  Pick(shown, 0);
  for (int i = 0; i < 4; ++i) shown->RemoveButton->click();
  EXPECT_EQ(shown->NoteList->count(), 0);
  EXPECT_EQ(shown->CurrentNote(), -1);
  EXPECT_TRUE(again.Notes.Empty());
  EXPECT_TRUE(reopened->Changed());
  shown->RemoveButton->click();
  shown->UpdateButton->click();
  EXPECT_TRUE(again.Notes.Empty());
}

// Only edits are stored: a long note from the file is not cut by being looked at.
TEST_F(NotesPageTest, LookingAtALongNoteChangesNothing) {
  StartShown();
  RGCharacterMDIChild* window = NewWindow();
  ASSERT_NE(window, nullptr);
  character& c = *window->GetCharacter();
  RGDungeonNote journal;
  journal.Title = "Journal of the long road north";
  journal.Text = std::string(5000, 'j');
  c.Notes.AddNote(journal, "None", true);
  window->SetChanged(false);
  RGCharNotes* page = Notes(window);
  Pick(page, 4);
  Pick(page, 0);
  ShowPage(window, charwindow::CM_MAINPAGE);
  EXPECT_EQ(c.Notes[4].Text.size(), 5000u);
  EXPECT_EQ(c.Notes[4].Title, "Journal of the long road north");
  EXPECT_FALSE(window->Changed());
}

TEST_F(NotesPageTest, TheMiscPageShowsTheDeityAndProfession) {
  StartShown();
  RGCharacterMDIChild* window = NewWindow();
  ASSERT_NE(window, nullptr);
  ShowPage(window, charwindow::CM_MISCPAGE);
  auto* misc = dynamic_cast<RGCharMisc*>(window->Page(charwindow::kMiscPage));
  ASSERT_NE(misc, nullptr);
  EXPECT_TRUE(misc->IsShown());
  EXPECT_EQ(Cell(misc->MiscGrid, 0, 0), "Deity");
  EXPECT_EQ(Cell(misc->MiscGrid, 1, 0), "Profession");
}


// Typed text goes into the note it was typed for: text typed with no note shown
// becomes the new note's, the note shown when "&Add" is pressed keeps what was
// typed into it, and choosing a note asks before loose text is thrown away.
TEST_F(NotesPageTest, TypedTextIsNeverDroppedWithoutAQuestion) {
  StartShown();
  auto type = [](QWidget* field, const QString& text) {
    field->setFocus();
    if (auto* edit = dynamic_cast<QTextEdit*>(field)) edit->selectAll();
    QTest::keyClicks(field, text);
    Settle();
  };
  auto click = [](RGCharNotes* page, int row) {
    const QRect cell = page->NoteList->visualItemRect(page->NoteList->item(row));
    QTest::mouseClick(page->NoteList->viewport(), Qt::LeftButton, {}, cell.center());
    Settle();
  };
  const QString owed = QStringLiteral("Owes the ferryman two silver");

  // Yes throws the loose text away and shows the note chosen.
  RGCharacterMDIChild* first = NewWindow();
  RGCharNotes* page = Notes(first);
  ASSERT_EQ(page->CurrentNote(), -1);
  type(page->NoteTextView, owed);
  ui.answers = {platform::IDYES};
  click(page, 1);
  EXPECT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_EQ(page->CurrentNote(), 1);
  EXPECT_EQ(page->NoteTextView->toPlainText().toStdString(), "Normal");
  for (const RGDungeonNote& note : first->GetCharacter()->Notes) EXPECT_NE(note.Text, owed.toStdString());

  // No keeps it, in no note, and the list chooses nothing.
  RGCharacterMDIChild* window = NewWindow();
  character& c = *window->GetCharacter();
  page = Notes(window);
  type(page->NoteTextView, owed);
  ui.Reset();
  ui.answers = {platform::IDNO};
  click(page, 0);
  EXPECT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_EQ(page->CurrentNote(), -1);
  EXPECT_EQ(page->NoteList->currentRow(), -1);
  EXPECT_EQ(page->NoteTextView->toPlainText().toStdString(), owed.toStdString());
  EXPECT_EQ(TextOf(c, 0), "Normal");

  // "&Add" makes a note of it.
  ui.choiceAnswers = {13};
  page->AddButton->click();
  Settle();
  ASSERT_EQ(c.Notes.Count(), 5);
  EXPECT_EQ(c.Notes[4].Title, "Custom Note");
  EXPECT_EQ(TextOf(c, 4), owed.toStdString());
  EXPECT_EQ(page->NoteTextView->toPlainText().toStdString(), owed.toStdString());

  // The note shown keeps what was typed into it when another note is added.
  click(page, 0);
  type(page->NoteTextView, QStringLiteral("Black"));
  ui.choiceAnswers = {10};
  page->AddButton->click();
  Settle();
  EXPECT_EQ(TextOf(c, 0), "Black");
  EXPECT_EQ(c.Notes.Count(), 6);
  EXPECT_EQ(ui.CallsOf("MessageBox").size(), 1u) << "a note shown asks nothing";
}

// The text box holds nothing before a note is shown: what is typed there, as it
// comes, is all the new note says.
TEST_F(NotesPageTest, TheEmptyTextBoxIsEmpty) {
  StartShown();
  RGCharacterMDIChild* window = NewWindow();
  character& c = *window->GetCharacter();
  RGCharNotes* page = Notes(window);
  ASSERT_EQ(page->CurrentNote(), -1);
  EXPECT_TRUE(page->NoteTextView->toPlainText().isEmpty());
  page->NoteTextView->setFocus();
  QTest::mouseClick(page->NoteTextView->viewport(), Qt::LeftButton, {}, page->NoteTextView->viewport()->rect().center());
  QTest::keyClicks(page->NoteTextView, QStringLiteral("Owes the innkeeper 5 gp"));
  Settle();
  ui.choiceAnswers = {13};
  page->AddButton->click();
  Settle();
  ASSERT_EQ(c.Notes.Count(), 5);
  EXPECT_EQ(TextOf(c, 4), "Owes the innkeeper 5 gp");
}

}  // namespace
