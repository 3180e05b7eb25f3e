#pragma once
// The document window of a map view: the drawing view under its tool bar, or
// the line list alone. It saves the map, asks before a changed map closes,
// carries the view's caption and prints the drawn map.
#include <QWidget>
#include <map>

#include "dungeons/map_document.h"
#include "platform/qt/printable.h"
#include "platform/qt/response_table.h"

class QAction;
class QToolBar;

namespace dungeons {

class TDrawView;

class TMapMDIChild : public QWidget, public platform::qt::CommandTarget, public platform::qt::PrintablePicture {
  Q_OBJECT
 public:
  // Takes the view (a TDrawView or a TDrawListView) as its client.
  TMapMDIChild(TDrawDocument& doc, QWidget* view, QWidget* parent = nullptr);

  TDrawDocument& Document() const { return doc_; }
  QWidget* View() const { return view_; }
  // The drawing view, or null for a line list.
  TDrawView* DrawView() const;
  QToolBar* ToolBar() const { return toolBar_; }
  QAction* ToolAction(int id) const;
  // Sets the tool bar's buttons from the commands' enablers.
  void RefreshToolBar();

  bool CanClose() override;
  platform::qt::CommandTarget* RouteClient() override;

  QSize PrintSize() const override;
  void PaintForPrint(QPainter& painter, const QRect& page) override;

  QSize sizeHint() const override { return {760, 560}; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildToolBar();
  void Save(bool choose);

  TDrawDocument& doc_;
  QWidget* view_;
  QToolBar* toolBar_ = nullptr;
  std::map<int, QAction*> actions_;
};

}  // namespace dungeons
