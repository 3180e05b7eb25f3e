/*
 * Gives encounters and characters a creature read by name from the open creature database, held as
 * a copy of its own in current_ without changing the database's current creature. SelectByName
 * fills current_ either from the database's edited creature, copied with its unsaved edits, or by
 * reading the named element. SelectKept fills it from kept text instead and remembers that text,
 * so CurrentCreatureText returns it unchanged until the next look-up by name. The other accessors
 * work from current_, and the saved-file queries pass through to the database.
 */
#include "xmldata/creature_lookup.h"

#include "creatures/creature.h"
#include "platform/case_fold.h"
#include "rules/race_data.h"
#include "xmldata/creature_database.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_holders.h"
#include "xmldata/xml_kept_element.h"
#include "xmldata/xml_namespace.h"

namespace {

// Skips text and comment nodes. A null node gives null, so callers can pass a missing root
// straight in.
xmlNode* FirstElementChild(xmlNode* node) {
  for (xmlNode* child = node ? node->children : nullptr; child; child = child->next)
    if (child->type == XML_ELEMENT_NODE) return child;
  return nullptr;
}

// A null parent gives null, so nested calls such as ChildNamed(ChildNamed(...)) on a missing child
// simply end in null.
xmlNode* ChildNamed(xmlNode* node, const char* name) {
  for (xmlNode* child = node ? node->children : nullptr; child; child = child->next)
    if (XmlNameIs(child, name)) return child;
  return nullptr;
}

// The database's current creature when it has edits not yet written back into
// its element (also those a "save the creature file?" answered No left there)
// and the name.
const RGCreature* EditedCreatureNamed(const RGXMLCreatures& database, std::string_view name) {
  // The current creature counts only when it is edited or changed, has stats, and its name matches
  // without regard to case, so "Orc" finds "orc".
  const RGCreature* current = database.CurrentCreature();
  return current && (current->edited || current->changed) && current->stats &&
                 platform::EqualsNoCase(current->stats->name, name)
             ? current
             : nullptr;
}

}  // namespace

RGCreatureLookup::~RGCreatureLookup() = default;

bool RGCreatureLookup::SelectByName(std::string_view name) {
  if (name.empty()) {
    if (!current_) return false;
    ReloadCurrent();
    return current_ != nullptr;
  }
  // Clearing the kept text makes CurrentCreatureText write the creature looked up from now on, not
  // the text SelectKept stored.
  keptText_.clear();
  // The creature being edited may hold edits its element does not have yet.
  if (const RGCreature* edited = EditedCreatureNamed(database_, name)) {
    // A copy, so later edits to the database's creature do not reach the looked-up one.
    current_ = std::make_unique<RGCreature>(*edited);
    return true;
  }
  xmlNode* element = database_.FindByName(name);
  if (!element) return false;
  current_ = ReadCreatureElement(database_.RootNamespace(), element, false);
  return true;
}

bool RGCreatureLookup::Holds(std::string_view name) {
  return EditedCreatureNamed(database_, name) || database_.FindByName(name) != nullptr;
}

void RGCreatureLookup::ReloadCurrent() {
  // Prefers the looked-up creature's own name, then the database's current name; with neither,
  // nothing is reloaded.
  const std::string* name = current_ && current_->stats ? &current_->stats->name : database_.GetCurrentName();
  if (name) SelectByName(std::string(*name));
}

RGMonsterStats* RGCreatureLookup::CurrentRecord() {
  if (!current_ || !current_->stats) return nullptr;
  // Encounters take the record, so it takes the scores the element gave the
  // creature; reading the element leaves the record's own scores alone.
  current_->CopyScoresToRecord();
  return current_->stats.get();
}

const race_data* RGCreatureLookup::GetCurrentRace() {
  // Held in a member so the returned pointer stays valid until the next call; null when nothing is
  // looked up.
  characterRace_ = current_ ? current_->CharacterRace() : nullptr;
  return characterRace_.get();
}

CreatureCharacterFacts RGCreatureLookup::BuildCurrentCharacter() {
  return current_ ? BuildCreatureCharacterFacts(*current_) : CreatureCharacterFacts{};
}

std::optional<std::string> RGCreatureLookup::PickMonster(const void* parent, std::string_view caption,
                                                         const RGClimateTerrains* environment, bool templates,
                                                         std::string_view name) {
  std::optional<std::string> picked = RGXMLCreatures::RunMonsterPicker(parent, caption, environment, templates, name);
  // A picked name that cannot then be read is reported as no pick, so callers never get a name
  // without a current creature.
  if (picked && !SelectByName(*picked)) return std::nullopt;
  return picked;
}

void RGCreatureLookup::WriteCurrentCreatureXml(xmlNs* ns, xmlNode* parent) {
  if (current_) WriteCreatureCopy(*current_, ns, parent);
}

std::string RGCreatureLookup::CurrentCreatureText() {
  if (!current_ || !current_->stats) return {};
  if (!keptText_.empty()) return keptText_;
  // A fresh document with a schema root gives the written creature its namespace; its first
  // element child is the creature's element.
  XmlDocPtr doc(xmlNewDoc(XmlChars("1.0")));
  xmlNs* ns = nullptr;
  xmlNode* root = NewSchemaRoot(doc.get(), "Creatures", false, &ns);
  if (!WriteCreatureCopy(*current_, ns, root)) return {};
  return XmlKeptElementText(FirstElementChild(root));
}

bool RGCreatureLookup::SelectKept(std::string_view text) {
  const XmlParseResult parsed = ParseXmlMemory(text);
  xmlNode* holder = parsed.doc ? xmlDocGetRootElement(parsed.doc.get()) : nullptr;
  xmlNode* element = FirstElementChild(holder);
  // The kept text must hold a namespaced Creature element as the first element under its root.
  if (!element || !element->ns || !XmlNameIs(element, "Creature")) return false;
  // An element without the creature's hit dice (a hand-made file's) tells
  // nothing of the creature met: the creature file's stands for it.
  if (!ChildNamed(ChildNamed(element, "Creature-Stats"), "Hit-Dice")) return false;
  std::unique_ptr<RGCreature> kept = ReadCreatureElement(element->ns, element, false);
  if (!kept || !kept->stats) return false;
  current_ = std::move(kept);
  keptText_ = std::string(text);
  return true;
}

std::string RGCreatureLookup::SavedName(std::string_view name) { return database_.SavedNameOf(name); }

bool RGCreatureLookup::SavedFileHolds(std::string_view name) { return database_.SavedFileHolds(name); }

bool RGCreatureLookup::AddedSinceSaved(std::string_view name) {
  // Holds also counts the creature being edited, so one made but not yet saved counts as added.
  return Holds(name) && !database_.SavedFileHolds(database_.SavedNameOf(name));
}
