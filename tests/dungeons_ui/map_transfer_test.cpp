// Copying, cutting, pasting and dragging map objects as "RodiVaz" data, the
// painting of copied and linked objects, links to single lines, and the line
// list that follows the document entry by entry.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QTest>

#include "dungeons/map_queries.h"
#include "dungeons/ui/map_clipboard.h"
#include "dungeons/ui/map_commands.h"
#include "dungeons/ui/map_host.h"
#include "dungeons/ui/map_link_view.h"
#include "dungeons/ui/map_list_view.h"
#include "tests/dungeons_ui/map_window_fixture.h"

using namespace dungeons;

namespace {

constexpr int kTransferCut = 24322;
constexpr int kTransferCopy = 24323;
constexpr int kTransferUndo = 24321;

// A three-point line of the given pen.
TLine PenLine(TPoint a, TPoint b, TPoint c, TColor colour = 0, int size = 1) {
  TLine line;
  line.points = {a, b, c};
  line.penColor = colour;
  line.penSize = size;
  line.UpdateBounds();
  return line;
}

std::string ClipboardStream() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data) return {};
  return MapStreamOf(*data).value_or(std::string());
}

// A host that only says whether the document has another window.
class OtherViewHost : public MapViewHost {
 public:
  void FillFloorList() override {}
  int ChosenFloor() const override { return -1; }
  void SelectCampaignObject(void*) override {}
  void OpenLineList(TDrawDocument&) override {}
  bool HasOtherView(const TDrawDocument&, const QWidget*) const override { return otherView; }
  bool otherView = false;
};

class MapTransferTest : public MapWindowTest {
 protected:
  // A map of two pen lines and two doors, shown anew.
  void ShowTwoLinesAndTwoDoors() {
    doc.Close();
    doc.AddLine(PenLine({100, 100}, {150, 160}, {120, 190}));
    doc.AddLine(PenLine({400, 100}, {450, 160}, {420, 190}));
    doc.AddThing(Thing(kThingDoor, 200, 200));
    doc.AddThing(Thing(kThingDoor, 300, 200));
    MakeView();
  }
};

}  // namespace

TEST_F(MapTransferTest, CopyCarriesTheLineMovedToTheCornerAndLeavesTheMapAlone) {
  doc.title = "Caves";
  doc.AddLine(PenLine({100, 40}, {180, 90}, {130, 120}, 0x0000FF, 3));
  doc.SetDirty(false);
  MakeView();
  view->SelectLine(doc.GetLine(0));
  const TRect before = doc.GetLine(0)->bounds;
  Run(kTransferCopy);

  const std::string stream = ClipboardStream();
  ASSERT_FALSE(stream.empty());
  EXPECT_EQ(stream.substr(0, stream.find('\n')), "1 0 Caves");
  // The copy reads back with its bounds at (15, 15); the map line stays put.
  TDrawDocument other;
  ASSERT_TRUE(other.ReadSelection(stream, nullptr));
  ASSERT_EQ(other.LineCount(), 1);
  other.GetLine(0)->UpdateBounds();
  EXPECT_EQ(other.GetLine(0)->bounds.left, 15);
  EXPECT_EQ(other.GetLine(0)->bounds.top, 15);
  EXPECT_EQ(other.GetLine(0)->penColor, 0x0000FFu);
  EXPECT_EQ(doc.GetLine(0)->bounds, before);
  EXPECT_EQ(doc.LineCount(), 1);
  EXPECT_FALSE(doc.IsDirty());
  // Programs that take only pictures get the line drawn from (15, 15).
  const QImage picture = qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData());
  ASSERT_FALSE(picture.isNull());
  int inked = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) inked += (picture.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
  EXPECT_GT(inked, 50);
  EXPECT_EQ(picture.pixel(5, 5) & 0xFFFFFF, 0xFFFFFFu) << "nothing left of or above the corner";
}

TEST_F(MapTransferTest, PasteAppendsAtTheDropPointMarksTheMapChangedAndKeepsItsTitle) {
  doc.title = "Keep";
  doc.AddLine(PenLine({300, 300}, {340, 330}, {320, 360}));
  MakeView();
  TDrawDocument source;
  source.title = "Elsewhere";
  TLine copied = PenLine({100, 40}, {180, 90}, {130, 120});
  std::string stream;
  source.CommitSelection(stream, &copied);
  doc.SetDirty(false);

  const TPoint drop{200, 250};
  EXPECT_TRUE(view->ReadTransferData(*MakeMapMimeData(stream, {}), &drop));
  ASSERT_EQ(doc.LineCount(), 2);
  TLine& pasted = *doc.GetLine(1);
  pasted.UpdateBounds();
  EXPECT_EQ(pasted.points.front(), (TPoint{100 - copied.bounds.left + 15 + drop.x, 40 - copied.bounds.top + 15 + drop.y}));
  EXPECT_TRUE(doc.IsDirty());
  EXPECT_EQ(doc.title, "Keep");
  // Data without map objects is refused and changes nothing.
  QMimeData text;
  text.setText(QStringLiteral("1 0 x"));
  EXPECT_FALSE(view->ReadTransferData(text, &drop));
  EXPECT_EQ(doc.LineCount(), 2);
}

TEST_F(MapTransferTest, CutRemovesTheSelectionAndPastingBringsItBack) {
  struct Case {
    bool thing;
  };
  for (const Case c : {Case{false}, Case{true}}) {
    ShowTwoLinesAndTwoDoors();
    if (c.thing)
      view->SelectThing(doc.GetThing(1));
    else
      view->SelectLine(doc.GetLine(1));
    Run(kTransferCut);
    EXPECT_EQ(doc.LineCount(), c.thing ? 2 : 1) << c.thing;
    EXPECT_EQ(doc.ThingCount(), c.thing ? 1 : 2) << c.thing;
    // Nothing is selected next: a second Cut takes nothing.
    EXPECT_EQ(view->Selected(), nullptr) << c.thing;
    Run(kTransferCut);
    EXPECT_EQ(doc.LineCount() + doc.ThingCount(), 3);
    view->CmPaste();
    EXPECT_EQ(doc.LineCount(), 2) << c.thing;
    EXPECT_EQ(doc.ThingCount(), 2) << c.thing;
    view.reset();
  }
}

// The Delete key deletes the selected line or thing as Cut does, and leaves the
// clipboard as it was. Nothing is selected afterwards, so a second Delete takes
// nothing the user did not choose and Undo brings back what the first took.
TEST_F(MapTransferTest, TheDeleteKeyDeletesTheSelectionAsCutDoes) {
  for (const bool thing : {false, true}) {
    ShowTwoLinesAndTwoDoors();
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    if (thing)
      view->SelectThing(doc.GetThing(1));
    else
      view->SelectLine(doc.GetLine(1));
    view->activateWindow();
    view->setFocus();
    QTest::keyClick(view.get(), Qt::Key_Delete);
    EXPECT_EQ(doc.LineCount(), thing ? 2 : 1) << thing;
    EXPECT_EQ(doc.ThingCount(), thing ? 1 : 2) << thing;
    EXPECT_EQ(view->Selected(), nullptr) << thing;
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    QTest::keyClick(view.get(), Qt::Key_Delete);
    EXPECT_EQ(doc.LineCount() + doc.ThingCount(), 3) << thing;
    Run(kTransferUndo);
    EXPECT_EQ(doc.LineCount(), 2) << thing;
    EXPECT_EQ(doc.ThingCount(), 2) << thing;
    view.reset();
  }
}

TEST_F(MapTransferTest, DraggingTheSelectionOutOfTheWindowRemovesItOnlyWhenMoved) {
  doc.AddLine(PenLine({100, 100}, {150, 160}, {120, 190}));
  doc.AddLine(PenLine({300, 100}, {350, 160}, {320, 190}));
  MakeView(500, 400);
  std::vector<Qt::DropAction> answers{Qt::CopyAction, Qt::MoveAction};
  std::vector<std::string> dragged;
  view->runDrag = [&](QMimeData* data) {
    dragged.push_back(MapStreamOf(*data).value_or(""));
    delete data;
    const Qt::DropAction action = answers.front();
    answers.erase(answers.begin());
    return action;
  };
  Run(CM_MAPSELECT);
  for (int round = 0; round < 2; ++round) {
    const QPoint inside = view->ToDevice(TPoint{320, 150});
    Press(inside);
    Move(inside + QPoint(5, 5));
    Move(QPoint(view->viewport()->width() + 40, inside.y()));
    Release(QPoint(view->viewport()->width() + 40, inside.y()));
  }
  ASSERT_EQ(dragged.size(), 2u);
  EXPECT_EQ(dragged[0].substr(0, 2), "1 ");
  // A copy leaves the line; a move takes it out of the map and lets it go.
  EXPECT_EQ(doc.LineCount(), 1);
  EXPECT_EQ(doc.GetLine(0)->points.front(), (TPoint{100, 100}));
  EXPECT_EQ(view->Selected(), nullptr);
}

TEST_F(MapTransferTest, CopiedAndLinkedLinesArePaintedFromTheCorner) {
  doc.AddLine(PenLine({100, 40}, {180, 90}, {130, 120}));
  doc.AddLine(PenLine({400, 400}, {450, 460}, {420, 490}));
  MakeView();
  auto inkedBox = [](const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) box |= QRect(x, y, 1, 1);
    return box;
  };
  QImage copy(300, 200, QImage::Format_RGB32);
  copy.fill(Qt::white);
  {
    QPainter p(&copy);
    EXPECT_TRUE(view->PaintSelection(p, doc.GetLine(0)));
    EXPECT_FALSE(view->PaintSelection(p, nullptr));
  }
  const QRect drawn = inkedBox(copy);
  EXPECT_LE(std::abs(drawn.left() - 15), 1);
  EXPECT_LE(std::abs(drawn.top() - 15), 1);
  EXPECT_EQ(doc.GetLine(0)->points.front(), (TPoint{100, 40})) << "the map line is left where it was";

  QImage linked(300, 200, QImage::Format_RGB32);
  linked.fill(Qt::white);
  QImage whole(doc.pageWidth, doc.pageHeight, QImage::Format_RGB32);
  {
    QPainter p(&linked);
    EXPECT_TRUE(view->PaintLink(p, "1"));
    EXPECT_FALSE(view->PaintLink(p, "7"));
    QPainter all(&whole);
    EXPECT_TRUE(view->PaintLink(all, "All"));
  }
  EXPECT_EQ(inkedBox(linked).topLeft(), drawn.topLeft());
  EXPECT_EQ(whole, view->Picture());

  // The names and sizes given to programs that link to the map.
  EXPECT_EQ(view->ItemName(false), "content");
  EXPECT_EQ(view->ItemName(true), "");
  view->SelectLine(doc.GetLine(1));
  EXPECT_EQ(view->ItemName(true), "1");
  const std::string one = "1";
  const TRect part = view->PartSize(true, &one, nullptr);
  EXPECT_EQ(part.right, doc.GetLine(1)->bounds.right + 30);
  EXPECT_EQ(part.left, doc.GetLine(1)->bounds.left);
  const std::string all = "All";
  EXPECT_EQ(view->PartSize(true, &all, nullptr).left, 0);
}

TEST_F(MapTransferTest, ALinkToALineIsUpdatedOnlyForThatLine) {
  for (int i = 0; i < 5; ++i) doc.AddLine(PenLine({10 * i, 10}, {10 * i + 5, 20}, {10 * i, 30}));
  MakeView();
  TDrawLinkView& link = view->SetLink("3");
  TLine changed = *doc.GetLine(2);
  changed.penSize = 4;
  doc.ModifyLine(changed, 2);
  EXPECT_EQ(link.UpdateCount(), 0);
  changed = *doc.GetLine(3);
  changed.penSize = 4;
  doc.ModifyLine(changed, 3);
  EXPECT_EQ(link.UpdateCount(), 1);
  doc.DeleteLine(3);
  EXPECT_EQ(link.UpdateCount(), 2);
  // A moniker that names no line answers nothing.
  TDrawLinkView lost(doc, "40");
  EXPECT_FALSE(lost.EvMapChanged(1));
  EXPECT_TRUE(link.EvMapChanged(3));
}

TEST_F(MapTransferTest, TheLineListFollowsTheDocumentEntryByEntry) {
  TLine red = PenLine({0, 0}, {10, 10}, {20, 0}, 0x0000FF, 3);
  red.points.push_back({30, 10});
  red.points.push_back({40, 0});
  doc.AddLine(red);
  doc.AddLine(PenLine({0, 50}, {10, 60}, {20, 50}));
  doc.AddLine(PenLine({0, 90}, {10, 99}, {20, 90}, 0x00FF00, 2));
  OtherViewHost host;
  TDrawListView list(doc, &host);
  ASSERT_EQ(list.count(), 3);
  EXPECT_EQ(list.item(0)->text(), QStringLiteral("Color = R255 G0 B0, Size = 3, Points = 5"));
  EXPECT_EQ(list.item(2)->text(), QStringLiteral("Color = R0 G255 B0, Size = 2, Points = 3"));
  EXPECT_EQ(list.currentRow(), 0);

  // Delete removes the chosen line and the choice moves to the next entry.
  list.setCurrentRow(1);
  list.Responses().RunCommand(CM_MAPDELETE);
  ASSERT_EQ(doc.LineCount(), 2);
  EXPECT_EQ(list.count(), 2);
  EXPECT_EQ(list.currentRow(), 1);
  EXPECT_EQ(list.currentItem()->text(), QStringLiteral("Color = R0 G255 B0, Size = 2, Points = 3"));

  // A cancelled pen size changes neither the line nor the undo record.
  const int undoState = doc.undoState;
  ui.textAnswers.push_back(std::nullopt);
  list.Responses().RunCommand(CM_MAPPENSIZE);
  EXPECT_EQ(doc.GetLine(1)->penSize, 2);
  EXPECT_EQ(doc.undoState, undoState);
  // A confirmed one is recorded and shown.
  ui.textAnswers.push_back("7");
  list.Responses().RunCommand(CM_MAPPENSIZE);
  EXPECT_EQ(doc.GetLine(1)->penSize, 7);
  EXPECT_EQ(doc.undoState, TDrawDocument::UndoModify);
  EXPECT_EQ(list.item(1)->text(), QStringLiteral("Color = R0 G255 B0, Size = 7, Points = 3"));
  list.Responses().RunCommand(kTransferUndo);
  EXPECT_EQ(list.item(1)->text(), QStringLiteral("Color = R0 G255 B0, Size = 2, Points = 3"));

  // Lines drawn elsewhere appear; clearing empties the list.
  doc.AddLine(PenLine({5, 5}, {6, 6}, {7, 5}));
  EXPECT_EQ(list.count(), 3);
  EXPECT_EQ(list.currentRow(), 2);
  list.Responses().RunCommand(CM_MAPCLEARALL);
  EXPECT_EQ(list.count(), 0);
}

TEST_F(MapTransferTest, ClosingTheLineListAsksOnlyWhenItIsTheMapsLastWindow) {
  doc.AddLine(PenLine({0, 0}, {10, 10}, {20, 0}));
  OtherViewHost host;
  TDrawListView list(doc, &host);
  ASSERT_TRUE(doc.IsDirty());
  host.otherView = true;
  EXPECT_TRUE(list.CanClose());
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
  host.otherView = false;
  ui.answers.push_back(platform::IDCANCEL);
  EXPECT_FALSE(list.CanClose());
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].caption, "Changed Map");
  EXPECT_TRUE(doc.IsDirty());
}
