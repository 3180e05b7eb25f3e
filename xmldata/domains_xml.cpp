/*
 * Converts domains and deities between the configuration's objects and XML. Each writer builds one
 * element, either under the parent or in a sub-file in the Deities folder. Each reader walks the
 * children of an element, dispatching on element name within the schema namespace, and most fields
 * change only when their attribute is present and non-empty. Alignments are written as "Alignment"
 * children, while the readers also accept an older numeric mask that replaces the list before the
 * children are read. Several paths use the global configuration and do nothing, or fall back to an
 * empty list, without it.
 */
#include "xmldata/domains_xml.h"

#include <string>

#include "character/affects_xml.h"
#include "rules/config_data.h"
#include "xmldata/classes_xml.h"
#include "xmldata/notes_xml.h"
#include "xmldata/skills_xml.h"
#include "xmldata/sub_file_xml.h"
#include "xmldata/vocabulary_xml.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_namespace.h"

namespace {

const RGStrings& AlignmentNames() {
  // This empty list is returned when no configuration is loaded.
  static const RGStrings none;
  return gConfigData ? gConfigData->AlignmentNames : none;
}

void AppendAlignments(const RGStrings& alignments, xmlNs* ns, xmlNode* parent) {
  for (const std::string& alignment : alignments) XmlAddTextChild(parent, ns, "Alignment", alignment);
}

// An alignment bit mask of the older form replaces the list.
void ReadAlignmentMask(const std::string& text, RGStrings& list) {
  list.Clear();
  // The mask is read as a 64-bit number and cut to 32 bits; without a configuration the list is
  // left empty.
  if (gConfigData)
    gConfigData->GetAlignmentNames(list, static_cast<std::uint32_t>(XmlAttrToInt64(text)));
}

void AppendDomainElement(const RGDomain& domain, xmlNs* ns, xmlNode* parent) {
  xmlNode* node = XmlAddChild(parent, ns, "Domain");
  XmlSetText(node, "Name", domain.Name);
  xmlNode* powers = XmlAddChild(node, ns, "Granted-Powers");
  // The powers text becomes the element's text and the summary its Name attribute, which is how
  // ReadGrantedPowers reads them back.
  XmlSetText(XmlAddTextChild(powers, ns, "Granted-Power", domain.GrantedPowers), "Name", domain.GrantedPowersSummary);
  AppendAlignments(domain.AcceptableAlignments, ns, XmlAddChild(node, ns, "Statistics"));
  if (!domain.Notes.Empty()) WriteNotes(domain.Notes, ns, node);
  if (!domain.Affects.Empty()) WriteAffects(domain.Affects, ns, node);
  // Spells go as ClassSpell children directly under Domain, where ReadDomain looks for them.
  for (const ClassSpellInfo& spell : domain.Spells) WriteClassSpell(spell, ns, node);
}

void AppendDeityElement(const RGDeity& deity, xmlNs* ns, xmlNode* parent) {
  xmlNode* node = XmlAddChild(parent, ns, "Deity");
  XmlSetText(node, "Name", deity.Name);
  xmlNode* stats = XmlAddChild(node, ns, "Statistics");
  XmlSetText(stats, "Title", deity.Title);
  XmlSetText(stats, "Symbol", deity.Symbol);
  XmlSetText(stats, "SymbolFile", deity.SymbolFile);
  XmlSetText(stats, "Worshippers", deity.TypicalWorshippers);
  XmlSetText(stats, "Races", deity.Races);
  XmlSetText(stats, "FavoredWeapon", deity.FavoredWeapon);
  // The deity's alignment is held as an index and written as the name at that index, through
  // NameAtOrNone.
  XmlSetText(stats, "Alignment", NameAtOrNone(AlignmentNames(), deity.Alignment));
  AppendAlignments(deity.AcceptableAlignments, ns, stats);
  for (const RGDomainPick& pick : deity.DomainsAllowed) {
    const RGDomain* domain = pick.GetDomain();
    // A pick whose domain resolves writes that domain's name; otherwise the name stored in the
    // pick is written.
    XmlSetText(XmlAddChild(node, ns, "Domain"), "Name", domain ? domain->Name : pick.Name);
  }
  if (!deity.Notes.Empty()) WriteNotes(deity.Notes, ns, node);
}

}  // namespace

void WriteDomain(const RGDomain& domain, xmlNs* ns, xmlNode* parent, bool subFile) {
  if (!subFile) {
    AppendDomainElement(domain, ns, parent);
    return;
  }
  WriteItemSubFile(parent, "Deities", "Domain", domain.Name, &domain, true,
                   [&domain](xmlNs* fileNs, xmlNode* root) { AppendDomainElement(domain, fileNs, root); });
}

int WriteDomains(const RGDomains& domains, xmlNs* ns, xmlNode* parent, bool subFile) {
  for (const RGDomain& domain : domains) WriteDomain(domain, ns, parent, subFile);
  // The count is the list's size, whether or not the domains went to sub-files.
  return domains.Count();
}

void WriteDeity(const RGDeity& deity, xmlNs* ns, xmlNode* parent, bool subFile) {
  if (!subFile) {
    AppendDeityElement(deity, ns, parent);
    return;
  }
  WriteItemSubFile(parent, "Deities", "Deity", deity.Name, &deity, true,
                   [&deity](xmlNs* fileNs, xmlNode* root) { AppendDeityElement(deity, fileNs, root); });
}

void ReadGrantedPowers(xmlDoc*, RGDomain& domain, xmlNs* ns, xmlNode* element) {
  // A null element reads nothing; each Granted-Power overwrites the fields, so the last non-empty
  // text and name win.
  for (xmlNode* child = element ? element->children : nullptr; child; child = child->next) {
    if (!IsSchemaElement(child, "Granted-Power", ns)) continue;
    std::string value;
    if (XmlGetNonEmptyAttr(child, value, "Name")) domain.GrantedPowersSummary = value;
    value = XmlNodeText(child);
    if (!value.empty()) domain.GrantedPowers = value;
  }
}

void ReadDomain(xmlDoc* doc, RGDomain& domain, xmlNs* ns, xmlNode* element) {
  if (!element) return;
  std::string value;
  if (XmlGetNonEmptyAttr(element, value, "Name")) domain.Name = value;
  for (xmlNode* child = element->children; child; child = child->next) {
    // Non-element children and children of another namespace are skipped before the name dispatch.
    if (child->type != XML_ELEMENT_NODE || !IsInSchemaNamespace(child, ns)) continue;
    if (XmlNameIs(child, "Granted-Powers")) {
      ReadGrantedPowers(doc, domain, ns, child);
    } else if (XmlNameIs(child, "Statistics")) {
      // Only a non-negative number is taken as a mask: "12" replaces the list, while "-1" or a
      // name leaves it; ReadAlignmentTexts runs in either case.
      if (XmlGetAttr(child, value, "Alignment") && IsXmlNumberText(value) && value[0] != '-')
        ReadAlignmentMask(value, domain.AcceptableAlignments);
      ReadAlignmentTexts(doc, domain.AcceptableAlignments, ns, child);
    } else if (XmlNameIs(child, "Affects")) {
      ReadAffects(doc, domain.Affects, ns, child);
    } else if (XmlNameIs(child, "ClassSpell")) {
      ClassSpellInfo spell;
      ReadClassSpell(doc, spell, ns, child);
      domain.Spells.Items.push_back(std::move(spell));
    } else if (XmlNameIs(child, "Notes")) {
      ReadNotes(doc, domain.Notes, ns, child);
    }
  }
}

void ReadDomains(xmlDoc* doc, RGDomains& domains, xmlNs* ns, xmlNode* element) {
  for (xmlNode* child = element ? element->children : nullptr; child; child = child->next) {
    if (!IsSchemaElement(child, "Domain", ns)) continue;
    // Each domain starts as "New", so an element without a Name yields a domain of that name.
    RGDomain domain("New");
    ReadDomain(doc, domain, ns, child);
    // A name already in the list is dropped, so the first element of a name wins.
    if (!domains.Find(domain.Name)) domains.Add(std::move(domain));
  }
}

void ReadDomainSpellUpdate(xmlDoc* doc, xmlNs* ns, xmlNode* element) {
  std::string name;
  // Nothing happens without a configuration, a non-empty Name, or a configured domain of that
  // name.
  if (!element || !gConfigData || !XmlGetNonEmptyAttr(element, name, "Name")) return;
  RGDomain* domain = gConfigData->DomainByName(name);
  if (!domain) return;
  for (xmlNode* child = element->children; child; child = child->next) {
    if (!IsSchemaElement(child, "ClassSpell", ns)) continue;
    ClassSpellInfo spell;
    ReadClassSpell(doc, spell, ns, child);
    // Spells whose name the domain already lists are not added again.
    if (domain->Spells.Find(spell.SpellName) < 0) domain->Spells.Items.push_back(std::move(spell));
  }
}

void ReadDeity(xmlDoc* doc, RGDeity& deity, xmlNs* ns, xmlNode* element) {
  if (!element) return;
  std::string value;
  if (XmlGetNonEmptyAttr(element, value, "Name")) deity.Name = value;
  for (xmlNode* child = element->children; child; child = child->next) {
    if (child->type != XML_ELEMENT_NODE || !IsInSchemaNamespace(child, ns)) continue;
    if (XmlNameIs(child, "Statistics")) {
      if (XmlGetNonEmptyAttr(child, value, "Title")) deity.Title = value;
      if (XmlGetNonEmptyAttr(child, value, "Symbol")) deity.Symbol = value;
      if (XmlGetNonEmptyAttr(child, value, "SymbolFile")) deity.SymbolFile = value;
      if (XmlGetNonEmptyAttr(child, value, "Worshippers")) deity.TypicalWorshippers = value;
      if (XmlGetNonEmptyAttr(child, value, "Races")) deity.Races = value;
      if (XmlGetNonEmptyAttr(child, value, "FavoredWeapon")) deity.FavoredWeapon = value;
      // Here "Alignment" names the deity's own alignment and is stored as its index in the
      // configuration's list.
      if (XmlGetNonEmptyAttr(child, value, "Alignment")) deity.Alignment = AlignmentNames().IndexOf(value);
      // The older mask for the acceptable alignments comes from a separate "Alignments" attribute,
      // taken without a numeric test.
      if (XmlGetNonEmptyAttr(child, value, "Alignments")) ReadAlignmentMask(value, deity.AcceptableAlignments);
      ReadAlignmentTexts(doc, deity.AcceptableAlignments, ns, child);
    } else if (XmlNameIs(child, "Domain")) {
      // AddUnique keeps a domain name from being listed twice.
      if (XmlGetNonEmptyAttr(child, value, "Name")) deity.DomainsAllowed.AddUnique(value);
    } else if (XmlNameIs(child, "Notes")) {
      ReadNotes(doc, deity.Notes, ns, child);
    }
  }
}
