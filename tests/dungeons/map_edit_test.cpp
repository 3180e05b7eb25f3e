/*
 * Exercises TDrawDocument's line and thing edits, its single undo record and the notifications a
 * RecordingView receives as (notification, index) pairs. Maps built by pushing lines straight into
 * the document start clean and with no record. Each edit made through a document method replaces
 * the record, and Undo swaps the map with what the record holds, so a second Undo redoes the edit.
 * KeepWholeMapForUndo snapshots the entire map, things and room counter included, ahead of changes
 * made directly to the members.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dungeons/map_document.h"
#include "tests/dungeons/map_test_support.h"

namespace {

class MapEditTest : public MapTest {
 protected:
  using Seen = std::vector<std::pair<int, int>>;

  // Five rooms numbered 1 to 5, clean, with no undo record.
  void FillFive() {
    // Box i spans x from i*20+1 to i*20+15 and carries room number i+1, so rooms 1 to 5 sit side
    // by side and never overlap.
    for (int i = 0; i < 5; ++i) doc.lines.push_back(std::make_unique<TLine>(Box(i * 20 + 1, 1, i * 20 + 15, 15, i + 1)));
  }
  std::vector<int> RoomOrder() const {
    std::vector<int> order;
    for (const auto& line : doc.lines) order.push_back(line->roomNumber);
    return order;
  }

  TDrawDocument doc;
};

TEST_F(MapEditTest, AppendToAnEmptyMap) {
  RecordingView view(doc);
  // AddLine returns the index the new line was appended at.
  EXPECT_EQ(doc.AddLine(Box(1, 1, 9, 9)), 0);
  EXPECT_EQ(view.seen, (Seen{{vnMapAppend, 0}}));
  EXPECT_TRUE(doc.IsDirty());
  EXPECT_EQ(doc.undoState, TDrawDocument::UndoAppend);
}

TEST_F(MapEditTest, UndoneDeleteComesBackLastAndASecondUndoDeletesItAgain) {
  FillFive();
  RecordingView view(doc);
  doc.DeleteLine(2);
  EXPECT_EQ(RoomOrder(), (std::vector<int>{1, 2, 4, 5}));
  doc.Undo();
  // Undoing a delete appends the line at the end (index 4), not back in its old place, and the
  // second Undo deletes it from there.
  EXPECT_EQ(RoomOrder(), (std::vector<int>{1, 2, 4, 5, 3}));
  doc.Undo();
  EXPECT_EQ(RoomOrder(), (std::vector<int>{1, 2, 4, 5}));
  EXPECT_EQ(view.seen, (Seen{{vnMapDelete, 2}, {vnMapAppend, 4}, {vnMapDelete, 4}}));

  // Indexes outside the list (-1, and 4 once only four lines remain) are ignored.
  doc.DeleteLine(-1);
  doc.DeleteLine(4);
  EXPECT_EQ(doc.LineCount(), 4);
}

TEST_F(MapEditTest, ModifyUndoUndoEndsModifiedInPlace) {
  FillFive();
  TLine changed = *doc.lines[1];
  changed.floor = 5;
  changed.roomNumber = 20;
  RecordingView view(doc);
  EXPECT_EQ(doc.ModifyLine(changed, 1), 1);
  // The first Undo puts back the old line and the second re-applies the change; all three
  // notifications name the same index, since the line never moves.
  doc.Undo();
  EXPECT_EQ(doc.lines[1]->roomNumber, 2);
  doc.Undo();
  EXPECT_EQ(RoomOrder(), (std::vector<int>{1, 20, 3, 4, 5}));
  EXPECT_EQ(doc.lines[1]->floor, 5);
  EXPECT_EQ(view.seen, (Seen{{vnMapModify, 1}, {vnMapModify, 1}, {vnMapModify, 1}}));
}

TEST_F(MapEditTest, BringToFront) {
  FillFive();
  // The moved line's new index, the last one, is returned; a line that is already last stays put,
  // and the move is kept as an append record.
  EXPECT_EQ(doc.BringLineToFront(1), 4);
  EXPECT_EQ(RoomOrder(), (std::vector<int>{1, 3, 4, 5, 2}));
  EXPECT_EQ(doc.BringLineToFront(4), 4);
  EXPECT_EQ(RoomOrder(), (std::vector<int>{1, 3, 4, 5, 2}));
  EXPECT_EQ(doc.undoState, TDrawDocument::UndoAppend);
  // Move to Top with a thing selected names no line: nothing happens.
  doc.BringLineToFront(0x7FFFFFFF);
  EXPECT_EQ(RoomOrder(), (std::vector<int>{1, 3, 4, 5, 2}));
}

TEST_F(MapEditTest, ClearLinesKeepsThingsAndTheDirtyFlag) {
  FillFive();
  doc.things.push_back(std::make_unique<TThing>());
  RecordingView view(doc);
  // Only lines are cleared and the map is left clean; the view gets one revert notification,
  // whatever the number of lines removed.
  doc.ClearLines();
  EXPECT_EQ(doc.LineCount(), 0);
  EXPECT_EQ(doc.ThingCount(), 1);
  EXPECT_FALSE(doc.IsDirty());
  EXPECT_EQ(view.seen, (Seen{{vnMapRevert, 1}}));
}

// Undo after a thing operation undoes that, and leaves the lines alone.
TEST_F(MapEditTest, UndoOfThingsTouchesNoLine) {
  FillFive();
  TThing door;
  door.type = kThingDoor;
  doc.AddThing(door);
  // The record belongs to the thing just added, so Undo removes only that thing.
  doc.Undo();
  EXPECT_EQ(doc.ThingCount(), 0);
  EXPECT_EQ(doc.LineCount(), 5);

  doc.DeleteLine(0);
  door.type = kThingSecretDoor;
  doc.AddThing(door);
  doc.DeleteThing(0);
  // The record belongs to DeleteThing, the last operation, so the deleted line stays deleted while
  // the thing returns.
  doc.Undo();
  ASSERT_EQ(doc.ThingCount(), 1);
  EXPECT_EQ(doc.things[0]->type, kThingSecretDoor);
  EXPECT_EQ(doc.LineCount(), 4);
}

// A change of the whole map keeps the map before it: Undo brings that back,
// things and room counter too, and a second Undo the change again.
TEST_F(MapEditTest, TheWholeMapKeptBeforeAChangeComesBackOnUndo) {
  FillFive();
  TThing door;
  door.type = kThingDoor;
  doc.things.push_back(std::make_unique<TThing>(door));
  doc.roomCounter = 5;
  const std::string before = doc.MapText();
  doc.SetDirty(false);
  // The snapshot is taken before the members are edited directly, and those edits make no record
  // of their own.
  doc.KeepWholeMapForUndo();
  doc.lines.clear();
  doc.things.clear();
  doc.lines.push_back(std::make_unique<TLine>(Box(50, 50, 90, 90, 6)));
  doc.roomCounter = 6;
  const std::string after = doc.MapText();
  ASSERT_TRUE(doc.CanUndo());
  RecordingView view(doc);
  doc.Undo();
  EXPECT_EQ(doc.MapText(), before);
  EXPECT_EQ(RoomOrder(), (std::vector<int>{1, 2, 3, 4, 5}));
  ASSERT_EQ(doc.ThingCount(), 1);
  EXPECT_EQ(doc.things[0]->type, kThingDoor);
  EXPECT_EQ(doc.roomCounter, 5);
  // The map is marked dirty after Undo even though the snapshot was taken while it was clean.
  EXPECT_TRUE(doc.IsDirty());
  EXPECT_EQ(view.seen, (Seen{{vnMapRevert, 1}}));
  doc.Undo();
  EXPECT_EQ(doc.MapText(), after);
  EXPECT_EQ(doc.roomCounter, 6);
  // A later edit has its own undo record.
  doc.AddLine(Box(1, 1, 9, 9));
  doc.Undo();
  EXPECT_EQ(doc.MapText(), after);
}

// Undo is offered exactly when it would change the map.
TEST_F(MapEditTest, UndoIsOfferedOnlyWhenItWouldChangeTheMap) {
  struct Case {
    const char* what;
    std::function<void(TDrawDocument&)> edit;
    bool canUndo;
  };
  const Case cases[] = {
      {"a new map", [](TDrawDocument&) {}, false},
      {"a line appended", [](TDrawDocument& d) { d.AddLine(Box(1, 1, 9, 9)); }, true},
      {"a line deleted", [](TDrawDocument& d) { d.DeleteLine(0); }, true},
      {"a line changed", [](TDrawDocument& d) { d.ModifyLine(Box(2, 2, 8, 8), 1); }, true},
      {"a thing placed", [](TDrawDocument& d) { d.AddThing(TThing()); }, true},
      {"a delete of no line", [](TDrawDocument& d) { d.DeleteLine(99); }, false},
      {"an append, then every line cleared", [](TDrawDocument& d) {
         d.AddLine(Box(1, 1, 9, 9));
         // Clearing lines drops any pending undo record, whether it came from an append or a
         // change.
         d.ClearLines();
       }, false},
      {"a change, then every line cleared", [](TDrawDocument& d) {
         d.ModifyLine(Box(2, 2, 8, 8), 4);
         d.ClearLines();
       }, false},
      {"an edit, then the record dropped", [](TDrawDocument& d) {
         d.AddLine(Box(1, 1, 9, 9));
         d.ForgetUndo();
       }, false},
      {"the whole map kept", [](TDrawDocument& d) { d.KeepWholeMapForUndo(); }, true},
      {"the whole map kept, then the record dropped", [](TDrawDocument& d) {
         d.KeepWholeMapForUndo();
         d.ForgetUndo();
       }, false},
  };
  for (const Case& c : cases) {
    TDrawDocument map;
    // The same five boxes as FillFive, rebuilt for every case so each starts from a fresh, clean
    // map with no record.
    for (int i = 0; i < 5; ++i) map.lines.push_back(std::make_unique<TLine>(Box(i * 20 + 1, 1, i * 20 + 15, 15, i + 1)));
    c.edit(map);
    EXPECT_EQ(map.CanUndo(), c.canUndo) << c.what;
    // What is not offered changes nothing when it is run all the same.
    if (!c.canUndo) {
      const std::string before = map.MapText();
      // Running Undo anyway must leave the map text exactly as it was.
      map.Undo();
      EXPECT_EQ(map.MapText(), before) << c.what;
    }
  }
}

}  // namespace
