// Reading a configuration document into gConfigData, following its includes.
// Includes are read only from inside the configuration folder, each file once
// in a whole read (a file named many times by many files would otherwise be
// read a number of times that grows with the power of the depth) and to a
// bounded depth, and nothing is written while a configuration is read.
#include <cctype>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "platform/case_fold.h"
#include "platform/folders.h"
#include "rules/config_data.h"
#include "rules/messages.h"
#include "xmldata/config_folder.h"
#include "xmldata/config_sub_files.h"
#include "xmldata/configuration_files.h"
#include "xmldata/creature_database.h"
#include "xmldata/encounter_tables_xml.h"
#include "xmldata/load_report.h"
#include "xmldata/main_config_paths.h"
#include "xmldata/notes_xml.h"
#include "xmldata/points_xml.h"
#include "xmldata/shipped_rules_mark.h"
#include "xmldata/spells_xml.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_namespace.h"

namespace fs = std::filesystem;

namespace {

// Whether the bytes hold no element at all: empty, blanks, zero bytes, a
// declaration or comments alone, text without markup. NUL bytes are passed
// over, so that markup in UTF-16 or UTF-32 is seen.
bool HoldsNoElement(std::string_view bytes) {
  for (std::size_t at = bytes.find('<'); at != std::string_view::npos; at = bytes.find('<', at + 1)) {
    std::size_t next = at + 1;
    while (next < bytes.size() && bytes[next] == '\0') ++next;
    if (next == bytes.size()) break;
    const auto c = static_cast<unsigned char>(bytes[next]);
    if (std::isalpha(c) || c == '_' || c == ':' || c >= 0x80) return false;
  }
  return true;
}

// Why an included file cannot be read at all, in words for the load report;
// empty when it holds something to read. What a crash, a power cut or a sync
// tool leaves in a file's place: nothing, a file of no bytes or of zero bytes,
// a folder.
std::string WhyUnreadable(const fs::path& file) {
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  if (!fs::exists(status)) return "the file is missing";
  if (fs::is_directory(status)) return "a folder stands in the file's place";
  if (!fs::is_regular_file(status)) return "a device or a pipe stands in the file's place";
  const std::optional<std::string> bytes = ReadRegularFile(file);
  if (!bytes) return "the file could not be read";
  if (bytes->empty()) return "the file is empty (0 bytes)";
  if (HoldsNoElement(*bytes)) return "the file holds no XML element";
  return {};
}

// What a document of the kind (XmlFileKind) is, to the user.
std::string DocumentKindText(int kind) {
  switch (kind) {
    case kXmlMainConfig: return "the main file of a configuration";
    case kXmlConfig: return "other records of the rules";
    case kXmlEncounters: return "encounter tables";
    case kXmlCreatures: return "a creature file";
    case kXmlSpells: return "a spells file";
    case kXmlCharacter: return "a character";
    case kXmlCommunity: return "a community";
    case kXmlCampaign: return "a campaign";
    case kXmlExport: return "an export";
    case kXmlOtherRoot: return "an XML document of another kind";
    default: return "no document of Vellumar";
  }
}

// Whether a missing include is one a configuration may lack: a full path, as
// configurations named their encounter tables before, which a moved
// configuration folder leaves behind. Every sub-file the program writes is
// named from the configuration's folder, and a configuration read without one
// of them would lose its records at the next save.
bool MayBeMissing(std::string_view href) {
  return href.empty() || !MovedIncludeHref(href).empty();
}

// The first position of each key in a list that only grows or is changed in
// place under the same key while it is indexed; records appended since the last
// look-up are indexed at the next one.
class NameIndex {
 public:
  template <class List, class KeyOf>
  int Find(const List& list, const std::string& key, KeyOf keyOf) {
    for (; indexed_ < list.size(); ++indexed_) positions_.emplace(keyOf(list[indexed_]), static_cast<int>(indexed_));
    auto found = positions_.find(key);
    return found == positions_.end() ? -1 : found->second;
  }

 private:
  std::unordered_map<std::string, int> positions_;
  std::size_t indexed_ = 0;
};

// The record elements an adding read takes: each adds a record the rules lack
// (or, for a magic table, the rolls it lacks) and changes none that is there.
bool AddsRecordsOnly(const xmlNode* e) {
  static constexpr const char* kAdding[] = {
      "Skill",     "Feat",       "Class",        "Creature-Type", "CustomPoint",     "Domain",
      "Deity",     "Table-Group", "Chart",       "List-Gen",      "Profession",      "SpellChart",
      "Encounter-Table", "Object", "Race",       "Magic-Table",   "Stack-Type",      "Climate-Terrain",
      "Skill-Count", "Feat-Count", "Object-Count", "Class-Count", "Profession-Count", "ClassFile",
      "TableFile", "ChartFile",   "SpellFile"};
  for (const char* name : kAdding)
    if (XmlNameIs(e, name)) return true;
  return false;
}

class MainConfigReader {
 public:
  // An adding read only adds records the rules lack: it replaces none, empties
  // no list, keeps the configuration's name and leaves the encounter tables and
  // the creature database as they are.
  MainConfigReader(TConfigData& config, bool adding) : c_(config), adding_(adding) {}

  // The file being read first is on the include stack too.
  void Enter(std::string_view path) {
    EnterConfigFolder();
    std::error_code ec;
    realFolder_ = fs::weakly_canonical(platform::CurrentFolder(), ec);
    if (ec) realFolder_.clear();
    if (path.empty()) return;
    const fs::path first = fs::weakly_canonical(ResolveXmlPath(path), ec);
    stack_.insert(first.native());
    read_.insert(first.native());
  }

  int Read(std::string_view path, XmlDocPtr doc, int depth);
  // The first include that named a file read before, or empty.
  const std::string& FirstRepeat() const { return firstRepeat_; }
  // Whether a file of the configuration was refused as not well formed: the
  // configuration is then not taken, whatever the other files held.
  bool Damaged() const { return damaged_; }

 private:
  void Progress(std::string_view text) const { c_.ShowProgress(text, PROGRESS_XML); }
  void ReadElement(xmlDoc* doc, xmlNs* ns, xmlNode* e, int depth);
  void ReadCount(xmlNode* e, bool empty, auto reserve);
  // Follows an include or an old file reference; `href` as stored.
  void FollowInclude(const std::string& href, int depth);
  void ReadFileReference(xmlNode* e, int depth);

  // Positions of the feats and objects by folded name (objects also by head),
  // so that each stored record is matched without a search through the list.
  int FeatPosition(const std::string& name) {
    return feats_.Find(c_.Feats.Items, platform::FoldCase(name),
                       [](const FeatData& f) { return platform::FoldCase(f.Name); });
  }
  int ObjectPosition(const std::string& name, bool secondHead) {
    auto key = [](const std::string& n, bool head) { return (head ? '2' : '1') + platform::FoldCase(n); };
    return objects_.Find(c_.Objects, key(name, secondHead),
                         [&key](const Obj_Data& o) { return key(o.Name, o.IsSecondHead()); });
  }

  TConfigData& c_;
  bool adding_;
  // Kept as the paths' texts: hundreds of includes are looked up here, and a
  // path compares part by part.
  std::unordered_set<std::string> stack_;  // canonical paths of the files being read
  std::unordered_set<std::string> read_;   // canonical paths of every file read so far
  std::string firstRepeat_;
  bool damaged_ = false;
  fs::path realFolder_;       // the configuration folder, links followed
  RealFolderPaths realFolders_;  // the folders of the files included so far, links followed
  NameIndex feats_;
  NameIndex objects_;
};

int MainConfigReader::Read(std::string_view path, XmlDocPtr doc, int depth) {
  EnterConfigFolder();
  const std::string remembered = gXmlConfig.FileName();
  if (!path.empty()) gXmlConfig.SetFileName(path);
  if (!doc) {
    XmlParseResult parsed;
    if (!path.empty()) parsed = ParseXmlFile(ResolveXmlPath(path));
    doc = std::move(parsed.doc);
    if (!doc) {
      // A damaged file has been reported with its line already.
      if (parsed.recovered) damaged_ = true;
      else ErrorMessage("Unable to open file: %s", std::string(path).c_str());
      return -1;
    }
  }
  xmlNode* root = xmlDocGetRootElement(doc.get());
  if (!root) {
    ErrorMessage("empty document\n");
    return -2;
  }
  xmlNs* ns = FindSchemaNamespace(doc.get());
  if (!ns) {
    ErrorMessage("Document of the wrong type, Namespace not found\n");
    return -3;
  }
  const int kind = RGXMLConfig::ClassifyDocument(doc.get());
  if (kind != kXmlMainConfig && kind != kXmlConfig && kind != kXmlEncounters) {
    ErrorMessage("Document of the wrong type, root node incorrect");
    return -4;
  }
  if (kind != kXmlMainConfig || adding_) gXmlConfig.SetFileName(remembered);
  for (xmlNode* e = root->children; e; e = e->next)
    if (e->type == XML_ELEMENT_NODE) ReadElement(doc.get(), ns, e, depth);
  return 1;
}

void MainConfigReader::ReadCount(xmlNode* e, bool empty, auto reserve) {
  std::string total;
  if (!XmlGetAttr(e, total, "Total")) return;
  const int n = XmlAttrToInt(total);
  // Room for twice the records, held to a size a real configuration can reach.
  constexpr int kMaxReserve = 100000;
  if (empty && n >= 0) reserve(static_cast<std::size_t>(std::min(n, kMaxReserve)) * 2);
}

void MainConfigReader::ReadElement(xmlDoc* doc, xmlNs* ns, xmlNode* e, int depth) {
  if (XmlNameIs(e, "include") && IsIncludeElement(e, FindXIncludeNamespace(doc))) {
    std::string href;
    XmlGetAttr(e, href, "href");
    FollowInclude(href, depth);
    return;
  }
  if (!IsInSchemaNamespace(e, ns)) return;
  if (adding_ && !AddsRecordsOnly(e)) return;
  auto is = [e](const char* name) { return XmlNameIs(e, name); };
  std::string text;
  if (is("Info")) {
    if (XmlGetNonEmptyAttr(e, text, "Name")) c_.RuleSetName = text;
    if (XmlGetNonEmptyAttr(e, text, "Source")) c_.RuleSetSource = text;
  } else if (is("Shipped-Rules")) {
    ReadShippedRulesMark(c_, ns, e);
  } else if (is("Own-Rules")) {
    c_.OwnRules = true;
  } else if (is("Stats")) {
    if (XmlGetAttr(e, text, "Divisor") && !text.empty() && text[0] >= '0' && text[0] <= '9')
      c_.StatModDivisor = XmlAttrToInt(text);
    if (XmlGetAttr(e, text, "Mod") && !text.empty() && ((text[0] >= '0' && text[0] <= '9') || text[0] == '-'))
      c_.StatModOffset = XmlAttrToInt(text);
    gXmlConfig.ReadStats(doc, ns, e);
  } else if (is("Saves")) {
    gXmlConfig.ReadSaves(doc, ns, e);
  } else if (is("Alignments")) {
    gXmlConfig.ReadAlignments(doc, ns, e);
  } else if (is("Spell-Groups")) {
    Progress("Spells...");
    gXmlConfig.ReadSpellGroups(doc, c_.SpellGroups, ns, e);
  } else if (is("PointBuy")) {
    gXmlConfig.ReadPointBuy(doc, c_.PointBuyTable, ns, e);
  } else if (is("Methods")) {
    ReadRoutedMethods(doc, c_, ns, e);
  } else if (is("Domains")) {
    Progress("Domains...");
    gXmlConfig.ReadDomains(doc, c_.Domains, ns, e);
  } else if (is("Class-Update")) {
    gXmlConfig.ReadClassUpdate(doc, ns, e);
  } else if (is("Domain-Spell-Update")) {
    gXmlConfig.ReadDomainSpellUpdate(doc, ns, e);
  } else if (is("Race-Update")) {
    gXmlConfig.ReadRaceUpdate(doc, ns, e);
  } else if (is("Languages")) {
    gXmlConfig.ReadLanguages(doc, c_.Languages, ns, e);
  } else if (is("Exclusive-Languages")) {
    gXmlConfig.ReadLanguages(doc, c_.ExclusiveLanguages, ns, e);
  } else if (is("Damage-Categories")) {
    gXmlConfig.ReadDamageCategories(doc, c_.DamageCategories, ns, e);
  } else if (is("Affects")) {
    c_.GeneralAffects.Clear();
    gXmlConfig.ReadAffects(doc, c_.GeneralAffects, ns, e);
  } else if (is("Standard-Features")) {
    c_.StandardFeatures.Clear();
    gXmlConfig.ReadFeatures(doc, c_.StandardFeatures, ns, e);
  } else if (is("Stack-Type")) {
    RGStack stack;
    gXmlConfig.ReadStackType(doc, stack, ns, e);
    c_.BonusTypes.AddUnique(stack);
  } else if (is("Climate-Terrain")) {
    RGClimateTerrain entry;
    gXmlConfig.ReadClimateTerrain(doc, entry, ns, e);
    if (!c_.ClimateTerrains.Has(entry.name)) c_.ClimateTerrains.Entries.push_back(entry);
  } else if (is("Materials")) {
    c_.Materials.ReadXml(doc, ns, e);
  } else if (is("Coins")) {
    if (!XmlGetNonEmptyAttr(e, text, "Name"))
      ErrorMessage("Errant Coins in root XML Node.");
    else if (platform::EqualsNoCase(text, "Standard"))
      gXmlConfig.ReadCoins(doc, c_.Coins, ns, e);
  } else if (is("Traps")) {
    // A merged configuration adds only the traps it does not hold yet.
    RGTraps read;
    read.ReadXml(doc, ns, e);
    for (int i = 0; i < read.Count(); ++i)
      if (c_.Traps.FindByName(read.At(i)->name) < 0) c_.Traps.Add(*read.At(i));
  } else if (is("Notes")) {
    if (!XmlGetNonEmptyAttr(e, text, "Type")) {
      ErrorMessage("Errant Note in root XML Node.");
    } else if (RGDungeonNotes* tree = NamedNotesTree(text)) {
      Progress(text);
      gXmlConfig.ReadNotes(doc, *tree, ns, e);
    }
  } else if (is("Skill-Count")) {
    ReadCount(e, c_.Skills.empty(), [this](std::size_t n) { c_.Skills.reserve(n); });
  } else if (is("Feat-Count")) {
    ReadCount(e, c_.Feats.Empty(), [this](std::size_t n) { c_.Feats.Items.reserve(n); });
  } else if (is("Object-Count")) {
    ReadCount(e, c_.Objects.empty(), [this](std::size_t n) { c_.Objects.reserve(n); });
  } else if (is("Class-Count")) {
    ReadCount(e, c_.Classes.empty(), [this](std::size_t n) { c_.Classes.reserve(n); });
  } else if (is("Profession-Count")) {
    ReadCount(e, true, [this](std::size_t n) { c_.Professions.Items.reserve(c_.Professions.Items.size() + n / 2); });
  } else if (is("Skill")) {
    Progress("Skills...");
    RGSkillClass skill;
    gXmlConfig.ReadSkill(doc, skill, ns, e);
    if (c_.FindSkill(skill.Name) < 0) c_.Skills.push_back(std::move(skill));
  } else if (is("Feat")) {
    Progress("Feats...");
    FeatData feat;
    gXmlConfig.ReadFeat(doc, feat, ns, e);
    if (FeatPosition(feat.Name) < 0) c_.Feats.Add(std::move(feat));
  } else if (is("Class")) {
    Progress("Classes...");
    class_data cls("new class", "new");
    gXmlConfig.ReadClass(doc, cls, ns, e);
    if (c_.FindClass(cls.Name, false) < 0) c_.Classes.push_back(std::move(cls));
  } else if (is("Creature-Type")) {
    RGCreatureType type;
    gXmlConfig.ReadCreatureType(doc, type, ns, e);
    if (c_.CreatureTypes.FindByName(type.name) < 0) c_.CreatureTypes.Rows.push_back(std::move(type));
  } else if (is("CustomPoint")) {
    RGCustomPoint point;
    gXmlConfig.ReadCustomPoint(doc, point, ns, e);
    c_.CustomPoints.AddUnique(point);
  } else if (is("Domain")) {
    Progress("Domains...");
    RGDomain domain("New");
    gXmlConfig.ReadDomain(doc, domain, ns, e);
    if (!c_.Domains.Find(domain.Name)) c_.Domains.Add(std::move(domain));
  } else if (is("Deity")) {
    Progress("Deities...");
    RGDeity deity;
    gXmlConfig.ReadDeity(doc, deity, ns, e);
    if (!c_.Deities.Find(deity.Name)) c_.Deities.Add(std::move(deity));
  } else if (is("Table-Group")) {
    RGTableGroup group;
    gXmlConfig.ReadTableGroup(doc, group, ns, e);
    if (c_.Tables.FindGroup(group.Name) < 0) c_.Tables.Groups.push_back(std::move(group));
  } else if (is("Chart")) {
    RGChart chart;
    gXmlConfig.ReadChart(doc, chart, ns, e);
    if (c_.Charts.FindByName(chart.Name) < 0) c_.Charts.Items.push_back(std::move(chart));
  } else if (is("SpellChart")) {
    ReadSpellChartIntoConfig(c_, doc, ns, e);
  } else if (is("Encounter-Table")) {
    ReadEncounterTableIntoConfig(doc, ns, e);
  } else if (is("List-Gen")) {
    Progress("List Generation...");
    RGListGen gen;
    gXmlConfig.ReadListGen(doc, gen, ns, e);
    if (c_.ListGens.FindByName(gen.name) < 0) c_.ListGens.Add(std::move(gen));
  } else if (is("Profession")) {
    Progress("Professions...");
    Profession profession;
    gXmlConfig.ReadProfession(doc, profession, ns, e);
    if (!c_.Professions.Find(profession.Name)) c_.Professions.Add(profession);
  } else if (is("Object")) {
    Progress("Objects...");
    Obj_Data object("New Object");
    gXmlConfig.ReadObject(doc, object, ns, e);
    if (platform::EqualsNoCase(object.Category, "None")) object.AssignProficiencyGroup();
    const int at = ObjectPosition(object.Name, object.Kind == kObjectWeapon && object.IsSecondHead());
    if (at >= 0 && adding_) return;
    if (at >= 0)
      *c_.ObjectAt(at) = std::move(object);
    else
      c_.Objects.push_back(std::move(object));
  } else if (is("Race")) {
    Progress("Races...");
    race_data race("new race");
    gXmlConfig.ReadRace(doc, race, ns, e);
    if (race_data* existing = c_.RaceByName(race.Name)) {
      if (!adding_) *existing = std::move(race);
    } else {
      c_.Races.push_back(std::move(race));
    }
  } else if (is("Magic-Table")) {
    RGMagicSpecials table;
    gXmlConfig.ReadMagicTable(doc, table, ns, e);
    Progress(table.name);
    if (RGMagicSpecials* existing = c_.MagicTables.FindTable(table.name))
      existing->MergeFrom(table);
    else
      c_.MagicTables.AddTable(std::move(table));
  } else if (is("Demographic-Tables")) {
    c_.Demographics.ReadXml(doc, ns, e);
  } else if (is("Populations")) {
    // The communities of the rules are saved in files of their own, which the
    // element names; without them an edited community would be gone at the next start.
    c_.Populations.ReadXml(doc, ns, e);
    c_.Populations.ReadIncludedCommunities(e);
  } else if (is("ClassFile") || is("TableFile") || is("ChartFile") || is("SpellFile")) {
    ReadFileReference(e, depth);
  } else if (is("Encounter-File")) {
    std::error_code ec;
    if (!XmlGetNonEmptyAttr(e, text, "FileName")) return;
    const fs::path resolved = ResolveInclude(text).path;
    if (resolved.empty() || !fs::is_regular_file(resolved, ec)) return;
    // Named now, read when the tables are asked for.
    gEncounterTablesXml = std::make_shared<RGXMLEncounterTables>(text);
    c_.EncounterTablesPath = text;
  }
}

// A spells file is a "Spells" document, which FollowInclude reads by its root.
void MainConfigReader::ReadFileReference(xmlNode* e, int depth) {
  std::string name;
  if (!XmlGetNonEmptyAttr(e, name, "FileName")) return;
  std::error_code ec;
  const fs::path resolved = ResolveInclude(name).path;
  if (resolved.empty() || !fs::is_regular_file(resolved, ec)) return;
  FollowInclude(name, depth);
}

void MainConfigReader::FollowInclude(const std::string& href, int depth) {
  EnterConfigFolder();
  const IncludeTarget target = ResolveInclude(href, realFolder_, realFolders_);
  // A file that is not there is missing wherever it would lie (a moved configuration
  // still names its tables file by the old full path).
  if (target.missing) {
    if (MayBeMissing(href)) {
      ErrorMessage("Missing XML Include File:\r\n%s", href.c_str());
      return;
    }
    const fs::path named = (platform::CurrentFolder() / platform::FromStoredPath(href)).lexically_normal();
    const std::string why = WhyUnreadable(named);
    LoadReport::NoteUnread(named.string(), why.empty() ? "the file could not be read" : why);
    damaged_ = true;
    return;
  }
  if (target.outside) {
    ErrorMessage("XML Include File outside the configuration folder:\r\n%s", href.c_str());
    return;
  }
  const fs::path* resolved = &target.path;
  const fs::path& canonical = target.path;  // already the real path
  if (stack_.count(canonical.native()) || depth >= kMaxIncludeDepth) {
    ErrorMessage("XML Include File includes itself:\r\n%s", href.c_str());
    return;
  }
  if (!read_.insert(canonical.native()).second) {
    if (firstRepeat_.empty()) firstRepeat_ = href;
    return;
  }
  const std::string before = gXmlConfig.FileName();
  int kind = gXmlConfig.LoadAndClassifyFile(*resolved);
  XmlDocPtr doc = gXmlConfig.TakeDocument();
  if (kind == kXmlDamaged) damaged_ = true;
  if (kind == kXmlNotOfFamily) {
    // A file that holds nothing is refused as a damaged one is; one of another
    // kind is not the rules' and is passed over.
    if (const std::string why = WhyUnreadable(*resolved); !why.empty()) {
      LoadReport::NoteUnread(resolved->string(), why);
      damaged_ = true;
      return;
    }
  }
  // A file of another kind where a sub-file belongs (another document saved over
  // it) would leave its record out of the rules, and the next save out for good.
  if (kind != kXmlDamaged)
    if (const std::string named = SubFileKindLacking(canonical.lexically_relative(realFolder_), kind); !named.empty()) {
      LoadReport::NoteUnread(resolved->string(),
                             "it holds " + DocumentKindText(kind) + " where its name calls for " + named);
      damaged_ = true;
      return;
    }
  if (adding_ && (kind == kXmlCreatures || kind == kXmlEncounters)) kind = kXmlOtherRoot;
  stack_.insert(canonical.native());
  switch (kind) {
    case kXmlMainConfig:
    case kXmlConfig:
      Read(resolved->string(), std::move(doc), depth + 1);
      break;
    case kXmlCreatures:
      Progress("Creatures...");
      // Opened under its real path, so that saving it later does not depend on
      // the folder that is current then.
      OpenCreatureDatabase(resolved->string(), std::move(doc));
      break;
    case kXmlEncounters:
      Progress("Encounters...");
      // Named by where it was found: the href is relative to the configuration's
      // folder, which need not be current when the tables are used.
      gEncounterTablesXml = std::make_shared<RGXMLEncounterTables>(resolved->string());
      gEncounterTablesXml->Adopt(std::move(doc));
      gEncounterTablesXml->Read();
      c_.EncounterTablesPath = resolved->string();
      break;
    case kXmlSpells:
      Progress("Spells...");
      ReadSpellChartDocument(c_, std::move(doc));
      break;
    default:
      break;  // files of other kinds are not part of the rules
  }
  stack_.erase(canonical.native());
  if (!adding_ && kind > kXmlOtherRoot && kind != kXmlMainConfig && canonical.parent_path() == realFolder_)
    FlatIncludedFiles().push_back(canonical);
  // Only an included main file names the configuration.
  if (kind != kXmlMainConfig || adding_) gXmlConfig.SetFileName(before);
}

}  // namespace

int RGXMLConfig::ReadMainConfig(std::string_view path, XmlDocPtr doc) { return ReadConfig(path, std::move(doc), false); }

int RGXMLConfig::AddFromConfig(std::string_view path, XmlDocPtr doc) { return ReadConfig(path, std::move(doc), true); }

int RGXMLConfig::ReadConfig(std::string_view path, XmlDocPtr doc, bool adding) {
  if (!gConfigData) return -1;
  MainConfigReader reader(*gConfigData, adding);
  if (!adding) FlatIncludedFiles().clear();
  std::optional<ConfigurationFilesRead> own;
  if (!adding) own.emplace(path, doc != nullptr);
  reader.Enter(path);
  const int read = reader.Read(path, std::move(doc), 0);
  // The defaults only for rules that hold none, once every file is read: filled
  // at the end of an included file, they would stand before the main file's own
  // table, which then could add no bonus type or climate of the same name.
  if (read == 1) {
    gConfigData->BonusTypes.FillDefaults();
    gConfigData->ClimateTerrains.AddDefaults();
  }
  if (!reader.FirstRepeat().empty())
    ErrorMessage("XML Include File named more than once, read only the first time:\r\n%s",
                 reader.FirstRepeat().c_str());
  if (own && read == 1 && !reader.Damaged()) own->Keep();
  return reader.Damaged() ? -1 : read;
}
