#pragma once
// The configuration's files as one document: the main file a save of the
// configuration writes, and the files a read of that main file reads, which
// become the configuration's files (TConfigData::Files) once the read succeeds.
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/known_files.h"

// "<configuration folder>/<configuration name>.xml".
std::filesystem::path ConfigurationMainFile();

// While one lives, a read of `path` as the configuration's own main file (the
// one its saves write) notes every file it reads, the main file as it was read
// for the document given (the one gXmlConfig classified); Keep makes them the
// configuration's files. A read of another configuration's file into this one,
// a merge, notes nothing.
class ConfigurationFilesRead {
 public:
  ConfigurationFilesRead(std::string_view path, bool classifiedDocument);
  ConfigurationFilesRead(const ConfigurationFilesRead&) = delete;
  ConfigurationFilesRead& operator=(const ConfigurationFilesRead&) = delete;
  void Keep();

 private:
  platform::KnownFiles files_;
  std::optional<platform::DocumentFiles> reading_;
};
