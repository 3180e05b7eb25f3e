// Feeds arbitrary XML to the dungeon, room and trap readers: every "Dungeon",
// "Dungeon-Room", "Traps" and "Trap" element found is read with the program's
// namespace and with none, written back and read again. Names must keep to
// their fields, feature slots to the name tables, the report must stay well
// formed RTF, and a second writing must equal the third.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "dungeons/dungeon.h"
#include "dungeons/trap.h"
#include "fuzz/fuzz_session.h"
#include "platform/text_codec.h"
#include "rules/config_data.h"
#include "tests/rules/rtf_check.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_namespace.h"

namespace {

// Prints the check's label and the detail, which may be empty, to stderr, then aborts so the
// fuzzer records the input as a crash.
void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "%s\n%s\n", what, detail.c_str());
  std::abort();
}

// Name limits are compared by the Utf8Length of the text, not by its byte size. Every slot in both
// feature lists must lie between -1 and kFeatureNameCount - 1.
void CheckLimits(const Dungeon& dungeon) {
  if (platform::Utf8Length(dungeon.GetMapSettings().name) > Dungeon::kNameWidth) Fail("dungeon name", "");
  for (const DungeonRoom& room : dungeon.rooms) {
    if (platform::Utf8Length(room.name) > DungeonRoom::kNameWidth) Fail("room name", room.name);
    for (const auto* slots : {&room.majorFeatures, &room.minorFeatures})
      for (int slot : *slots)
        if (slot < -1 || slot >= kFeatureNameCount) Fail("feature slot", std::to_string(slot));
  }
}

// Writes a record as the only child of a new root and reads it back into a fresh one.
template <class Record, class Write, class Read>
std::string Roundtrip(const Record& record, Record& back, Write write, Read read) {
  // The namespace from NewSchemaRoot belongs to this first document. The reader therefore gets the
  // namespace found again in the parsed document.
  XmlDocPtr doc(xmlNewDoc(XmlChars("1.0")));
  xmlNs* ns = nullptr;
  xmlNode* root = NewSchemaRoot(doc.get(), "Campaign", false, &ns);
  write(record, ns, root);
  const std::string text = XmlDocumentText(doc.get());
  XmlParseResult parsed = ParseXmlMemory(text);
  if (!parsed.doc) Fail("written XML does not parse", text);
  xmlNode* again = xmlDocGetRootElement(parsed.doc.get());
  // The root's first child is taken as the written record, since the write added it as the root's
  // only child.
  read(back, parsed.doc.get(), FindSchemaNamespace(parsed.doc.get()), again->children);
  return text;
}

// The first writing may still change what was read, so only later writings are compared. The
// record is read into first (text not kept), first into second (text a), and second into third
// (text b). Then a must equal b.
template <class Record, class Write, class Read>
void CheckSettles(const Record& record, Write write, Read read) {
  Record first, second;
  Roundtrip(record, first, write, read);
  const std::string a = Roundtrip(first, second, write, read);
  Record third;
  const std::string b = Roundtrip(second, third, write, read);
  if (a != b) Fail("XML does not settle", a + "\n----\n" + b);
}

// These wrappers turn the member readers and writers into plain functions, so the templates can
// take them as Write and Read.
void ReadDungeon(Dungeon& d, xmlDoc* doc, xmlNs* ns, xmlNode* e) { d.ReadXml(doc, ns, e); }
void WriteDungeon(const Dungeon& d, xmlNs* ns, xmlNode* parent) { d.WriteXml(ns, parent); }
void ReadRoom(DungeonRoom& r, xmlDoc* doc, xmlNs* ns, xmlNode* e) { r.ReadXml(doc, ns, e); }
void WriteRoom(const DungeonRoom& r, xmlNs* ns, xmlNode* parent) { r.WriteXml(ns, parent); }
void ReadTraps(RGTraps& t, xmlDoc* doc, xmlNs* ns, xmlNode* e) { t.ReadXml(doc, ns, e); }
void WriteTraps(const RGTraps& t, xmlNs* ns, xmlNode* parent) { t.WriteXml(ns, parent); }

// Each matching element is read into a fresh record. The caller passes each node twice, once with
// the schema namespace and once with none.
void Visit(xmlDoc* doc, xmlNode* node, xmlNs* ns) {
  if (XmlNameIs(node, "Dungeon")) {
    Dungeon dungeon(1, false);
    dungeon.ReadXml(doc, ns, node);
    CheckLimits(dungeon);
    if (std::string problem = RtfProblem(dungeon.RtfText()); !problem.empty()) Fail("report", problem);
    CheckSettles(dungeon, WriteDungeon, ReadDungeon);
  } else if (XmlNameIs(node, "Dungeon-Room")) {
    // The room is read inside a holder dungeon so that CheckLimits can reach it through rooms.
    Dungeon holder(1, false);
    holder.rooms.emplace_back();
    holder.rooms[0].ReadXml(doc, ns, node);
    CheckLimits(holder);
    CheckSettles(holder.rooms[0], WriteRoom, ReadRoom);
  } else if (XmlNameIs(node, "Traps")) {
    RGTraps traps;
    traps.ReadXml(doc, ns, node);
    CheckSettles(traps, WriteTraps, ReadTraps);
    // The results of the pick and the search are dropped. These calls only have to run on whatever
    // was read.
    traps.PickRandom();
    traps.FindByName("Pit");
  } else if (XmlNameIs(node, "Trap")) {
    RGTrap trap;
    // A single trap is only read, with no round trip.
    trap.ReadXml(doc, ns, node);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Because BeginFuzzInput keeps its setup in a static, this fill, which adds a "Caves" encounter
  // table, runs only for the first input of the process.
  BeginFuzzInput([](TConfigData& config) {
    RGEncounterTable table;
    table.name = "Caves";
    config.EncounterTables.push_back(table);
  });

  XmlParseResult parsed = ParseXmlMemory(std::string_view(reinterpret_cast<const char*>(data), size));
  // Input that does not parse as XML ends the run at once.
  if (!parsed.doc) return 0;
  xmlDoc* doc = parsed.doc.get();
  xmlNs* ns = FindSchemaNamespace(doc);
  // The tree is walked depth-first with an explicit stack. Children are pushed in order and popped
  // last-first, so siblings are visited in reverse.
  std::vector<xmlNode*> pending{xmlDocGetRootElement(doc)};
  std::size_t visited = 0;
  // The post-increment allows at most 2000 pops per input, null entries included, which bounds the
  // work on wide or deep trees.
  while (!pending.empty() && visited++ < 2000) {
    xmlNode* node = pending.back();
    pending.pop_back();
    // The root is null when the document has no root element.
    if (!node) continue;
    Visit(doc, node, ns);
    Visit(doc, node, nullptr);
    for (xmlNode* child = node->children; child; child = child->next)
      if (child->type == XML_ELEMENT_NODE) pending.push_back(child);
  }
  return 0;
}
