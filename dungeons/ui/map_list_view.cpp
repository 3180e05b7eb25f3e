/*
 * Shows one list entry per document line and keeps the entries in step through a document
 * listener. Appends, deletes and modifications patch single rows when the counts agree; anything
 * else reloads the whole list. Menu actions and widget shortcuts all go through the command table
 * filled by RegisterCommands, so each command id has one handler whatever triggers it. Pen changes
 * edit a copy of the chosen line and give it back to the document only when the query confirms.
 */
#include "dungeons/ui/map_list_view.h"

#include <QAction>
#include <QMenu>
#include <QShortcut>

#include "dungeons/map_queries.h"
#include "dungeons/ui/map_commands.h"
#include "dungeons/ui/map_host.h"
#include "dungeons/ui/map_save.h"
#include "platform/qt/command_router.h"

namespace dungeons {

namespace {

// Id of the list's own undo command; its handler and its enabler are both registered in
// RegisterCommands.
constexpr int kLineListUndo = 24321;

}  // namespace

TDrawListView::TDrawListView(TDrawDocument& doc, MapViewHost* host, QWidget* parent)
    : QListWidget(parent), doc_(doc), host_(host) {
  setObjectName(QString::fromLatin1(kViewName));
  setSortingEnabled(false);
  setFrameShape(QFrame::NoFrame);
  setUniformItemSizes(true);
  // The lambda captures this, which is why the destructor removes the listener.
  listenerId_ = doc_.AddListener([this](int event, int arg) { OnDocumentEvent(event, arg); });
  // Handlers are registered before the menu and the shortcuts are connected, because both of those
  // run commands through Responses().
  RegisterCommands();
  editMenu_ = new QMenu(QStringLiteral("&Edit"), this);
  struct Item {
    int id;
    const char* text;
  };
  // Entries with a null text become separators. The text after the tab only shows a key in the
  // menu; the keys themselves come from the QShortcut table below.
  const Item items[] = {{kLineListUndo, "&Undo\tCtrl+Z"},  {0, nullptr},          {CM_MAPDELETE, "&Delete\tDel"},
                        {CM_MAPCLEARALL, "C&lear All\tCtrl+Del"}, {0, nullptr}, {CM_MAPPENSIZE, "Pen Si&ze"},
                        {CM_MAPPENCOLOR, "Pen Colo&r"}};
  for (const Item& item : items) {
    if (!item.text) {
      editMenu_->addSeparator();
      continue;
    }
    const int id = item.id;
    QAction* action = editMenu_->addAction(QString::fromLatin1(item.text));
    // The id is stored on the action so that the context-menu handler can find the undo entry
    // among the actions.
    action->setData(id);
    connect(action, &QAction::triggered, this, [this, id] { Responses().RunCommand(id); });
  }
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) {
            // Undo is enabled or disabled each time the menu opens, according to doc_.CanUndo() at
            // that moment.
            for (QAction* action : editMenu_->actions())
              if (action->data().toInt() == kLineListUndo) action->setEnabled(doc_.CanUndo());
            editMenu_->popup(viewport()->mapToGlobal(at));
          });
  const std::pair<QKeySequence, int> keys[] = {{QKeySequence(Qt::CTRL | Qt::Key_Z), kLineListUndo},
                                               {QKeySequence(Qt::ALT | Qt::Key_Backspace), kLineListUndo},
                                               {QKeySequence(Qt::Key_Delete), CM_MAPDELETE},
                                               {QKeySequence(Qt::CTRL | Qt::Key_Delete), CM_MAPCLEARALL}};
  for (const auto& [sequence, id] : keys) {
    // Qt::WidgetShortcut makes the keys work only while the list itself has focus.
    auto* shortcut = new QShortcut(sequence, this, nullptr, nullptr, Qt::WidgetShortcut);
    const int command = id;
    connect(shortcut, &QShortcut::activated, this, [this, command] { Responses().RunCommand(command); });
  }
  LoadData();
}

TDrawListView::~TDrawListView() { doc_.RemoveListener(listenerId_); }

void TDrawListView::RegisterCommands() {
  auto& r = Responses();
  r.OnCommand(CM_MAPPENSIZE, [this] { ChangePen(false); });
  r.OnCommand(CM_MAPPENCOLOR, [this] { ChangePen(true); });
  r.OnCommand(CM_MAPDELETE, [this] { doc_.DeleteLine(currentRow()); });
  r.OnCommand(kLineListUndo, [this] { doc_.Undo(); });
  r.OnEnable(kLineListUndo, [this](platform::qt::CommandEnabler& ce) { ce.Enable(doc_.CanUndo()); });
  r.OnCommand(CM_MAPCLEARALL, [this] { doc_.ClearLines(); });
}

void TDrawListView::ChangePen(bool colour) {
  const int index = currentRow();
  const TLine* line = doc_.GetLine(index);
  if (!line) return;
  TLine copy = *line;
  // A false answer from the query leaves the document untouched, because only the copy was
  // changed.
  if (!(colour ? QueryPenColor(copy) : QueryPenSize(copy))) return;
  doc_.ModifyLine(copy, index);
}

// The colour is read with red in the low byte, then green, then blue. For example, 0x00FF8040
// gives "R64 G128 B255".
QString TDrawListView::LineText(const TLine& line) {
  const TColor colour = DrawnColor(line.penColor);
  return QStringLiteral("Color = R%1 G%2 B%3, Size = %4, Points = %5")
      .arg(colour & 0xFF)
      .arg((colour >> 8) & 0xFF)
      .arg((colour >> 16) & 0xFF)
      .arg(line.penSize)
      .arg(line.points.size());
}

void TDrawListView::LoadData() {
  clear();
  // Reading stops at the first index for which GetLine returns null. Since the list was just
  // cleared, each FormatLine call adds its entry at the end.
  for (int i = 0; const TLine* line = doc_.GetLine(i); ++i) FormatLine(*line, i);
  setCurrentRow(0);
}

// Replaces entry `index` with the line's text and selects it. An index past the end takes nothing
// out, because deleting the null from takeItem does nothing; the text is then appended. For
// example, with 3 entries and index 5, the text goes in at row 3 and row 3 is selected.
void TDrawListView::FormatLine(const TLine& line, int index) {
  if (index < 0) return;
  delete takeItem(index);
  insertItem(std::min(index, count()), LineText(line));
  setCurrentRow(std::min(index, count() - 1));
}

void TDrawListView::OnDocumentEvent(int event, int arg) {
  // Things are told by the same events with their own indexes: an event that
  // does not fit the lines is answered by reading them all again.
  switch (event) {
    case vnMapRevert: LoadData(); break;
    case vnMapAppend:
      // The list is patched only when it is exactly one entry short and `arg` is the new last row,
      // for example 4 entries, 5 lines and arg 4. Any other mismatch in counts reloads the list.
      if (count() == doc_.LineCount() - 1 && arg == count() && doc_.GetLine(arg)) {
        FormatLine(*doc_.GetLine(arg), arg);
        setCurrentRow(arg);
      } else if (count() != doc_.LineCount()) {
        LoadData();
      }
      break;
    case vnMapDelete:
      // Only a list one entry longer than the document, with `arg` a valid row, loses just that
      // row.
      if (count() == doc_.LineCount() + 1 && arg >= 0 && arg < count()) {
        delete takeItem(arg);
        // The selection moves on to the entry after the deleted one.
        setCurrentRow(std::min(arg, count() - 1));
      } else if (count() != doc_.LineCount()) {
        LoadData();
      }
      break;
    case vnMapModify:
      // An index that names no line leaves the list as it is.
      if (const TLine* line = doc_.GetLine(arg)) FormatLine(*line, arg);
      break;
    default:
      break;
  }
}

bool TDrawListView::CanClose() {
  // When another view shows the document, the answer is true without asking CanCloseMap; with a
  // null host the map is always asked.
  if (host_ && host_->HasOtherView(doc_, this)) return true;
  return CanCloseMap(doc_);
}

}  // namespace dungeons
