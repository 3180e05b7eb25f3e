#pragma once
// The note editor pages of the campaign editor window. RGNoteEdit edits one note
// of any notes tree the window shows: its title, heading style, open-content and
// boxed-text flags and its text. RGTextEdit edits one plain text owned
// elsewhere. Both store every change at once.
#include <string>

#include "controls/campaign_control.h"

class QCheckBox;
class RGDungeonNote;
class RGRichDisplay;
namespace controls {
class RGDataEdit;
class RGDropDownBox;
}

class RGNoteEdit : public controls::RGCampaignControl {
 public:
  static constexpr int kPageId = 961;
  static constexpr int kTitleId = 920;
  static constexpr int kTextId = 889;
  static constexpr int kContentFlagsId = 150;
  static constexpr int kHeadingId = 151;

  RGNoteEdit(QWidget* parent, int id);

  // Binds the page to the note (may be null: the fields keep what they show
  // and edits go nowhere).
  void SetNote(RGDungeonNote* note);
  RGDungeonNote* EditedNote() const { return editedNote_; }

  controls::RGDataEdit* NoteTitleEdit() const { return titleEdit_; }
  RGRichDisplay* NoteTextView() const { return textView_; }
  QCheckBox* OpenContentCheck() const { return openContentCheck_; }
  QCheckBox* BoxedTextCheck() const { return boxedTextCheck_; }
  controls::RGDropDownBox* HeadingStyleBox() const { return headingBox_; }

  // The title field was left after a change: the note, the notes that name it
  // as parent or group, and the tree item take the new title.
  void StoreTitle();
  // The whole text of the field becomes the note's text.
  void StoreText();
  void CmContentFlags();
  void EvHeadingChosen();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  platform::qt::LRESULT EvEditChanged(int controlId, platform::qt::LPARAM lParam);
  void Edited();

  controls::RGDataEdit* titleEdit_;
  RGRichDisplay* textView_;
  QCheckBox* openContentCheck_;
  QCheckBox* boxedTextCheck_;
  controls::RGDropDownBox* headingBox_;
  RGDungeonNote* editedNote_ = nullptr;
  bool binding_ = false;  // the fields are being filled from the note, not edited
};

class RGTextEdit : public controls::RGCampaignControl {
 public:
  static constexpr int kPageId = 961;
  static constexpr int kTextId = 889;

  RGTextEdit(QWidget* parent, int id);

  // Binds the page to the text; an empty text is first set to "None". Null
  // leaves the page without a text.
  void SetText(std::string* text);
  std::string* EditedText() const { return editedText_; }
  RGRichDisplay* NoteTextView() const { return textView_; }
  void StoreText();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  RGRichDisplay* textView_;
  std::string* editedText_ = nullptr;
  bool binding_ = false;
};

// The text of a note or text field as the field shows it: RTF is read as RTF,
// anything else is plain text with its line breaks.
void ShowNoteText(RGRichDisplay& field, const std::string& text);
// The field's text as a note keeps it: plain text with CR LF line breaks.
std::string NoteTextOf(const RGRichDisplay& field);
