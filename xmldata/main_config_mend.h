#pragma once
// A configuration's main file made again, for a folder whose sub-files stay as
// they are, from a whole main file of the same rules (the shipped rules as this
// version makes them).
#include <filesystem>
#include <optional>
#include <string>

// The text of the main file `form` with, besides the sub-files it names, every
// sub-file of the configuration `configName` that lies whole in `configFolder`
// and that it does not name (a record the user added), each after the last
// include of its folder. It claims none of the shipped rule updates `form` had:
// the sub-files may be older than they, and each update fills in only what the
// rules lack. Nothing when `form` cannot be read as a main file.
std::optional<std::string> MainConfigNamingFolder(const std::filesystem::path& form,
                                                  const std::filesystem::path& configFolder,
                                                  const std::string& configName);
