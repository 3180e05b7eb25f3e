#include "shell/vellumar_main.h"

#include <QApplication>
#include <QFontMetrics>
#include <exception>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/folders.h"
#include "platform/qt/qt_message_box.h"
#include "platform/startup_heap.h"
#include "platform/ui_services.h"
#include "shell/app_registration.h"
#include "shell/automation.h"
#include "shell/end_signals.h"
#include "shell/exit_when_drawn.h"
#include "shell/main_frame.h"
#include "shell/start_options.h"
#include "shell/vellumar_app.h"

namespace {

// The shipped data: beside the program when installed that way, else the source tree's.
std::filesystem::path InstalledDataFolder() {
  std::error_code ec;
  auto beside = platform::ExecutableFolder() / "data";
  if (std::filesystem::is_directory(beside, ec)) return beside;
  return VELLUMAR_INSTALLED_DATA;
}

}  // namespace

int VellumarMain(int argc, char** argv) {
  platform::PrepareStartupHeap();
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::error_code ec;
  StartOptions options = ParseStartOptions(args, std::filesystem::current_path(ec));
  std::filesystem::path executable = platform::ExecutableFolder() / "vellumar";
  if (options.RegistrationOnly()) return RunRegistration(options, executable) ? 0 : 1;

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vellumar"));
  // The font list is read on a second thread while this one loads the rules, so
  // that the splash and the window find it ready (the font database locks itself).
  std::jthread fontList([] { QFontMetrics(QApplication::font()).height(); });
  // A shutdown or a logout that comes while the program starts waits for the start to end.
  EndSignals endSignals;
  try {
    RGVellumar vellumar({options.Hidden(), executable, InstalledDataFolder()});
    endSignals.Listen([&vellumar] { vellumar.EndWithoutQuestions(); });
    vellumar.InitInstance();
    RGVellumarAutomation automation(vellumar);
    automation.Register();
    // Files named on the command line open as if dropped on the window.
    if (!options.files.empty()) vellumar.EvDropFiles(options.files);
    fontList.join();
    platform::EndStartupHeap();
    if (ExitWhenDrawnRequested() && vellumar.MainWindow()) ExitOnceDrawn(*vellumar.MainWindow());
    // An end asked for before the event loop ran (while a start's message was up) is not lost.
    if (vellumar.EndAsked()) return 0;
    return QApplication::exec();
  } catch (const std::exception& e) {
    platform::qt::ShowMessageBox(nullptr, e.what(), "Exception", platform::MB_OK);
    return -1;
  }
}
