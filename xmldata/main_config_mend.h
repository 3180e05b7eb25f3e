#pragma once
// A configuration's main file made again, for a folder whose sub-files stay as
// they are, from a whole main file of the same rules (the shipped rules as this
// version makes them).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "xmldata/config_sub_files.h"

struct MainConfigMade {
  std::string text;
  // The rules files of the folders it does not name, and why.
  std::vector<LeftOutSubFile> leftOut;
};

// The text of the main file `form` with, besides the sub-files it names, every
// sub-file that lies whole in `configFolder` and is the configuration
// `configName`'s own (ConfigSubFilesIn: a record the user added, under the name
// the save gives it or one of the user's own), each after the last include of
// its folder; another configuration's files and copies are left out. It claims
// none of the shipped rule updates `form` had: the sub-files may be older than
// they, and each update fills in only what the rules lack. Nothing when `form`
// cannot be read as a main file.
std::optional<MainConfigMade> MainConfigNamingFolder(const std::filesystem::path& form,
                                                     const std::filesystem::path& configFolder,
                                                     const std::string& configName);

// What a message says of the files a main file made again left out: each named
// with why ("" for none). Another configuration's files named by its own main
// file are told by that file; at most `most` files are named for each reason.
std::string LeftOutSubFilesText(const std::vector<LeftOutSubFile>& leftOut, std::size_t most = 12);
