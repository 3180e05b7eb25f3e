#include "shell/vellumar_main.h"

#include <QApplication>

int VellumarMain(int argc, char** argv) {
  QApplication app(argc, argv);
  return 0;
}
