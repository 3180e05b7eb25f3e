#pragma once
// SysData.dat, the program-wide settings file: its
// place and the colour lines it shares with the text configuration file. The
// reader and writer are operations of TConfigData (ReadSysData, WriteSysData).
#include <cstdint>
#include <filesystem>
#include <ostream>

#include "platform/tagged_reader.h"

// "SysData.dat" in the settings folder.
std::filesystem::path SysDataPath();

// One colour line: red, green and blue (0x00BBGGRR), each written as the single
// character of that code, separated by blanks. A component whose code is white
// space would be lost on reading; it is written as the nearest lower code that
// is not (9 to 13 as 8, 32 as 31).
void WriteColor(std::ostream& out, std::uint32_t color);
// Reads the three characters of a colour line, passing over white space and
// line ends before each, and skips the rest of the line of the third. False,
// leaving the colour alone, when the data ends first.
bool ReadColor(platform::TaggedReader& in, std::uint32_t& color);

// True when the file exists and can be opened for reading.
bool FileExists(const std::filesystem::path& path);

class RGCharGen;
// Reads the character-generation settings of a text configuration file (its
// "<chargen>" block) into `settings`; false, leaving them alone, when it holds
// none. The shipped rules' are the settings a start without any takes.
bool ReadCharGenOfTextConfig(const std::filesystem::path& path, RGCharGen& settings);
