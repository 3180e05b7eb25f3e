#pragma once
// A program folder as a start that did not end as it should left it: files
// written, damaged or missing, and the note of its unsettled files.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "shell/start_files.h"
#include "tests/support_ui/shell_fixture.h"

class LostStartFixture : public ShellTest {
 protected:
  std::filesystem::path Program(const std::string& name) const { return Folder() / name; }
  static void Write(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  }
  static std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  }
  // The note as an earlier start left it, its files all written half an hour
  // ago: "whole" as this program's earlier versions wrote it in another boot
  // (the start began an hour ago and ended a minute from now), or with its
  // text lost.
  void LeaveNote(bool whole) const {
    namespace fs = std::filesystem;
    const auto now = fs::file_time_type::clock::now();
    for (const auto& entry : fs::recursive_directory_iterator(Folder()))
      if (entry.is_regular_file()) fs::last_write_time(entry.path(), now - std::chrono::minutes(30));
    const std::string since = std::to_string((now - std::chrono::hours(1)).time_since_epoch().count());
    Write(Program(kStartFilesNote), whole ? "boot lost-boot\nsince " + since + "\nwritten\n" : "");
    fs::last_write_time(Program(kStartFilesNote), now + std::chrono::minutes(1));
  }
  bool NoteThere() const { return std::filesystem::exists(Program(kStartFilesNote)); }
  // The start's one message.
  std::string OneBox() {
    const auto boxes = ui.CallsOf("MessageBox");
    EXPECT_EQ(boxes.size(), 1u);
    return boxes.empty() ? std::string() : boxes[0].text;
  }
};
