// Start-up of the program on the shipped rules: from nothing to the main window
// showing "Vellumar successfully loaded" (configuration load, frame, menus, tool
// bar, installation steps), on Qt's offscreen platform, against the plain load
// of the same rules file alone. "vs_load" is the start-up time over the plain
// load, measured in the same run; "rss_mb" the resident memory after a start.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStatusBar>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/support/bench_end.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "shell/main_frame.h"
#include "shell/vellumar_app.h"

namespace {

namespace fs = std::filesystem;

QApplication& App() {
  static int argc = 1;
  static char name[] = "bench_startup";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Kept to the end of the process: Qt's own globals go before static objects would.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

fs::path Folder() {
  static fs::path folder = [] {
    const fs::path& f = BenchFolder("startup-bench");
    platform::SetProgramFolder(f);
    platform::SetRegistryFile(f / "registry.ini");
    return f;
  }();
  return folder;
}

double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      double kb = 0;
      status >> kb;
      return kb / 1024.0;
    }
    status.ignore(4096, '\n');
  }
  return 0;
}

double PlainLoadSeconds() {
  platform::RecordingUi ui;
  platform::InstallUi(&ui);
  TConfigData config;
  auto start = std::chrono::steady_clock::now();
  config.ReadTextConfig((Folder() / "default.vmc").string(), true);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  platform::InstallUi(nullptr);
  return seconds;
}

// One start in the folder: the first one converts the shipped text rules to XML.
void StartOnce(const fs::path& folder) {
  platform::SetProgramFolder(folder);
  RGVellumar vellumar({false, folder / "vellumar", VELLUMAR_SOURCE_DATA});
  vellumar.InitInstance();
  vellumar.MainWindow()->SetCloseApproved(true);
}

void BM_StartToLoaded(benchmark::State& state) {
  App();
  Folder();
  // The later starts read the XML configuration the first one wrote.
  StartOnce(Folder());
  double startup = 0;
  double plain = 0;
  double rss = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    {
      RGVellumar vellumar({false, Folder() / "vellumar", VELLUMAR_SOURCE_DATA});
      vellumar.InitInstance();
      QApplication::processEvents();
      if (vellumar.MainWindow()->statusBar()->currentMessage() != QStringLiteral("Vellumar successfully loaded"))
        state.SkipWithError("not loaded");
      startup += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      rss = ResidentMegabytes();
      vellumar.MainWindow()->SetCloseApproved(true);
    }
    plain += PlainLoadSeconds();
  }
  state.counters["vs_load"] = plain > 0 ? startup / plain : 0;
  state.counters["rss_mb"] = rss;
}
BENCHMARK(BM_StartToLoaded)->Unit(benchmark::kMillisecond)->Iterations(5);

// A first start in an empty program folder: the shipped text rules are read and
// written as an XML configuration with its sub-files. "vs_load" as above.
void BM_FirstStartConverts(benchmark::State& state) {
  App();
  Folder();
  double startup = 0;
  double plain = 0;
  int run = 0;
  for (auto _ : state) {
    const fs::path fresh = Folder() / ("first-" + std::to_string(run++));
    fs::create_directories(fresh);
    auto start = std::chrono::steady_clock::now();
    StartOnce(fresh);
    startup += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    platform::SetProgramFolder(Folder());
    plain += PlainLoadSeconds();
  }
  state.counters["vs_load"] = plain > 0 ? startup / plain : 0;
}
BENCHMARK(BM_FirstStartConverts)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
