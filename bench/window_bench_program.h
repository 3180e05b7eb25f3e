#pragma once
// The program on the shipped rules on Qt's offscreen platform, made once per
// benchmark program in a folder of its own and answering every question itself;
// for the benchmarks of windows.
#include <QApplication>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/support/bench_end.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "platform/ui_services.h"
#include "shell/main_frame.h"
#include "shell/vellumar_app.h"

namespace {

namespace fs = std::filesystem;

QApplication& App() {
  static int argc = 1;
  static char name[] = "bench_window";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Kept to the end of the process: Qt's own globals go before static objects would.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// The program once, in a folder of its own, answering every question itself.
struct Program {
  Program() {
    App();
    folder = BenchFolder("window-bench");
    platform::SetProgramFolder(folder);
    platform::SetRegistryFile(folder / "registry.ini");
    ui.pickAnswers.assign(100000, 0);
    vellumar = std::make_unique<RGVellumar>(VellumarStart{false, folder / "vellumar", VELLUMAR_SOURCE_DATA, &ui});
    vellumar->InitInstance();
    vellumar->MainWindow()->SetCloseApproved(true);
  }
  fs::path folder;
  platform::RecordingUi ui;
  std::unique_ptr<RGVellumar> vellumar;
};

// Ended when the benchmarks have run, while Qt is still whole.
Program& TheProgram() {
  static Program* program = [] {
    auto* made = new Program;
    AtBenchEnd([made] { delete made; });
    return made;
  }();
  return *program;
}

}  // namespace
