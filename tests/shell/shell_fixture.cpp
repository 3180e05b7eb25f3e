#include "tests/shell/shell_fixture.h"

#include <unistd.h>

#include <QAction>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/folders.h"
#include "platform/qt/command_actions.h"
#include "shell/main_frame.h"

namespace fs = std::filesystem;

namespace {

fs::path& SharedFolderPath() {
  static fs::path folder;
  return folder;
}

void RemoveSharedFolder() {
  std::error_code ec;
  if (!SharedFolderPath().empty()) fs::remove_all(SharedFolderPath(), ec);
}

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

const fs::path& ConvertedProgramFolder() {
  fs::path& folder = SharedFolderPath();
  if (!folder.empty()) return folder;
  folder = fs::temp_directory_path() / ("vellumar-shell-program-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::atexit(RemoveSharedFolder);
  // The first start of a program folder: the shipped rules are converted and
  // the shipped data seeded. Its questions go to a ui of its own.
  platform::RecordingUi quiet;
  const fs::path registry = platform::RegistryFile();
  platform::SetRegistryFile(folder / "registry.ini");
  platform::SetProgramFolder(folder);
  platform::SetCurrentFolder(folder);
  { RGVellumar first(VellumarStart{true, folder / "vellumar", VELLUMAR_SOURCE_DATA, &quiet}); }
  platform::SetRegistryFile(registry);
  fs::remove(folder / "registry.ini");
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

RGVellumar& ShellTest::Start(bool hidden) {
  if (!seeded_) {
    const fs::path& shared = ConvertedProgramFolder();
    const std::string from = shared.generic_string();
    const std::string to = Folder().generic_string();
    for (const auto& entry : fs::recursive_directory_iterator(shared)) {
      const fs::path target = Folder() / fs::relative(entry.path(), shared);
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
