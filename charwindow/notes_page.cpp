/*
 * Edits the character's notes through a list of titles, the shown note's title and text in
 * editable fields, and buttons that store, reload, add and remove notes. currentNote_ indexes the
 * note shown, while shownTitle_ and shownText_ hold what the fields last showed, so UpdateNote
 * writes only real edits. Adding a note and changing the selection both store pending edits first.
 * Text typed while no note is shown stays as loose text, which Add turns into the new note.
 */
#include "charwindow/notes_page.h"

#include <QListWidget>
#include <QPainter>
#include <QSignalBlocker>
#include <string>

#include "character/character.h"
#include "charwindow/character_window.h"
#include "controls/buttons.h"
#include "controls/control_look.h"
#include "controls/control_messages.h"
#include "controls/data_edit.h"
#include "controls/rich_display.h"
#include "platform/ui_services.h"
#include "rules/notes.h"

namespace {

// Long enough for every title the character's own notes make ("Log Entry 12: <date>").
constexpr int kNoteTitleLimit = 80;

QString NotesText(const std::string& s) { return QString::fromStdString(s); }

// The first `limit` characters, never cutting a character in two.
std::string NoteCut(const QString& text, int limit) { return text.left(limit).toStdString(); }

}  // namespace

RGCharNotes::RGCharNotes(RGCharacterMDIChild* window, int id, const QString& title) : RGPage(window, id, title) {
  setFont(controls::GuiFont());
  NoteList = new QListWidget(this);
  controls::SetControlId(NoteList, kNoteList);
  NoteList->setGeometry(5, 305, 150, 150);
  NoteTitleEdit = new controls::RGDataEdit(this, kTitleEdit, QString(), QString(), 80, 5, 130, 20, kNoteTitleLimit);
  // Empty until a note is shown: what is typed there is all a new note says.
  NoteTextView = new RGRichDisplay(this, kTextView, "", 5, 30, 300, 170);
  // Pasted rich text is taken as plain text, matching the plain text the note stores.
  NoteTextView->setAcceptRichText(false);
  ReloadButton = new controls::RGButton(this, kReloadButton, controls::kNoKey, QStringLiteral("Reload"), 145, 210, 60, 30);
  UpdateButton = new controls::RGButton(this, kUpdateButton, controls::kNoKey, QStringLiteral("&Update"), 5, 210, 60, 30);
  AddButton = new controls::RGButton(this, kAddButton, controls::kNoKey, QStringLiteral("A&dd"), 75, 210, 60, 30);
  RemoveButton = new controls::RGButton(this, kRemoveButton, controls::kNoKey, QStringLiteral("Rem&ove"), 215, 210, 60, 30);
  auto& r = Responses();
  r.OnCommand(kAddButton, [this] { CmAddNote(); });
  r.OnCommand(kUpdateButton, [this] { UpdateNote(); });
  r.OnCommand(kReloadButton, [this] { CmReload(); });
  r.OnCommand(kRemoveButton, [this] { CmRemoveNote(); });
  connect(NoteList, &QListWidget::currentRowChanged, this, [this] { EvNoteSelected(); });
  FillNoteList();
  shownTitle_ = NoteTitleEdit->GetText();
  shownText_ = NoteTextView->toPlainText();
}

void RGCharNotes::EnterPage(PageEntry how) {
  // A step of the page cycle keeps the list as it is.
  if (how == PageEntry::Command) FillNoteList();
}

RGDungeonNotes* RGCharNotes::Notes() const {
  character* c = GetCharacter();
  return c ? &c->Notes : nullptr;
}

void RGCharNotes::SelectRow(int row) {
  // Blocking signals keeps a programmatic selection from running EvNoteSelected, which would store
  // and reshow notes partway through the caller's work.
  const QSignalBlocker quiet(NoteList);
  NoteList->setCurrentRow(row);
}

void RGCharNotes::FillNoteList() {
  const QSignalBlocker quiet(NoteList);
  NoteList->clear();
  if (RGDungeonNotes* notes = Notes())
    for (const RGDungeonNote& note : *notes) NoteList->addItem(NotesText(note.Title));
}

void RGCharNotes::PlaceTextView() {
  const int w = width();
  const int h = height();
  // A note whose limit is below kMultiLineLimit gets a one-line, unwrapped field 25 high; others
  // fill the height less 100 (h=500 gives 400). The width is two thirds of the page.
  NoteTextView->setLineWrapMode(SingleLine() ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
  NoteTextView->setVerticalScrollBarPolicy(SingleLine() ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
  NoteTextView->setGeometry(5, 25, w / 3 + w / 3, SingleLine() ? 25 : h - 100);
}

void RGCharNotes::ShowNote(int position) {
  RGDungeonNotes* notes = Notes();
  if (!notes) return;
  // The index is stored before the range check, so position -1 makes ShowsNote false while the
  // fields and their baselines stay as they were.
  currentNote_ = position;
  if (position < 0 || position >= notes->Count()) return;
  const RGDungeonNote& note = (*notes)[static_cast<std::size_t>(position)];
  NoteTitleEdit->SetText(NotesText(note.Title), true);
  // A negative MaxLength takes the 3000 default; MaxLength 50 gives a single-line field because 50
  // < 100.
  textLimit_ = note.MaxLength < 0 ? kDefaultTextLimit : note.MaxLength;
  PlaceTextView();
  NoteTextView->setPlainText(NotesText(note.Text));
  // Baselines are read back from the widgets rather than from the note, so whatever the widgets do
  // to the text on setting it does not count as an edit.
  shownTitle_ = NoteTitleEdit->GetText();
  shownText_ = NoteTextView->toPlainText();
}

void RGCharNotes::CmReload() { ShowNote(currentNote_); }

bool RGCharNotes::ShowsNote() const {
  const RGDungeonNotes* notes = Notes();
  return notes && currentNote_ >= 0 && currentNote_ < notes->Count();
}

bool RGCharNotes::Edited() const {
  return NoteTitleEdit->GetText() != shownTitle_ || NoteTextView->toPlainText() != shownText_;
}

void RGCharNotes::UpdateNote() {
  // A note that is gone is never written over by another one; only edits are
  // stored, so a long note read from a file is not cut by being looked at.
  if (!ShowsNote() || !Edited()) return;
  const QString title = NoteTitleEdit->GetText();
  const QString text = NoteTextView->toPlainText();
  RGDungeonNote& note = (*Notes())[static_cast<std::size_t>(currentNote_)];
  if (title != shownTitle_) note.Title = NoteCut(title, kNoteTitleLimit);
  if (text != shownText_) note.Text = NoteCut(text, textLimit_);
  shownTitle_ = title;
  shownText_ = text;
  MarkChanged();
  // The row is read before the refill clears the list, then restored quietly because titles may
  // have changed.
  const int row = NoteList->currentRow();
  FillNoteList();
  SelectRow(row);
}

void RGCharNotes::CmAddNote() {
  character* c = GetCharacter();
  if (!c) return;
  // What was typed goes into its note: the note shown keeps it, and text typed
  // with no note shown becomes the new note's.
  UpdateNote();
  // This is read after UpdateNote: if a note was shown, the baselines now match the fields, so
  // only loose text counts.
  const bool loose = !ShowsNote() && Edited();
  const QString typedTitle = NoteTitleEdit->GetText();
  const QString typedText = NoteTextView->toPlainText();
  const bool titleTyped = typedTitle != shownTitle_;
  const bool textTyped = typedText != shownText_;
  // Any other answer returns before the list is touched, leaving loose text in the fields.
  switch (platform::Ui().NoteType()) {
    case 10: c->AddLogEntry(); break;
    case 11: c->SetDefaultHair(); break;
    case 12: c->SetDefaultEyes(); break;
    case 13: c->AddCustomNote(); break;
    case 14: c->SetDefaultHomeland(); break;
    case 15: c->SetDefaultPlayer(); break;
    default: return;
  }
  FillNoteList();
  // The new note is taken to be the last row; ShowNote overwrites the fields, so the typed values
  // captured above are put back afterwards.
  const int last = NoteList->count() - 1;
  SelectRow(last);
  MarkChanged();
  ShowNote(last);
  if (!loose) return;
  if (titleTyped) NoteTitleEdit->SetText(typedTitle, false);
  if (textTyped) NoteTextView->setPlainText(typedText);
  // Stores the restored loose text into the new note, because it now differs from the baselines
  // ShowNote just set.
  UpdateNote();
}

void RGCharNotes::CmRemoveNote() {
  if (!ShowsNote()) return;
  RGDungeonNotes* notes = Notes();
  notes->RemoveAt(currentNote_);
  // Marked changed so that closing the window asks to keep the removal.
  MarkChanged();
  FillNoteList();
  if (notes->Empty()) {
    currentNote_ = -1;
    return;
  }
  // Keeps the same index, which now holds the following note, or steps back when the last note was
  // removed; removing index 4 of 5 shows index 3.
  const int shown = currentNote_ < notes->Count() ? currentNote_ : notes->Count() - 1;
  SelectRow(shown);
  ShowNote(shown);
}

void RGCharNotes::EvNoteSelected() {
  // Only loose text prompts; edits to a shown note are stored below without asking.
  if (!ShowsNote() && Edited()) {
    const int answer = platform::Ui().MessageBox(
        "The text typed belongs to no note (\"Add\" makes a note of it).\r\nThrow it away?", "Notes",
        platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2);
    if (answer != platform::IDYES) {
      SelectRow(-1);
      return;
    }
  }
  UpdateNote();
  ShowNote(NoteList->currentRow());
}

void RGCharNotes::resizeEvent(QResizeEvent* event) {
  RGPage::resizeEvent(event);
  const int w = width();
  const int h = height();
  PlaceTextView();
  // The list takes the right third beside the text view; w=600 puts it at x=405, 190 wide.
  NoteList->setGeometry((w / 3) * 2 + 5, 25, w / 3 - 10, h - 100);
  NoteTitleEdit->setGeometry(60, 5, w - 70, 20);
  const std::pair<controls::RGButton*, int> buttons[] = {
      {UpdateButton, 10}, {AddButton, 75}, {ReloadButton, 140}, {RemoveButton, 205}};
  for (const auto& [button, x] : buttons) button->setGeometry(x, h - 40, 60, 25);
}

void RGCharNotes::PaintPage(QPainter& painter) { DrawLabel(painter, 5, 5, QStringLiteral("Note:")); }
