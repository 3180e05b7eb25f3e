#pragma once
// What the program repairs of its own installation at every start: the shell
// icon keys, the name generator component (library, rule files, class
// registration) and the folders it keeps files in.
#include <filesystem>
#include <string>
#include <vector>

#include "chargen/kestrix_client.h"
#include "shell/seeded_files.h"
#include "xmldata/rule_updates.h"

// The file name of the name generator's library.
constexpr const char* kKestrixLibraryName = "libkestrix.so";

// Icon keys of the application and of its map documents (",1" after the path).
void WriteShellIconKeys(const std::filesystem::path& executable);

// The library as the build or the installation left it: beside the executable.
std::filesystem::path ShippedKestrixLibrary();

// What one installation of the name generator did.
struct KestrixInstall {
  std::filesystem::path library;        // the installed library the registration names
  bool libraryCopied = false;           // a missing or different library was copied there
  std::vector<std::string> rulesMoved;  // rule files moved into NameRules (file names)
  std::vector<std::string> rulesKept;   // rule files that stay in the program folder
  bool registered = false;              // every registration value was written
};

// Copies the shipped library into "<common files>/Kestrix" when it is missing
// there or differs (the shipped file stays where it is), moves the "*.rul" files
// of the program folder into "NameRules" and registers the class with the
// installed library. A rule file leaves the program folder only after a copy
// that reads back the same, or when NameRules holds the same bytes already;
// each is tried once per call, and the ones that stay are reported in one box.
KestrixInstall InstallKestrix(const std::filesystem::path& shippedLibrary = ShippedKestrixLibrary());

// The common files folder: the registry's "CommonFilesDir" when it is set,
// otherwise the fallback. A missing key is the normal case here and is silent;
// a key without the value is reported.
std::string GetCommonFilesFolder(std::string fallback);

// Icon keys, the name generator, and the folders "Characters" and "Temp".
void PrepareInstallation(const std::filesystem::path& executable);

// The sample encounter tables, an old text configuration meant for merging: in
// the rules a first start makes, and File > Config > Import merges them into others.
constexpr const char* kShippedEncounterTablesFile = "EncounterTables.VMC";
// The sample traps and the demographics tables: a configuration sub-file, since
// the text configuration has no place for either.
constexpr const char* kShippedGeneratorTablesFile = "GeneratorTables.xml";

// What the shipped rules hold that their text form has no place for (the
// spells known of the bard and the sorcerer, the races' name rule files and the
// domains' spells), the records shipped after rules were first converted (the
// core classes' professions and their deity, the wizard's school
// specialization) and corrections of shipped records, as updates that rules
// made from the shipped rules take once each.
constexpr const char* kShippedRuleUpdatesFile = "RuleUpdates.xml";

// The Open Game License the shipped rules data comes under, unchanged but for
// Vellumar's own copyright notice in its section 15.
constexpr const char* kOpenGameLicenseFile = "OGL-1.0a.txt";
// The program folder's copy of it, beside the rules files it covers.
std::filesystem::path OpenGameLicenseFile();

// Every file a start copies from the installed data folder into the program
// folder: "default.vmc", "tipfile.tip", the three files above, the licence,
// "Creatures.xml" into the folder "Creatures", the stylesheets and sheets, the
// help pages into "Help" and each "NameRules/*.rul" into the program folder's
// NameRules. The licence, the rule updates and the help pages belong to the program.
std::vector<SeededFile> ProgramFolderCopies(const std::filesystem::path& installedData);

// Copies each of them that the program folder lacks; a copy of the program's
// own that differs from the installed file is replaced. Returns the number of
// files copied; nothing while the program folder is the installed data folder.
int SeedProgramFolder(const std::filesystem::path& installedData);
// Where the shipped creature database lies in the program folder: the folder the
// creature file dialogs open in.
std::filesystem::path ShippedCreatureFile();

// Adds the program folder's generator tables file to the loaded configuration
// (traps and tables it already has by name stay as they are). Start-up calls it
// before it saves a text configuration as XML, so the converted configuration
// carries them from then on. False when the file is missing or not read.
bool MergeShippedGeneratorTables();

// Adds the program folder's sample encounter tables to the loaded configuration,
// which keeps its name (tables it already has by name stay as they are), so that
// encounter groups and dungeons have tables to roll on from the first start.
// False when the file is missing or not read.
bool MergeShippedEncounterTables();

// Applies the program folder's rule updates that the loaded rules are marked
// for and have not had yet, and records them with the rules; rules of the
// user's own take none.
RuleUpdatesOutcome ApplyShippedRuleUpdates();

// The message that tells the user what the rule updates added to the rules.
std::string RuleUpdatesMessage(const std::vector<std::string>& changes);
