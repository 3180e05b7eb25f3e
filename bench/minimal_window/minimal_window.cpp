// The floor of a start-up: the least a Qt Widgets program does to show a main
// window with a menu bar, shown maximised and ended the way the program's own
// start-up benchmark ends it (VELLUMAR_EXIT_WHEN_DRAWN).
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include "shell/exit_when_drawn.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Minimal"));
  for (const char* title : {"&File", "&Edit", "&View", "&Window", "&Help"}) {
    QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
    for (const char* command : {"&New", "&Open...", "&Save", "E&xit"}) menu->addAction(QString::fromLatin1(command));
  }
  if (ExitWhenDrawnRequested()) ExitOnceDrawn(window);
  window.showMaximized();
  return QApplication::exec();
}
