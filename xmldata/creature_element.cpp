// The "Creature" element: written from a creature (with the values the rules
// compute for its character), written from an old statistics record, and read.
#include <libxml/tree.h>
#include <libxml/valid.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "character/affect_types.h"
#include "creatures/creature.h"
#include "creatures/creature_spell_resistance.h"
#include "creatures/monster_stats.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/requirements.h"
#include "rules/messages.h"
#include "rules/int_range.h"
#include "rules/text_utils.h"
#include "rules/vocabulary.h"
#include "xmldata/character_document.h"
#include "xmldata/creature_database.h"
#include "xmldata/features_xml.h"
#include "xmldata/races_xml.h"
#include "xmldata/vocabulary_xml.h"
#include "xmldata/load_report.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_namespace.h"

namespace {

// The treasure factors and advancement bands of a monster record, written the
// same way for creatures and for old monster records.
void WriteTreasureAndAdvancement(const RGMonsterStats& s, xmlNs* ns, xmlNode* parent) {
  // The treasure element always carries the text "No Special", with the three factors as
  // attributes. ReadStats takes each factor back only when its attribute is number text, so a
  // damaged value leaves the record's own factor in place.
  xmlNode* treasure = XmlAddTextChild(parent, ns, "Treasure", "No Special");
  XmlSetInt(treasure, "Money", s.coinsFactor);
  XmlSetInt(treasure, "Goods", s.goodsFactor);
  XmlSetInt(treasure, "Items", s.itemsFactor);
  // The three advancement bands go out as attributes under the same names ReadStats looks for.
  // Like the treasure factors, each is read back only when it is number text.
  xmlNode* advancement = XmlAddChild(parent, ns, "Advancement");
  XmlSetInt(advancement, "Same-Size", s.advanceSameSize);
  XmlSetInt(advancement, "One-Larger", s.advanceOneLarger);
  XmlSetInt(advancement, "Two-Larger", s.advanceTwoLarger);
}

// Decimal text for element contents such as CR, armor class parts, damage reduction values and
// save values; an int argument widens to long long.
std::string Text(long long value) { return std::to_string(value); }

// The configured creature type at `index`, or "None" when there is no configuration or no row at
// that index. ReadCreatureElement turns the name back into an index with CreatureTypes.FindByName.
std::string TypeName(int index) {
  const RGCreatureType* row = gConfigData ? gConfigData->CreatureTypes.At(index) : nullptr;
  return row ? row->name : std::string("None");
}

void WriteAttack(const RGCreatureAttack& a, xmlNs* ns, xmlNode* parent) {
  xmlNode* e = XmlAddChild(parent, ns, "Attack");
  XmlSetText(e, "Name", a.name);
  XmlSetText(e, "Plural", a.plural);
  XmlSetText(e, "Other", a.other);
  XmlSetInt(e, "Bonus", a.bonus);
  XmlSetInt(e, "Number", a.number);
  XmlSetInt(e, "NumDice", a.numDice);
  XmlSetInt(e, "SizeDice", a.sizeDice);
  XmlSetInt(e, "Modifier", a.modifier);
  // These three flags are ints: only the value 1 writes "yes", and any other value writes "no".
  // ReadAttack stores them back as 1 or 0.
  XmlSetYesNo(e, "Primary", a.primary == 1);
  XmlSetYesNo(e, "Range", a.ranged == 1);
  XmlSetYesNo(e, "Touch", a.touch == 1);
  // Written only where known: readers of earlier files pass over them.
  if (a.hands != AttackHands::ByWeapon) XmlSetText(e, "Hands", a.hands == AttackHands::Two ? "Two" : "One");
  // A negative rating means the bow's rating is not known, and then no attribute is written.
  // ReadAttack clamps what it finds into -1..1000, so a file's 5000 comes back as 1000.
  if (a.mighty >= 0) XmlSetInt(e, "Mighty", a.mighty);
}

// Only attributes present overwrite the attack passed in, so a missing Name keeps the name the
// caller constructed it with. ReadStats passes "New Attack".
void ReadAttack(RGCreatureAttack& a, xmlNode* e) {
  std::string v;
  if (XmlGetAttr(e, v, "Name")) a.name = v;
  if (XmlGetAttr(e, v, "Plural")) a.plural = v;
  if (XmlGetAttr(e, v, "Other")) a.other = v;
  if (XmlGetAttr(e, v, "Bonus")) a.bonus = XmlAttrToInt(v);
  if (XmlGetAttr(e, v, "Number")) a.number = XmlAttrToInt(v);
  if (XmlGetAttr(e, v, "NumDice")) a.numDice = XmlAttrToInt(v);
  if (XmlGetAttr(e, v, "SizeDice")) a.sizeDice = XmlAttrToInt(v);
  if (XmlGetAttr(e, v, "Modifier")) a.modifier = XmlAttrToInt(v);
  if (XmlGetAttr(e, v, "Primary")) a.primary = XmlAttrToBool(v) ? 1 : 0;
  if (XmlGetAttr(e, v, "Range")) a.ranged = XmlAttrToBool(v) ? 1 : 0;
  if (XmlGetAttr(e, v, "Touch")) a.touch = XmlAttrToBool(v) ? 1 : 0;
  // Any word other than "One" or "Two" (in any case) leaves hands as it was, rather than failing
  // the read.
  if (XmlGetAttr(e, v, "Hands")) {
    if (platform::EqualsNoCase(v, "Two")) a.hands = AttackHands::Two;
    else if (platform::EqualsNoCase(v, "One")) a.hands = AttackHands::One;
  }
  // A rating beyond any Strength's is a damaged file's: the bow's rating is not known.
  if (XmlGetAttr(e, v, "Mighty")) a.mighty = std::clamp(XmlAttrToInt(v), -1, 1000);
}

// Writes the two flags and one "Alignment" child per text. Each child carries its configured
// abbreviation, or "None" for a text the configuration does not list.
void WriteAlignments(const RGCreatureAlignments& alignments, xmlNs* ns, xmlNode* parent) {
  xmlNode* e = XmlAddChild(parent, ns, "Alignments");
  XmlSetYesNo(e, "Usually", alignments.usually == 1);
  XmlSetYesNo(e, "Always", alignments.always == 1);
  for (const std::string& text : alignments.texts.Items) {
    xmlNode* a = XmlAddTextChild(e, ns, "Alignment", text);
    XmlSetText(a, "Abbrev", AlignmentAbbrev(text));
  }
}

// Keeps the list free of repeats as IndexOf compares them. This lets alignments read from both an
// "Alignments" element and loose "Alignment" elements merge without doubling.
void AddUnique(RGStrings& list, const std::string& text) {
  if (list.IndexOf(text) < 0) list.Add(text);
}

// The flags change only when their attributes are present. Alignment children are appended to
// whatever texts the creature already holds, skipping ones it has.
void ReadAlignments(RGCreatureAlignments& alignments, xmlNs* ns, xmlNode* e) {
  std::string v;
  if (XmlGetAttr(e, v, "Usually")) alignments.usually = XmlAttrToBool(v) ? 1 : 0;
  if (XmlGetAttr(e, v, "Always")) alignments.always = XmlAttrToBool(v) ? 1 : 0;
  for (xmlNode* c = e->children; c; c = c->next)
    if (IsSchemaElement(c, "Alignment", ns)) AddUnique(alignments.texts, XmlNodeText(c));
}

// The figures an advanced or resized creature had as its own, which its later
// changes are worked from.
void WriteOwnFigures(const CreatureOwnFigures& own, xmlNs* ns, xmlNode* parent) {
  // Hit dice and size are written as words and CR as a number. ReadOwnFigures needs all three back
  // to keep any of the figures.
  xmlNode* e = XmlAddChild(parent, ns, "Own-Figures");
  XmlSetText(e, "NumHitDice", HitDiceCountText(own.hitDiceCode));
  XmlSetText(e, "Size", std::string(VocabularyWord(kSizeWords, own.size)));
  XmlSetInt(e, "CR", own.challengeRating);
  auto figure = [&](const char* name, const SizedFigure& f) {
    xmlNode* child = XmlAddChild(e, ns, "Figure");
    XmlSetText(child, "Name", name);
    XmlSetInt(child, "Value", f.value);
    XmlSetText(child, "Size", std::string(VocabularyWord(kSizeWords, f.size)));
  };
  // Only abilities that hold a figure are written; an empty slot is simply left out and stays
  // empty on reading.
  for (std::size_t i = 0; i < own.abilities.size(); ++i)
    if (own.abilities[i]) figure(CreatureOwnFigures::kAbilityNames[i], *own.abilities[i]);
  if (own.naturalArmor) figure("Natural Armor", *own.naturalArmor);
  // The loop stops at whichever is shorter: the creature's save slots or the configured save
  // names. A save figure has no size of its own, so it is written with the creature's own size to
  // pass the size check on reading.
  for (std::size_t i = 0; i < own.saves.size() && gConfigData && i < gConfigData->SaveNames.Items.size(); ++i)
    if (own.saves[i]) figure(gConfigData->SaveNames[i].c_str(), SizedFigure{*own.saves[i], own.size});
  if (own.faceReach) {
    xmlNode* child = XmlAddTextChild(e, ns, "Face-Reach", own.faceReach->text);
    XmlSetText(child, "Size", std::string(VocabularyWord(kSizeWords, own.faceReach->size)));
  }
  for (const SizedDice& dice : own.attackDice) {
    xmlNode* child = XmlAddChild(e, ns, "Attack-Dice");
    XmlSetText(child, "Name", dice.attack);
    XmlSetInt(child, "NumDice", dice.count);
    XmlSetInt(child, "SizeDice", dice.sides);
    XmlSetText(child, "Size", std::string(VocabularyWord(kSizeWords, dice.size)));
  }
}

// A size word of the attribute; -1 when it names none.
int SizeAttr(const xmlNode* e) {
  std::string v;
  return XmlGetAttr(e, v, "Size") ? FindSizeByName(v) : -1;
}

// Figures of sizes the file does not name are left out; without its own hit
// dice, size and challenge rating the creature keeps none.
void ReadOwnFigures(RGCreature& creature, xmlNs* ns, xmlNode* e) {
  // The figures are gathered in a local, so an early return leaves the creature's ownFigures
  // untouched.
  CreatureOwnFigures own;
  std::string v;
  own.size = SizeAttr(e);
  own.hitDiceCode = XmlGetAttr(e, v, "NumHitDice") ? ParseHitDiceCount(v) : -1;
  // All of these are needed: CR as number text, a known size word, and a hit dice code of at least
  // 1. Missing any one means the whole element is dropped.
  if (!XmlGetAttr(e, v, "CR") || !IsXmlNumberText(v) || own.size < 0 || own.hitDiceCode < 1) return;
  // The rating is kept within 0..100, so a file's 250 becomes 100.
  own.challengeRating = std::clamp(XmlAttrToInt(v), 0, 100);
  for (xmlNode* c = e->children; c; c = c->next) {
    if (c->type != XML_ELEMENT_NODE || !IsInSchemaNamespace(c, ns)) continue;
    const int size = SizeAttr(c);
    // Every child, not only "Figure", must name a known size; one that does not is passed over.
    if (size < 0) continue;
    if (XmlNameIs(c, "Figure") && XmlGetAttr(c, v, "Name")) {
      std::string value;
      XmlGetAttr(c, value, "Value");
      const SizedFigure figure{XmlAttrToInt(value), size};
      // The name is tested against natural armor, each ability name and each configured save name
      // in turn. A name matching more than one sets each of them.
      if (platform::EqualsNoCase(v, "Natural Armor")) own.naturalArmor = figure;
      for (std::size_t i = 0; i < own.abilities.size(); ++i)
        if (platform::EqualsNoCase(v, CreatureOwnFigures::kAbilityNames[i])) own.abilities[i] = figure;
      const int save = gConfigData ? gConfigData->SaveNames.IndexOf(v) : -1;
      // Only the value is kept for a save, and only when the configured save index fits the
      // creature's save slots.
      if (save >= 0 && static_cast<std::size_t>(save) < own.saves.size()) own.saves[static_cast<std::size_t>(save)] = figure.value;
    } else if (XmlNameIs(c, "Face-Reach")) {
      // Face-reach text is cut to the same 127-character field as the stats' own face-reach.
      own.faceReach = SizedText{CutToField(XmlNodeText(c), 127), size};
    } else if (XmlNameIs(c, "Attack-Dice") && XmlGetAttr(c, v, "Name")) {
      // Count and sides stay -1 when their attributes are missing. The dice are kept anyway, under
      // the attack name.
      SizedDice dice{v, -1, -1, size};
      if (XmlGetAttr(c, v, "NumDice")) dice.count = XmlAttrToInt(v);
      if (XmlGetAttr(c, v, "SizeDice")) dice.sides = XmlAttrToInt(v);
      own.attackDice.push_back(std::move(dice));
    }
  }
  // Later "Own-Figures" elements in the same stats replace what an earlier one gave.
  creature.ownFigures = std::move(own);
}

// Configured names may not be element names (a blank, a leading digit); such
// a category is left out rather than making the file unreadable.
bool IsElementName(const std::string& name) { return xmlValidateNCName(XmlChars(name.c_str()), 0) == 0; }

// Figures the rules compute (initiative, damage reduction, ability scores, saves, attack bonus,
// class features) come from the built character `c`. The rest come from the record and the
// creature. Needs creature.stats and gConfigData set.
void WriteStats(RGCreature& creature, character& c, const CreatureArmorClass& armorClass, xmlNs* ns,
                xmlNode* parent) {
  const RGMonsterStats& s = *creature.stats;
  xmlNode* stats = XmlAddChild(parent, ns, "Creature-Stats");

  xmlNode* hd = XmlAddChild(stats, ns, "Hit-Dice");
  XmlSetText(hd, "NumHitDice", HitDiceCountText(s.hitDiceCode));
  XmlSetInt(hd, "SizeHitDice", s.hitDieSize);
  XmlSetInt(hd, "HP-Bonus", s.hitPointBonus);
  std::string hitDice;
  creature.HitDiceText(hitDice);
  XmlSetText(hd, "String", hitDice);

  XmlAddTextChild(stats, ns, "Size", std::string(VocabularyWord(kSizeWords, s.size)));
  XmlAddTextChild(stats, ns, "Encounter-Type", std::string(VocabularyWord(kRoleNames, s.role)));
  if (!s.faceReach.empty()) {
    xmlNode* faceReach = XmlAddTextChild(stats, ns, "Face-Reach", s.faceReach);
    // The Body attribute goes out only when longBodied was set and the creature has a face-reach.
    // ReadStats sets longBodied only from "Long" or "Tall".
    if (creature.longBodied) XmlSetText(faceReach, "Body", *creature.longBodied ? "Long" : "Tall");
  }
  XmlAddTextChild(stats, ns, "Speed", s.speed);
  XmlAddTextChild(stats, ns, "Initiative", SignedText(c.GetInitiative()));

  xmlNode* ac = XmlAddChild(stats, ns, "Armor-Class");
  XmlSetInt(ac, "Total", armorClass.total);
  for (std::size_t i = 0; i < armorClass.bonuses.size(); ++i)
    XmlAddTextChild(ac, ns, CreatureArmorClass::kBonusNames[i], Text(armorClass.bonuses[i]));
  // A computed armor of 0 falls back to the record's equipment armor. So a creature with armor 0
  // but equipment armor 4 is written with 4.
  XmlAddTextChild(ac, ns, "Armor", Text(armorClass.armor != 0 ? armorClass.armor : s.equipmentArmor));
  XmlAddTextChild(ac, ns, "Dexterity", Text(armorClass.dexterity));
  XmlAddTextChild(ac, ns, "Flat-Footed", Text(armorClass.flatFooted));
  XmlAddTextChild(ac, ns, "Touch", Text(armorClass.touch));

  xmlNode* dr = XmlAddChild(stats, ns, "Damage-Reduction");
  XmlSetText(dr, "String", creature.DamageReductionText());
  // Only positive reductions of element-safe categories get children. ReadStats reads back only
  // the String attribute of this element, never these children.
  for (const std::string& category : gConfigData->DamageCategories.Items) {
    const int value = c.GetDamageReduction(category);
    if (value > 0 && IsElementName(category)) XmlAddTextChild(dr, ns, category.c_str(), Text(value));
  }

  WriteTreasureAndAdvancement(s, ns, stats);
  if (creature.ownFigures) WriteOwnFigures(*creature.ownFigures, ns, stats);

  xmlNode* scores = XmlAddChild(stats, ns, "Ability-Scores");
  const RGStrings& abbrevs = gConfigData->StatAbbrevs;
  // Stats follow the configured names. Abbrev is empty where fewer abbreviations than names are
  // configured, and ReadStats matches each "Stat" back by its Name.
  for (int i = 0; i < gConfigData->StatNames.Count(); ++i) {
    xmlNode* stat = XmlAddChild(scores, ns, "Stat");
    XmlSetText(stat, "Name", gConfigData->StatNames[static_cast<std::size_t>(i)]);
    XmlSetText(stat, "Abbrev", i < abbrevs.Count() ? abbrevs[static_cast<std::size_t>(i)] : std::string());
    XmlSetInt(stat, "Value", c.GetAbilityScore(i, true));
  }

  WriteAttackBonusElement(c, ns, stats, true);

  xmlNode* saves = XmlAddChild(stats, ns, "Saves");
  const RGStrings& saveAbbrevs = gConfigData->SaveAbbrevs;
  // The element text is the plain number, which ReadStats reads back; the signed form goes only
  // into the String attribute.
  for (int i = 0; i < gConfigData->SaveNames.Count(); ++i) {
    const int value = c.GetSave(i);
    xmlNode* save = XmlAddTextChild(saves, ns, "Save", Text(value));
    XmlSetText(save, "Name", gConfigData->SaveNames[static_cast<std::size_t>(i)]);
    XmlSetText(save, "Abbrev", i < saveAbbrevs.Count() ? saveAbbrevs[static_cast<std::size_t>(i)] : std::string());
    XmlSetText(save, "String", SignedText(value));
  }

  // "Attacks" holds only the two summary strings. Each attack element is added beside it under
  // "Creature-Stats", which is where ReadStats looks for "Attack".
  xmlNode* attacks = XmlAddChild(stats, ns, "Attacks");
  XmlSetText(attacks, "String", creature.attackString);
  XmlSetText(attacks, "Full-Attack", creature.fullAttackString);
  for (const RGCreatureAttack& a : creature.attacks.Items) WriteAttack(a, ns, stats);
  // Each class feature is written with how many of that name the character has.
  for (const RGClassFeature& feature : c.ClassFeatures)
    WriteFeature(feature, c.ClassFeatures.GetCountByName(feature.Name, &c), ns, stats);
  WriteAlignments(creature.alignments, ns, stats);
  // Feats and skills are one element each; ReadStats and ReadSummary collect them back with Add.
  for (const std::string& feat : creature.feats.Items) XmlAddTextChild(stats, ns, "Feat", feat);
  for (const std::string& skill : creature.skills.Items) XmlAddTextChild(stats, ns, "Skill", skill);
}

// Index of a configured name, -1 when none; `names` is a configuration list.
int StatNameIndex(const RGStrings& names, const std::string& text) { return names.IndexOf(text); }

// Only the encounter role and the feats of a "Creature-Stats" element: encounter
// tables are generated by role, and the monster selection finds templated
// creatures by the template in their feats.
void ReadSummary(RGCreature& creature, xmlNs* ns, xmlNode* element) {
  // Everything other than the role and the feats keeps the value a new RGMonsterStats and
  // RGCreature give it.
  for (xmlNode* e = element->children; e; e = e->next) {
    if (e->type != XML_ELEMENT_NODE || !IsInSchemaNamespace(e, ns)) continue;
    if (xmlStrEqual(e->name, reinterpret_cast<const xmlChar*>("Encounter-Type")))
      creature.stats->role = FindRoleByName(XmlNodeText(e));
    else if (xmlStrEqual(e->name, reinterpret_cast<const xmlChar*>("Feat")))
      creature.feats.Add(XmlNodeText(e));
  }
}

// `damageReduction` takes the text of the "Damage-Reduction" field.
void ReadStats(RGCreature& creature, xmlNs* ns, xmlNode* element, std::string& damageReduction) {
  // Needs creature.stats and gConfigData set; ReadCreatureElement checks the configuration before
  // calling.
  RGMonsterStats& s = *creature.stats;
  const RGStrings& statNames = gConfigData->StatNames;
  const RGStrings& saveNames = gConfigData->SaveNames;
  std::string v;
  for (xmlNode* e = element->children; e; e = e->next) {
    if (e->type != XML_ELEMENT_NODE || !IsInSchemaNamespace(e, ns)) continue;
    const std::string name = reinterpret_cast<const char*>(e->name);
    // Each hit dice attribute is taken only when present, so a partial element keeps the other
    // defaults.
    if (name == "Hit-Dice") {
      if (XmlGetAttr(e, v, "NumHitDice")) s.hitDiceCode = ParseHitDiceCount(v);
      if (XmlGetAttr(e, v, "SizeHitDice")) s.hitDieSize = XmlAttrToInt(v);
      if (XmlGetAttr(e, v, "HP-Bonus")) s.hitPointBonus = XmlAttrToInt(v);
    } else if (name == "Attacks") {
      // Both strings are reset to "None" first. A missing attribute therefore reads as "None",
      // which ReadCreatureElement then replaces with computed text.
      creature.attackString = "None";
      creature.fullAttackString = "None";
      if (XmlGetAttr(e, v, "String")) creature.attackString = v;
      if (XmlGetAttr(e, v, "Full-Attack")) creature.fullAttackString = v;
    } else if (name == "Size") {
      // "Medium" written for "Medium-size" (or any size word's other spelling) is
      // read by its first letter rather than left without a size.
      s.size = FindSizeByName(XmlNodeText(e));
    } else if (name == "Encounter-Type") {
      // The role as FindRoleByName makes it from the word written by WriteStats or
      // WriteMonsterStats.
      s.role = FindRoleByName(XmlNodeText(e));
    } else if (name == "Damage-Reduction") {
      // Only the raw String text is taken. When the attribute is absent, the caller's string stays
      // as it was, empty from ReadCreatureElement.
      XmlGetAttr(e, damageReduction, "String");
    } else if (name == "Face-Reach") {
      s.faceReach = CutToField(XmlNodeText(e), 127);
      // "Long" or "Tall" where the creature's type and reach do not show its body.
      if (XmlGetAttr(e, v, "Body") && (platform::EqualsNoCase(v, "Long") || platform::EqualsNoCase(v, "Tall")))
        creature.longBodied = platform::EqualsNoCase(v, "Long");
    } else if (name == "Speed") {
      // Speed is cut to the same 127-character field as face-reach.
      s.speed = CutToField(XmlNodeText(e), 127);
    } else if (name == "Alignment") {
      // A loose "Alignment" child is accepted as well as the "Alignments" group; both go through
      // AddUnique.
      AddUnique(creature.alignments.texts, XmlNodeText(e));
    } else if (name == "Treasure") {
      // Non-numeric factors are ignored, so the record's defaults stand.
      if (XmlGetAttr(e, v, "Money") && IsXmlNumberText(v)) s.coinsFactor = XmlAttrToInt(v);
      if (XmlGetAttr(e, v, "Goods") && IsXmlNumberText(v)) s.goodsFactor = XmlAttrToInt(v);
      if (XmlGetAttr(e, v, "Items") && IsXmlNumberText(v)) s.itemsFactor = XmlAttrToInt(v);
    } else if (name == "Advancement") {
      if (XmlGetAttr(e, v, "Same-Size") && IsXmlNumberText(v)) s.advanceSameSize = XmlAttrToInt(v);
      if (XmlGetAttr(e, v, "One-Larger") && IsXmlNumberText(v)) s.advanceOneLarger = XmlAttrToInt(v);
      if (XmlGetAttr(e, v, "Two-Larger") && IsXmlNumberText(v)) s.advanceTwoLarger = XmlAttrToInt(v);
    } else if (name == "Own-Figures") {
      ReadOwnFigures(creature, ns, e);
    } else if (name == "Ability-Scores") {
      // One slot per configured stat, each starting at -1 so stats the file does not name stay -1.
      // Two forms are read: a "Stat" with Name and Value (from WriteStats), or an element named
      // after the stat with the score as text (from WriteMonsterStats, e.g. "Strength" holding
      // "18").
      creature.abilities.assign(static_cast<std::size_t>(statNames.Count()), -1);
      for (xmlNode* c = e->children; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE || !IsInSchemaNamespace(c, ns)) continue;
        int at = -1;
        std::string value;
        if (XmlNameIs(c, "Stat")) {
          if (XmlGetAttr(c, v, "Name")) at = StatNameIndex(statNames, v);
          XmlGetAttr(c, value, "Value");
        } else {
          // This element-name form only matches when the configured stat names include the name as
          // written.
          at = StatNameIndex(statNames, reinterpret_cast<const char*>(c->name));
          value = XmlNodeText(c);
        }
        if (at >= 0) creature.abilities[static_cast<std::size_t>(at)] = XmlAttrToInt(value);
      }
    } else if (name == "Saves") {
      // One slot per configured save, each starting at -1. The value always comes from the element
      // text. A "Save" is matched by its Name; otherwise the element's own name ("Fort", "Reflex",
      // "Will" from WriteMonsterStats) must be a configured save name.
      creature.saves.assign(static_cast<std::size_t>(saveNames.Count()), -1);
      for (xmlNode* c = e->children; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE || !IsInSchemaNamespace(c, ns)) continue;
        int at = -1;
        if (XmlNameIs(c, "Save")) {
          if (XmlGetAttr(c, v, "Name")) at = StatNameIndex(saveNames, v);
        } else {
          at = StatNameIndex(saveNames, reinterpret_cast<const char*>(c->name));
        }
        if (at >= 0) creature.saves[static_cast<std::size_t>(at)] = XmlAttrToInt(XmlNodeText(c));
      }
    } else if (name == "Attack") {
      // An attack whose Name attribute is missing is named "New Attack".
      RGCreatureAttack attack("New Attack");
      ReadAttack(attack, e);
      // Attacks are unique by name: the first one read is kept and later ones of the same name are
      // dropped.
      if (creature.attacks.FindByName(attack.name) < 0) creature.attacks.Items.push_back(attack);
    } else if (name == "Alignments") {
      ReadAlignments(creature.alignments, ns, e);
      // The first alignment listed is the creature's own, which its character
      // takes (a template for good creatures asks after it).
      if (!creature.alignments.texts.Empty())
        if (const int at = AlignmentIndex(creature.alignments.texts[0]); at >= 0) s.alignment = at;
    } else if (name == "Feat") {
      creature.feats.Add(XmlNodeText(e));
    } else if (name == "Skill") {
      creature.skills.Add(XmlNodeText(e));
    }
  }
  // The record's own initiative (a stat line written from the record alone) counts the feat.
  s.improvedInitiative = creature.feats.IndexOf("Improved Initiative") >= 0 ? 1 : 0;
}

// A new "Creature" element of `doc` written from the creature and its built character.
xmlNode* BuildCreatureElement(RGCreature& creature, xmlDoc* doc, xmlNs* ns) {
  // Needs stats, characterPtr and race all set, as ReadyToWrite ensures for the character. The
  // element is made in `doc` but left unlinked, so the caller places it by appending or replacing.
  const RGMonsterStats& s = *creature.stats;
  character& c = *creature.characterPtr;
  xmlNode* e = xmlNewDocNode(doc, ns, XmlChars("Creature"), nullptr);
  XmlSetText(e, "Name", s.name);
  XmlSetText(e, "Source", s.source);
  xmlNode* cr = XmlAddTextChild(e, ns, "CR", Text(s.challengeRating));
  // The CR element text is the number, which is all ReadCreatureElement reads back. The String
  // attribute is only the displayed form.
  XmlSetText(cr, "String", ChallengeRatingText(s.challengeRating));
  for (const RGClimateTerrain& entry : creature.climates.Entries) WriteClimateTerrain(entry, ns, e);
  XmlAddTextChild(e, ns, "Type", TypeName(s.creatureType));
  XmlAddTextChild(e, ns, "Sub-Type", creature.subType);
  XmlAddTextChild(e, ns, "Augmented-Type", creature.augmentedType);
  XmlSetInt(XmlAddChild(e, ns, "Level-Adjustment"), "Value", creature.levelAdjustment);
  WriteStats(creature, c, creature.StatblockArmorClass(), ns, e);
  WriteRaceElement(*creature.race, ns, e, false);
  return e;
}

// The creature's character, built for writing; false, reported, when it cannot be.
bool ReadyToWrite(RGCreature& creature) {
  // The creature just shown and not edited since keeps the character built for it.
  if (creature.EnsureCharacterWithFeats()) return true;
  // Reported here so every writer, copy or in place, shows the same message and then just returns
  // false or stops.
  ErrorMessage("Unable to create creature character");
  return false;
}

}  // namespace

bool WriteCreatureCopy(RGCreature& creature, xmlNs* ns, xmlNode* parent) {
  // Without statistics or a parent nothing is built and nothing is reported. Without a character
  // the message from ReadyToWrite stands.
  if (!creature.stats || !parent || !ReadyToWrite(creature)) return false;
  xmlAddChild(parent, BuildCreatureElement(creature, parent->doc, ns));
  return true;
}

// Writes in place: the creature replaces its own element, or the element holding its name, and the
// cursor is moved to the new element.
void RGXMLCreatures::WriteCreature(xmlNs* ns, xmlNode* parent, bool copy) {
  if (!current_ || !current_->stats || !parent) return;
  // A copy goes elsewhere (an encounter keeps the creatures it met); the cursor stays.
  if (copy) {
    WriteCreatureCopy(*current_, ns, parent);
    return;
  }
  if (!ReadyToWrite(*current_)) return;
  // A cursor without an element (after ClearCurrentElement, or for a new creature) takes over the
  // element already holding that name. Writing a creature under an existing name therefore
  // replaces that creature.
  if (!currentElement_) currentElement_ = FindByName(current_->stats->name);
  // With no element of that name, an empty "Creature" is appended as a placeholder. The built
  // element then replaces it, so the new creature lands at the end.
  if (!currentElement_) currentElement_ = XmlAddChild(parent, ns, "Creature");
  xmlNode* built = BuildCreatureElement(*current_, currentElement_->doc, ns);
  // The index forgets the old element before it is unlinked and learns the new one after. This way
  // the look-up just below finds the creature under its name as now written, following a rename.
  names_.Removed(currentElement_);
  // xmlReplaceNode returns the old element unlinked; it is held in XmlNodePtr here.
  XmlNodePtr replaced(xmlReplaceNode(currentElement_, built));
  names_.Added(built);
  currentElement_ = FindByName(current_->stats->name);
}

// Converts one old statistics record without building a character. The computed figures come from
// the record itself (InitiativeBonus, ArmorClass, StatModifier).
void RGXMLCreatures::WriteMonsterStats(RGMonsterStats& stats, xmlNs* ns, xmlNode* parent) {
  constexpr int kColossalPlus = 9;
  // A record of size 9 is skipped entirely: no element is written and the index is not told of
  // anything.
  if (stats.size == kColossalPlus || !parent) return;
  xmlNode* e = XmlAddChild(parent, ns, "Creature");
  XmlSetText(e, "Name", stats.name);
  XmlSetText(e, "Source", stats.source);
  XmlAddTextChild(e, ns, "CR", Text(stats.challengeRating));
  // A climate mask of 0 writes no climate entries; otherwise the entries the mask selects are
  // written.
  if (stats.climateTerrain != 0) {
    RGClimateTerrains climates;
    climates.SelectByMask(stats.climateTerrain);
    for (const RGClimateTerrain& entry : climates.Entries) WriteClimateTerrain(entry, ns, e);
  }
  XmlAddTextChild(e, ns, "Type", TypeName(stats.creatureType));

  xmlNode* st = XmlAddChild(e, ns, "Creature-Stats");
  xmlNode* hd = XmlAddChild(st, ns, "Hit-Dice");
  XmlSetText(hd, "NumHitDice", HitDiceCountText(stats.hitDiceCode));
  XmlSetInt(hd, "SizeHitDice", stats.hitDieSize);
  XmlSetInt(hd, "HP-Bonus", stats.hitPointBonus);
  XmlAddTextChild(st, ns, "Size", std::string(VocabularyWord(kSizeWords, stats.size)));
  XmlAddTextChild(st, ns, "Encounter-Type", std::string(VocabularyWord(kRoleNames, stats.role)));
  if (!stats.faceReach.empty()) XmlAddTextChild(st, ns, "Face-Reach", stats.faceReach);
  XmlAddTextChild(st, ns, "Speed", stats.speed);
  XmlAddTextChild(st, ns, "Initiative", Text(stats.InitiativeBonus()));
  xmlNode* ac = XmlAddChild(st, ns, "Armor-Class");
  XmlSetInt(ac, "Total", stats.ArmorClass());
  XmlAddTextChild(ac, ns, "Natural", Text(stats.naturalArmor));
  XmlAddTextChild(ac, ns, "Deflection", Text(stats.miscArmor));
  XmlAddTextChild(ac, ns, "Armor", Text(stats.equipmentArmor));
  // Index 1 is Dexterity, as in kAbilities below; its modifier is written as the Dexterity part of
  // the armor class.
  XmlAddTextChild(ac, ns, "Dexterity", Text(::StatModifier(stats.abilities[1])));
  WriteTreasureAndAdvancement(stats, ns, st);
  xmlNode* scores = XmlAddChild(st, ns, "Ability-Scores");
  static constexpr const char* kAbilities[] = {"Strength",     "Dexterity", "Constitution",
                                               "Intelligence", "Wisdom",    "Charisma"};
  // Stats are written as elements named after the six abilities with the score as text. ReadStats
  // maps these by element name onto the configured stat names.
  for (std::size_t i = 0; i < 6; ++i) XmlAddTextChild(scores, ns, kAbilities[i], Text(stats.abilities[i]));
  xmlNode* saves = XmlAddChild(st, ns, "Saves");
  // Save elements are named, not "Save" with a Name. ReadStats takes them only where the
  // configured save names match these words.
  XmlAddTextChild(saves, ns, "Fort", Text(stats.fortSave));
  XmlAddTextChild(saves, ns, "Reflex", Text(stats.reflexSave));
  XmlAddTextChild(saves, ns, "Will", Text(stats.willSave));

  const std::vector<std::string> names = SplitCreatureList(stats.attackText);
  const std::vector<std::string> others = SplitCreatureList(stats.damageText);
  // Attack names and damage texts pair up by position. With two names and one damage text, the
  // second attack keeps the "other" text its constructor gave it; extra damage texts are dropped.
  for (std::size_t i = 0; i < names.size(); ++i) {
    RGCreatureAttack attack(names[i]);
    if (i < others.size()) attack.other = others[i];
    WriteAttack(attack, ns, st);
  }
  RGCreatureAlignments alignments;
  const RGStrings* alignmentNames = gConfigData ? &gConfigData->AlignmentNames : nullptr;
  const bool known = alignmentNames && stats.alignment >= 0 && stats.alignment < alignmentNames->Count();
  // An alignment index outside the configured names, or no configuration at all, is written as
  // "None".
  alignments.texts.Add(known ? (*alignmentNames)[static_cast<std::size_t>(stats.alignment)] : std::string("None"));
  WriteAlignments(alignments, ns, st);
  for (const std::string& feat : SplitCreatureList(stats.feats)) XmlAddTextChild(st, ns, "Feat", feat);
  for (const std::string& skill : SplitCreatureList(stats.skills)) XmlAddTextChild(st, ns, "Skill", skill);

  // The race is built from the record and written with the flag true, unlike the false
  // BuildCreatureElement passes.
  race_data race("new race");
  stats.BuildRace(race);
  WriteRaceElement(race, ns, e, true);
  // The index learns of the new element at once, so FindByName sees converted creatures without a
  // new scan. Where two records share a name, the first is found.
  names_.Added(e);
}

std::string AlignmentAbbrev(const std::string& text) {
  if (!gConfigData) return "None";
  const int at = gConfigData->AlignmentNames.IndexOf(text);
  // "None" also when the name sits past the end of the abbreviations list, so a shorter
  // abbreviations list is tolerated.
  if (at < 0 || at >= gConfigData->AlignmentAbbrevs.Count()) return "None";
  return gConfigData->AlignmentAbbrevs[static_cast<std::size_t>(at)];
}

// Both modes read the name, source, CR, climates, types and level adjustment. Summary mode takes
// only role and feats from "Creature-Stats" and skips the race. The full mode then also fills the
// damage reduction and attack lines.
std::unique_ptr<RGCreature> ReadCreatureElement(xmlNs* ns, xmlNode* element, bool summary) {
  // A creature is read from the file when it is shown or looked up: what it
  // holds that is no number is said then.
  const LoadReport report;
  auto creature = std::make_unique<RGCreature>();
  // Statistics always exist on a creature read here, which ReadStats and ReadSummary rely on.
  creature->stats = std::make_unique<RGMonsterStats>();
  std::string v;
  std::string damageReduction;
  // An empty or missing Name or Source leaves the default of RGMonsterStats.
  if (XmlGetNonEmptyAttr(element, v, "Name")) creature->stats->name = v;
  if (XmlGetNonEmptyAttr(element, v, "Source")) creature->stats->source = v;
  for (xmlNode* e = element->children; e; e = e->next) {
    if (e->type != XML_ELEMENT_NODE || !IsInSchemaNamespace(e, ns)) continue;
    const std::string name = reinterpret_cast<const char*>(e->name);
    if (name == "CR") {
      creature->stats->challengeRating = XmlAttrToInt(XmlNodeText(e));
    } else if (name == "Climate" || name == "Terrain") {
      // Single "Climate" or "Terrain" elements are selected by their text. A "Climate-Terrain"
      // element is read whole through ReadClimateTerrain.
      creature->climates.Select(XmlNodeText(e));
    } else if (name == "Climate-Terrain") {
      RGClimateTerrain entry("None", false, true);
      ::ReadClimateTerrain(element->doc, entry, ns, e);
      creature->climates.SelectEntry(entry);
    } else if (name == "Type") {
      // Without a configuration the type is -1; otherwise it is whatever FindByName gives for the
      // text.
      creature->stats->creatureType = gConfigData ? gConfigData->CreatureTypes.FindByName(XmlNodeText(e)) : -1;
    } else if (name == "Augmented-Type") {
      creature->augmentedType = XmlNodeText(e);
    } else if (name == "Sub-Type") {
      creature->subType = XmlNodeText(e);
    } else if (name == "Level-Adjustment") {
      if (XmlGetAttr(e, v, "Value")) creature->levelAdjustment = XmlAttrToInt(v);
    } else if (summary) {
      if (name == "Creature-Stats") ReadSummary(*creature, ns, e);
      continue;
    } else if (name == "Creature-Stats") {
      // Without a configuration no statistics are read at all; the creature keeps its defaults.
      if (gConfigData) ReadStats(*creature, ns, e, damageReduction);
    } else if (name == "Race") {
      // Each "Race" element makes a fresh race, so when there are several the last one wins.
      creature->race = std::make_unique<race_data>("new race");
      ReadRace(element->doc, *creature->race, ns, e);
      // Whoever takes the race from the file (a character of this race) resists spells by it.
      GiveQualitiesTheirSpellResistance(*creature->race);
    }
  }
  // A summary is returned before any rules work, so listing every creature builds no attack text.
  if (summary) return creature;
  // Written back, the field is computed again: the file's figure is kept for
  // where the rules cannot compute one, so that no save loses it.
  creature->KeepDamageReductionText(std::move(damageReduction));
  // Lines the file leaves to the program are worked out from the whole creature:
  // its race gives the base attack and the features the attack rules ask after.
  if (creature->attackString.empty() || platform::EqualsNoCase(creature->attackString, "None"))
    creature->AttackText(creature->attackString);
  if (creature->fullAttackString.empty() || platform::EqualsNoCase(creature->fullAttackString, "None"))
    creature->FullAttackText(creature->fullAttackString);
  creature->NoteAttackFigures();
  return creature;
}

// Goes through SetCurrent so watchers hear of the creature that goes. currentElement_ is not
// changed here.
void RGXMLCreatures::ReadCreature(xmlNs* ns, xmlNode* element, bool summary) {
  SetCurrent(ReadCreatureElement(ns, element, summary));
}
