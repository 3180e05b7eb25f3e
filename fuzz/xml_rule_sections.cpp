// Feeds arbitrary XML to the readers of every rule section of the configuration
// (skills, classes, races, points, creature types, list generators, objects,
// coins, feats, professions, magic tables, domains, deities, tables, charts,
// text lists), writes what was read into a new document and reads that again:
// hostile numbers, unknown names and deep nesting must neither crash nor hang
// them, and no count in the file may decide how much is allocated.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "fuzz/xml_element_walk.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_namespace.h"

namespace {

// One holder per section the readers fill. Vector sections gain one fresh record per matching
// element. PointBuy, Methods, Coins, Domains, Languages and Damage-Categories each have a single
// record, so every matching element is read into that same record in turn.
struct Sections {
  std::vector<RGSkillClass> skills;
  std::vector<class_data> classes;
  std::vector<race_data> races;
  std::vector<RGCustomPoint> points;
  RGPointBuyTable pointBuy;
  RGMethods methods;
  std::vector<RGCreatureType> types;
  std::vector<RGListGen> listGens;
  std::vector<Obj_Data> objects;
  RGCoins coins;
  std::vector<FeatData> feats;
  std::vector<Profession> professions;
  std::vector<RGMagicSpecials> magicTables;
  RGDomains domains;
  std::vector<RGDeity> deities;
  std::vector<RGTableGroup> groups;
  std::vector<RGChart> charts;
  // Spell charts are kept apart from plain charts so that each kind is written back by its own
  // writer.
  std::vector<RGChart> spellCharts;
  RGStrings languages;
  RGStrings damageCategories;
};

// Reads every section element it knows, walking the tree without recursion;
// the children of an element a reader took are left to that reader.
void ReadAll(xmlDoc* doc, Sections& s) {
  // The namespace is looked up once per document and handed unchanged to every reader below.
  xmlNs* ns = FindSchemaNamespace(doc);
  // Returning true marks the element as taken, so its children are not visited by the walk.
  WalkElements(doc, [&](xmlNode* node) {
    auto is = [&](const char* name) { return XmlNameIs(node, name); };
    if (is("Skill")) {
      // emplace_back gives a default record that the reader fills in place. The record stays in
      // the vector even if the reader takes nothing from the element, so the write stage writes it
      // back too.
      gXmlConfig.ReadSkill(doc, s.skills.emplace_back(), ns, node);
    } else if (is("Class")) {
      // A class element starts from a class with placeholder name and abbreviation, which the
      // reader may overwrite.
      gXmlConfig.ReadClass(doc, s.classes.emplace_back("new class", "new"), ns, node);
    } else if (is("ClassLevel")) {
      // A ClassLevel met on its own gets a fresh class to fill. Its level number is whatever
      // XmlAttrToInt makes of the Number text, so hostile or missing numbers reach ReadClassLevel
      // as they convert.
      class_data& c = s.classes.emplace_back();
      std::string number;
      XmlGetAttr(node, number, "Number");
      gXmlConfig.ReadClassLevel(doc, c, XmlAttrToInt(number), ns, node);
    } else if (is("Class-Update")) {
      // The update readers take no record of their own here. They act on the configuration reset
      // at the start of each input, not on Sections.
      gXmlConfig.ReadClassUpdate(doc, ns, node);
    } else if (is("Race")) {
      gXmlConfig.ReadRace(doc, s.races.emplace_back("new race"), ns, node);
    } else if (is("Race-Update")) {
      gXmlConfig.ReadRaceUpdate(doc, ns, node);
    } else if (is("CustomPoint")) {
      gXmlConfig.ReadCustomPoint(doc, s.points.emplace_back(), ns, node);
    } else if (is("PointBuy")) {
      gXmlConfig.ReadPointBuy(doc, s.pointBuy, ns, node);
    } else if (is("Methods")) {
      gXmlConfig.ReadMethods(doc, s.methods, ns, node);
    } else if (is("Creature-Type")) {
      gXmlConfig.ReadCreatureType(doc, s.types.emplace_back(), ns, node);
    } else if (is("List-Gen")) {
      gXmlConfig.ReadListGen(doc, s.listGens.emplace_back(), ns, node);
    } else if (is("Object")) {
      gXmlConfig.ReadObject(doc, s.objects.emplace_back(), ns, node);
    } else if (is("Coins")) {
      gXmlConfig.ReadCoins(doc, s.coins, ns, node);
    } else if (is("Feat")) {
      gXmlConfig.ReadFeat(doc, s.feats.emplace_back(), ns, node);
    } else if (is("Profession")) {
      gXmlConfig.ReadProfession(doc, s.professions.emplace_back(), ns, node);
    } else if (is("Magic-Table")) {
      gXmlConfig.ReadMagicTable(doc, s.magicTables.emplace_back(), ns, node);
    } else if (is("Domain")) {
      // A lone Domain is read into a local and then moved into the collection, while a Domains
      // element is read into the collection directly.
      RGDomain domain("New");
      gXmlConfig.ReadDomain(doc, domain, ns, node);
      s.domains.Add(std::move(domain));
    } else if (is("Domains")) {
      gXmlConfig.ReadDomains(doc, s.domains, ns, node);
    } else if (is("Domain-Spell-Update")) {
      gXmlConfig.ReadDomainSpellUpdate(doc, ns, node);
    } else if (is("Deity")) {
      gXmlConfig.ReadDeity(doc, s.deities.emplace_back(), ns, node);
    } else if (is("Table-Group")) {
      gXmlConfig.ReadTableGroup(doc, s.groups.emplace_back(), ns, node);
    } else if (is("Chart")) {
      gXmlConfig.ReadChart(doc, s.charts.emplace_back(), ns, node);
    } else if (is("SpellChart")) {
      gXmlConfig.ReadSpellChart(doc, s.spellCharts.emplace_back(), ns, node);
    } else if (is("Languages") || is("Exclusive-Languages")) {
      gXmlConfig.ReadLanguages(doc, s.languages, ns, node);
    } else if (is("Damage-Categories")) {
      gXmlConfig.ReadDamageCategories(doc, s.damageCategories, ns, node);
    } else if (is("Stats")) {
      // Stats, Saves and Alignments have no record in Sections. They are read without a target,
      // and WriteAll writes them back with the writers that take no record.
      gXmlConfig.ReadStats(doc, ns, node);
    } else if (is("Saves")) {
      gXmlConfig.ReadSaves(doc, ns, node);
    } else if (is("Alignments")) {
      gXmlConfig.ReadAlignments(doc, ns, node);
    } else {
      // An element of any other name is left untaken, so the walk goes on into its children and
      // still reaches section elements nested under unknown wrappers.
      return false;
    }
    return true;
  });
}

// Everything goes into the one document: sub-files would write to disk.
std::string WriteAll(Sections& s) {
  // The output document lives only for this call; its text is what goes on to the second read.
  XmlDocPtr out(xmlNewDoc(XmlChars("1.0")));
  xmlNs* ns = nullptr;
  // The root is created with the schema namespace, which comes back through ns and is then passed
  // to every writer.
  xmlNode* root = NewSchemaRoot(out.get(), "Main-Config", true, &ns);
  // The writers run in a fixed order by kind, not in the order read, so the second read sees the
  // sections regrouped.
  gXmlConfig.WriteStats(ns, root);
  gXmlConfig.WriteSaves(ns, root);
  gXmlConfig.WriteAlignments(ns, root);
  for (const RGSkillClass& skill : s.skills) gXmlConfig.WriteSkill(skill, ns, root, false);
  // The class and race loops take non-const references, because their writers take non-const
  // records.
  for (class_data& cls : s.classes) gXmlConfig.WriteClass(cls, ns, root, false);
  for (race_data& race : s.races) gXmlConfig.WriteRaceElement(race, ns, root, false);
  for (const RGCustomPoint& point : s.points) gXmlConfig.WriteCustomPoint(point, ns, root);
  gXmlConfig.WritePointBuy(s.pointBuy, ns, root);
  gXmlConfig.WriteMethods(s.methods, ns, root);
  for (const RGCreatureType& type : s.types) gXmlConfig.WriteCreatureType(type, ns, root, false);
  for (const RGListGen& gen : s.listGens) gXmlConfig.WriteListGen(gen, ns, root, false);
  for (const Obj_Data& object : s.objects) gXmlConfig.WriteObject(object, ns, root, false);
  // The single coin record is written under the name "Standard".
  gXmlConfig.WriteCoins(s.coins, "Standard", ns, root);
  for (const FeatData& feat : s.feats) gXmlConfig.WriteFeat(feat, ns, root, false);
  for (const Profession& profession : s.professions) gXmlConfig.WriteProfession(profession, ns, root, false);
  for (const RGMagicSpecials& table : s.magicTables) gXmlConfig.WriteMagicTable(table, ns, root, false);
  gXmlConfig.WriteDomains(s.domains, ns, root, false);
  for (const RGDeity& deity : s.deities) gXmlConfig.WriteDeity(deity, ns, root, false);
  for (const RGTableGroup& group : s.groups) gXmlConfig.WriteTableGroup(group, ns, root, false);
  for (const RGChart& chart : s.charts) gXmlConfig.WriteChart(chart, ns, root, false);
  for (const RGChart& chart : s.spellCharts) gXmlConfig.WriteSpellChart(chart, ns, root, false);
  gXmlConfig.WriteLanguages(s.languages, "Languages", ns, root);
  gXmlConfig.WriteDamageCategories(s.damageCategories, "Damage-Categories", ns, root);
  // The tree is turned into text so that the second read goes through the parser again, not
  // through the in-memory tree.
  return XmlDocumentText(out.get());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static platform::RecordingUi ui;
  // The configuration is made once and kept across inputs. The reset below restores the parts the
  // update readers can reach before each run.
  static TConfigData* config = [] {
    platform::InstallUi(&ui);
    gConfigData = new TConfigData;
    return gConfigData;
  }();
  // Recorded UI calls are cleared so they do not pile up from one input to the next.
  ui.calls.clear();
  // Each input starts from the same small configuration the updates can reach.
  config->StatNames = {"Strength", "Dexterity", "Constitution", "Intelligence", "Wisdom", "Charisma"};
  config->StatAbbrevs = {"Str", "Dex", "Con", "Int", "Wis", "Cha"};
  config->SaveNames = {"Fortitude", "Reflex", "Will"};
  config->AlignmentNames = {"Lawful Good", "Neutral", "Chaotic Evil"};
  // One named class, one domain, one custom point and one object give the update readers named
  // entries to meet. Assigning, clearing and re-adding drops whatever an earlier input added.
  config->Classes.assign(1, class_data("Wizard", "Wiz"));
  config->Domains.Clear();
  config->Domains.Add(RGDomain("War"));
  config->CustomPoints.Clear();
  RGCustomPoint hp;
  hp.Name = "Hit Points";
  config->CustomPoints.AddUnique(hp);
  config->Objects.assign(1, Obj_Data("Longsword"));

  // The parser reads a view over the raw bytes, so the input needs no terminator.
  XmlParseResult parsed = ParseXmlMemory(std::string_view(reinterpret_cast<const char*>(data), size));
  // Input the parser cannot turn into a document ends the run without reading.
  if (!parsed.doc) return 0;
  Sections first;
  ReadAll(parsed.doc.get(), first);
  const std::string text = WriteAll(first);
  XmlParseResult again = ParseXmlMemory(text);
  // Writer output that fails to parse again ends the run quietly. Only crashes and hangs stop the
  // fuzzer here.
  if (!again.doc) return 0;
  Sections second;
  // The second result is discarded: its purpose is to run every reader over the writers' own
  // output.
  ReadAll(again.doc.get(), second);
  return 0;
}
