/*
 * Shows a message box described by Windows-style MB_ flags through QMessageBox, runs it modal
 * through RunModal, and answers with the matching ID value. The icon bits pick the icon, the low
 * nibble picks the button set, and the default-button bits pick which button is default. Text too
 * tall for the screen is first moved into a scroll area.
 */
#include "platform/qt/qt_message_box.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <utility>
#include <vector>

#include "platform/qt/modal_run.h"
#include "platform/ui_services.h"

namespace platform::qt {

namespace {

// A text taller than the screen (a start that names many files) would push the
// buttons out of sight: such a text scrolls within the box, the buttons below it.
void FitTextToScreen(QMessageBox& box, QWidget* parent) {
  // The label is found by the object name QMessageBox gives its text label. If no child has that
  // name, or there is no screen or layout, the box is left unchanged.
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  if (!label || !screen || !box.layout()) return;
  // The text may take up to three fifths of the available screen height; 1000 available pixels
  // gives 600.
  const int room = screen->availableGeometry().height() * 3 / 5;
  const int width = label->sizeHint().width();
  if (label->heightForWidth(width) <= room && label->sizeHint().height() <= room) return;
  auto* area = new QScrollArea(&box);
  area->setObjectName(QStringLiteral("message_text_scroll"));
  area->setFrameShape(QFrame::NoFrame);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // replaceWidget returns the layout item that held the label, which is deleted here. The label
  // itself moves into the scroll area.
  delete box.layout()->replaceWidget(label, area);
  label->setWordWrap(true);
  area->setWidget(label);
  area->setWidgetResizable(true);
  area->setFixedHeight(room);
  // The minimum width adds room for the vertical scroll bar, so the text keeps its unscrolled
  // width.
  area->setMinimumWidth(width + area->verticalScrollBar()->sizeHint().width());
}

}  // namespace

int ShowMessageBox(QWidget* parent, const std::string& text, const std::string& caption, unsigned flags) {
  QMessageBox box(parent);
  box.setText(QString::fromStdString(text));
  box.setWindowTitle(QString::fromStdString(caption));
  switch (flags & 0xF0) {
    case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: break;
  }
  std::vector<std::pair<QAbstractButton*, int>> buttons;
  auto add = [&](QMessageBox::StandardButton b, int result) { buttons.emplace_back(box.addButton(b), result); };
  switch (flags & 0xF) {
    case MB_OKCANCEL: add(QMessageBox::Ok, IDOK); add(QMessageBox::Cancel, IDCANCEL); break;
    case MB_YESNOCANCEL: add(QMessageBox::Yes, IDYES); add(QMessageBox::No, IDNO); add(QMessageBox::Cancel, IDCANCEL); break;
    case MB_YESNO: add(QMessageBox::Yes, IDYES); add(QMessageBox::No, IDNO); break;
    default: add(QMessageBox::Ok, IDOK); break;
  }
  // DEFBUTTON3 is checked first. The index picks among the buttons added, so DEFBUTTON2 with
  // MB_YESNO makes No the default; an index past the last button leaves Qt's own choice.
  std::size_t def = (flags & MB_DEFBUTTON3) ? 2 : (flags & MB_DEFBUTTON2) ? 1 : 0;
  if (def < buttons.size()) box.setDefaultButton(static_cast<QPushButton*>(buttons[def].first));
  // Closing the box without a button answers as its Cancel (or only) button does.
  box.setEscapeButton(buttons.back().first);
  FitTextToScreen(box, parent);
  RunModal(box);
  // A clicked button answers with its own ID. When none was clicked, the last button's ID is
  // returned, which is the escape button's.
  for (auto& [button, result] : buttons)
    if (box.clickedButton() == button) return result;
  return buttons.back().second;
}

}  // namespace platform::qt
