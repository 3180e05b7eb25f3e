// The "Item" and "Skill" elements of the character document, with the attack,
// damage and critical texts a weapon shows on a sheet.
#include <string>

#include "character/affect_types.h"
#include "character/character.h"
#include "rules/config_data.h"
#include "rules/object_data.h"
#include "rules/skill.h"
#include "rules/text_utils.h"
#include "rules/vocabulary.h"
#include "xmldata/character_document.h"
#include "xmldata/character_document_texts.h"
#include "xmldata/encounter_records_xml.h"
#include "xmldata/objects_xml.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_config.h"

namespace {

void WriteWeaponTexts(character& c, const Obj_Data& weapon, int position, xmlNs* ns, xmlNode* display) {
  const int flags = weapon.SpecialFlags();
  const bool ammunition = (flags & kFlagAmmunition) != 0;
  // The single attack is made as one is; the full attack as the item is carried.
  const int attack = c.GetWeaponAttackBonus(position, c.SingleAttackState(position));
  const int enhancement = c.GetWeaponEnhancementBonus(position);
  XmlAddTextChild(display, ns, "Attack-Text", SignedText(ammunition ? enhancement : attack));
  XmlAddTextChild(display, ns, "Full-Attack-Text",
                  ammunition ? SignedText(enhancement) : c.GetWeaponAttackText(position));
  XmlAddTextChild(display, ns, "Damage-Text", c.GetWeaponDamageText(position));
  // A natural weapon's figures in the full attack made without weapons, which a
  // statblock offers in place of the weapons', and in an attack action.
  if (weapon.IsNaturalAttack()) {
    XmlAddTextChild(display, ns, "Unarmed-Attack-Text",
                    SignedText(c.GetWeaponAttackBonus(position, -1, false, NaturalFigures::Unarmed)));
    XmlAddTextChild(display, ns, "Unarmed-Damage-Text", c.GetWeaponDamageText(position, NaturalFigures::Unarmed));
  }
  int range = c.GetCriticalRangeBonusAt(position);
  int multiplier = c.GetCriticalMultiplierBonusAt(position);
  if (range < 0) range = multiplier = 0;
  XmlAddTextChild(display, ns, "Critical-Text", weapon.FormatCritical(range, multiplier, true));
  // A thrown weapon hits with its ranged bonus.
  XmlAddTextChild(display, ns, "Range-Text",
                  (flags & kFlagRangedOnly) || weapon.IsThrownWeapon() ? "ranged" : ammunition ? "ammo" : "melee");
}

}  // namespace

void RGXMLCharacter::WriteItem(character& c, const ItemCarried& item, int position, xmlNs* ns, xmlNode* parent) {
  const Obj_Data* object = item.Object.get();
  xmlNode* e = XmlAddChild(parent, ns, "Item");
  XmlSetText(e, "Name", object || item.Object.IsMissing() ? item.Object.Name()
                        : item.MagicItem                  ? "Magic Item"
                                                          : "No Item");
  XmlSetYesNo(e, "Magical", item.MagicItem.has_value());
  XmlSetYesNo(e, "Natural", object && object->IsNaturalAttack());
  // Both heads of a double weapon share its name: each says which it is.
  if (item.Object.IsSecondHead() || (object && object->IsDoubleWeapon()))
    XmlSetYesNo(e, "Second-Head", item.Object.IsSecondHead());

  xmlNode* display = XmlAddChild(e, ns, "Display");
  std::string text;
  item.GetFullName(text);
  XmlSetText(display, "Name", text);
  // A natural weapon striking beside the weapons wielded: as many of it as do
  // (one claw from the free hand of two).
  if (const std::string beside = c.NaturalStrikesBesideWeaponsName(position); !beside.empty())
    XmlSetText(display, "Beside-Weapons", beside);
  // One of it as an attack action strikes with it alone (a primary natural weapon).
  if (object && object->IsNaturalAttack())
    if (const std::string alone = c.NaturalAttackActionName(position); !alone.empty())
      XmlSetText(display, "Attack-Action", alone);
  XmlSetText(display, "Weight", c.GetItemWeightText(item));
  text.clear();
  item.GetCostText(text);
  XmlSetText(display, "Cost", text);
  // A natural weapon held back (a bought claw beside a half-dragon's) has no
  // figures: no sheet lists it among the attacks.
  if (object && c.FightsWith(position))
    WriteWeaponTexts(c, *object, position, ns, display);
  if (object && (object->Kind == kObjectArmor || object->Kind == kObjectShield))
    XmlAddTextChild(display, ns, "Movement", FormatToString("%d ft.", c.GetSpeedInArmor(position)));

  xmlNode* other = XmlAddChild(e, ns, "Other");
  XmlSetText(other, "Size", SizeText(item.Size));
  XmlSetInt(other, "Quantity", item.Quantity);
  XmlSetText(other, "Worn", std::string(EquipStateName(item.EquipState)));
  XmlSetText(other, "Attached-To", item.AttachedTo);
  XmlSetYesNo(other, "Free", item.Free);
  if (!item.GivenBy.empty()) XmlSetText(other, "Given-By", item.GivenBy);

  // The item's own affects: masterwork work and a Mighty rating live there.
  if (!item.Affects.Empty()) WriteAffects(item.Affects, ns, e);
  if (object) WriteObject(*object, ns, e, false);
  if (item.Coin) WriteCoin(*item.Coin, ns, e);
  if (item.MagicItem) WriteMagicItem(*item.MagicItem, ns, e);
  if (item.HasMaterial()) item.Material.WriteXml(ns, e);
}

void RGXMLCharacter::WriteSkill(character& c, int skill, xmlNs* ns, xmlNode* parent) {
  const RGSkillClass& definition = gConfigData->Skills[static_cast<std::size_t>(skill)];
  const float ranks = c.GetSkillRanks(skill, false);
  if (ranks == 0.0f && !IsNone(definition.Parent)) return;
  const std::string name = definition.GetDisplayName();
  xmlNode* e = XmlAddChild(parent, ns, "Skill");
  XmlSetText(e, "Name", name);
  XmlSetInt(e, "Total", c.GetSkillModifier(skill, -1));
  XmlSetYesNo(e, "Cross-Class", c.IsCrossClassSkill(skill));
  XmlSetText(e, "Rank", FormatToString("%f", static_cast<double>(ranks)));
  XmlSetText(e, "Rank-String", RankString(ranks));
  const int key = definition.KeyAbility;
  const bool hasKey = key >= 0 && key < gConfigData->StatNames.Count();
  XmlSetText(e, "Key-Ability-Name", hasKey ? gConfigData->StatNames[static_cast<std::size_t>(key)] : "None");
  const bool hasAbbrev = hasKey && key < gConfigData->StatAbbrevs.Count();
  XmlSetText(e, "Key-Ability-Abbrev", hasAbbrev ? gConfigData->StatAbbrevs[static_cast<std::size_t>(key)] : "None");
  XmlSetInt(e, "Stat", hasKey ? c.GetAbilityModifier(key, true) : 0);
  XmlSetInt(e, "Misc", c.GetSkillMiscModifier(skill));
  XmlSetInt(e, "Armor-Mod", -c.GetSkillCheckPenalty(skill));

  RGStrings sources;
  static constexpr const char* kBonuses[] = {"Standard", "Racial", "Luck", "Competence"};
  for (const char* bonus : kBonuses) {
    c.ListAffectSources(sources, name, kAffectSkillMod, bonus);
    c.ListAffectSources(sources, name, kAffectSkillChoice, bonus);
  }
  for (const std::string& source : sources) XmlAddTextChild(e, ns, "Misc-Mod", source);

  const int pick = c.SkillsPicked.Find(skill);
  if (pick < 0) return;
  const SkillPick& picked = c.SkillsPicked[static_cast<std::size_t>(pick)];
  const int levels = std::min(c.LastLevel + 1, static_cast<int>(picked.LevelRanks.size()));
  for (int level = 0; level < levels; ++level) {
    const float bought = picked.LevelRanks[static_cast<std::size_t>(level)];
    if (bought <= 0.0f) continue;
    xmlNode* spent = XmlAddChild(e, ns, "Level-Spent");
    XmlSetInt(spent, "Level", level + 1);
    XmlSetText(spent, "Ranks", FormatToString("%f", static_cast<double>(bought)));
  }
}
