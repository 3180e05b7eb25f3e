#pragma once
// The base of every editor page of the campaign and configuration editor window:
// it holds the page's controls beside the window's tree and gives all pages the
// same keys: Tab through the page's own order and on to the tree, Escape and
// Enter to the buttons of those key roles, Alt+letter to a button's mnemonic.
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "controls/key_preprocessing.h"
#include "controls/tab_handler.h"
#include "platform/qt/response_table.h"

class QPainter;

namespace controls {

// What a page needs of the editor window around it.
class CampaignOwner {
 public:
  virtual ~CampaignOwner() = default;
  virtual QWidget* TreeWindow() = 0;
  // Recomputes the window's caption for the page now shown.
  virtual void SetCaption() = 0;
  // The page stored an edit into the record it is bound to: the window marks
  // the campaign or the configuration changed, whichever holds the record.
  virtual void PageEdited() {}
  // The page renamed the record of the selected tree item: the item shows the
  // name (at most 60 characters).
  virtual void RenameSelectedItem(const std::string&) {}
};

// A text a page draws with DrawLabel at (x, y), and the control it names (none
// for a text that stands alone).
struct PageLabel {
  QString text;
  int x = 0;
  int y = 0;
  const QWidget* field = nullptr;
};

class RGCampaignControl : public QWidget, public platform::qt::CommandTarget, public KeyPreProcessor {
 public:
  // The page sits in the pane the editor window keeps beside its tree; the
  // editor window around that pane is its owner.
  RGCampaignControl(QWidget* parent, int id, const QString& title, int x, int y, int w, int h);

  CampaignOwner* Owner() const { return owner_; }
  QWidget* GetTreeWindow() const { return owner_ ? owner_->TreeWindow() : nullptr; }
  RGTabHandler& TabList() { return tabs_; }
  bool Shown() const { return shown_; }

  // Shows or hides the page; unless told to leave the focus where it is, the page's
  // first stop takes it.
  void ShowPage(bool show, bool takeFocus = true);
  // Places the page; taking the focus later puts it back here.
  void SetPageRect(const QRect& rect);
  void FocusFirst();
  // Presses the first child button whose mnemonic key is held down (only while shown).
  void ClickHeldButton();

  void AddTabStop(QWidget* window) { tabs_.Add(window); }
  void AddTabStopWithTip(QWidget* window, const QString& tip);
  void AddTreeTabStop() { tabs_.Add(GetTreeWindow()); }
  static void AddTooltip(QWidget* window, const QString& tip);

  // Labels in the label font and the configuration's text colour. DrawLabel lifts
  // the text 5 pixels; each answers the top-left corner the text was drawn at.
  QPoint DrawLabel(QPainter& painter, int x, int y, const QString& text) const;
  void DrawLabels(QPainter& painter, const std::vector<PageLabel>& labels) const;
  // Where DrawLabel puts the text: its top-left corner and the text's size.
  static QRect LabelRect(const PageLabel& label);
  // The width of the widest of the texts in the label font.
  static int LabelWidth(std::initializer_list<QString> texts);
  // A small label given a width is shortened in its middle to fit it.
  QPoint DrawSmallLabel(QPainter& painter, int x, int y, const QString& text, int width = 0) const;
  // 5 pixels right of the control, level with its top; the control's text when none is given.
  QPoint DrawControlLabel(QPainter& painter, const QWidget* control, const QString* text = nullptr) const;
  // Draws the part (x, y, cx, cy) of page-sized background art at the same place.
  static void DrawBitmap(QPainter& painter, const QImage& art, int x, int y, int cx, int cy);
  void InvalidateArea(int x, int y, int w, int h) { update(x, y, w, h); }

  bool PreProcessKey(QKeyEvent& key, bool dryRun) override;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool HandleTab(bool dryRun);
  int x_, y_, w_, h_;
  bool shown_ = false;
  CampaignOwner* owner_ = nullptr;
  RGTabHandler tabs_;
};

}  // namespace controls
