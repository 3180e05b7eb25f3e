#include "tests/shell/shell_fixture.h"

#include <QAction>

#include "platform/qt/command_actions.h"
#include "shell/main_frame.h"

void ShellTest::SetUp() {
  VellumarTest::SetUp();
  TestApplication();
  platform::SetRegistryFile(TempPath("registry.ini"));
}

void ShellTest::TearDown() {
  app.reset();
  platform::SetRegistryFile({});
  VellumarTest::TearDown();
}

RGVellumar& ShellTest::Start(bool hidden) {
  app = std::make_unique<RGVellumar>(VellumarStart{hidden, Folder() / "vellumar", VELLUMAR_SOURCE_DATA, &ui});
  app->InitInstance();
  return *app;
}

QAction* ShellTest::ActionOf(int id) const {
  return app && app->MainWindow() ? app->MainWindow()->Actions().Find(id) : nullptr;
}
