#pragma once
// The notes page of the character window: the titles of the character's notes,
// and the title and text of the note shown, stored with "&Update", thrown away
// with "Re&load", new notes made with "&Add" (log entry, hair, eyes, custom note,
// homeland, player) and removed with "&Remove".
#include <QString>

#include "charwindow/character_page.h"

class QListWidget;
class RGDungeonNote;
class RGDungeonNotes;
class RGRichDisplay;
namespace controls {
class RGButton;
class RGDataEdit;
}  // namespace controls

class RGCharNotes : public RGPage {
 public:
  // Control and command ids of the page.
  enum : int {
    kTitleEdit = 37101,
    kTextView = 37102,
    kNoteList = 37103,
    kReloadButton = 37104,
    kUpdateButton = 37105,
    kAddButton = 37106,
    kRemoveButton = 37107,
  };
  // The text limit of a note whose number is negative.
  static constexpr int kDefaultTextLimit = 3000;
  // Notes whose number is below this are one line high.
  static constexpr int kMultiLineLimit = 100;

  RGCharNotes(RGCharacterMDIChild* window, int id, const QString& title);

  void ShowNote(int position);
  void CmReload();
  // Stores the fields into the note shown when they were edited.
  void UpdateNote();
  void CmAddNote();
  void CmRemoveNote();
  void FillNoteList();
  void EvNoteSelected();

  int CurrentNote() const { return currentNote_; }
  // The text limit of the note shown, and whether its field is one line.
  int TextLimit() const { return textLimit_; }
  bool SingleLine() const { return textLimit_ < kMultiLineLimit; }

  QListWidget* NoteList = nullptr;
  controls::RGDataEdit* NoteTitleEdit = nullptr;
  RGRichDisplay* NoteTextView = nullptr;
  controls::RGButton* ReloadButton = nullptr;
  controls::RGButton* UpdateButton = nullptr;
  controls::RGButton* AddButton = nullptr;
  controls::RGButton* RemoveButton = nullptr;

  void EnterPage(PageEntry how) override;
  void LeavePage() override { UpdateNote(); }

 protected:
  void PaintPage(QPainter& painter) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  RGDungeonNotes* Notes() const;
  // Whether a note of the character is shown, and whether the fields differ from what it showed.
  bool ShowsNote() const;
  bool Edited() const;
  void SelectRow(int row);
  void PlaceTextView();

  int currentNote_ = -1;
  int textLimit_ = kDefaultTextLimit;
  // What the fields showed, so that only edits are stored.
  QString shownTitle_;
  QString shownText_;
};
