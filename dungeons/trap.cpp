/*
 * Implements the trap's XML and report output and the trap list's lookups and random picks. Both
 * XML directions walk the same two tables of member pointers, so each attribute is written and
 * read under one name, text attributes first and then the three numbers. The banded pick first
 * finds the smallest distance any trap's rating lies from the band, then draws among the traps at
 * exactly that distance.
 */
#include "dungeons/trap.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "generators/generator_xml.h"
#include "platform/case_fold.h"
#include "rules/dice.h"
#include "rules/rtf.h"

namespace {

// The attributes of a "Trap" element in the order they are written and read.
struct TextAttr {
  const char* name;
  std::string RGTrap::*field;
};
constexpr TextAttr kTextAttrs[] = {
    {"Name", &RGTrap::name},       {"Type", &RGTrap::type},     {"Trigger", &RGTrap::trigger},
    {"Reset", &RGTrap::reset},     {"Special", &RGTrap::special}, {"Attack", &RGTrap::attack},
    {"Damage", &RGTrap::damage},   {"Cost", &RGTrap::cost},     {"Note", &RGTrap::note},
};
struct IntAttr {
  const char* name;
  int RGTrap::*field;
};
// A name here must match what ReadXml looks for, and it does because both directions read this one
// table.
constexpr IntAttr kIntAttrs[] = {
    {"Search-DC", &RGTrap::searchDc},
    {"Disable-DC", &RGTrap::disableDc},
    {"CR", &RGTrap::challengeRating},
};

}  // namespace

void RGTrap::WriteXml(xmlNs* ns, xmlNode* parent) const {
  xmlNode* e = XmlAddChild(parent, ns, "Trap");
  // this->*a.field selects the member the table entry points at, so each attribute name fills one
  // field of this trap.
  for (const TextAttr& a : kTextAttrs) XmlSetText(e, a.name, this->*a.field);
  for (const IntAttr& a : kIntAttrs) XmlSetInt(e, a.name, this->*a.field);
}

void RGTrap::ReadXml(xmlDoc*, xmlNs*, xmlNode* element) {
  // A null element leaves every field as it was.
  if (!element) return;
  for (const TextAttr& a : kTextAttrs) ReadTextAttr(element, a.name, this->*a.field);
  for (const IntAttr& a : kIntAttrs) ReadIntAttr(element, a.name, this->*a.field);
}

void RGTrap::WriteRtf(std::ostream& out) const {
  // The default name and an empty one print nothing, so an unset room trap adds no lines to the
  // report; the comparison ignores case.
  if (name.empty() || platform::EqualsNoCase(name, "No Trap")) return;
  // Free text is escaped for RTF first and only then are its line breaks turned into RTF breaks.
  auto rtf = [](std::string_view text) {
    std::string escaped = RtfEscape(text);
    LineBreaksToRtf(escaped);
    return escaped;
  };
  out << "\\b Trap: \\b0 " << rtf(name) << " (CR " << challengeRating << ") \\par " << '\n';
  std::string fields;
  const std::pair<const char*, const std::string*> named[] = {
      {"Type", &type}, {"Trigger", &trigger}, {"Reset", &reset}, {"Attack", &attack}, {"Damage", &damage},
      {"Special", &special}};
  // The separator goes only between parts; e.g. Type then Trigger gives "Type: pit; Trigger:
  // touch".
  auto add = [&fields](std::string_view field) { fields.append(fields.empty() ? "" : "; ").append(field); };
  for (const auto& [label, value] : named)
    if (!value->empty() && !platform::EqualsNoCase(*value, "None")) add(std::string(label) + ": " + rtf(*value));
  // The DCs are added even when they are 0, so the field line is never empty.
  add("Search DC " + std::to_string(searchDc) + ", Disable DC " + std::to_string(disableDc));
  if (!cost.empty() && !platform::EqualsNoCase(cost, "None")) add("Market price: " + rtf(cost));
  out << fields << " \\par " << '\n';
  if (!note.empty() && !platform::EqualsNoCase(note, "None")) out << "Note: " << rtf(note) << " \\par " << '\n';
}

RGTrap* RGTraps::At(int index) {
  return index >= 0 && index < Count() ? &Items[static_cast<std::size_t>(index)] : nullptr;
}

const RGTrap* RGTraps::At(int index) const { return const_cast<RGTraps*>(this)->At(index); }

const RGTrap* RGTraps::PickRandom() const {
  if (Items.empty()) return nullptr;
  // A roll from 1 to Count, less one, gives an index from 0 to Count - 1.
  return At(RollDice(1, Count()) - 1);
}

const RGTrap* RGTraps::PickRandom(int lowest, int highest) const {
  if (Items.empty()) return nullptr;
  // How far a rating lies outside the band; 0 inside it.
  auto distance = [lowest, highest](int rating) {
    // Differences are taken as long long, so a band limit near the int extremes cannot overflow.
    if (rating < lowest) return static_cast<long long>(lowest) - rating;
    if (rating > highest) return static_cast<long long>(rating) - highest;
    return 0LL;
  };
  // E.g. band 3..5 with ratings 1, 8 and 7 gives distances 2, 3 and 2, so the first and third
  // traps are drawn from.
  long long nearest = distance(Items.front().challengeRating);
  for (const RGTrap& t : Items) nearest = std::min(nearest, distance(t.challengeRating));
  std::vector<const RGTrap*> fitting;
  for (const RGTrap& t : Items)
    if (distance(t.challengeRating) == nearest) fitting.push_back(&t);
  // fitting is never empty, since the trap that set nearest is in it.
  return fitting[static_cast<std::size_t>(RollDice(1, static_cast<int>(fitting.size())) - 1)];
}

int RGTraps::FindByName(std::string_view name) const {
  // An empty name matches nothing, not even a trap whose name is empty.
  if (name.empty()) return -1;
  for (int i = 0; i < Count(); ++i)
    if (platform::EqualsNoCase(Items[static_cast<std::size_t>(i)].name, name)) return i;
  return -1;
}

int RGTraps::WriteXml(xmlNs* ns, xmlNode* parent) const {
  xmlNode* e = XmlAddChild(parent, ns, "Traps");
  for (const RGTrap& trap : Items) trap.WriteXml(ns, e);
  return Count();
}

void RGTraps::ReadXml(xmlDoc* doc, xmlNs* ns, xmlNode* element) {
  if (!element) return;
  for (xmlNode* child = element->children; child; child = child->next) {
    // Other elements, and Trap elements that fail the namespace test, are skipped.
    if (!IsWantedChild(child, "Trap", ns)) continue;
    RGTrap trap;
    trap.ReadXml(doc, ns, child);
    Items.push_back(std::move(trap));
  }
}
