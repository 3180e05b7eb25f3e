// The editing operations of a map document and its one level of undo. An undo is
// itself recorded, so a second undo redoes.
#include "dungeons/map_document.h"

#include <utility>

int TDrawDocument::AddLine(const TLine& line) {
  // The old count becomes the new line's index. Undo of an append deletes the last line, so it
  // depends on the appended line still being last.
  const int index = LineCount();
  lines.push_back(std::make_unique<TLine>(line));
  SetDirty(true);
  NotifyViews(vnMapAppend, index);
  undoState = UndoAppend;
  undoOnThing = false;
  return index;
}

// Things keep an undo record of their own: an undo after placing or removing a
// thing must not take away or bring back a line.
int TDrawDocument::AddThing(const TThing& thing) {
  const int index = ThingCount();
  things.push_back(std::make_unique<TThing>(thing));
  SetDirty(true);
  // Things are announced with the same event numbers as lines; the argument is then an index into
  // the thing list.
  NotifyViews(vnMapAppend, index);
  undoState = UndoAppend;
  undoOnThing = true;
  return index;
}

void TDrawDocument::DeleteLine(int index) {
  TLine* line = GetLine(index);
  if (!line) return;
  // The copy is taken before the erase, because the erase destroys the stored line.
  undoLine = std::make_unique<TLine>(*line);
  lines.erase(lines.begin() + index);
  SetDirty(true);
  NotifyViews(vnMapDelete, index);
  undoState = UndoDelete;
  undoOnThing = false;
}

void TDrawDocument::DeleteThing(int index) {
  TThing* thing = GetThing(index);
  if (!thing) return;
  undoThing = std::make_unique<TThing>(*thing);
  things.erase(things.begin() + index);
  SetDirty(true);
  NotifyViews(vnMapDelete, index);
  undoState = UndoDelete;
  undoOnThing = true;
}

int TDrawDocument::ModifyLine(const TLine& line, int index) {
  TLine* stored = GetLine(index);
  // An out-of-range index changes nothing: no dirty flag, no notification, and the undo record
  // stays as it was.
  if (!stored) return index;
  // The old value goes into the undo record before it is overwritten. Undo calls ModifyLine with
  // it, which records the current value in turn, so a second undo restores the edit.
  undoLine = std::make_unique<TLine>(*stored);
  SetDirty(true);
  *stored = line;
  NotifyViews(vnMapModify, index);
  undoState = UndoModify;
  undoOnThing = false;
  undoIndex = index;
  return index;
}

int TDrawDocument::BringLineToFront(int index) {
  TLine* line = GetLine(index);
  if (!line) return index;
  // The copy is needed because DeleteLine destroys the original. With 5 lines and index 1, views
  // see a delete at 1 and an append at 4, and 4 is returned.
  const TLine copy = *line;
  SetDirty(true);
  DeleteLine(index);
  return AddLine(copy);
}

void TDrawDocument::ClearLines() {
  // Only lines are removed: things, the dirty flag and the undo record stay as they were, and
  // views are told the whole map changed.
  lines.clear();
  NotifyViews(vnMapRevert, 1);
}

void TDrawDocument::Undo() {
  // The swap puts the map from before this undo into the record and leaves the state at
  // UndoWholeMap, so the next undo swaps back.
  if (undoState == UndoWholeMap) {
    if (!undoMap) return;
    std::swap(lines, undoMap->lines);
    std::swap(things, undoMap->things);
    std::swap(roomCounter, undoMap->roomCounter);
    SetDirty(true);
    NotifyViews(vnMapRevert, 1);
    return;
  }
  if (undoOnThing) {
    if (undoState == UndoDelete && undoThing) {
      // The restored thing is added at the end through AddThing, which records an append, so a
      // further undo removes it again.
      const TThing copy = *undoThing;
      undoThing.reset();
      AddThing(copy);
    } else if (undoState == UndoAppend) {
      DeleteThing(ThingCount() - 1);
    }
    return;
  }
  switch (undoState) {
    case UndoDelete:
      if (undoLine) {
        const TLine copy = *undoLine;
        undoLine.reset();
        // The line comes back at the end of the list, not at the index it was deleted from.
        AddLine(copy);
      }
      break;
    case UndoAppend:
      DeleteLine(LineCount() - 1);
      break;
    case UndoModify:
      if (undoLine) {
        // undoLine is moved out first because ModifyLine replaces it with the value being undone;
        // previous keeps the restored value alive for the call.
        const std::unique_ptr<TLine> previous = std::move(undoLine);
        ModifyLine(*previous, undoIndex);
      }
      break;
    default:
      break;
  }
}

bool TDrawDocument::CanUndo() const {
  // Each test follows a branch of Undo. An append needs a nonempty list because Undo deletes the
  // last element. A modify needs its index still in range: after ClearLines, index 2 with no lines
  // gives false.
  if (undoState == UndoWholeMap) return undoMap != nullptr;
  if (undoOnThing) {
    if (undoState == UndoDelete) return undoThing != nullptr;
    return undoState == UndoAppend && !things.empty();
  }
  switch (undoState) {
    case UndoDelete:
      return undoLine != nullptr;
    case UndoAppend:
      return !lines.empty();
    case UndoModify:
      return undoLine != nullptr && undoIndex >= 0 && undoIndex < LineCount();
    default:
      return false;
  }
}

void TDrawDocument::ForgetUndo() {
  // undoLine and undoThing are kept, but with UndoNone neither Undo nor CanUndo reads them; the
  // whole-map record is freed.
  undoState = UndoNone;
  undoOnThing = false;
  undoMap.reset();
}

void TDrawDocument::KeepWholeMapForUndo() {
  auto kept = std::make_unique<WholeMap>();
  kept->lines.reserve(lines.size());
  // Deep copies, so later edits to the live lists leave the kept map unchanged.
  for (const auto& line : lines) kept->lines.push_back(std::make_unique<TLine>(*line));
  kept->things.reserve(things.size());
  for (const auto& thing : things) kept->things.push_back(std::make_unique<TThing>(*thing));
  kept->roomCounter = roomCounter;
  undoMap = std::move(kept);
  undoState = UndoWholeMap;
  undoOnThing = false;
}
