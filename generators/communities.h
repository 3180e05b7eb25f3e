#pragma once
// Communities: a population of lines such as "3 x level 2 Human Warrior",
// generated from a class and a race demographics table, measured (inhabitants,
// influence, ready cash), named by the name generator and kept each in its own
// community file. Each campaign holds a collection of its own, and so do the
// rules.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "generators/xml_types.h"
#include "platform/known_files.h"

class RGPopulationRoll {
 public:
  // True when `name` is not empty and equals Class (Race), ignoring case.
  bool IsClass(std::string_view name) const;
  bool IsRace(std::string_view name) const;
  // The same level, and the other line's race and class not empty and equal to ours.
  bool Matches(const RGPopulationRoll& other) const;
  // "3 x level 2 Human Warrior".
  std::string Text() const;
  // Count * Level, halved for Commoners, Experts and Warriors.
  int Influence() const;

  // The "Population-Roll" element.
  void WriteXml(xmlNs* ns, xmlNode* parent) const;
  void ReadXml(xmlDoc* doc, xmlNs* ns, xmlNode* element);

  bool operator==(const RGPopulationRoll&) const = default;

  std::string Class = "None";
  std::string Race = "None";
  int Level = 0;
  int Count = 0;
};

class RGPopulation {
 public:
  // Results of MakeName.
  static constexpr int kNamed = 0;
  static constexpr int kNoRuleFile = 2;
  static constexpr int kNoNameGenerator = 3;

  // The line that Matches `roll`; -1 when none.
  int FindRoll(const RGPopulationRoll& roll) const;
  // The number of inhabitants; sums are computed wide and held in the int range.
  int GetCount() const;
  int GetInfluence() const;
  // (inhabitants / 10) * (WealthLimit / 2).
  int GetReadyCash() const;
  // Lines of that class (race); 0 for an empty name.
  int CountClass(std::string_view name) const;
  int CountRace(std::string_view name) const;
  // Every line's Text, joined by the separator.
  std::string Describe(std::string_view separator) const;

  // `count` members of the class at the level, each of a race rolled on the race
  // table (or the fixed split when there is none), merged into the lines.
  void AddMembers(std::string_view className, std::string_view raceTable, int level, int count);
  // Highest-level locals: 1 at `level`, 2 at half of it, 4 at a quarter, ... down
  // to level 1 (with stopAbove1 the halving stops before level 1).
  void AddMembersHalving(std::string_view className, std::string_view raceTable, int level, bool stopAbove1);
  // Generates the population anew; false (with no lines) when the class table is missing.
  bool Generate(std::string_view classTable, std::string_view raceTable, int modifier, int target);
  // A name from "Towns and Cities.rul" through the name generator: kNamed with
  // the name in `out`, otherwise kNoRuleFile or kNoNameGenerator with `out` untouched.
  int MakeName(std::string& out) const;

  // Writes the community file "Community_<safe name>.xml" and, with a parent,
  // appends an "include" reference to it: a campaign's beside the campaign's
  // file in `campaignFolder`, named by its file name; the rules' (no campaign
  // folder) in the Campaigns folder of the configuration folder, named
  // "./Campaigns/<file>". FilePath becomes the file written. False (after an
  // error box) when the file could not be written.
  bool WriteXml(xmlNs* ns, xmlNode* parent, const std::filesystem::path& campaignFolder = {});
  // The name of its file in its collection's folder: the one its collection gave
  // it (OwnFile), else "Community_<safe name>.xml".
  std::string FileName() const;
  // "Community_<safe name>.xml", which two names may share ("Port Town", "Port.Town").
  std::string NameFileName() const;
  // The community file's text: root "Community-File" holding one "Population".
  std::string DocumentText() const;
  // Appends the "Population" element (with its lines) to `parent`.
  void WriteElement(xmlNs* ns, xmlNode* parent) const;
  // Reads a "Population" element.
  void ReadXml(xmlDoc* doc, xmlNs* ns, xmlNode* element);

  std::vector<RGPopulationRoll> Rolls;
  std::string Name = "New Community";
  std::string FilePath = "None";
  std::string ClassDemographic = "None";
  std::string RaceDemographic = "None";
  std::string CommunitySize = "None";
  int WealthLimit = 40;
  // The file of its own that it was read from or given by its collection,
  // which no other community of the collection has; empty until then.
  std::string OwnFile;
  // The community's file as last read or saved: the campaign or the rules that
  // hold it save it, and ask before replacing what another program saved.
  platform::KnownFiles Files;

 private:
  // A race table that cannot be rolled fails for every member alike: only its
  // first failure in one operation is shown, `rollFailed` remembers it.
  void AddMembers(std::string_view className, std::string_view raceTable, int level, int count, bool& rollFailed);
  void AddMembersHalving(std::string_view className, std::string_view raceTable, int level, bool stopAbove1,
                         bool& rollFailed);
};

// A campaign's communities are kept in files beside the campaign's file
// (`campaignFolder`, its folder), whatever rules are loaded; the rules' (no
// campaign folder) in the Campaigns folder of the configuration folder.
class RGPopulationCollection {
 public:
  // The community of that name (ignoring case); -1 for an empty name or none.
  int FindByName(std::string_view name) const;

  // Appends a "Populations" element to `parent` and writes every community with
  // WriteXml(ns, that element), then names the unread files no community
  // replaced; false when any community file failed.
  bool WriteXml(xmlNs* ns, xmlNode* parent, const std::filesystem::path& campaignFolder = {});
  // Reads the "Population" children of `element`; without an element, those of
  // the document's root ("empty document\n" when it has none).
  void ReadXml(xmlDoc* doc, xmlNs* ns, xmlNode* element);
  // Reads the community files that the "include" children of `element` name
  // (as WriteXml writes them); only community files of the collection's folder
  // are read, and communities whose names are present are skipped. A campaign's
  // reference an earlier version wrote ("./Campaigns/<file>", by the rules
  // loaded at its save) is looked for in the rules' folder, then beside the
  // campaign. A file not found is said (LoadReport) and its reference kept
  // among the unread files. Returns the number added.
  int ReadIncludedCommunities(const xmlNode* element, const std::filesystem::path& campaignFolder = {});
  // The files WriteXml would write that changed on disk since their communities
  // last read or saved them: a save of the campaign or the configuration that
  // writes them asks about them with its own files.
  std::vector<std::filesystem::path> ChangedOnDisk(const std::filesystem::path& campaignFolder = {});

  // Gives each community a file no other community here has, nor a file of
  // the folder it does not know: the file it was read from while that still
  // belongs to its name and no community before it took it, else the file of
  // its name, numbered ("Community_Port_Town_2.xml") when that one is taken.
  // WriteXml and ChangedOnDisk give them first.
  void GiveOwnFiles(const std::filesystem::path& campaignFolder = {});
  // Writes one community of the collection to its own file (GiveOwnFiles
  // first); false (after an error box) when it could not be written.
  bool WriteCommunityFile(RGPopulation& community, const std::filesystem::path& campaignFolder = {});

  // The collection of a copy (a campaign saved as another file): the files its
  // communities were read from or saved to, and the files it could not read,
  // stay the original's; each community is given a file of its own.
  void GiveCopyOwnFiles(const std::filesystem::path& campaignFolder);

  int Count() const { return static_cast<int>(Communities.size()); }
  bool Empty() const { return Communities.empty(); }
  void Clear() {
    Communities.clear();
    UnreadFiles.clear();
  }

  std::vector<RGPopulation> Communities;
  // The references to community files a campaign named that could not be read
  // (missing, damaged, or not community files), as WriteXml writes them: the
  // file name of one beside the campaign, "./Campaigns/<file>" of one kept by
  // the rules' folder. WriteXml names them again, so a save keeps the
  // campaign's way back to them once they are there or mended.
  std::vector<std::string> UnreadFiles;
};
