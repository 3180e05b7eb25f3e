// Feeds arbitrary XML to the readers of the elements every document shares
// (vocabulary sections, affects, notes, requirements, features), writes what was
// read into a new document, and reads that again: deep nesting, hostile numbers
// and foreign namespaces must neither crash nor hang them.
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

// Records holds what the shared-element readers produced. A lone Affect, Feature, Stack-Type or
// Climate-Terrain element is read into a local and then appended to the matching collection.
struct Records {
  RGAffects affects;
  RGDungeonNotes notes;
  CharacterRequirements requirements;
  RGClassFeatures features;
  RGStacks stacks;
  RGClimateTerrains climates;
  RGSpellGroups groups;
  RGStrings alignments;
};

// Reads every element it knows, walking the tree without recursion; the
// children of an element a reader took are left to that reader, as in a document.
void ReadAll(xmlDoc* doc, Records& r) {
  xmlNs* ns = FindSchemaNamespace(doc);
  WalkElements(doc, [&](xmlNode* node) {
    auto is = [&](const char* name) { return XmlNameIs(node, name); };
    // ReadAlignmentTexts runs on every visited node before the name test, so it sees elements of
    // every name, taken or not.
    gXmlConfig.ReadAlignmentTexts(doc, r.alignments, ns, node);
    // Affects and Affect-Choices are both read into the same affects collection.
    if (is("Affects") || is("Affect-Choices")) {
      gXmlConfig.ReadAffects(doc, r.affects, ns, node);
    } else if (is("Affect")) {
      RGAffect affect;
      gXmlConfig.ReadAffect(doc, affect, ns, node);
      r.affects.Add(affect);
    } else if (is("Notes")) {
      gXmlConfig.ReadNotes(doc, r.notes, ns, node);
    } else if (is("Note")) {
      RGDungeonNote note;
      gXmlConfig.ReadNote(doc, note, ns, node);
    } else if (is("Requirements")) {
      gXmlConfig.ReadRequirements(doc, r.requirements, ns, node);
    } else if (is("Feature")) {
      RGClassFeature feature;
      gXmlConfig.ReadFeature(doc, feature, ns, node);
      r.features.Items.push_back(std::move(feature));
    } else if (is("Standard-Features")) {
      gXmlConfig.ReadFeatures(doc, r.features, ns, node);
    } else if (is("Stats")) {
      gXmlConfig.ReadStats(doc, ns, node);
    } else if (is("Saves")) {
      gXmlConfig.ReadSaves(doc, ns, node);
    } else if (is("Alignments")) {
      gXmlConfig.ReadAlignments(doc, ns, node);
    } else if (is("Stack-Type")) {
      // Each stack starts as false with "None" before reading. AddUnique then applies its own
      // duplicate rule when the stack is added.
      RGStack stack{false, "None"};
      gXmlConfig.ReadStackType(doc, stack, ns, node);
      r.stacks.AddUnique(stack);
    } else if (is("Climate-Terrain")) {
      RGClimateTerrain entry;
      gXmlConfig.ReadClimateTerrain(doc, entry, ns, node);
      r.climates.Entries.push_back(entry);
    } else if (is("Spell-Groups")) {
      // Spell-Groups go to one record, so every such element is read into it in turn.
      gXmlConfig.ReadSpellGroups(doc, r.groups, ns, node);
    } else {
      // Untaken elements let the walk descend into their children.
      return false;
    }
    return true;
  });
}

// All records are written under one "Main-Config" root, in a fixed order by kind.
std::string WriteAll(const Records& r) {
  XmlDocPtr out(xmlNewDoc(XmlChars("1.0")));
  xmlNs* ns = nullptr;
  xmlNode* root = NewSchemaRoot(out.get(), "Main-Config", true, &ns);
  gXmlConfig.WriteStats(ns, root);
  gXmlConfig.WriteSaves(ns, root);
  gXmlConfig.WriteAlignments(ns, root);
  for (const RGStack& stack : r.stacks) gXmlConfig.WriteStackType(stack, ns, root);
  for (const RGClimateTerrain& entry : r.climates.Entries) gXmlConfig.WriteClimateTerrain(entry, ns, root);
  gXmlConfig.WriteSpellGroups(r.groups, ns, root);
  gXmlConfig.WriteAffects(r.affects, ns, root);
  gXmlConfig.WriteNotes(r.notes, ns, root);
  // The notes are written twice: once plainly and once under the name "GameRules". The second read
  // therefore meets both forms.
  gXmlConfig.WriteNamedNotes("GameRules", r.notes, ns, root);
  gXmlConfig.WriteRequirements(r.requirements, ns, root);
  gXmlConfig.WriteFeatures(r.features, ns, root, "Standard-Features");
  return XmlDocumentText(out.get());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static platform::RecordingUi ui;
  static TConfigData* config = [] {
    platform::InstallUi(&ui);
    gConfigData = new TConfigData;
    // The two named classes are created only once and are not reset between inputs, unlike the
    // stat names below.
    gConfigData->Classes.resize(2);
    gConfigData->Classes[0].Name = "Fighter";
    gConfigData->Classes[1].Name = "Rogue";
    return gConfigData;
  }();
  ui.calls.clear();
  // Stat names and abbreviations are emptied before each input, so stats read from one input do
  // not carry into the next.
  config->StatNames.Clear();
  config->StatAbbrevs.Clear();

  XmlParseResult parsed = ParseXmlMemory(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!parsed.doc) return 0;
  Records first;
  ReadAll(parsed.doc.get(), first);
  const std::string text = WriteAll(first);
  XmlParseResult again = ParseXmlMemory(text);
  // Writer output that does not parse again ends the run without a trap.
  if (!again.doc) return 0;
  Records second;
  ReadAll(again.doc.get(), second);
  return 0;
}
