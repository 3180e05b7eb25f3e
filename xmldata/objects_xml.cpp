/*
 * Writes and reads the "Object" element for one item. AppendObjectElement builds the element, and
 * AppendWeapon or AppendArmor add the weapon, armour or shield stats from fixed slots of Values.
 * WriteObject either appends that element in place or wraps it in a sub-file of its own.
 * ReadObject reverses this, handing weapon and armour children to ReadWeaponStats and
 * ReadArmorStats. Their SetValue calls fill the same slots the writers read, so a slot and its
 * attribute name must be changed in pairs.
 */
#include "xmldata/objects_xml.h"

#include <string>

#include "character/affects_xml.h"
#include "platform/case_fold.h"
#include "rules/text_utils.h"
#include "rules/vocabulary.h"
#include "xmldata/notes_xml.h"
#include "xmldata/sub_file_xml.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_namespace.h"

namespace {

// Values is indexed by the slot constants, and the same slot constants are used by the writers and
// by the readers below.
int Value(const Obj_Data& object, int slot) { return object.Values[static_cast<std::size_t>(slot)]; }
void SetValue(Obj_Data& object, int slot, const xmlNode* element, const char* name) {
  std::string text;
  // A missing attribute leaves the slot as it was, so a partial element keeps the earlier values.
  if (XmlGetAttr(element, text, name)) object.Values[static_cast<std::size_t>(slot)] = XmlAttrToInt(text);
}

void AppendWeapon(const Obj_Data& object, xmlNs* ns, xmlNode* parent) {
  xmlNode* weapon = XmlAddChild(parent, ns, "Weapon");
  xmlNode* damage = XmlAddChild(weapon, ns, "Damage");
  XmlSetInt(damage, "NumDice", Value(object, kWeaponDiceCount));
  XmlSetInt(damage, "NumSides", Value(object, kWeaponDieSides));
  XmlSetInt(damage, "Modifier", Value(object, kWeaponDamageBonus));
  xmlNode* critical = XmlAddChild(weapon, ns, "Critical");
  XmlSetInt(critical, "CritMod", Value(object, kWeaponCritMultiplier));
  XmlSetInt(critical, "CritRange", Value(object, kWeaponCritRange));
  xmlNode* other = XmlAddChild(weapon, ns, "Other");
  XmlSetInt(other, "Range", Value(object, kWeaponRange));
  XmlSetInt(other, "Type", Value(object, kWeaponDamageTypes));
  XmlSetInt(other, "Size", Value(object, kWeaponSizeCode));
  XmlSetInt(other, "Special", Value(object, kWeaponFlags));
  XmlSetInt(other, "Class", Value(object, kWeaponProficiency));
  // "Type" is a bit mask of damage kinds. Each set bit within kDamageKindWords adds a
  // "Weapon-Type" child with the word and its first letter; for example, a mask of 5 (bits 0 and
  // 2) writes the first and third words. The reader does not read these children back, so the mask
  // alone carries the value.
  for (std::size_t bit = 0; bit < kDamageKindWords.size(); ++bit) {
    if ((Value(object, kWeaponDamageTypes) & (1 << bit)) == 0) continue;
    xmlNode* type = XmlAddChild(other, ns, "Weapon-Type");
    XmlSetText(type, "Name", std::string(kDamageKindWords[bit]));
    XmlSetText(type, "Abbrev", std::string(kDamageKindWords[bit].substr(0, 1)));
  }
}

// The speed value is written as held, so that whatever a file gave comes back
// unchanged; 0 leaves the wearer's speed alone.
void AppendArmor(const Obj_Data& object, const char* name, bool withSpecial, xmlNs* ns, xmlNode* parent) {
  // Armour and shields share one layout under an "Other" child. Only shields write "Special", but
  // ReadArmorStats reads it for both, so an armour element without it keeps the slot's old value.
  xmlNode* other = XmlAddChild(XmlAddChild(parent, ns, name), ns, "Other");
  XmlSetInt(other, "Bonus", Value(object, kArmorBonus));
  XmlSetInt(other, "MaxDex", Value(object, kArmorMaxDex));
  XmlSetInt(other, "Check", Value(object, kArmorCheck));
  XmlSetInt(other, "SpellFail", Value(object, kArmorSpellFailure));
  if (withSpecial) XmlSetInt(other, "Special", Value(object, kArmorFlags));
  XmlSetInt(other, "Class", Value(object, kArmorClass));
  XmlSetInt(other, "Speed", Value(object, kArmorSpeed));
}

void AppendObjectElement(const Obj_Data& object, xmlNs* ns, xmlNode* parent) {
  xmlNode* node = XmlAddChild(parent, ns, "Object");
  XmlSetText(node, "Name", object.Name);
  // "None", in any letter case, is left out, so on reading the object keeps whatever Category it
  // already held.
  if (!platform::EqualsNoCase(object.Category, "None")) XmlSetText(node, "Category", object.Category);
  // A size outside kSizeWords is left out, and ReadObject turns a missing "Size" into -1.
  if (object.Size >= 0 && object.Size < static_cast<int>(kSizeWords.size()))
    XmlSetText(node, "Size", std::string(kSizeWords[static_cast<std::size_t>(object.Size)]));
  XmlSetInt(node, "Cost", object.Cost);
  XmlSetInt(node, "Weight", object.Weight);
  // Weight divided by ten and truncated, so a Weight of 25 writes 2; ReadObject ignores this
  // attribute and reads only "Weight".
  XmlSetInt(node, "Weight-Pounds", object.Weight / 10);
  XmlSetInt(node, "Icon", object.Icon);
  switch (object.Kind) {
    case kObjectGear: XmlAddChild(node, ns, "Gear"); break;
    case kObjectWeapon: AppendWeapon(object, ns, node); break;
    case kObjectArmor: AppendArmor(object, "Armor", false, ns, node); break;
    case kObjectShield: AppendArmor(object, "Shield", true, ns, node); break;
    case kObjectClothing: XmlAddChild(node, ns, "Clothing"); break;
    // An unknown kind writes "Unrecognized", which ReadObject does not match, so such an object
    // reads back as gear.
    default: XmlAddChild(node, ns, "Unrecognized"); break;
  }
  for (const std::string& proficiency : object.Proficiencies) XmlAddTextChild(node, ns, "Proficiency", proficiency);
  // Empty notes and empty affects write no element at all.
  if (!object.Notes.Empty()) WriteNotes(object.Notes, ns, node);
  if (!object.Affects.Empty()) WriteAffects(object.Affects, ns, node);
}

}  // namespace

void WriteObject(const Obj_Data& object, xmlNs* ns, xmlNode* parent, bool subFile) {
  if (!subFile) {
    AppendObjectElement(object, ns, parent);
    return;
  }
  // Only a weapon that reports itself as a second head gets the suffix. Without it, the two heads,
  // which share one name, would aim at the same sub-file.
  const bool secondHead = object.Kind == kObjectWeapon && object.IsSecondHead();
  WriteItemSubFile(
      parent, "Objects", "Obj", object.Name, &object, true,
      [&object](xmlNs* fileNs, xmlNode* root) { AppendObjectElement(object, fileNs, root); }, "Config",
      secondHead ? kSecondHeadSuffix : std::string_view{});
}

// The three groups may appear in any order, and a repeated group overwrites the slots it names.
void ReadWeaponStats(xmlDoc*, Obj_Data& object, xmlNs* ns, xmlNode* element) {
  for (xmlNode* child = element ? element->children : nullptr; child; child = child->next) {
    if (child->type != XML_ELEMENT_NODE || !IsInSchemaNamespace(child, ns)) continue;
    if (XmlNameIs(child, "Damage")) {
      SetValue(object, kWeaponDiceCount, child, "NumDice");
      SetValue(object, kWeaponDieSides, child, "NumSides");
      SetValue(object, kWeaponDamageBonus, child, "Modifier");
    } else if (XmlNameIs(child, "Critical")) {
      SetValue(object, kWeaponCritMultiplier, child, "CritMod");
      SetValue(object, kWeaponCritRange, child, "CritRange");
    } else if (XmlNameIs(child, "Other")) {
      SetValue(object, kWeaponRange, child, "Range");
      SetValue(object, kWeaponDamageTypes, child, "Type");
      SetValue(object, kWeaponSizeCode, child, "Size");
      SetValue(object, kWeaponFlags, child, "Special");
      SetValue(object, kWeaponProficiency, child, "Class");
    }
  }
}

void ReadArmorStats(xmlDoc*, Obj_Data& object, xmlNs* ns, xmlNode* element) {
  for (xmlNode* child = element ? element->children : nullptr; child; child = child->next) {
    // Every "Other" child is read in turn, so a later one overrides the attributes an earlier one
    // set.
    if (!IsSchemaElement(child, "Other", ns)) continue;
    SetValue(object, kArmorBonus, child, "Bonus");
    SetValue(object, kArmorMaxDex, child, "MaxDex");
    SetValue(object, kArmorCheck, child, "Check");
    SetValue(object, kArmorSpellFailure, child, "SpellFail");
    SetValue(object, kArmorFlags, child, "Special");
    SetValue(object, kArmorClass, child, "Class");
    SetValue(object, kArmorSpeed, child, "Speed");
  }
}

void ReadObject(xmlDoc* doc, Obj_Data& object, xmlNs* ns, xmlNode* element) {
  if (!element) return;
  std::string value;
  // A name longer than kObjectNameWidth is cut to fit.
  if (XmlGetAttr(element, value, "Name")) object.Name = CutToField(value, kObjectNameWidth);
  if (XmlGetAttr(element, value, "Category")) object.Category = value;
  if (XmlGetAttr(element, value, "Cost")) object.Cost = XmlAttrToInt(value);
  if (XmlGetAttr(element, value, "Weight")) object.Weight = XmlAttrToInt(value);
  if (XmlGetAttr(element, value, "Icon")) object.Icon = XmlAttrToInt(value);
  // The writer leaves "Size" out exactly for an object without a size.
  object.Size = XmlGetAttr(element, value, "Size") ? SizeIndex(value) : -1;
  // Kind starts as gear, so an element with no kind child, or with only unknown ones, is gear.
  // Each kind child found overrides it, and the last one wins.
  object.Kind = kObjectGear;
  for (xmlNode* child = element->children; child; child = child->next) {
    if (child->type != XML_ELEMENT_NODE || !IsInSchemaNamespace(child, ns)) continue;
    if (XmlNameIs(child, "Gear")) {
      object.Kind = kObjectGear;
    } else if (XmlNameIs(child, "Clothing")) {
      object.Kind = kObjectClothing;
    } else if (XmlNameIs(child, "Weapon")) {
      object.Kind = kObjectWeapon;
      ReadWeaponStats(doc, object, ns, child);
      // ValueCount is set only for weapons and armour; gear and clothing keep whatever count the
      // object already held.
      object.ValueCount = kWeaponValueCount;
    } else if (XmlNameIs(child, "Armor") || XmlNameIs(child, "Shield")) {
      object.Kind = XmlNameIs(child, "Armor") ? kObjectArmor : kObjectShield;
      ReadArmorStats(doc, object, ns, child);
      object.ValueCount = kArmorValueCount;
    } else if (XmlNameIs(child, "Proficiency")) {
      // Each "Proficiency" child adds one entry, in file order.
      object.Proficiencies.Add(XmlNodeText(child));
    } else if (XmlNameIs(child, "Affects")) {
      ReadAffects(doc, object.Affects, ns, child);
    } else if (XmlNameIs(child, "Notes")) {
      // ReadNotes adds to object.Notes, so reading into an object that already has notes keeps
      // them.
      ReadNotes(doc, object.Notes, ns, child);
    }
  }
}
