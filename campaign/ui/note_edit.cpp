/*
 * Shows and stores the text of a note, or of a plain string, on campaign-editor pages.
 * ShowNoteText loads RTF or plain text into the display, and NoteTextOf saves it back as plain
 * text with CRLF line ends. RGNoteEdit also edits the note's title, content flags and heading
 * style, renaming references and the tree label when the title changes. A binding_ flag stops the
 * text-change signal from storing while SetNote or SetText fills the controls.
 */
#include "campaign/ui/note_edit.h"

#include <QCheckBox>
#include <QPainter>
#include <QTextDocument>

#include "campaign/note_editing.h"
#include "campaign/page_dispatch.h"
#include "campaign/ui/campaign_window.h"
#include "controls/control_messages.h"
#include "controls/data_edit.h"
#include "controls/drop_down_box.h"
#include "controls/rich_display.h"
#include "platform/qt/rtf_reader.h"
#include "platform/rtf_document.h"
#include "rules/notes.h"

namespace {

// A note's Heading is a position in this list, and kHeadingStyleCount must match its length for
// the range check in SetNote.
constexpr const char* kHeadingStyles[] = {"Normal", "Chapter Heading", "Heading 2", "Heading 3", "Text Caption", "None"};
constexpr int kHeadingStyleCount = 6;

}  // namespace

void ShowNoteText(RGRichDisplay& field, const std::string& text) {
  if (platform::LooksLikeRtf(text)) {
    platform::qt::ReadRtfInto(text, *field.document());
  } else {
    QString plain = QString::fromStdString(text);
    // CRLF line ends in stored text become single newlines for the widget; NoteTextOf turns them
    // back.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    field.setPlainText(plain);
  }
  field.document()->setModified(false);
}

std::string NoteTextOf(const RGRichDisplay& field) {
  // Only plain text is stored, so formatting read from RTF is lost: a loaded RTF note is saved as
  // plain text at its first change.
  QString plain = field.toPlainText();
  plain.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return plain.toStdString();
}

// ---- RGNoteEdit ----

RGNoteEdit::RGNoteEdit(QWidget* parent, int id)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Tables"), 160, 0, 550, 300),
      titleEdit_(new controls::RGDataEdit(this, kTitleId, QStringLiteral("None"), QString(), 75, 5, 180, 20, 256)),
      textView_(new RGRichDisplay(this, kTextId, "", 10, 50, 350, 300 - 40)),
      openContentCheck_(new QCheckBox(QStringLiteral("Open Content"), this)),
      boxedTextCheck_(new QCheckBox(QStringLiteral("Boxed Text"), this)),
      headingBox_(new controls::RGDropDownBox(this, kHeadingId, 5, 27, 150)) {
  // Both boxes carry one control id and start at one place; resizeEvent sets them apart.
  controls::SetControlId(openContentCheck_, kContentFlagsId);
  controls::SetControlId(boxedTextCheck_, kContentFlagsId);
  openContentCheck_->setGeometry(10, 85, 15, 15);
  boxedTextCheck_->setGeometry(10, 85, 15, 15);
  for (const char* style : kHeadingStyles) headingBox_->AddString(QString::fromUtf8(style));

  Responses().OnMessage(controls::RGM_EDITCHANGED, [this](controls::WPARAM w, controls::LPARAM l) {
    return EvEditChanged(static_cast<int>(w), l);
  });
  // Every change of the text is stored, typed, pasted or cut alike.
  connect(textView_, &QTextEdit::textChanged, this, [this] {
    if (!binding_) StoreText();
  });
  connect(openContentCheck_, &QCheckBox::clicked, this, [this] { CmContentFlags(); });
  connect(boxedTextCheck_, &QCheckBox::clicked, this, [this] { CmContentFlags(); });
  headingBox_->onCloseUp = [this] { EvHeadingChosen(); };

  AddTabStopWithTip(titleEdit_, QStringLiteral("Heading/Title of the note."));
  AddTabStopWithTip(openContentCheck_, QStringLiteral("Check if the note is Open Content (See OGL)."));
  AddTabStopWithTip(headingBox_, QStringLiteral("Heading Style (See Tips section for details.)"));
  AddTreeTabStop();

  // The clipboard copies the note this page edits while it is shown.
  if (TCampaignMDIChild* window = CampaignWindowOf(parent))
    window->Editor().Commands.editedNote = [this]() -> RGDungeonNote* { return Shown() ? editedNote_ : nullptr; };
}

void RGNoteEdit::SetNote(RGDungeonNote* note) {
  // The target is set before the null check, so a null note unbinds the page and later stores do
  // nothing.
  editedNote_ = note;
  if (!note) return;
  // Setting the text fires textChanged, which without this flag would write the same text back and
  // mark the page edited.
  binding_ = true;
  titleEdit_->SetText(QString::fromStdString(note->Title), false);
  titleEdit_->Field()->SetChanged(false);
  ShowNoteText(*textView_, note->Text);
  openContentCheck_->setChecked(note->OpenContent);
  boxedTextCheck_->setChecked(note->Boxed);
  // A Heading outside the six styles shows no choice.
  headingBox_->setCurrentIndex(note->Heading >= 0 && note->Heading < kHeadingStyleCount ? note->Heading : -1);
  binding_ = false;
  update();
}

void RGNoteEdit::Edited() {
  if (Owner()) Owner()->PageEdited();
}

platform::qt::LRESULT RGNoteEdit::EvEditChanged(int controlId, platform::qt::LPARAM lParam) {
  if (controlId == kTextId) {
    if (!binding_) StoreText();
  } else if (controlId == kTitleId && (lParam >> 16) != 0) {
    // The keystrokes themselves change nothing: the title counts once the field is left.
    StoreTitle();
  }
  return 0;
}

void RGNoteEdit::StoreText() {
  if (!editedNote_) return;
  Edited();
  // The whole text, however long: a note read from a file may hold more than one screen of it.
  editedNote_->Text = NoteTextOf(*textView_);
  textView_->document()->setModified(false);
}

void RGNoteEdit::StoreTitle() {
  if (!editedNote_) return;
  Edited();
  const std::string newTitle = titleEdit_->GetText().toStdString();
  TCampaignMDIChild* window = CampaignWindowOf(this);
  RGEditorTree* tree = window ? &window->Editor().Tree.Tree : nullptr;
  // A note that does not know its collection is found in the one its tree item shows.
  RGDungeonNotes* owner = editedNote_->Owner;
  if (!owner && tree && RGEditorTree::GetNodeObject(tree->Selected()) == editedNote_)
    owner = NoteCollectionOfItem(tree->Selected());
  // Renaming references needs the old title, so it runs before the assignment.
  if (owner) RenameReferences(*owner, editedNote_->Title, newTitle);
  editedNote_->Title = newTitle;
  // The selected tree item's label takes the new title.
  if (tree && tree->Selected()) tree->SetLabel(tree->Selected(), newTitle);
}

void RGNoteEdit::CmContentFlags() {
  if (!editedNote_) return;
  // Both boxes are read at each click, since they share one handler.
  editedNote_->OpenContent = openContentCheck_->isChecked();
  editedNote_->Boxed = boxedTextCheck_->isChecked();
  Edited();
}

void RGNoteEdit::EvHeadingChosen() {
  int position = headingBox_->currentIndex();
  if (position < 0) {
    // With nothing chosen, the box returns to the first style, "Normal", and the note takes 0.
    headingBox_->setCurrentIndex(0);
    position = 0;
  }
  if (!editedNote_) return;
  // Only an actual change of style marks the page edited.
  if (position != editedNote_->Heading) Edited();
  editedNote_->Heading = position;
}

void RGNoteEdit::resizeEvent(QResizeEvent* event) {
  controls::RGCampaignControl::resizeEvent(event);
  const int w = width();
  const int h = height();
  // The title field starts right of its label, which it would hide otherwise.
  titleEdit_->setGeometry(75, 5, std::max(40, w - 150 - 70), 20);
  // The two check boxes sit one above the other against the right edge, each 145 pixels wide.
  openContentCheck_->setGeometry(w - 145, 5, 145, 15);
  boxedTextCheck_->setGeometry(w - 145, 30, 145, 15);
  textView_->setGeometry(5, 55, std::max(40, w - 20), std::max(40, h - 100));
  headingBox_->setGeometry(5, 27, std::max(60, w / 2), headingBox_->sizeHint().height());
  update();
}

void RGNoteEdit::paintEvent(QPaintEvent* event) {
  controls::RGCampaignControl::paintEvent(event);
  QPainter painter(this);
  DrawLabel(painter, 5, 10, QStringLiteral("Title"));
}

// ---- RGTextEdit ----

RGTextEdit::RGTextEdit(QWidget* parent, int id)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Tables"), 160, 0, 550, 300),
      textView_(new RGRichDisplay(this, kTextId, "", 10, 10, 350, 300 - 40)) {
  connect(textView_, &QTextEdit::textChanged, this, [this] {
    if (!binding_) StoreText();
  });
}

void RGTextEdit::SetText(std::string* text) {
  editedText_ = text;
  if (!text) return;
  // An empty string is replaced by "None" in the edited record itself, before it is shown.
  if (text->empty()) *text = "None";
  binding_ = true;
  ShowNoteText(*textView_, *text);
  binding_ = false;
  update();
}

void RGTextEdit::StoreText() {
  if (!editedText_) return;
  if (Owner()) Owner()->PageEdited();
  *editedText_ = NoteTextOf(*textView_);
  textView_->document()->setModified(false);
}

void RGTextEdit::resizeEvent(QResizeEvent* event) {
  controls::RGCampaignControl::resizeEvent(event);
  textView_->setGeometry(5, 5, std::max(40, width() - 20), std::max(40, height() - 20));
  update();
}
