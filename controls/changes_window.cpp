/*
 * Holds a text and a caption from SetText and loads them into the rich display only when Execute
 * runs, so SetText must come first. The Okay button and Escape both end the dialog with 1.
 * resizeEvent replaces the constructor's fixed geometries: the display covers all but the bottom
 * 80 pixels, and the button is centred below it.
 */
#include "controls/changes_window.h"

#include <QPushButton>
#include <QResizeEvent>

#include "controls/control_look.h"
#include "controls/rich_display.h"
#include "platform/qt/modal_run.h"
#include "platform/qt/rtf_reader.h"

namespace controls {

RGChangesWindow::RGChangesWindow(QWidget* parent, const std::string& title)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
  setWindowTitle(QString::fromStdString(title));
  setModal(true);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, ButtonFace());
  setPalette(pal);
  display_ = new RGRichDisplay(this, 150, "Changes:", 5, 50, 300, 200);
  okay_ = new QPushButton(QStringLiteral("Okay"), this);
  okay_->setGeometry(5, 5, 65, 30);
  // Neither auto-default nor default, so Enter is not tied to Okay.
  okay_->setAutoDefault(false);
  okay_->setDefault(false);
  connect(okay_, &QPushButton::clicked, this, [this] { done(1); });
  setGeometry(50, 50, 500, 400);
}

void RGChangesWindow::SetText(const std::string& text, const std::string& caption) {
  text_ = text;
  caption_ = caption;
}

void RGChangesWindow::SetupWindow() {
  // rfind at position 0 is a starts-with test: text opening with {\rtf is read as RTF, anything
  // else as plain text.
  if (text_.rfind("{\\rtf", 0) == 0)
    platform::qt::ReadRtfInto(text_, *display_->document());
  else
    display_->setPlainText(QString::fromStdString(text_));
  display_->document()->setModified(false);
  setWindowTitle(QString::fromStdString(caption_));
}

int RGChangesWindow::Execute() {
  SetupWindow();
  return platform::qt::RunModal(*this);
}

void RGChangesWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const int w = width();
  const int h = height();
  display_->setGeometry(0, 0, w, h - 80);
  // Example: a 500 by 400 window gives a 500 by 320 display and a 60-wide button at (220, 330).
  okay_->setGeometry(w / 2 - 30, h - 70, 60, 30);
  display_->update();
  okay_->update();
  update();
}

}  // namespace controls
