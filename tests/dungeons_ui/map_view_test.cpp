// The drawing view's state and commands: tools, zoom with its caption, grid,
// turning things, the close question, random dungeons and Move to Top.
#include <QAction>
#include <QMenu>
#include <filesystem>

#include "dungeons/ui/map_commands.h"
#include "platform/qt/command_router.h"
#include "resources/command_ids.h"
#include "tests/dungeons_ui/map_window_fixture.h"

using namespace dungeons;

namespace {

class MapViewTest : public MapWindowTest {
 protected:
  // Reads the checked and enabled flags that the command router reports for the given command id
  // on the current view, the same state a menu item or toolbar button would show.
  platform::qt::CommandEnabler State(int id) { return platform::qt::RouteEnabler(view.get(), id); }
};

TEST_F(MapViewTest, ANewViewDrawsWithThePenWithoutGridAtFullSize) {
  MakeView();
  // A fresh view starts with the pen tool, grid step 0 with the grid hidden, and zoom 100, which
  // the caption shows as just the title with no ratio.
  EXPECT_EQ(view->CurrentTool(), TDrawView::ToolPen);
  EXPECT_TRUE(State(CM_MAPPEN).checked);
  EXPECT_FALSE(State(CM_MAPSELECT).checked);
  EXPECT_EQ(view->GridStep(), 0);
  EXPECT_FALSE(view->GridShown());
  EXPECT_EQ(view->Zoom(), 100);
  EXPECT_TRUE(State(CM_MAPZOOM100).checked);
  EXPECT_EQ(view->Caption().toStdString(), "New Map");
  // The caption is computed; the map's own title stays.
  EXPECT_EQ(doc.title, "Terrain Map");

  // The tools are exclusive: choosing the box tool clears the pen's check.
  Run(CM_MAPBOX);
  EXPECT_TRUE(State(CM_MAPBOX).checked);
  EXPECT_FALSE(State(CM_MAPPEN).checked);
  // Erase is offered only while drawing into the background.
  EXPECT_FALSE(State(CM_MAPERASE).enabled);
  // Turning on drawing into the background is what makes Erase available, so the order of these
  // two steps matters.
  Run(CM_MAPDRAWTOOL);
  EXPECT_TRUE(State(CM_MAPERASE).enabled);
  EXPECT_TRUE(State(CM_MAPDRAWTOOL).checked);
}

TEST_F(MapViewTest, UndoIsOfferedOnlyOnceTheMapWasChanged) {
  MakeView();
  EXPECT_FALSE(State(resources::CM_EDITUNDO).enabled) << "nothing was done yet";
  Run(CM_MAPBOX);
  // Dragging with the box tool from (100,100) to (220,180) adds exactly one line to the document,
  // which is what makes Undo available.
  Press(QPoint(100, 100));
  Release(QPoint(220, 180));
  ASSERT_EQ(doc.LineCount(), 1);
  EXPECT_TRUE(State(resources::CM_EDITUNDO).enabled);
  Run(resources::CM_EDITUNDO);
  EXPECT_EQ(doc.LineCount(), 0);
  // The undo is itself recorded: the box can be brought back.
  EXPECT_TRUE(State(resources::CM_EDITUNDO).enabled);
}

TEST_F(MapViewTest, ZoomStepsThroughItsTableAndShowsTheRatioInTheCaption) {
  MakeView();
  struct Step {
    int from;
    int command;
    int zoom;
    const char* caption;
  };
  // The steps show the zoom table: 5, 20, 25, 33, 50, 100, 200 and up to 800, with 5 and 800 as
  // the ends where the command does nothing. Zoom in from 17 lands on 20, and zoom out from 10
  // lands on 5. The caption prints the ratio from the zoom, so 33 reads 1:3, 20 reads 1:5 and 200
  // reads 2:1.
  const Step steps[] = {
      {100, CM_MAPZOOMOUT, 50, "New Map 1:2"},  {50, CM_MAPZOOMOUT, 33, "New Map 1:3"},
      {17, CM_MAPZOOMIN, 20, "New Map 1:5"},    {33, CM_MAPZOOMOUT, 25, "New Map 1:4"},
      {100, CM_MAPZOOMIN, 200, "New Map 2:1"},  {800, CM_MAPZOOMIN, 800, "New Map 8:1"},
      {5, CM_MAPZOOMOUT, 5, "New Map 1:20"},    {10, CM_MAPZOOMOUT, 5, "New Map 1:20"},
      {200, CM_MAPZOOM100, 100, "New Map"},     {100, CM_MAPZOOM50, 50, "New Map 1:2"},
      {70, CM_MAPZOOMIN, 200, "New Map 2:1"},  // a zoom not in the table counts as 100 %
  };
  // Each step sets the starting zoom directly, so the steps do not depend on each other's results.
  for (const Step& s : steps) {
    view->SetZoom(s.from);
    Run(s.command);
    EXPECT_EQ(view->Zoom(), s.zoom) << s.from << " by " << s.command;
    EXPECT_EQ(view->Caption().toStdString(), s.caption) << s.from << " by " << s.command;
  }
  // A zoom of zero still yields a caption, with the ratio 1:0.
  view->SetZoom(0);
  EXPECT_EQ(view->Caption().toStdString(), "New Map 1:0");
  view->SetZoom(200);
  // Only the radio entry that matches the current zoom is checked.
  EXPECT_TRUE(State(CM_MAPZOOM200).checked);
  EXPECT_FALSE(State(CM_MAPZOOM100).checked);
}

TEST_F(MapViewTest, CaptionNamesTheMapTitleAndItsBackground) {
  // The map title is set before MakeView, so the view builds its first caption from it.
  doc.mapTitle = "Crypt";
  MakeView();
  EXPECT_EQ(view->Caption().toStdString(), "Crypt");
  doc.background = "/maps/crypt.png";
  // A background path changes the document only, so the caption is rebuilt on request. The zoom
  // ratio is then appended after the background in parentheses.
  view->UpdateCaption();
  EXPECT_EQ(view->Caption().toStdString(), "Crypt (/maps/crypt.png)");
  view->SetZoom(50);
  EXPECT_EQ(view->Caption().toStdString(), "Crypt (/maps/crypt.png) 1:2");
}

TEST_F(MapViewTest, GridStepsCycleUpAndDown) {
  MakeView();
  // Grid Up cycles 0 to 12, 24, 48 and back to 0. Grid Down walks the same ring the other way.
  for (int expected : {12, 24, 48, 0}) {
    Run(CM_MAPGRIDUP);
    EXPECT_EQ(view->GridStep(), expected);
  }
  for (int expected : {48, 24, 12, 0}) {
    Run(CM_MAPGRIDDOWN);
    EXPECT_EQ(view->GridStep(), expected);
  }
  Run(CM_MAPSHOWGRID);
  EXPECT_TRUE(view->GridShown());
  EXPECT_TRUE(State(CM_MAPSHOWGRID).checked);
}

TEST_F(MapViewTest, RotatingTheSelectedThingTurnsItByWholeQuarters) {
  doc.AddThing(Thing(kThingDoor, 100, 100));
  MakeView();
  view->SelectThing(doc.GetThing(0));
  struct Turn {
    int from;
    int command;
    int to;
  };
  // Angles wrap modulo 360: 0 turned back 90 gives 270, and 90 turned 180 gives 270. A 45 is not
  // snapped to a quarter; turning back subtracts 90, giving 315.
  const Turn turns[] = {{0, CM_MAPROTATEBACK90, 270}, {270, CM_MAPROTATE90, 0},  {90, CM_MAPROTATE180, 270},
                        {0, CM_MAPROTATE90, 90},      {180, CM_MAPROTATE180, 0}, {45, CM_MAPROTATEBACK90, 315}};
  for (const Turn& t : turns) {
    doc.GetThing(0)->angle = DegreesToAngle(t.from);
    // The dirty flag is cleared before each turn, so the check below proves that this command, not
    // an earlier one, marked the map changed.
    doc.SetDirty(false);
    Run(t.command);
    EXPECT_EQ(AngleToDegrees(doc.GetThing(0)->angle), t.to) << t.from << " by " << t.command;
    EXPECT_TRUE(doc.IsDirty());
  }
  // Without a selected thing nothing turns.
  view->ClearSelection();
  Run(CM_MAPROTATE90);
  // The angle stays at 315 from the last table entry, and the command is reported as disabled.
  EXPECT_EQ(AngleToDegrees(doc.GetThing(0)->angle), 315);
  EXPECT_FALSE(State(CM_MAPROTATE90).enabled);
}

TEST_F(MapViewTest, AChangedMapAsksBeforeItsWindowCloses) {
  MakeView();
  // An unchanged map closes without any message box.
  EXPECT_TRUE(view->CanClose());
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());

  doc.AddLine(Room(10, 10, 60, 60));
  ui.answers = {platform::IDCANCEL};
  EXPECT_FALSE(view->CanClose());
  const auto asked = ui.CallsOf("MessageBox");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, "This map has been changed.  Do you wish to save it now?");
  EXPECT_EQ(asked[0].caption, "Changed Map");
  // Only the low four bits of the flags are compared, where the button set is chosen, so any icon
  // flags do not affect the check.
  EXPECT_EQ(asked[0].flags & 0xF, static_cast<unsigned>(platform::MB_YESNOCANCEL));
  // Cancel keeps the map open and changed: the next close asks again.
  EXPECT_TRUE(doc.IsDirty());

  // Yes saves the map into the file the user chooses.
  ui.answers = {platform::IDYES};
  // Yes with a chosen file writes the map to disk and clears the dirty flag.
  ui.fileAnswers = {TempPath("keep.mpd").string()};
  EXPECT_TRUE(view->CanClose());
  EXPECT_FALSE(doc.IsDirty());
  EXPECT_TRUE(std::filesystem::exists(TempPath("keep.mpd")));

  // Yes with a cancelled file dialog keeps the window open and the map changed.
  doc.AddLine(Room(70, 70, 90, 90));
  // Clearing the document's path makes saving ask for a file name again. No file answer is queued
  // this time, so the save does not happen and closing is refused.
  doc.SetDocPath({});
  ui.answers = {platform::IDYES};
  EXPECT_FALSE(view->CanClose());
  EXPECT_TRUE(doc.IsDirty());

  // No closes without saving and is not asked again.
  ui.answers = {platform::IDNO};
  EXPECT_TRUE(view->CanClose());
  // After No, a further close neither asks nor adds a message box.
  const std::size_t questions = ui.CallsOf("MessageBox").size();
  EXPECT_TRUE(view->CanClose());
  EXPECT_EQ(ui.CallsOf("MessageBox").size(), questions);
}

TEST_F(MapViewTest, RandomDungeonOverADrawingAsksFirstAndUndoBringsTheDrawingBack) {
  doc.AddLine(Room(10, 10, 50, 50));
  doc.AddThing(Thing(kThingDoor, 30, 30));
  // The text form of the whole map is the snapshot that No and Undo are checked against.
  const std::string drawing = doc.MapText();
  MakeView();
  view->SelectThing(doc.GetThing(0));
  doc.SetDirty(false);

  // No: the drawing stays as it was.
  ui.answers = {platform::IDNO};
  Run(CM_MAPRANDOMDUNGEON);
  const auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Random Dungeon");
  // The question offers only Yes and No, with the question icon, compared as an exact flag value.
  EXPECT_EQ(boxes[0].flags, platform::MB_YESNO | platform::MB_ICONQUESTION);
  EXPECT_NE(boxes[0].text.find("replaces everything drawn on this map"), std::string::npos) << boxes[0].text;
  EXPECT_EQ(doc.MapText(), drawing);
  EXPECT_FALSE(doc.IsDirty());

  // Yes: the dungeon replaces the map.
  ui.answers = {platform::IDYES};
  Run(CM_MAPRANDOMDUNGEON);
  // Replacing the map clears the selection, since the selected door is gone.
  EXPECT_EQ(view->Selected(), nullptr);
  EXPECT_GT(doc.LineCount(), 3);
  EXPECT_TRUE(doc.IsDirty()) << "a new dungeon must be saved";
  // None of the new lines keeps the old room's bounds, which shows the old drawing was removed
  // rather than added to.
  for (const auto& line : doc.lines) EXPECT_FALSE(line->bounds == Room(10, 10, 50, 50).bounds);
  const std::string dungeon = doc.MapText();
  // Undo brings the drawing back, door and all; a second Undo the dungeon again.
  ASSERT_TRUE(State(resources::CM_EDITUNDO).enabled);
  Run(resources::CM_EDITUNDO);
  EXPECT_EQ(doc.MapText(), drawing);
  ASSERT_EQ(doc.ThingCount(), 1);
  // Undo is recorded as its own step, so undoing twice swaps back to the dungeon.
  Run(resources::CM_EDITUNDO);
  EXPECT_EQ(doc.MapText(), dungeon);

  // An empty map is filled without a question.
  doc.lines.clear();
  doc.things.clear();
  ui.Reset();
  Run(CM_MAPRANDOMDUNGEON);
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
  EXPECT_GT(doc.LineCount(), 3);

  // Only the selected line's bounds are filled, and the line goes; Undo brings
  // back the map as it was, the line included.
  doc.lines.clear();
  doc.things.clear();
  doc.AddLine(Room(300, 300, 600, 600));
  const std::string oneRoom = doc.MapText();
  view->SelectLine(doc.GetLine(0));
  const TRect area = doc.GetLine(0)->bounds;
  doc.SetDirty(false);
  ui.Reset();
  Run(CM_MAPRANDOMDUNGEON);
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty()) << "a selected line says where the dungeon goes";
  EXPECT_EQ(view->Selected(), nullptr);
  ASSERT_GT(doc.LineCount(), 0);
  // Every new line lies inside the selected room's bounds, allowing 1 unit outside on the left and
  // top and 2 on the right and bottom. No reference lines are produced.
  for (const auto& line : doc.lines) {
    EXPECT_GE(line->bounds.left, area.left - 1);
    EXPECT_GE(line->bounds.top, area.top - 1);
    EXPECT_LE(line->bounds.right, area.right + 2);
    EXPECT_LE(line->bounds.bottom, area.bottom + 2);
    EXPECT_NE(line->kind, TLine::ReferenceLine);
  }
  EXPECT_TRUE(doc.IsDirty());
  // The view keeps the extent of its own map.
  EXPECT_EQ(gMapExtent.right, doc.pageWidth);
  EXPECT_EQ(gMapExtent.bottom, doc.pageHeight);
  Run(resources::CM_EDITUNDO);
  EXPECT_EQ(doc.MapText(), oneRoom);
}

TEST_F(MapViewTest, MoveToTopBringsOnlyALineToTheFront) {
  doc.AddLine(Room(10, 10, 50, 50));
  doc.AddLine(Room(100, 100, 150, 150));
  doc.AddLine(Room(200, 200, 250, 250));
  doc.AddThing(Thing(kThingDoor, 300, 300));
  MakeView();
  view->SelectThing(doc.GetThing(0));
  const std::string before = doc.MapText();
  // With a thing selected, Move to Top leaves the lines in place; only the start of the map text
  // is compared.
  Run(CM_MAPMOVETOTOP);
  EXPECT_EQ(doc.MapText().substr(0, 60), before.substr(0, 60));
  EXPECT_EQ(doc.LineCount(), 3);
  EXPECT_EQ(view->Selected(), doc.GetLine(0));

  view->SelectLine(doc.GetLine(0));
  // Top means the end of the line list: the first room moves from index 0 to index 2.
  Run(CM_MAPMOVETOTOP);
  ASSERT_EQ(doc.LineCount(), 3);
  EXPECT_EQ(doc.GetLine(2)->bounds, Room(10, 10, 50, 50).bounds);
  EXPECT_EQ(view->Selected(), doc.GetLine(0));
}

TEST_F(MapViewTest, ContextMenuGraysWhatNeedsASelection) {
  doc.AddLine(Room(10, 10, 50, 50));
  MakeView();
  QMenu* menu = view->ContextMenu();
  ASSERT_NE(menu, nullptr);
  QStringList texts;
  // Separators are recorded as "-" so the layout of the menu, not just its entries, is compared.
  for (QAction* action : menu->actions()) texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
  EXPECT_EQ(texts, (QStringList{"Move to Top", "Random Dungeon", "-", "Increase Grid", "Decrease Grid", "-",
                                "Setup Reference", "Edit Label"}));
  // A missing entry reads as disabled, so a misspelled text would make an EXPECT_TRUE fail rather
  // than pass.
  auto enabled = [&](const QString& text) {
    for (QAction* action : menu->actions())
      if (action->text() == text) return action->isEnabled();
    return false;
  };
  // The right click is what refreshes the entries' enabled states before they are read.
  QTest::mouseClick(view->viewport(), Qt::RightButton, {}, QPoint(400, 400));
  EXPECT_FALSE(enabled("Move to Top"));
  EXPECT_FALSE(enabled("Edit Label"));
  EXPECT_TRUE(enabled("Random Dungeon"));
  // The popup is closed before the next click opens it again.
  menu->hide();
  view->SelectLine(doc.GetLine(0));
  QTest::mouseClick(view->viewport(), Qt::RightButton, {}, QPoint(400, 400));
  EXPECT_TRUE(enabled("Move to Top"));
  EXPECT_TRUE(enabled("Setup Reference"));
  menu->hide();
  // Its entries run the view's commands.
  for (QAction* action : menu->actions())
    if (action->text() == "Increase Grid") action->trigger();
  // Triggering the menu action runs the same command as Run, taking the grid step from 0 to 12.
  EXPECT_EQ(view->GridStep(), 12);
}

TEST_F(MapViewTest, PenSizeColourAndFloorChangeTheSelectedLineOnlyWhenConfirmed) {
  doc.AddLine(Room(10, 10, 50, 50, 0));
  MakeView();
  view->SelectLine(doc.GetLine(0));
  doc.SetDirty(false);
  // The undo state is reset so that a cancelled command that recorded an undo would show here.
  doc.undoState = TDrawDocument::UndoNone;

  // A null text answer is a cancelled input: the line, the dirty flag and the undo state all stay
  // as they were.
  ui.textAnswers = {std::nullopt};
  Run(CM_MAPPENSIZE);
  EXPECT_FALSE(doc.IsDirty());
  EXPECT_EQ(doc.undoState, TDrawDocument::UndoNone);

  ui.textAnswers = {std::string("4")};
  Run(CM_MAPPENSIZE);
  EXPECT_EQ(doc.GetLine(0)->penSize, 4);
  EXPECT_TRUE(doc.IsDirty());
  // The undo brings back the line as it was before.
  doc.Undo();
  // The room was built with pen size 1, and the undo restores it.
  EXPECT_EQ(doc.GetLine(0)->penSize, 1);

  ui.colorAnswers = {0x0000FF};
  Run(CM_MAPPENCOLOR);
  EXPECT_EQ(doc.GetLine(0)->penColor, 0x0000FFu);

  ui.pickAnswers = {4};  // "Grass"
  Run(CM_MAPFLOOR);
  // The chosen list index is one more than the stored floor value: index 4 stores 3.
  EXPECT_EQ(doc.GetLine(0)->floor, 3);

  // Without a selection the pen of new lines changes, and the automation pen with it.
  view->ClearSelection();
  ui.textAnswers = {std::string("3")};
  Run(CM_MAPPENSIZE);
  // With no selection the size goes to the view's working line, the document's pen and its current
  // line alike.
  EXPECT_EQ(view->WorkingLine().penSize, 3);
  EXPECT_EQ(doc.penSize, 3);
  EXPECT_EQ(doc.currentLine->penSize, 3);
  // The floor command then asks for a thing, and says there is none.
  Run(CM_MAPFLOOR);
  // The message box is read from the end of the list, so earlier boxes in this test do not matter.
  EXPECT_EQ(ui.CallsOf("MessageBox").back().text, "No selected Thing.");
}

TEST_F(MapViewTest, ALabelAndAThingPlacedOnTheSelectedRoom) {
  doc.AddLine(Room(100, 120, 200, 220, 0, 7));
  MakeView();
  view->SelectLine(doc.GetLine(0));
  // An empty label text leaves the line without a label rather than storing an empty one.
  ui.textAnswers = {std::string("")};
  Run(CM_MAPEDITLABEL);
  EXPECT_FALSE(doc.GetLine(0)->label);
  ui.textAnswers = {std::string("Throne")};
  Run(CM_MAPEDITLABEL);
  ASSERT_TRUE(doc.GetLine(0)->label);
  EXPECT_EQ(*doc.GetLine(0)->label, "Throne");
  const auto asked = ui.CallsOf("InputText");
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.back().caption, "Label");

  Run(CM_MAPPLACETHING);
  ASSERT_EQ(doc.ThingCount(), 1);
  EXPECT_EQ(doc.GetThing(0)->type, kThingDoor);
  // The door is placed one unit left of and above the room's top-left corner (100,120), at
  // (99,119), and takes the room's number 7.
  EXPECT_EQ(doc.GetThing(0)->position, (TPoint{99, 119}));
  EXPECT_EQ(doc.GetThing(0)->roomNumber, 7);
  view->ClearSelection();
  Run(CM_MAPPLACETHING);
  // With no selection the thing goes to (0,0) with room number -1.
  EXPECT_EQ(doc.GetThing(1)->position, (TPoint{0, 0}));
  EXPECT_EQ(doc.GetThing(1)->roomNumber, -1);
}

}  // namespace
