#pragma once
// The base of the character window's eight pages. A page fills the window's
// client area left of the button column; the window shows one page at a time.
// The base gives every page its background (button face, or the parchment when
// the configuration asks for it), its labels, repaints that wait for the window
// to be set up, Alt+letter for its own buttons, and the road to the window and
// its character. The window reaches a page's own refreshes through the virtual
// operations below, so that a page class can be replaced without the window.
#include <QWidget>

#include "controls/key_preprocessing.h"
#include "platform/qt/response_table.h"

class QPainter;
class RGCharacterMDIChild;
class character;

// How the window brings a page up: by the page's own button or menu command, or
// as a step of the "&Page" cycle (a few pages refresh a little differently then).
enum class PageEntry { Command, Cycle };

class RGPage : public QWidget, public platform::qt::CommandTarget, public controls::KeyPreProcessor {
 public:
  // Made at (0, 0), 500 by 300, hidden until the window shows it.
  RGPage(RGCharacterMDIChild* window, int id, const QString& title);

  int Id() const { return id_; }
  RGCharacterMDIChild* GetCharacterWindow() const { return window_; }
  character* GetCharacter() const;
  bool IsShown() const { return !isHidden(); }
  void ShowPage(bool show) { setVisible(show); }

  // Labels in the page font: 12 pixels high (small: 10), the configuration's
  // text colour, the top-left corner at (x, y). DrawLabel fills behind the text
  // with the button face, as the labels of the pages always had.
  void DrawLabel(QPainter& painter, int x, int y, const QString& text) const;
  void DrawSmallLabel(QPainter& painter, int x, int y, const QString& text) const;
  // The parchment over `area` when the configuration asks for it, continuing the
  // window's texture from the page's position; nothing otherwise.
  void PaintBackground(QPainter& painter, const QRect& area) const;
  // Repaints the rectangle once the window is set up; before that nothing happens.
  void InvalidateArea(int x, int y, int w, int h);
  // The window's character has unsaved changes.
  void MarkChanged();

  // ---- What the window asks of its pages (each page does its own part) ----
  // The page is about to be shown: it reads the character again.
  virtual void EnterPage(PageEntry how) { (void)how; }
  // Another page is about to be shown: the page stores what is being edited.
  virtual void LeavePage() {}
  // The configuration changed; `shown` tells whether this is the page on view.
  virtual void ConfigurationChanged(bool shown) { (void)shown; }
  // The character's current class changed.
  virtual void CurrentClassChanged() {}
  // A brand-new character's skill points were reckoned again.
  virtual void SkillPointsReset() {}
  // Items may have gone with a removed level.
  virtual void ItemsChanged() {}
  // The page's own next view (the printout's next sheet page).
  virtual void TurnSheetPage() {}

  bool PreProcessKey(QKeyEvent& key, bool dryRun) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // Drawn over the background: the page's labels.
  virtual void PaintPage(QPainter& painter) { (void)painter; }

 private:
  RGCharacterMDIChild* window_;
  int id_;
};
