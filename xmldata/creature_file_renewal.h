#pragma once
// A creature file the user changed follows the installed one record by record:
// a creature that is still as some earlier version shipped it, or differs from
// that only where the program writes a record anew from the rules (an earlier
// version wrote back the creatures it showed), takes the installed record of
// its name; one the user changed or made stays theirs.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "xmldata/shipped_forms.h"

struct CreatureFileRenewal {
  bool readable = false;              // the user's file is a creature file; else it is left as it is
  std::vector<std::string> updated;   // shipped creatures the user had not changed, now as installed
  std::vector<std::string> changed;   // shipped creatures the user changed: kept as they are
  std::vector<std::string> own;       // creatures the installed file has none of that name of: kept
  std::string renewed;                // the file with those records updated; empty when none is
  std::filesystem::path backup;       // the file as it was, kept by the caller that wrote the renewed one
  bool saveFailed = false;            // updates were due but the renewed file could not be made or written
};

// Renews `userFile`, whose bytes are `userBytes`, from the installed creature
// file's bytes, recognising earlier shipped records by `forms` under the list's
// name `formsFile`. Nothing is written: the caller saves `renewed` in the
// file's place, as a save is, once it has kept the file as it was.
CreatureFileRenewal RenewCreatureFile(const std::filesystem::path& userFile, std::string_view userBytes,
                                      std::string_view installedBytes, const ShippedForms& forms,
                                      const std::string& formsFile);
