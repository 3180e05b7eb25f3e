#pragma once
// The files a first start seeds into the user's data folder that the user may
// change (the creature file, the stylesheets and the sheets) follow the
// installed data at a later start: a copy still as some earlier version shipped
// it becomes the installed file; a changed copy stays the user's, a changed
// creature file taking the installed records of the creatures the user did not
// change. Each installed version is followed once, and the user told once.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "xmldata/creature_file_renewal.h"

struct SeededFile {
  std::string name;                  // its path in the installed data folder ("Character Sheets/Character Sheet.XSL")
  std::filesystem::path installed;   // the installed file
  std::filesystem::path copy;        // the user's copy in the program folder
};

// The creature file and every "*.XSL" of "Stylesheets" and "Character Sheets"
// the installed data folder holds, in that order.
std::vector<SeededFile> UserSeededFiles(const std::filesystem::path& installedData);

// Where the program folder notes which installed version of each file it followed.
std::filesystem::path SeededFilesMark();

struct SeededFilesRenewal {
  std::vector<std::string> replaced;  // copies as an earlier version shipped them: now the installed files
  std::vector<std::string> kept;      // copies the user changed, kept whole (names as in SeededFile)
  std::optional<CreatureFileRenewal> creatures;  // the user's changed creature file, renewed record by record
  bool Empty() const { return replaced.empty() && kept.empty() && !creatures; }
};

// Follows the installed data for every copy that differs from its installed
// file and whose installed version was not followed before. Nothing while the
// program folder is the installed data folder.
SeededFilesRenewal RenewSeededFiles(const std::filesystem::path& installedData);

// What the user is told of it; empty when nothing is to tell.
std::string SeededFilesMessage(const SeededFilesRenewal& renewal, const std::filesystem::path& installedData);
