#pragma once
// The one fixture every test derives from: a recording ui, a fresh program folder
// in a temporary place, a seeded random source with no script left, a fixed clock,
// the language-neutral collation.
// Later subsystems reset their globals here too.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/ui_services.h"

class VellumarTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Puts the program's globals back as SetUp leaves them: the test's folder as
  // program and current folder, its recording ui, the seeded random source, the
  // fixed clock, an empty configuration and no open documents.
  void ResetGlobals();

  // Scripts the next dice so that dice of `sides` faces give the results listed.
  static void ScriptDice(int sides, const std::vector<int>& results);

  // A file in the test's own folder.
  std::filesystem::path TempPath(const std::string& name) const { return folder_ / name; }
  const std::filesystem::path& Folder() const { return folder_; }

  // Writes text as a legacy file (UTF-8 in, Windows-1252 and CR LF out).
  std::filesystem::path WriteLegacyFile(const std::string& name, const std::string& text) const;
  static std::string ReadBytes(const std::filesystem::path& path);

  platform::RecordingUi ui;

 private:
  std::filesystem::path folder_;
};

// Path of a hand-written fixture under tests/data.
std::filesystem::path TestDataPath(const std::string& name);

// The standard output of a shell command, run to its end.
std::string CommandOutput(const std::string& command);

// The environment ("NAME=value") of a program a test starts: its home is `home`,
// its settings and data folders lie below it, so that the program reads and
// writes nothing of the user's. The folders are made.
std::vector<std::string> ProgramEnvironment(const std::filesystem::path& home);
// Where a program started so keeps its settings and its data.
std::filesystem::path ProgramSettingsFolder(const std::filesystem::path& home);
std::filesystem::path ProgramDataFolder(const std::filesystem::path& home);
