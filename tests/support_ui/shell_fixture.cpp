#include "tests/support_ui/shell_fixture.h"

#include <unistd.h>

#include <QAction>
#include <QMdiSubWindow>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "campaign/ui/campaign_window.h"
#include "platform/folders.h"
#include "platform/qt/command_actions.h"
#include "rules/config_data.h"
#include "shell/main_frame.h"
#include "shell/mdi_client.h"

namespace fs = std::filesystem;

namespace {

fs::path& SharedFolderPath() {
  static fs::path folder;
  return folder;
}

// A folder this process converted is its own to remove; one made for the whole run is not.
void RemoveSharedFolder() {
  std::error_code ec;
  if (!SharedFolderPath().empty() && !std::getenv("VELLUMAR_CONVERTED_PROGRAM")) fs::remove_all(SharedFolderPath(), ec);
}

constexpr const char* kConvertedMark = "converted.mark";

// Stored paths name the folder they were written in; a copy names its own.
void RenameFolderInFile(const fs::path& file, const std::string& from, const std::string& to) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return;
  std::ostringstream text;
  text << in.rdbuf();
  in.close();
  std::string s = text.str();
  bool changed = false;
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
    s.replace(at, from.size(), to);
    changed = true;
  }
  if (changed) std::ofstream(file, std::ios::binary | std::ios::trunc) << s;
}

}  // namespace

bool ConvertProgramFolder(const fs::path& folder) {
  std::error_code ec;
  fs::remove_all(folder, ec);
  if (!fs::create_directories(folder, ec)) return false;
  // The first start of a program folder: the shipped rules are converted and
  // the shipped data seeded, which draws pictures and so needs the application,
  // whichever test comes first. Its questions go to a ui of its own.
  TestApplication();
  platform::RecordingUi quiet;
  const fs::path registry = platform::RegistryFile();
  platform::SetRegistryFile(folder / "registry.ini");
  platform::SetProgramFolder(folder);
  platform::SetCurrentFolder(folder);
  {
    RGVellumar first(VellumarStart{true, folder / "vellumar", VELLUMAR_SOURCE_DATA, &quiet});
    // A first run ends by writing the settings file, with the character generation
    // settings the shipped rules brought; later starts find them there.
    if (gConfigData) gConfigData->WriteSysData();
  }
  platform::SetRegistryFile(registry);
  fs::remove(folder / "registry.ini", ec);
  const bool converted = quiet.CallsOf("MessageBox").empty() && fs::is_regular_file(folder / kShippedRulesFile, ec);
  if (converted) std::ofstream(folder / kConvertedMark) << "converted\n";
  return converted;
}

const fs::path& ConvertedProgramFolder() {
  fs::path& folder = SharedFolderPath();
  if (!folder.empty()) return folder;
  // Under ctest one folder is converted before the window tests start.
  if (const char* shared = std::getenv("VELLUMAR_CONVERTED_PROGRAM")) {
    std::error_code ec;
    if (fs::is_regular_file(fs::path(shared) / kConvertedMark, ec)) return folder = shared;
  }
  folder = fs::temp_directory_path() / ("vellumar-shell-program-" + std::to_string(::getpid()));
  std::atexit(RemoveSharedFolder);
  ConvertProgramFolder(folder);
  return folder;
}

void ShellTest::SetUp() {
  VellumarTest::SetUp();
  TestApplication();
  if (SharedFolderPath().empty()) {
    ConvertedProgramFolder();
    // Building the shared folder used the program's globals: the test's own come back.
    ResetGlobals();
  }
  platform::SetRegistryFile(TempPath("registry.ini"));
}

void ShellTest::TearDown() {
  app.reset();
  platform::SetRegistryFile({});
  VellumarTest::TearDown();
}

void CopyConvertedProgramFolder(const fs::path& folder, const fs::path& settings) {
  const fs::path& shared = ConvertedProgramFolder();
  const std::string from = shared.generic_string();
  const std::string to = folder.generic_string();
  fs::create_directories(folder);
  if (!settings.empty()) fs::create_directories(settings);
  for (const auto& entry : fs::recursive_directory_iterator(shared)) {
    fs::path target = folder / fs::relative(entry.path(), shared);
    if (entry.path().filename() == kConvertedMark) continue;
    const bool settingsFile = entry.path().parent_path() == shared &&
                              (entry.path().filename() == "Vellumar.ini" || entry.path().filename() == "SysData.dat");
    if (settingsFile && !settings.empty()) target = settings / entry.path().filename();
    if (entry.is_directory()) {
      fs::create_directories(target);
    } else if (!fs::exists(target)) {
      fs::copy_file(entry.path(), target);
      // The settings and the main configuration file name files by their full paths.
      if (entry.path().parent_path() == shared && (target.extension() == ".ini" || target.extension() == ".xml"))
        RenameFolderInFile(target, from, to);
    }
  }
}

RGVellumar& ShellTest::Start(bool hidden) {
  if (!seeded_) CopyConvertedProgramFolder(Folder());
  return StartFirstTime(hidden);
}

RGVellumar& ShellTest::StartFirstTime(bool hidden) {
  seeded_ = true;
  app = std::make_unique<RGVellumar>(VellumarStart{hidden, Folder() / "vellumar", VELLUMAR_SOURCE_DATA, &ui});
  app->InitInstance();
  return *app;
}

QAction* ShellTest::ActionOf(int id) const {
  return app && app->MainWindow() ? app->MainWindow()->Actions().Find(id) : nullptr;
}

void ShellTest::Run(int id) { app->MainWindow()->Actions().Run(id); }

TCampaignMDIChild* ShellTest::ActiveEditor() const {
  QMdiSubWindow* sub = app && app->Client() ? app->Client()->activeSubWindow() : nullptr;
  return sub ? dynamic_cast<TCampaignMDIChild*>(sub->widget()) : nullptr;
}
