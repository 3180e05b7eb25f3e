#pragma once
// The note clipboard shared by every campaign editor window. It keeps its own
// deep copy of the copied note's collection, so a paste never reaches a note
// that was deleted, rebuilt or closed with its window after it was copied.
#include <memory>

#include "rules/notes.h"

class RGNoteClipboard {
 public:
  // Remembers the note and the notes of its collection (`owner`, null when it
  // has none) that hang below it.
  void Copy(const RGDungeonNote& note, const RGDungeonNotes* owner);
  void Clear();
  // The remembered note; null when nothing is held.
  RGDungeonNote* Note();
  // The copy of the collection that held the note; null when it had none.
  RGDungeonNotes* Owner() { return owner_.get(); }

 private:
  std::unique_ptr<RGDungeonNotes> owner_;
  std::unique_ptr<RGDungeonNote> loose_;  // a note that belonged to no collection
  int position_ = -1;
};

// The one clipboard of the program.
RGNoteClipboard& NoteClipboard();
