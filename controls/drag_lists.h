#pragma once
// Lists whose entries can be dragged onto a partner list and that carry a popup
// menu: a drop onto the partner and the matching menu command send the page the
// same command, so the page has one handler for both. The lists only hold texts.
#include <QListWidget>
#include <QMenu>
#include <string>

#include "platform/qt/response_table.h"

namespace controls {

// Cursors a drag shows.
inline constexpr int DL_STOPCURSOR = 1;
inline constexpr int DL_COPYCURSOR = 2;

class RGDragList : public QListWidget, public platform::qt::CommandTarget {
  Q_OBJECT

 public:
  // `dropTarget` is the partner's control id, `dropCommand` what a drop on it sends; 0 for none.
  RGDragList(QWidget* parent, int id, int x, int y, int width, int height, int dropTarget, int dropCommand);

  int Id() const { return id_; }
  int DropTarget() const { return dropTarget_; }
  int DropCommand() const { return dropCommand_; }
  // What a double click or Return on an entry sends the page, and what Delete
  // sends (the list's Remove command); 0 for none.
  int ActivateCommand() const { return activateCommand_; }
  int RemoveCommand() const { return removeCommand_; }
  QMenu& PopupMenu() { return popup_; }
  bool IsDragging() const { return dragging_; }

  // The drag operations, in the order a drag calls them; points are global.
  virtual bool BeginDrag(int item, const QPoint& point);
  virtual int Dragging(int item, const QPoint& point);
  virtual void Dropped(int item, const QPoint& point);

  // The id of the control under a global point: the nearest window up from the
  // widget there that has one; 0 for none.
  static int ControlIdAt(const QPoint& globalPoint);

 protected:
  // A right click that hit an entry or not; true to go on and show the menu.
  virtual bool RightClickOnNothing() { return false; }
  // Runs just before the menu shows, with the entry selected.
  virtual void PrepareMenu() {}
  // Appends a command routed to the page.
  void AddCommand(int id, const std::string& text, bool enabled = true);
  void SetKeyCommands(int activateCommand, int removeCommand);
  // Selects the entry at the point of the viewport (when there is one) and shows
  // the menu there, as a right click does.
  void OpenMenuAt(const QPoint& point);
  void AddSeparator();
  bool DropsOnPartner(const QPoint& globalPoint) const;

  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int id_;
  int dropTarget_;
  int dropCommand_;
  QMenu popup_;
  // Sends the command to the page when the page takes it now; true when sent.
  bool SendToPage(int command);

  int activateCommand_ = 0;
  int removeCommand_ = 0;
  int pressRow_ = -1;
  QPoint pressPos_;
  bool dragging_ = false;
};

// The feats a character may take (288); drops on the character's feats (289) add.
class TListFeats : public RGDragList {
  Q_OBJECT

 public:
  TListFeats(QWidget* parent, int id, int x, int y, int width, int height);

 protected:
  void PrepareMenu() override;
};

// The character's feats (289); drops on 288 remove.
class RGListCharFeats : public RGDragList {
  Q_OBJECT

 public:
  RGListCharFeats(QWidget* parent, int id, int x, int y, int width, int height);
};

// The spells a character may learn (296); drops on the character's spells (291) add.
class RGListSpells : public RGDragList {
  Q_OBJECT

 public:
  RGListSpells(QWidget* parent, int id, int x, int y, int width, int height);
};

// The character's spells (291); drops on 296 remove.
class RGListCharSpells : public RGDragList {
  Q_OBJECT

 public:
  RGListCharSpells(QWidget* parent, int id, int x, int y, int width, int height);
};

// The lists of the configuration editor pages: no dragging, a menu of list commands
// that opens on empty space too.
class RGListClassFeatures : public RGDragList {
  Q_OBJECT

 public:
  RGListClassFeatures(QWidget* parent, int id, int x, int y, int width, int height);
  bool BeginDrag(int, const QPoint&) override { return false; }
  int Dragging(int, const QPoint&) override { return DL_STOPCURSOR; }
  void Dropped(int, const QPoint&) override {}

 protected:
  bool RightClickOnNothing() override { return true; }
  // Each entry is offered as the page's enablers decide; a command the page
  // does not answer is greyed.
  void PrepareMenu() override;
};

}  // namespace controls
