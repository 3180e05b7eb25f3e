/*
 * Writes and reads encounter lines, magic items and treasure as XML. A monster line writes its
 * dice and count, then its hit-point rolls. A rolled line also writes a copy of the creature
 * element it was rolled for, taken from the element it was read with or from the loaded creature
 * source. Reading restores the rolls, up to a maximum count, and keeps the first creature element
 * as text. Treasure writes its roll flags, its factors, one coins element per non-empty purse
 * labelled through a member-pointer table, and its items; reading routes each Coins child to the
 * purse its Name matches.
 */
#include "xmldata/encounter_records_xml.h"

#include <algorithm>
#include <string>

#include "character/affects_xml.h"
#include "creatures/creature_source.h"
#include "creatures/monster_stats.h"
#include "platform/case_fold.h"
#include "rules/messages.h"
#include "rules/text_utils.h"
#include "xmldata/coins_xml.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_holders.h"
#include "xmldata/xml_kept_element.h"
#include "xmldata/xml_namespace.h"

namespace {

// The creature element a line was read with; dropped when the line has been
// renamed since, as it describes another creature then.
void WriteKeptCreature(const MonsterData& monster, xmlNode* node) {
  // A null result adds nothing and leaves nothing to drop.
  xmlNode* kept = XmlAddKeptElement(node, monster.keptCreature);
  std::string name;
  // The kept element is dropped when it has no Name or its Name differs from the line's name,
  // ignoring case.
  if (kept && !(XmlGetAttr(kept, name, "Name") && platform::EqualsNoCase(name, monster.name))) {
    // The holder exists only to drop the element just added, at the end of this block.
    const XmlNodePtr dropped(kept);
  }
}

}  // namespace

void WriteMonster(const MonsterData& monster, xmlNs* ns, xmlNode* parent, bool rolled) {
  xmlNode* node = XmlAddChild(parent, ns, "Monster");
  // The name is cut to the field width both here and on reading, so the two agree.
  XmlSetText(node, "Name", CutToField(monster.name, MonsterData::kNameWidth));
  XmlSetText(node, "CR", ChallengeRatingText(monster.challengeRating));
  XmlSetInt(node, "NumDice", monster.diceCount);
  XmlSetInt(node, "SizeDice", monster.diceSides);
  XmlSetInt(node, "Modifier", monster.modifier);
  XmlSetInt(node, "Number", monster.number);

  ICreatureSource* database = LoadedCreatureSource();
  // A line with a number rolled shows the creature it was rolled for, which it keeps.
  const RGMonsterStats* stats =
      database && monster.SelectShownCreature(*database) ? database->CurrentRecord() : nullptr;
  // A creature neither kept nor held by the creature file now (not read yet, or
  // deleted since) leaves the rolls and the element the line was read with as they were.
  if (!stats) {
    // Without a record, the stored rolls are written unchanged.
    for (int hp : monster.StoredHitPoints()) XmlSetInt(XmlAddChild(node, ns, "Hit-Points"), "Total", hp);
    if (rolled) WriteKeptCreature(monster, node);
    return;
  }
  // With a record, the rolls come from KeptHitPoints against that creature.
  for (int hp : monster.KeptHitPoints(*stats)) XmlSetInt(XmlAddChild(node, ns, "Hit-Points"), "Total", hp);
  if (!rolled) return;
  // A line with a rolled number and a kept element reuses that element, dropped if renamed;
  // otherwise the source's current record is written as the creature element.
  if (monster.number > 0 && !monster.keptCreature.empty()) WriteKeptCreature(monster, node);
  else database->WriteCurrentCreatureXml(ns, node);
}

void ReadMonster(xmlDoc*, MonsterData& monster, xmlNs* ns, xmlNode* element) {
  if (!element) return;
  std::string value;
  if (XmlGetAttr(element, value, "Name")) monster.name = CutToField(value, MonsterData::kNameWidth);
  if (XmlGetAttr(element, value, "CR")) {
    const int index = ParseChallengeRating(value);
    // An unparsable CR leaves the previous rating in place.
    if (index >= 0) monster.challengeRating = index;
  }
  if (XmlGetAttr(element, value, "NumDice")) monster.diceCount = XmlAttrToInt(value);
  if (XmlGetAttr(element, value, "SizeDice")) monster.diceSides = XmlAttrToInt(value);
  if (XmlGetAttr(element, value, "Modifier")) monster.modifier = XmlAttrToInt(value);
  if (XmlGetAttr(element, value, "Number")) monster.number = XmlAttrToInt(value);
  // Both are cleared before the children are read, so reading a line again does not pile up rolls
  // or keep a stale creature.
  monster.hitPoints.clear();
  monster.keptCreature.clear();
  for (xmlNode* child = element->children; child; child = child->next) {
    if (IsSchemaElement(child, "Hit-Points", ns)) {
      // Rolls past kMaxHitPointRolls are skipped, and a Hit-Points element without a Total adds
      // nothing.
      if (static_cast<int>(monster.hitPoints.size()) >= kMaxHitPointRolls) continue;
      if (XmlGetNonEmptyAttr(child, value, "Total")) monster.hitPoints.push_back(XmlAttrToInt(value));
    } else if (IsSchemaElement(child, "Creature", ns) && monster.keptCreature.empty()) {
      monster.keptCreature = XmlKeptElementText(child);
    }
  }
}

void WriteMagicItem(const RGMagicItem& item, xmlNs* ns, xmlNode* parent) {
  xmlNode* node = XmlAddChild(parent, ns, "Magic-Item");
  XmlSetText(node, "Name", item.name);
  XmlSetInt(node, "Type", item.kind);
  XmlSetInt(node, "Bonus", item.bonus);
  XmlSetInt(node, "Cost", item.cost);
  // Worth, a formatted coin text, is written only for a positive cost; the reader takes the value
  // from Cost alone.
  if (item.cost > 0) {
    RGCoins change;
    change.SetValue(item.cost);
    XmlSetText(node, "Worth", change.Format(true));
  }
  // Display is written, but ReadMagicItem does not read it back.
  XmlSetText(node, "Display", item.GetDisplayName());
  XmlSetInt(node, "Caster-Level", item.casterLevel);
  XmlSetInt(node, "Quantity", item.quantity);
  XmlSetText(node, "Object", item.WrittenObjectName());
  // Specific is written only when true, so an absent attribute leaves the reader's value
  // unchanged.
  if (item.specific) XmlSetYesNo(node, "Specific", true);
  for (const std::string& special : item.specials) XmlAddTextChild(node, ns, "Special", special);
  if (!item.affects.Empty()) WriteAffects(item.affects, ns, node);
}

void ReadMagicItem(xmlDoc* doc, RGMagicItem& item, xmlNs* ns, xmlNode* element) {
  if (!element) return;
  std::string value;
  if (XmlGetAttr(element, value, "Name")) item.SetName(value);
  if (XmlGetAttr(element, value, "Type")) item.kind = XmlAttrToInt(value);
  if (XmlGetAttr(element, value, "Bonus")) item.bonus = XmlAttrToInt(value);
  if (XmlGetAttr(element, value, "Cost")) item.cost = XmlAttrToInt(value);
  if (XmlGetAttr(element, value, "Caster-Level")) item.casterLevel = XmlAttrToInt(value);
  if (XmlGetAttr(element, value, "Quantity")) item.quantity = XmlAttrToInt(value);
  if (XmlGetAttr(element, value, "Object")) item.SetObjectByName(value);
  if (XmlGetAttr(element, value, "Specific")) item.specific = XmlAttrToBool(value);
  for (xmlNode* child = element->children; child; child = child->next) {
    if (IsSchemaElement(child, "Affects", ns))
      ReadAffects(doc, item.affects, ns, child);
    else if (IsSchemaElement(child, "Special", ns))
      item.AddSpecial(XmlNodeText(child));
  }
}

namespace {

struct PurseLabel {
  const char* label;
  RGCoins RGTreasure::*purse;
};
// The writer and the reader go through this one table, so the label a purse is written under is
// the label it is read back from.
constexpr PurseLabel kPurses[] = {
    {"Coins", &RGTreasure::coins},
    {"Gems", &RGTreasure::gems},
    {"Artwork", &RGTreasure::artwork},
    {"Mundane", &RGTreasure::mundane},
};

}  // namespace

void WriteTreasure(const RGTreasure& treasure, xmlNs* ns, xmlNode* parent) {
  xmlNode* node = XmlAddChild(parent, ns, "Treasure");
  XmlSetInt(node, "Level", treasure.level);
  XmlSetInt(node, "FindDC", treasure.findDc);
  XmlSetYesNo(node, "RollMoney", treasure.rollCoins);
  XmlSetInt(node, "MoneyMult", treasure.coinsFactor);
  XmlSetYesNo(node, "RollGoods", treasure.rollGoods);
  XmlSetInt(node, "GoodsMult", treasure.goodsFactor);
  XmlSetYesNo(node, "RollItems", treasure.rollItems);
  XmlSetInt(node, "ItemsMult", treasure.itemsFactor);
  for (const PurseLabel& p : kPurses)
    if (!(treasure.*p.purse).Empty()) WriteCoins(treasure.*p.purse, p.label, ns, node);
  for (const RGMagicItem& item : treasure.items) WriteMagicItem(item, ns, node);
}

void ReadTreasure(xmlDoc* doc, RGTreasure& treasure, xmlNs* ns, xmlNode* element) {
  if (!element) return;
  std::string value;
  if (XmlGetAttr(element, value, "Level")) treasure.level = XmlAttrToInt(value);
  if (XmlGetAttr(element, value, "FindDC")) treasure.findDc = XmlAttrToInt(value);
  if (XmlGetAttr(element, value, "RollMoney")) treasure.rollCoins = XmlAttrToBool(value);
  if (XmlGetAttr(element, value, "MoneyMult")) treasure.coinsFactor = XmlAttrToInt(value);
  if (XmlGetAttr(element, value, "RollGoods")) treasure.rollGoods = XmlAttrToBool(value);
  if (XmlGetAttr(element, value, "GoodsMult")) treasure.goodsFactor = XmlAttrToInt(value);
  if (XmlGetAttr(element, value, "RollItems")) treasure.rollItems = XmlAttrToBool(value);
  if (XmlGetAttr(element, value, "ItemsMult")) treasure.itemsFactor = XmlAttrToInt(value);
  for (xmlNode* child = element->children; child; child = child->next) {
    if (IsSchemaElement(child, "Coins", ns)) {
      // A Coins child without a Name is reported and skipped.
      if (!XmlGetNonEmptyAttr(child, value, "Name")) {
        ErrorMessage("Errant Coins in root XML Node.");
        continue;
      }
      for (const PurseLabel& p : kPurses)
        if (platform::EqualsNoCase(value, p.label)) ReadCoins(doc, treasure.*p.purse, ns, child);
    } else if (IsSchemaElement(child, "Magic-Item", ns)) {
      RGMagicItem item;
      ReadMagicItem(doc, item, ns, child);
      // Items are appended to those the treasure already holds.
      treasure.items.Add(std::move(item));
    }
  }
}
