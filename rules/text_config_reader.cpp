// Reading the text configuration file: the top-level entries, each routed to
// the reader of its record type, the full load that replaces the configuration
// only when the whole file was read, and the import that merges a file.
#include <memory>
#include <sstream>
#include <string>
#include <unordered_set>

#include "platform/case_fold.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/definition_sections.h"
#include "rules/messages.h"
#include "rules/sysdata.h"
#include "rules/text_utils.h"

namespace {

// The splash window of one load; closed on every way out.
class LoadSplash {
 public:
  LoadSplash() { platform::Ui().OpenSplash((platform::ProgramFolder() / "splash.bmp").string(), "Loading..."); }
  ~LoadSplash() { platform::Ui().CloseSplash(); }
  LoadSplash(const LoadSplash&) = delete;
  LoadSplash& operator=(const LoadSplash&) = delete;
};

// A spellcasting kind that takes the spells of a "general" new spell: arcane,
// divine and arcane learned.
bool CastsGeneralSpells(const class_data& data) { return data.SpellKind >= 1 && data.SpellKind <= 3; }

class TopLevelReader {
 public:
  TopLevelReader(TConfigData& config, platform::TaggedReader& in, bool fullLoad)
      : config_(config), in_(in), kind_(fullLoad ? PROGRESS_LOADING : PROGRESS_IMPORTING) {}

  // Reads entries up to "<\endfile>"; false (reported) at an empty line or the end of the data.
  bool ReadEntries();
  bool ChangesRead() const { return changesRead_; }
  const std::string& Changes() const { return changes_; }

 private:
  void Progress(std::string_view text) { config_.ShowProgress(text, kind_); }
  void ReportFlawedLine(std::string_view previous);
  // Handles one top-level line; lines of no entry are passed over.
  void ReadEntry(std::string_view line);
  void ReadNewSpell();
  void ReadGeneralAffects(bool replace);
  void ReadChangeRecord();
  void ReplaceStrings(RGStrings& list, bool keepDuplicates);

  // Display names of the skills (folded), made at the first skill section from the
  // skills present then; FindSkill's test for each of hundreds of skills.
  std::unordered_set<std::string>& SkillNames() {
    if (!skillNames_) {
      skillNames_ = std::make_unique<std::unordered_set<std::string>>();
      for (const RGSkillClass& skill : config_.Skills) skillNames_->insert(platform::FoldCase(skill.GetDisplayName()));
    }
    return *skillNames_;
  }
  // Made at the first object section, from the objects present then.
  ObjectNameIndex& Objects() {
    if (!objects_) objects_ = std::make_unique<ObjectNameIndex>(config_.Objects);
    return *objects_;
  }

  TConfigData& config_;
  platform::TaggedReader& in_;
  std::unique_ptr<std::unordered_set<std::string>> skillNames_;
  std::unique_ptr<ObjectNameIndex> objects_;
  RecordNameIndex classNames_;
  RecordNameIndex raceNames_;
  int kind_;
  std::string changes_ = "Changes:\r\n";
  bool changesRead_ = false;
};

bool TopLevelReader::ReadEntries() {
  // Views of the reader's text, which stays as long as the reader.
  std::string_view previous = "Beginning";
  std::string_view line;
  for (;;) {
    in_.ReadLineView(line, kConfigLineBuffer);
    if (line.empty()) {
      ReportFlawedLine(previous);
      return false;
    }
    if (IsLenientTag(line, "<\\endfile>")) return true;
    ReadEntry(line);
    previous = line;
  }
}

void TopLevelReader::ReportFlawedLine(std::string_view previous) {
  const std::string shown(previous);
  std::string next1 = in_.ReadLine(kConfigLineBuffer);
  std::string next2 = in_.ReadLine(kConfigLineBuffer);
  platform::Ui().MessageBox(
      FormatToString("Flawed config file at line:\r\n%s (%s / %s)", shown.c_str(), next1.c_str(), next2.c_str()),
      "Error", platform::MB_OK);
}

void TopLevelReader::ReadEntry(std::string_view line) {
  TConfigData& c = config_;
  if (IsLenientTag(line, "<alphabetical sort>")) {
    c.AlphabeticalSort = 1;
  } else if (IsLenientTag(line, "<skill>")) {
    Progress("Skills...");
    RGSkillClass skill;
    c.ReadSkill(in_, skill);
    // Sub-skills share names ("Craft (Bows)", "Craft (Traps)"): the display name decides.
    if (SkillNames().insert(platform::FoldCase(skill.GetDisplayName())).second) c.Skills.push_back(std::move(skill));
  } else if (IsExactTag(line, "<change record>")) {
    ReadChangeRecord();
  } else if (IsLenientTag(line, "<class>")) {
    Progress("Classes...");
    c.ReadClass(in_, classNames_);
  } else if (IsExactTag(line, "<new spell>")) {
    ReadNewSpell();
  } else if (IsLenientTag(line, "<race>")) {
    Progress("Races...");
    c.ReadRace(in_, raceNames_);
  } else if (IsExactTag(line, "<custom points>")) {
    Progress("Custom Points...");
    c.CustomPoints.ReadText(in_);
  } else if (IsExactTag(line, "<point buy table>")) {
    c.PointBuyTable.ReadText(in_);
  } else if (IsExactTag(line, "<custom point methods>")) {
    ReadCustomPointMethods(in_);
  } else if (IsExactTag(line, "<general affects>")) {
    ReadGeneralAffects(true);
  } else if (IsExactTag(line, "<general affects import>")) {
    ReadGeneralAffects(false);
  } else if (IsExactTag(line, "<domain list>")) {
    Progress("Domains...");
    c.Domains.ReadText(in_);
  } else if (IsExactTag(line, "<spell groups>")) {
    c.SpellGroups.ReadText(in_);
  } else if (IsExactTag(line, "<deities>")) {
    Progress("Deities...");
    c.Deities.ReadText(in_);
  } else if (IsExactTag(line, "<table collection>")) {
    Progress("Tables...");
    c.Tables.ReadText(in_);
  } else if (IsExactTag(line, "<charts>")) {
    Progress("Charts...");
    c.Charts.ReadText(in_);
  } else if (IsExactTag(line, "<spell charts>")) {
    Progress("Spell Charts...");
    in_.SkipLine();  // the charts block's own "<charts>" line
    c.SpellCharts.ReadText(in_);
  } else if (IsExactTag(line, "<creature types>")) {
    c.CreatureTypes.ReadText(in_);
  } else if (IsExactTag(line, "<list gen>")) {
    Progress("List generation...");
    c.ListGens.ReadOne(in_);
  } else if (IsExactTag(line, "<credits>")) {
    c.ReadCreditsNotes(in_);
  } else if (IsExactTag(line, "<chargen>")) {
    c.CharGen.ReadText(in_);
  } else if (IsExactTag(line, "<rules>")) {
    Progress("Game Rules...");
    c.ReadRulesNotes(in_);
  } else if (IsExactTag(line, "<hazards>")) {
    Progress("Hazards...");
    TConfigData::ReadNotesBlock(c.Hazards, in_);
  } else if (IsExactTag(line, "<creature notes>")) {
    Progress("Creature Descriptions...");
    TConfigData::ReadNotesBlock(c.CreatureNotes, in_);
  } else if (IsExactTag(line, "<spell notes>")) {
    Progress("Spell Descriptions...");
    TConfigData::ReadNotesBlock(c.SpellNotes, in_);
  } else if (IsExactTag(line, "<custom statblocks>")) {
    Progress("Statblocks...");
    TConfigData::ReadNotesBlock(c.CustomStatblocks, in_);
  } else if (IsExactTag(line, "<tips>")) {
    TConfigData::ReadNotesBlock(c.Tips, in_);
  } else if (IsLenientTag(line, "<short monster>")) {
    Progress("Creatures...");
    c.ReadShortMonster(in_, 100);
  } else if (IsLenientTag(line, "<short monster 101>")) {
    Progress("Creatures...");
    c.ReadShortMonster(in_, 101);
  } else if (IsExactTag(line, "<\\short monster>")) {
    // the closing line of a version-100 record
  } else if (IsLenientTag(line, "<object v2>")) {
    Progress("Objects...");
    c.ReadObject(in_, 2, Objects());
  } else if (IsLenientTag(line, "<object>")) {
    Progress("Objects...");
    c.ReadObject(in_, 1, Objects());
  } else if (IsLenientTag(line, "<coins>")) {
    c.Coins.Read(in_);
    c.Coins.SortByValue();
  } else if (IsLenientTag(line, "<feats>")) {
    Progress("Feats...");
    c.Feats.Read(in_);
  } else if (IsExactTag(line, "<professions>")) {
    Progress("Professions...");
    c.Professions.ReadText(in_);
  } else if (IsLenientTag(line, "<languages>")) {
    TConfigData::ReadStringList(in_, c.Languages);
  } else if (IsExactTag(line, "<alignment names>")) {
    TConfigData::ReadStringList(in_, c.AlignmentNames);
  } else if (IsLenientTag(line, "<alignment abbrevs>")) {
    TConfigData::ReadStringList(in_, c.AlignmentAbbrevs);
  } else if (IsLenientTag(line, "<stat names>")) {
    TConfigData::ReadStringList(in_, c.StatNames);
    if (c.StatNames.Count() > kMaxAbilities) {
      // Races keep one adjustment per ability, for at most kMaxAbilities abilities.
      c.StatNames.Items.resize(kMaxAbilities);
      ErrorMessage("Too many ability names: only the first %d are kept.", kMaxAbilities);
    }
  } else if (IsLenientTag(line, "<stat abbrevs>")) {
    TConfigData::ReadStringList(in_, c.StatAbbrevs);
  } else if (IsLenientTag(line, "<save names>")) {
    ReplaceStrings(c.SaveNames, false);
  } else if (IsLenientTag(line, "<save abbrevs>")) {
    ReplaceStrings(c.SaveAbbrevs, false);
  } else if (IsLenientTag(line, "<save stats>")) {
    ReplaceStrings(c.SaveStats, true);
  } else if (IsExactTag(line, "<encounter table>")) {
    RGEncounterTable table;
    table.ReadText(in_);
    Progress(FormatToString("Encounter Table: %s", table.name.c_str()));
    if (!c.FindEncounterTable(table.name)) c.EncounterTables.push_back(std::move(table));
  } else if (IsLenientTag(line, "<magic tables>")) {
    Progress("Magical Item Tables...");
    c.MagicTables.ReadText(in_);
  } else if (IsLenientTag(line, "<colors>")) {
    ReadColor(in_, c.Color1);
    ReadColor(in_, c.Color2);
  } else if (IsLenientTag(line, "<graphical interface>")) {
    c.GraphicalInterface = 1;
  } else if (IsExactTag(line, "<stat modifier math>")) {
    // Cut short, the math keeps what it was rather than making every modifier 0.
    platform::ReadIntInto(in_, c.StatModDivisor);
    platform::ReadIntInto(in_, c.StatModOffset);
    in_.EndNumberLine();
  }
}

void TopLevelReader::ReadNewSpell() {
  const std::string className = in_.ReadLine(kShortLineBuffer);
  const std::string spell = in_.ReadLine(kConfigLineBuffer);
  const int level = in_.ReadInt();
  in_.EndNumberLine();
  // A spell the class's spell list would take for its end (an empty name, say) ends
  // that list when the file is read again, losing every spell after it: drop it.
  if (IsLenientTag(spell, "<\\spell list>")) return;
  if (class_data* target = config_.ClassAt(classNames_.Find(config_.Classes, className))) {
    target->Spells.AddSpell(spell, level);
  } else if (IsExactTag(className, "general")) {
    for (class_data& data : config_.Classes)
      if (CastsGeneralSpells(data)) data.Spells.AddSpell(spell, level);
  } else if (IsExactTag(className, "sor/wiz")) {
    for (class_data& data : config_.Classes)
      if (IsExactTag(data.Name, "Sorcerer") || IsExactTag(data.Name, "Wizard")) data.Spells.AddSpell(spell, level);
  }
}

void TopLevelReader::ReadGeneralAffects(bool replace) {
  in_.SkipLine();  // the affects block's own "<affects>" line
  RGAffects read;
  read.ReadText(in_);
  if (replace) config_.GeneralAffects.Clear();
  config_.GeneralAffects.Append(read);
}

void TopLevelReader::ReadChangeRecord() {
  changesRead_ = true;
  std::string line;
  while (in_.ReadLine(line, kConfigLineBuffer) && !IsExactTag(line, "<\\change record>")) {
    changes_ += line;
    changes_ += "\r\n";
  }
}

void TopLevelReader::ReplaceStrings(RGStrings& list, bool keepDuplicates) {
  RGStrings read;
  TConfigData::ReadStringList(in_, read, keepDuplicates);
  list = std::move(read);
}

}  // namespace

bool TConfigData::ReadTextConfig(std::string_view path, bool fullLoad) {
  const std::string target = path.empty() ? TextConfigPath : std::string(path);
  const std::filesystem::path file = platform::ResolvePath(target);
  platform::FileReadError error = platform::FileReadError::None;
  auto text = platform::TaggedReader::FromFile(file, &error);
  if (!text) {
    // A missing file is the caller's to report; a pipe, device or huge file is
    // named here, since nothing else would say why the load failed.
    if (error == platform::FileReadError::NotRegular || error == platform::FileReadError::TooLarge)
      ErrorMessage("%s", platform::FileReadErrorText(error, file).c_str());
    return false;
  }
  return ReadTextConfigFrom(std::move(*text), target, fullLoad);
}

bool TConfigData::MergeTextConfig(std::string_view path) {
  // The reader names the configuration after the file it reads.
  const std::string textPath = TextConfigPath;
  const std::string name = ConfigName;
  const std::string folder = ConfigFolder;
  const bool read = ReadTextConfig(path, false);
  TextConfigPath = textPath;
  ConfigName = name;
  ConfigFolder = folder;
  return read;
}

namespace {

constexpr std::string_view kImportConfigTag = "<import config>";

}  // namespace

bool TConfigData::IsImportTextConfig(std::string_view path) {
  auto start = platform::ReadFilePrefix(platform::ResolvePath(path), kConfigLineBuffer);
  if (!start) return false;
  platform::TaggedReader in(std::move(*start));
  return IsExactTag(in.ReadLine(kConfigLineBuffer), kImportConfigTag);
}

bool TConfigData::ReadTextConfigText(std::string text, std::string_view path, bool fullLoad) {
  return ReadTextConfigFrom(platform::TaggedReader(std::move(text)), path, fullLoad);
}

bool TConfigData::ReadTextConfigFrom(platform::TaggedReader in, std::string_view path, bool fullLoad) {
  ActiveConfiguration active(this);
  const bool import = IsExactTag(in.ReadLine(kConfigLineBuffer), kImportConfigTag);
  const bool full = fullLoad && !import;
  in.Seek(0);
  in.ClearFailure();

  // A full load reads into an emptied configuration while the previous one waits
  // aside; a flawed file brings the previous one back whole.
  std::unique_ptr<TConfigData> previous;
  if (full) {
    previous = std::make_unique<TConfigData>();
    previous->SwapRules(*this);
    CopyRulesFrom(*previous);
    ClearAll();
  }
  TextConfigPath = path;
  SetConfigName(path);
  SetConfigFolder(path);

  LoadSplash splash;
  // The opening text is a load's even for an import; the section texts tell the two apart.
  ShowProgress("Loading Configuration...", PROGRESS_LOADING);
  TopLevelReader reader(*this, in, full);
  if (!reader.ReadEntries()) {
    if (previous) SwapRules(*previous);
    return false;
  }

  if (CreatureTypes.Empty()) CreatureTypes.AddDefaults();
  RefreshAfterLoad();
  if (BonusTypes.Empty()) BonusTypes.FillDefaults();
  ClimateTerrains.AddDefaults();
  if (reader.ChangesRead()) platform::Ui().ShowChanges(reader.Changes());
  return true;
}

bool TConfigData::LoadDefaultTextConfig() { return ReadTextConfig("default.cnf", true); }

bool TConfigData::ReloadViaScratchFile() {
  // The round trip runs in memory: no scratch file can be left behind, overwrite
  // a user's file or be read back stale after a failed write.
  std::ostringstream out;
  WriteTextConfig(out);
  const std::string path = TextConfigPath;
  const std::string name = ConfigName;
  const std::string folder = ConfigFolder;
  const bool ok = ReadTextConfigText(out.str(), path, true);
  TextConfigPath = path;
  ConfigName = name;
  ConfigFolder = folder;
  return ok;
}

int TConfigData::CountTextConfigEntries(platform::TaggedReader& in) {
  static constexpr std::string_view kSectionTags[] = {"<skill>",
                                                      "<class>",
                                                      "<race>",
                                                      "<custom point methods>",
                                                      "<custom points>",
                                                      "<domain list>",
                                                      "<spell groups>",
                                                      "<deities>",
                                                      "<table collection>",
                                                      "<table group>",
                                                      "<table>",
                                                      "<creature types>",
                                                      "<creature type>",
                                                      "<credits>",
                                                      "<rules>",
                                                      "<hazards>",
                                                      "<creature notes>",
                                                      "<short monster>",
                                                      "<short monster 101>",
                                                      "<object v2>",
                                                      "<object>",
                                                      "<coins>",
                                                      "<feats>",
                                                      "<professions>",
                                                      "<languages>",
                                                      "<graphical interface>",
                                                      "<alphabetical sort>"};
  in.Seek(0);
  in.ClearFailure();
  int count = 0;
  std::string line;
  while (in.ReadLine(line, kConfigLineBuffer)) {
    if (line.empty() || IsLenientTag(line, "<\\endfile>")) break;
    if (IsExactTag(line, "<encounter table>") || IsExactTag(line, "<magic tables>")) {
      count += 5;
    } else if (IsExactTag(line, "<colors>")) {
      in.SkipLine();
      in.SkipLine();
      ++count;
    } else {
      for (std::string_view tag : kSectionTags)
        if (IsExactTag(line, tag)) {
          ++count;
          break;
        }
    }
  }
  in.Seek(0);
  in.ClearFailure();
  return count;
}
