#pragma once
// The line list of a map: one entry per line with its colour, pen size and
// number of points. The pen of the chosen line can be changed, the line
// deleted, the last change undone and all lines cleared.
#include <QListWidget>

#include "dungeons/map_document.h"
#include "platform/qt/response_table.h"

class QMenu;

namespace dungeons {

class MapViewHost;

class TDrawListView : public QListWidget, public platform::qt::CommandTarget {
  Q_OBJECT
 public:
  static constexpr const char* kViewName = "DrawList View";

  TDrawListView(TDrawDocument& doc, MapViewHost* host, QWidget* parent = nullptr);
  ~TDrawListView() override;

  TDrawDocument& Document() const { return doc_; }
  // Fills the list from the document and selects the first entry.
  void LoadData();
  // "Color = R%d G%d B%d, Size = %d, Points = %d" of the line, as entry `index`.
  void FormatLine(const TLine& line, int index);
  static QString LineText(const TLine& line);
  // True when the map has another window; else the map's own question.
  bool CanClose() override;
  // The "&Edit" menu of the list.
  QMenu* EditMenu() const { return editMenu_; }

 private:
  void RegisterCommands();
  void OnDocumentEvent(int event, int arg);
  // The pen of the chosen line, changed on a copy and recorded only when confirmed.
  void ChangePen(bool colour);

  TDrawDocument& doc_;
  MapViewHost* host_;
  int listenerId_ = 0;
  QMenu* editMenu_ = nullptr;
};

}  // namespace dungeons
