#pragma once
// The document window for rich text and plain text files: a frame around one
// rich-text field that adds printing, print preview, the font dialog and the
// Format menu, and asks to save a changed document before it closes.
#include <QWidget>
#include <string>

#include "platform/qt/response_table.h"

class RGRichDisplay;

class TRichEdFrame : public QWidget, public platform::qt::CommandTarget {
  Q_OBJECT
 public:
  // Takes the client window; it is the rich edit when it is an RGRichDisplay.
  TRichEdFrame(QWidget* parent, const std::string& title, QWidget* client);

  RGRichDisplay* RichEdit() const { return richEdit_; }
  QWidget* ClientWindow() const { return client_; }

  // A changed document asks to be saved first; false keeps the window open.
  bool CanClose() override;

  void CmPrint();
  void CmPrintPreview();
  void CmFont();

  // A page's width of text to start with.
  QSize sizeHint() const override { return {640, 480}; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void SetupWindow();
  QWidget* client_;
  RGRichDisplay* richEdit_;
};
