/*
 * Converts class_data to and from the "Class" element, either inline or as its own sub-file
 * through WriteItemSubFile. Writing emits attributes, a "Statistics" child, named lists, features,
 * spells, notes, requirements and one "ClassLevel" per level. Each level carries spells per day,
 * spells known, base attack and one "Save" per configured save name. Reading mirrors this, and
 * ReadClassLevel stores base attack in progression row 0 and save s in row s + 1. ReadClassUpdate
 * only adds to a class that gConfigData already holds.
 */
#include "xmldata/classes_xml.h"

#include <algorithm>
#include <string>

#include "rules/config_data.h"
#include "rules/text_utils.h"
#include "rules/vocabulary.h"
#include "xmldata/features_xml.h"
#include "xmldata/notes_xml.h"
#include "xmldata/requirements_xml.h"
#include "xmldata/sub_file_xml.h"
#include "xmldata/vocabulary_xml.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_namespace.h"

namespace {

// The lowest spells-per-day value a class keeps.
constexpr int kLowestSpellsPerDay = -2;

// One element per entry, empty names included, unlike the "ClassSkill" loop in AppendClassElement.
void AppendNames(const ClassSkillsData& list, const char* name, xmlNs* ns, xmlNode* parent) {
  for (const ClassSkillInfo& entry : list) XmlAddTextChild(parent, ns, name, entry.Name);
}

// The class is taken non-const because out-of-range spells-per-day values are clamped in place
// while writing.
void AppendClassLevel(class_data& cls, int level, xmlNs* ns, xmlNode* parent) {
  xmlNode* node = XmlAddChild(parent, ns, "ClassLevel");
  XmlSetInt(node, "Number", level);
  for (int s = 0; s < kSpellLevels; ++s) {
    int& perDay = cls.SpellsPerDayTable[static_cast<std::size_t>(level)][static_cast<std::size_t>(s)];
    // -1 marks a spell level the class lacks at this class level, and no "DailySpells" is written
    // for it.
    if (perDay == -1) continue;
    // Example: a stored -5 becomes -2 both in the class and in the file.
    if (perDay < kLowestSpellsPerDay) perDay = kLowestSpellsPerDay;
    xmlNode* daily = XmlAddChild(node, ns, "DailySpells");
    XmlSetInt(daily, "Level", s);
    XmlSetInt(daily, "Number", perDay);
    // Known is written as stored, so -1 is written too, and ReadClassLevel reads it back
    // unchanged.
    XmlSetInt(daily, "Known", cls.SpellsKnownTable[static_cast<std::size_t>(level)][static_cast<std::size_t>(s)]);
  }
  XmlSetInt(XmlAddChild(node, ns, "BAB"), "Value", cls.BaseAttackAt(level));
  const RGStrings& saves = ConfiguredSaveNames();
  // The save count follows the current configuration, and save s uses progression row s + 1
  // because row 0 holds base attack.
  for (int s = 0; s < saves.Count(); ++s) {
    xmlNode* save = XmlAddChild(node, ns, "Save");
    XmlSetText(save, "Name", saves[static_cast<std::size_t>(s)]);
    XmlSetInt(save, "Value", cls.ProgressionAt(level, s + 1));
  }
}

void AppendClassElement(class_data& cls, xmlNs* ns, xmlNode* parent) {
  xmlNode* node = XmlAddChild(parent, ns, "Class");
  XmlSetText(node, "Name", cls.Name);
  XmlSetText(node, "Abbrev", cls.Abbreviation);
  XmlSetText(node, "Type", std::string(VocabularyWord(kClassKindWords, cls.Kind)));
  XmlSetText(node, "SpellType", std::string(VocabularyWord(kSpellcastingKindWords, cls.SpellKind)));
  XmlSetText(node, "SpellStat", cls.SpellStat.empty() ? std::string("None") : cls.SpellStat);

  xmlNode* stats = XmlAddChild(node, ns, "Statistics");
  XmlSetInt(stats, "AgeGroup", cls.AgeGroup);
  XmlSetInt(stats, "SkillPoints", cls.SkillPoints);
  XmlSetInt(stats, "HitDice", cls.HitDie);
  XmlSetInt(stats, "MoneyNumDice", cls.MoneyDice);
  XmlSetInt(stats, "MoneyNumSides", cls.MoneySides);
  XmlSetInt(stats, "MoneyMult", cls.MoneyMultiplier);
  XmlSetYesNo(stats, "StartFeat", cls.StartFeat);
  XmlSetInt(stats, "FeatLevel", cls.FeatLevel);
  XmlSetInt(stats, "MaxLevel", cls.MaxLevel);

  // Empty class skill names are skipped here.
  for (const ClassSkillInfo& skill : cls.ClassSkills)
    if (!skill.Name.empty()) XmlAddTextChild(node, ns, "ClassSkill", skill.Name);
  for (const RGClassFeature& feature : cls.Features)
    WriteFeature(feature, std::max(0, cls.Features.GetCountByName(feature.Name)), ns, node);
  AppendNames(cls.FreeFeats, "ClassFeat", ns, node);
  AppendNames(cls.Weapons, "ClassWeapon", ns, node);
  AppendNames(cls.WeaponChoices, "ClassWeaponChoice", ns, node);
  for (const std::string& language : cls.Languages) XmlAddTextChild(node, ns, "Language", language);
  for (const std::string& feat : cls.BonusFeats) XmlAddTextChild(node, ns, "BonusFeat", feat);
  for (const ClassSpellInfo& spell : cls.Spells) WriteClassSpell(spell, ns, node);
  // Notes and requirements appear only when non-empty, so a reader treats their absence as empty.
  if (!cls.Notes.Empty()) WriteNotes(cls.Notes, ns, node);
  if (!cls.Requirements.Empty()) WriteRequirements(cls.Requirements, ns, node);
  // Every level from 0 to kClassLevels - 1 is written, whether or not it holds data.
  for (int level = 0; level < kClassLevels; ++level) AppendClassLevel(cls, level, ns, node);
}

// Progression row 0 (base attack) or s + 1 (save s), grown when the
// configuration now has more saves than when the class was made.
LevelRow& ProgressionRow(class_data& cls, std::size_t row) {
  // Example: with four configured saves, a "Save" at index 3 asks for row 4. A class with rows 0
  // to 2 then grows to five rows, and each new row is filled with -1.
  if (row >= cls.Progressions.size()) {
    LevelRow unset;
    unset.fill(-1);
    // resize can move the rows, so callers must not hold a row reference across another call.
    cls.Progressions.resize(row + 1, unset);
  }
  return cls.Progressions[row];
}

// The spells known of one "ClassLevel" of an update; the spells per day stay.
void ReadUpdateSpellsKnown(class_data& cls, xmlNs* ns, xmlNode* element) {
  std::string value;
  XmlGetAttr(element, value, "Number");
  const int level = XmlAttrToInt(value);
  for (xmlNode* child = element->children; child; child = child->next) {
    if (!IsSchemaElement(child, "DailySpells", ns)) continue;
    XmlGetAttr(child, value, "Level");
    const int spellLevel = XmlAttrToInt(value);
    // SetSpellsKnown takes the spell level before the class level, the reverse of the tables'
    // [level][spell] indexing.
    if (XmlGetNonEmptyAttr(child, value, "Known")) cls.SetSpellsKnown(spellLevel, level, XmlAttrToInt(value));
  }
}

}  // namespace

// For a sub-file, the callback writes the same element under the sub-file's root with that file's
// namespace.
void WriteClass(class_data& cls, xmlNs* ns, xmlNode* parent, bool subFile) {
  if (!subFile) {
    AppendClassElement(cls, ns, parent);
    return;
  }
  WriteItemSubFile(parent, "Classes", "Class", cls.Name, &cls, false,
                   [&cls](xmlNs* fileNs, xmlNode* root) { AppendClassElement(cls, fileNs, root); });
}

void WriteClassSpell(const ClassSpellInfo& spell, xmlNs* ns, xmlNode* parent) {
  xmlNode* node = XmlAddChild(parent, ns, "ClassSpell");
  XmlSetText(node, "Name", spell.SpellName);
  XmlSetInt(node, "Level", spell.Level);
}

void ReadClassSpell(xmlDoc*, ClassSpellInfo& spell, xmlNs*, xmlNode* element) {
  if (!element) return;
  std::string value;
  // The name is cut to kSubListFieldWidth, and an empty or absent attribute leaves its field
  // unchanged.
  if (XmlGetNonEmptyAttr(element, value, "Name")) spell.SpellName = CutToField(value, kSubListFieldWidth);
  if (XmlGetNonEmptyAttr(element, value, "Level")) spell.Level = XmlAttrToInt(value);
}

void ReadClass(xmlDoc* doc, class_data& cls, xmlNs* ns, xmlNode* element) {
  if (!element) return;
  std::string value;
  // Absent or empty attributes keep the values cls already holds, so a read layers onto the class
  // as given.
  if (XmlGetNonEmptyAttr(element, value, "Name")) cls.Name = CutToField(value, class_data::kNameWidth);
  if (XmlGetNonEmptyAttr(element, value, "Abbrev")) cls.Abbreviation = CutToField(value, class_data::kAbbreviationWidth);
  if (XmlGetNonEmptyAttr(element, value, "Type")) cls.Kind = ClassKindIndex(value);
  if (XmlGetNonEmptyAttr(element, value, "SpellType")) cls.SpellKind = SpellcastingKindIndex(value);
  if (XmlGetNonEmptyAttr(element, value, "SpellStat")) cls.SpellStat = value;

  for (xmlNode* child = element->children; child; child = child->next) {
    // Text, comments and elements outside the schema namespace are skipped.
    if (child->type != XML_ELEMENT_NODE || !IsInSchemaNamespace(child, ns)) continue;
    if (XmlNameIs(child, "Statistics")) {
      if (XmlGetNonEmptyAttr(child, value, "AgeGroup")) cls.AgeGroup = XmlAttrToInt(value);
      if (XmlGetNonEmptyAttr(child, value, "SkillPoints")) cls.SkillPoints = XmlAttrToInt(value);
      if (XmlGetNonEmptyAttr(child, value, "HitDice")) cls.HitDie = XmlAttrToInt(value);
      if (XmlGetNonEmptyAttr(child, value, "MoneyNumDice")) cls.MoneyDice = XmlAttrToInt(value);
      if (XmlGetNonEmptyAttr(child, value, "MoneyNumSides")) cls.MoneySides = XmlAttrToInt(value);
      if (XmlGetNonEmptyAttr(child, value, "MoneyMult")) cls.MoneyMultiplier = XmlAttrToInt(value);
      if (XmlGetNonEmptyAttr(child, value, "StartFeat")) cls.StartFeat = XmlAttrToBool(value);
      if (XmlGetNonEmptyAttr(child, value, "FeatLevel")) cls.FeatLevel = XmlAttrToInt(value);
      if (XmlGetNonEmptyAttr(child, value, "MaxLevel")) cls.MaxLevel = XmlAttrToInt(value);
    } else if (XmlNameIs(child, "ClassSkill")) {
      cls.AddClassSkill(XmlNodeText(child));
    } else if (XmlNameIs(child, "ClassFeat")) {
      cls.AddFreeFeat(XmlNodeText(child));
    } else if (XmlNameIs(child, "ClassWeapon")) {
      cls.AddWeapon(XmlNodeText(child));
    } else if (XmlNameIs(child, "ClassWeaponChoice")) {
      cls.AddWeaponChoice(XmlNodeText(child));
    } else if (XmlNameIs(child, "Language")) {
      value = XmlNodeText(child);
      // Languages are de-duplicated with Find, but bonus feats, features and spells below are
      // appended as read.
      if (!cls.Languages.Find(value)) cls.Languages.Add(value);
    } else if (XmlNameIs(child, "BonusFeat")) {
      cls.BonusFeats.Add(XmlNodeText(child));
    } else if (XmlNameIs(child, "Feature")) {
      RGClassFeature feature;
      ReadFeature(doc, feature, ns, child);
      cls.Features.Items.push_back(std::move(feature));
    } else if (XmlNameIs(child, "ClassSpell")) {
      ClassSpellInfo spell;
      ReadClassSpell(doc, spell, ns, child);
      cls.Spells.Items.push_back(std::move(spell));
    } else if (XmlNameIs(child, "ClassLevel")) {
      XmlGetAttr(child, value, "Number");
      // The level index comes from "Number", and ReadClassLevel discards out-of-range indexes.
      ReadClassLevel(doc, cls, XmlAttrToInt(value), ns, child);
    } else if (XmlNameIs(child, "Requirements")) {
      ReadRequirements(doc, cls.Requirements, ns, child);
    } else if (XmlNameIs(child, "Notes")) {
      ReadNotes(doc, cls.Notes, ns, child);
    }
  }
}

void ReadClassLevel(xmlDoc*, class_data& cls, int level, xmlNs* ns, xmlNode* element) {
  // The range check comes before the unsigned cast, so L is always a valid table index.
  if (!element || level < 0 || level >= kClassLevels) return;
  const auto L = static_cast<std::size_t>(level);
  std::string value;
  for (xmlNode* child = element->children; child; child = child->next) {
    if (child->type != XML_ELEMENT_NODE || !IsInSchemaNamespace(child, ns)) continue;
    if (XmlNameIs(child, "DailySpells")) {
      XmlGetAttr(child, value, "Level");
      const int spellLevel = XmlAttrToInt(value);
      // Spell levels outside 0 to kSpellLevels - 1 are skipped.
      if (spellLevel < 0 || spellLevel >= kSpellLevels) continue;
      XmlGetAttr(child, value, "Number");
      const int perDay = XmlAttrToInt(value);
      // A missing or empty Known becomes -1, as does a missing base attack or save Value below.
      const int known = XmlGetNonEmptyAttr(child, value, "Known") ? XmlAttrToInt(value) : -1;
      cls.SpellsPerDayTable[L][static_cast<std::size_t>(spellLevel)] = perDay;
      cls.SpellsKnownTable[L][static_cast<std::size_t>(spellLevel)] = known;
    } else if (XmlNameIs(child, "BAB")) {
      const int bab = XmlGetNonEmptyAttr(child, value, "Value") ? XmlAttrToInt(value) : -1;
      ProgressionRow(cls, 0)[L] = bab;
    } else if (XmlNameIs(child, "Save")) {
      // A "Save" without a name goes to save 0 (row 1), and an unknown name gives a negative index
      // that the next line skips.
      const int save = XmlGetNonEmptyAttr(child, value, "Name") ? ConfiguredSaveNames().IndexOf(value) : 0;
      // The max with 1 admits save 0 even when no save names are configured.
      if (save < 0 || save >= std::max(1, ConfiguredSaveNames().Count())) continue;
      const int saveValue = XmlGetNonEmptyAttr(child, value, "Value") ? XmlAttrToInt(value) : -1;
      ProgressionRow(cls, static_cast<std::size_t>(save) + 1)[L] = saveValue;
    }
  }
}

void ReadClassUpdate(xmlDoc* doc, xmlNs* ns, xmlNode* element) {
  std::string name;
  // Needs a loaded configuration and a non-empty Name, and an unknown class name changes nothing.
  if (!element || !gConfigData || !XmlGetNonEmptyAttr(element, name, "Name")) return;
  class_data* cls = gConfigData->ClassByName(name, false);
  if (!cls) return;
  // This is computed once before the loop, so the first "ClassLevel" that fills the table does not
  // block later ones in the same update.
  const bool takesKnown = !cls->HasSpellsKnownTable();
  for (xmlNode* child = element->children; child; child = child->next) {
    if (child->type != XML_ELEMENT_NODE || !IsInSchemaNamespace(child, ns)) continue;
    if (XmlNameIs(child, "ClassSpell")) {
      ClassSpellInfo spell;
      ReadClassSpell(doc, spell, ns, child);
      // Spells are added only when the name is absent, and free feats and class skills follow the
      // same rule.
      if (cls->Spells.Find(spell.SpellName) < 0) cls->Spells.Items.push_back(std::move(spell));
    } else if (XmlNameIs(child, "ClassFeat")) {
      const std::string text = XmlNodeText(child);
      if (cls->FreeFeats.Find(text) < 0) cls->AddFreeFeat(text);
    } else if (XmlNameIs(child, "ClassSkill")) {
      const std::string text = XmlNodeText(child);
      if (cls->ClassSkills.Find(text) < 0) cls->AddClassSkill(text);
    } else if (XmlNameIs(child, "ClassLevel") && takesKnown) {
      ReadUpdateSpellsKnown(*cls, ns, child);
    }
  }
}
