#pragma once
// The files a first start seeds into the user's data folder that the user may
// change (the creature file, the stylesheets and the sheets) follow the
// installed data at a later start: a copy still as some earlier version shipped
// it becomes the installed file; a changed copy stays the user's, a changed
// creature file taking the installed records of the creatures the user did not
// change. Each installed version is followed once, and the user told once.
//
// What the renewal writes into these files (the installed file, the renewed
// creature file and the backup of the file as it was) is written as a save is,
// each file on disk before it takes its place; the renewal of a file is noted
// before it writes, so that a start cut off in the middle is finished, and
// told, by the next.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "xmldata/creature_file_renewal.h"

struct SeededFile {
  std::string name;                  // its path in the installed data folder ("Character Sheets/Character Sheet.XSL")
  std::filesystem::path installed;   // the installed file
  std::filesystem::path copy;        // the user's copy in the program folder
  // The program's own (the licence, the rule updates, the help pages): a copy
  // that differs is an older version, replaced without a word.
  bool programs = false;
};

// The creature file and every "*.XSL" of "Stylesheets" and "Character Sheets"
// the installed data folder holds, in that order.
std::vector<SeededFile> UserSeededFiles(const std::filesystem::path& installedData);

// Where the program folder notes which installed version of each file it followed.
std::filesystem::path SeededFilesMark();

// What a copy is when it is damaged as a crash or a power cut leaves a file
// that was being written ("it was empty", "it was not XML"); empty when it
// reads whole. A copy whose bytes are whatever the user saved is never damaged.
std::string CopyDamage(std::string_view bytes, const std::filesystem::path& file);

// A damaged copy that now holds the installed file.
struct MendedCopy {
  std::string name;              // as in SeededFile
  std::string damage;            // as CopyDamage says it
  std::filesystem::path backup;  // where its bytes are kept; empty when it held none
};

// A copy that was to take the installed file (or be renewed) and could not be written.
struct UnwrittenCopy {
  std::string name;
  std::string why;  // a sentence naming the cause
};

struct SeededFilesRenewal {
  std::vector<std::string> replaced;  // copies as an earlier version shipped them: now the installed files
  std::vector<std::string> kept;      // copies the user changed, kept whole (names as in SeededFile)
  std::optional<CreatureFileRenewal> creatures;  // the user's changed creature file, renewed record by record
  std::vector<MendedCopy> mended;     // damaged copies, now the installed files
  std::vector<UnwrittenCopy> unwritten;  // copies left as they were, since they could not be written
  // The installed version of each file followed (name, version), noted once
  // the user has been told: a start ended before that tells again.
  std::vector<std::pair<std::string, std::string>> followed;
  bool Empty() const {
    return replaced.empty() && kept.empty() && !creatures && mended.empty() && unwritten.empty();
  }
};

// Follows the installed data for every copy that differs from its installed
// file and whose installed version was not followed before; a damaged copy
// found on the way takes the installed file. With `mendEveryCopy` (an earlier
// start's files may not be on disk), every copy a start seeds, whatever its
// version, that is damaged takes the installed file. Nothing while the program
// folder is the installed data folder.
SeededFilesRenewal RenewSeededFiles(const std::filesystem::path& installedData, bool mendEveryCopy = false);

// What the user is told of it; empty when nothing is to tell.
std::string SeededFilesMessage(const SeededFilesRenewal& renewal, const std::filesystem::path& installedData);

// Notes the versions followed, once the user has been told of them.
void SeededFilesTold(const SeededFilesRenewal& renewal);
