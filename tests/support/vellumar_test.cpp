/*
 * Gives each test a private temporary folder and puts the program's globals (creature database,
 * folders, ui, random source, clock, collation, configuration, shared XML reader) into a known
 * state, then clears them afterwards. SetUp names and creates the folder, points the registry file
 * into it and calls ResetGlobals. TearDown releases the same globals and removes the folder. The
 * remaining helpers script dice, write and read test files, run shell commands and build
 * environments for programs a test starts.
 */
#include "tests/support/vellumar_test.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/clock.h"
#include "platform/collate.h"
#include "platform/folders.h"
#include "platform/random.h"
#include "platform/registry.h"
#include "platform/text_file.h"
#include "rules/config_data.h"
#include "xmldata/creature_database.h"
#include "xmldata/xml_config.h"

void VellumarTest::SetUp() {
  // Counts fixtures made in this process, so a test run again under the same name still gets a
  // fresh folder.
  static std::atomic<int> counter{0};
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  // A parameterised test's name holds '/', which would nest folders: "Suite/0.Case" becomes
  // "Suite_0.Case".
  for (char& c : name)
    if (c == '/') c = '_';
  folder_ = std::filesystem::temp_directory_path() /
            ("vellumar-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + name);
  // Clears anything left under the same name, for instance by an earlier process with the same id.
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
  // Registrations a test makes (the program's start makes some) stay in its folder,
  // never in the user's store, where they would steer every later test.
  platform::SetRegistryFile(folder_ / "registry.ini");
  ResetGlobals();
}

void VellumarTest::ResetGlobals() {
  InstallCreatureDatabase(nullptr);
  platform::SetProgramFolder(folder_);
  platform::SetCurrentFolder(folder_);
  platform::InstallUi(&ui);
  platform::ClearRandomScript();
  platform::SeedRandom(12345);
  platform::SetFixedTime(1700000000);
  platform::SetCollationLocale("C");  // the language-neutral order, whatever the machine's locale
  // Each test starts on a new, empty configuration, never on one a previous test filled.
  delete gConfigData;
  gConfigData = new TConfigData;
  gXmlConfig.TakeDocument();
}

void VellumarTest::TearDown() {
  InstallCreatureDatabase(nullptr);
  gXmlConfig.TakeDocument();
  platform::InstallUi(nullptr);
  platform::ClearRandomScript();
  platform::SetFixedTime(std::nullopt);
  platform::SetRegistryFile({});
  delete gConfigData;
  gConfigData = nullptr;
  std::error_code ec;
  // The error_code form keeps a failed removal from throwing out of TearDown.
  std::filesystem::remove_all(folder_, ec);
}

void VellumarTest::ScriptDice(int, const std::vector<int>& results) {
  std::vector<int> raw;
  raw.reserve(results.size());
  // The random script holds draws one below each face, so rolls 6 4 become 5 3; `sides` plays no
  // part.
  for (int r : results) raw.push_back(r - 1);
  platform::ScriptRandom(raw);
}

std::filesystem::path VellumarTest::WriteLegacyFile(const std::string& name, const std::string& text) const {
  auto path = folder_ / name;
  platform::SaveLegacyTextFile(path, text);
  return path;
}

std::string VellumarTest::ReadBytes(const std::filesystem::path& path) {
  auto bytes = platform::ReadFileBytes(path);
  // A missing or unreadable file reads as an empty string, the same as an empty file.
  return bytes ? *bytes : std::string();
}

std::filesystem::path TestDataPath(const std::string& name) { return std::filesystem::path(VELLUMAR_TEST_DATA) / name; }

std::string CommandOutput(const std::string& command) {
  std::string out;
  // When the pipe cannot be opened, the output is empty.
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    ::pclose(pipe);
  }
  return out;
}

std::filesystem::path ProgramSettingsFolder(const std::filesystem::path& home) { return home / ".config" / "vellumar"; }
std::filesystem::path ProgramDataFolder(const std::filesystem::path& home) {
  return home / ".local" / "share" / "vellumar";
}

std::vector<std::string> ProgramEnvironment(const std::filesystem::path& home) {
  std::error_code ec;
  // Failures to make these folders are ignored.
  for (const char* sub : {".config", ".local/share", ".cache"}) std::filesystem::create_directories(home / sub, ec);
  return {"HOME=" + home.string(), "XDG_CONFIG_HOME=" + (home / ".config").string(),
          "XDG_DATA_HOME=" + (home / ".local" / "share").string(), "XDG_CACHE_HOME=" + (home / ".cache").string(),
          // Empty: the started program keeps its registrations in that home, not the test's.
          "VELLUMAR_REGISTRY_FILE="};
}
