/*
 * Converts notes trees to and from the "Notes" element. Both writers use WriteNoteAttributes for
 * the attributes they share and WriteChartAndSubNotes for the chart and nested sub-notes.
 * Sub-notes always go out in the plain WriteNotes form, while the named form also adds parent and
 * group and converts the body. Reading goes through ReadNotesAt and ReadNoteAt, which call each
 * other with a depth count. Each note read is handed to an RGNotePlacer bound to the collection
 * being filled.
 */
#include "xmldata/notes_xml.h"

#include <memory>
#include <string>

#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/notes_placement.h"
#include "rules/rtf.h"
#include "rules/text_utils.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_namespace.h"

namespace {

// Creates the "Note" element with the attributes that both written forms share; the callers add
// the child elements after it.
xmlNode* WriteNoteAttributes(const RGDungeonNote& note, xmlNs* ns, xmlNode* parent) {
  xmlNode* node = XmlAddChild(parent, ns, "Note");
  XmlSetText(node, "Title", note.Title);
  XmlSetInt(node, "MaxLen", note.MaxLength);
  // Flags as a signed 32-bit number, the form older files hold; both forms read back.
  XmlSetInt(node, "Flags", static_cast<std::int32_t>(note.Flags));
  XmlSetInt(node, "Time", note.TimeStamp);
  XmlSetInt(node, "Heading", note.Heading);
  return node;
}

// The chart is written only when it is set. Sub-notes go through WriteNotes, so even a named
// tree's sub-notes are written in the plain form, with "Boxed" and without "Parent" or "Group".
void WriteChartAndSubNotes(const RGDungeonNote& note, xmlNs* ns, xmlNode* node) {
  if (!IsNone(note.Chart)) XmlAddTextChild(node, ns, "Chart", note.Chart);
  if (note.Children && !note.Children->Empty()) WriteNotes(*note.Children, ns, node);
}

// Only the first character counts: "Yes", "yes" and "Y" read as true, while "No", any other text
// and an empty body read as false.
bool StartsWithYes(const std::string& text) { return !text.empty() && (text[0] == 'Y' || text[0] == 'y'); }

void ReadNotesAt(xmlDoc* doc, RGDungeonNotes& notes, xmlNs* ns, xmlNode* element, int depth);

void ReadNoteAt(xmlDoc* doc, RGDungeonNote& note, xmlNs* ns, xmlNode* element, int depth) {
  if (!element) return;
  std::string value;
  if (XmlGetNonEmptyAttr(element, value, "Title")) note.Title = value;
  // An attribute overwrites its field only when it is present and numeric, so a missing or
  // malformed one keeps what the note held; an empty "Title" likewise keeps the old title.
  if (XmlGetAttr(element, value, "MaxLen") && IsXmlNumberText(value)) note.MaxLength = XmlAttrToInt(value);
  // Read as 64-bit and then cut to 32 bits, so a signed value such as -1 and its unsigned form
  // 4294967295 give the same flags.
  if (XmlGetAttr(element, value, "Flags") && IsXmlNumberText(value))
    note.Flags = static_cast<std::uint32_t>(XmlAttrToInt64(value));
  if (XmlGetAttr(element, value, "Time") && IsXmlNumberText(value)) note.TimeStamp = XmlAttrToInt64(value);
  if (XmlGetAttr(element, value, "Heading") && IsXmlNumberText(value)) note.Heading = XmlAttrToInt(value);

  // Child elements outside the schema namespace, and those with names not listed below, are
  // skipped.
  for (xmlNode* child = element->children; child; child = child->next) {
    if (child->type != XML_ELEMENT_NODE || !IsInSchemaNamespace(child, ns)) continue;
    if (XmlNameIs(child, "OpenContent")) {
      note.OpenContent = StartsWithYes(XmlNodeText(child));
    } else if (XmlNameIs(child, "Boxed")) {
      note.Boxed = StartsWithYes(XmlNodeText(child));
    } else if (XmlNameIs(child, "Body")) {
      note.Text = XmlNodeText(child);
    } else if (XmlNameIs(child, "Parent")) {
      note.Parent = XmlNodeText(child);
    } else if (XmlNameIs(child, "Group")) {
      note.Group = XmlNodeText(child);
    } else if (XmlNameIs(child, "Chart")) {
      note.Chart = XmlNodeText(child);
    } else if (XmlNameIs(child, "Notes") && depth < kMaxNoteNesting) {
      // A second "Notes" child replaces the first.
      note.Children = std::make_unique<RGDungeonNotes>();
      // Depth grows by one for each nesting level. Once it reaches kMaxNoteNesting the "Notes"
      // branch is not taken, so deeper sub-notes are dropped and the recursion stays bounded.
      ReadNotesAt(doc, *note.Children, ns, child, depth + 1);
    }
  }
}

void ReadNotesAt(xmlDoc* doc, RGDungeonNotes& notes, xmlNs* ns, xmlNode* element, int depth) {
  // Each note is read in full, sub-notes included, before the placer decides where in the
  // collection it goes.
  RGNotePlacer placer(notes, RGNotePlacer::Orphan::Matching);
  for (xmlNode* child = element ? element->children : nullptr; child; child = child->next) {
    if (!IsSchemaElement(child, "Note", ns)) continue;
    RGDungeonNote note;
    // Owner is set before the read, so the note already points at its collection while ReadNoteAt
    // fills it.
    note.Owner = &notes;
    ReadNoteAt(doc, note, ns, child, depth);
    placer.Place(std::move(note));
  }
}

}  // namespace

int WriteNotes(const RGDungeonNotes& notes, xmlNs* ns, xmlNode* parent) {
  xmlNode* list = XmlAddChild(parent, ns, "Notes");
  for (const RGDungeonNote& note : notes) {
    xmlNode* node = WriteNoteAttributes(note, ns, list);
    XmlAddTextChild(node, ns, "OpenContent", note.OpenContent ? "Yes" : "No");
    XmlAddTextChild(node, ns, "Boxed", note.Boxed ? "Yes" : "No");
    XmlAddTextChild(node, ns, "Body", note.Text);
    WriteChartAndSubNotes(note, ns, node);
  }
  return notes.Count();
}

void WriteNamedNotes(std::string_view typeName, const RGDungeonNotes& notes, xmlNs* ns, xmlNode* parent) {
  xmlNode* list = XmlAddChild(parent, ns, "Notes");
  XmlSetText(list, "Type", std::string(typeName));
  for (const RGDungeonNote& note : notes) {
    xmlNode* node = WriteNoteAttributes(note, ns, list);
    XmlAddTextChild(node, ns, "OpenContent", note.OpenContent ? "Yes" : "No");
    // The body is converted on a copy, so the stored text keeps its own paragraph marks and line
    // ends.
    std::string body = note.Text;
    ParagraphBreaksToRtf(body);
    NormalizeLineBreaks(body);
    XmlAddTextChild(node, ns, "Body", body);
    XmlAddTextChild(node, ns, "Parent", note.EffectiveParent());
    XmlAddTextChild(node, ns, "Group", note.EffectiveGroup());
    WriteChartAndSubNotes(note, ns, node);
  }
}

void ReadNotes(xmlDoc* doc, RGDungeonNotes& notes, xmlNs* ns, xmlNode* element) {
  ReadNotesAt(doc, notes, ns, element, 0);
}

// ReadNote and ReadNotes both start at depth 0, so nesting is counted from the element passed in.
void ReadNote(xmlDoc* doc, RGDungeonNote& note, xmlNs* ns, xmlNode* element) { ReadNoteAt(doc, note, ns, element, 0); }

RGDungeonNotes* NamedNotesTree(std::string_view typeName) {
  if (!gConfigData) return nullptr;
  // This array follows kNamedNoteTrees index by index, so "StatBlocks" gives CustomStatblocks.
  // Adding a name to one list without the other at the same place would pair names with the wrong
  // trees.
  RGDungeonNotes* trees[] = {&gConfigData->Credits,       &gConfigData->GameRules,  &gConfigData->Hazards,
                             &gConfigData->CreatureNotes, &gConfigData->SpellNotes, &gConfigData->CustomStatblocks,
                             &gConfigData->Tips};
  // The comparison is exact and case-sensitive.
  for (std::size_t i = 0; i < std::size(kNamedNoteTrees); ++i)
    if (typeName == kNamedNoteTrees[i]) return trees[i];
  return nullptr;
}
