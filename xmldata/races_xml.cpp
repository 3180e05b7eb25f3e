/*
 * Writes a race_data as a "Race" element and reads one back. The element carries statistics, dice
 * for height, weight and age, nonzero stat adjustments, weapons, languages, naming data, affects,
 * notes and features. Reading sets only what the element names and leaves the race's other values
 * as they were. Writing with sample names can change the race: SampleNamesOf reuses the names it
 * keeps while they match its current naming data, and otherwise makes new ones and stores them.
 * ReadRace stores read sample names with the naming data read alongside them, so the next write
 * reuses those names. ReadRaceUpdate only fills name files that an existing race in gConfigData
 * lacks.
 */
#include "xmldata/races_xml.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "character/affects_xml.h"
#include "chargen/race_names.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"
#include "rules/vocabulary.h"
#include "xmldata/features_xml.h"
#include "xmldata/notes_xml.h"
#include "xmldata/sub_file_xml.h"
#include "xmldata/vocabulary_xml.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_namespace.h"

namespace {

// The comparison ignores case, so "none" and "NONE" also count as naming no file.
bool IsNone(const std::string& text) { return platform::EqualsNoCase(text, "None"); }

// Gates the whole naming block of WriteRaceElement, sample names included: rules, or a file of
// either gender that is not "None", are enough.
bool HasNameData(const race_data& race) {
  return race.HasNames() || !IsNone(race.Names.MaleNameFile) || !IsNone(race.Names.FemaleNameFile);
}

// The creature type's name, or a text that names no creature type.
std::string RaceCreatureTypeName(int index) {
  // With no configuration, or no type at this index, the code falls through to a text that reads
  // back as no creature type.
  const RGCreatureType* type = gConfigData ? gConfigData->CreatureTypes.At(index) : nullptr;
  if (type) return type->name;
  // If the configuration really defines a type called "None", writing "None" would read back as
  // that type. In that case an empty text is written, and ReadRace ignores it because it reads
  // only non-empty attributes.
  return gConfigData && gConfigData->CreatureTypes.FindByName("None") >= 0 ? std::string() : std::string("None");
}

void AppendDice(xmlNode* node, int male, int female, int dice, int sides) {
  XmlSetInt(node, "MaleBase", male);
  XmlSetInt(node, "FemaleBase", female);
  XmlSetInt(node, "Dice", dice);
  XmlSetInt(node, "Sides", sides);
}

// The race's sample names of the kind: those it holds, while they were made
// from its naming data as it is now, else new ones, which it keeps. New ones
// stop at the first the generator cannot make, which is kept as "".
const std::vector<std::string>& SampleNamesOf(race_data& race, int kind) {
  // Only runs when the kept names were not made for the race's naming data as it stands now.
  if (!race.SampleNames.HoldsNamesFor(kind, race.Names)) {
    std::optional<RaceSampleNames> own;
    RaceSampleNames* names = RaceSampleNames::Current();
    // With no shared generator, a local one is built for this call only; the optional defers that
    // construction to this case.
    if (!names) names = &own.emplace();
    std::vector<std::string> made;
    // The slot is pushed before the attempt. If the third name fails, `made` ends as [first,
    // second, ""], and the "" marks where generation stopped.
    for (int i = 0; i < race_data::kSampleNames; ++i) {
      std::string& name = made.emplace_back();
      if (!names->Name(race, kind, name)) {
        name.clear();
        break;
      }
    }
    // Kept together with a copy of the naming data, so later writes reuse these names until that
    // data changes.
    race.SampleNames.Keep(kind, std::move(made), race.Names);
  }
  // A reference into the race's own storage, valid until its sample names are replaced.
  return race.SampleNames.ByGender[static_cast<std::size_t>(kind)];
}

// Each name becomes one element. The "" marker becomes an element with no "Name" attribute, so the
// cut-off point survives a save.
void AppendSampleNames(race_data& race, int kind, const char* elementName, xmlNs* ns, xmlNode* parent) {
  for (const std::string& name : SampleNamesOf(race, kind)) {
    xmlNode* sample = XmlAddChild(parent, ns, elementName);
    if (!name.empty()) XmlSetText(sample, "Name", name);
  }
}

// Empty or absent attributes leave the caller's value untouched, so a partial element changes only
// what it names.
void ReadDice(xmlNode* node, int& male, int& female, int& dice, int& sides) {
  std::string value;
  if (XmlGetNonEmptyAttr(node, value, "MaleBase")) male = XmlAttrToInt(value);
  if (XmlGetNonEmptyAttr(node, value, "FemaleBase")) female = XmlAttrToInt(value);
  if (XmlGetNonEmptyAttr(node, value, "Dice")) dice = XmlAttrToInt(value);
  if (XmlGetNonEmptyAttr(node, value, "Sides")) sides = XmlAttrToInt(value);
}

}  // namespace

// Takes the race non-const because writing sample names may generate them and store them in the
// race.
void WriteRaceElement(race_data& race, xmlNs* ns, xmlNode* parent, bool sampleNames) {
  xmlNode* node = XmlAddChild(parent, ns, "Race");
  XmlSetText(node, "Name", race.Name);

  xmlNode* stats = XmlAddChild(node, ns, "Statistics");
  XmlSetText(stats, "FavoredClass", race.FavoredClass);
  XmlSetText(stats, "Vision", race.Vision);
  XmlSetInt(stats, "Movement", race.Speed);
  XmlSetInt(stats, "Frequency", race.Frequency);
  XmlSetInt(stats, "BonusFeats", race.BonusFeats);
  XmlSetInt(stats, "SkillPoints", race.BonusSkillPoints);
  // Written as the size's vocabulary word; ReadRace turns it back into an index with SizeIndex.
  XmlSetText(stats, "Size", std::string(VocabularyWord(kSizeWords, race.Size)));
  XmlSetText(stats, "Type", RaceCreatureTypeName(race.CreatureType));
  XmlSetText(stats, "Sub-Type", race.SubType);
  // The language every member speaks, which the other elements do not carry.
  XmlSetText(stats, "Free-Language", race.FreeLanguage);
  XmlSetYesNo(stats, "Common-Tongue", race.CommonTongue);

  AppendDice(XmlAddChild(node, ns, "Height"), race.MaleBaseHeight, race.FemaleBaseHeight, race.HeightDice,
             race.HeightSides);
  AppendDice(XmlAddChild(node, ns, "Weight"), race.MaleBaseWeight, race.FemaleBaseWeight, race.WeightDice,
             race.WeightSides);
  const RGStrings& stats_names = ConfiguredStatNames();
  // An adjustment is written only for an ability that is both named in the configuration and below
  // kMaxAbilities. Zero adjustments are skipped, so reading leaves those abilities at whatever
  // value the race already had.
  for (int a = 0; a < std::min(stats_names.Count(), kMaxAbilities); ++a) {
    if (race.StatAdjustment(a) == 0) continue;
    xmlNode* mod = XmlAddChild(node, ns, "StatMod");
    XmlSetText(mod, "Name", stats_names[static_cast<std::size_t>(a)]);
    XmlSetInt(mod, "Value", race.StatAdjustment(a));
  }
  // One "Age" per group, each repeating BaseAge. On reading, every one of them sets BaseAge, so
  // the last one read wins.
  for (int group = 0; group < kAgeGroups; ++group) {
    xmlNode* age = XmlAddChild(node, ns, "Age");
    XmlSetInt(age, "Base", race.BaseAge);
    XmlSetInt(age, "Number", group);
    XmlSetInt(age, "Dice", race.AgeDice[static_cast<std::size_t>(group)]);
    XmlSetInt(age, "Sides", race.AgeSides[static_cast<std::size_t>(group)]);
  }
  // Weapons go out by name only; ReadRace rebuilds them through AddWeapon and AddWeaponChoice.
  for (const ClassSkillInfo& weapon : race.Weapons) XmlAddTextChild(node, ns, "RaceWeapon", weapon.Name);
  for (const ClassSkillInfo& choice : race.WeaponChoices) XmlAddTextChild(node, ns, "RaceWeaponChoice", choice.Name);
  for (const std::string& language : race.Languages) XmlAddTextChild(node, ns, "Language", language);

  if (HasNameData(race)) {
    if (!IsNone(race.Names.MaleNameFile)) {
      xmlNode* file = XmlAddChild(node, ns, "NameFile");
      XmlSetText(file, "Gender", "Male");
      XmlSetText(file, "FileName", race.Names.MaleNameFile);
    }
    if (!IsNone(race.Names.FemaleNameFile)) {
      xmlNode* file = XmlAddChild(node, ns, "NameFile");
      XmlSetText(file, "Gender", "Female");
      XmlSetText(file, "FileName", race.Names.FemaleNameFile);
    }
    for (const NamingConventionData& rule : race.Names.Items) {
      xmlNode* element = XmlAddChild(node, ns, "NameRule");
      // Gender 0 is male and any other value is female, matching ReadRace, which maps anything but
      // "Male" to 1.
      XmlSetText(element, "Gender", rule.Gender == 0 ? "Male" : "Female");
      XmlSetText(element, "Name", rule.Pattern);
    }
    if (sampleNames) {
      AppendSampleNames(race, 0, "Sample-Name-Male", ns, node);
      AppendSampleNames(race, 1, "Sample-Name-Female", ns, node);
    }
  }
  WriteAffects(race.Affects, ns, node);
  WriteNotes(race.Notes, ns, node);
  // Each feature carries the count of features with its name; a negative count is written as 0.
  for (const RGClassFeature& feature : race.Features)
    WriteFeature(feature, std::max(0, race.Features.GetCountByName(feature.Name)), ns, node);
}

// In both paths the race is written with sample names. The sub-file path hands WriteItemSubFile
// the folder "Races", the element "Race" and the race's name, and the lambda fills that file's
// root.
void WriteRace(race_data& race, xmlNs* ns, xmlNode* parent, bool subFile) {
  if (!subFile) {
    WriteRaceElement(race, ns, parent, true);
    return;
  }
  WriteItemSubFile(parent, "Races", "Race", race.Name, &race, true,
                   [&race](xmlNs* fileNs, xmlNode* root) { WriteRaceElement(race, fileNs, root, true); });
}

// A null element changes nothing.
void ReadRace(xmlDoc* doc, race_data& race, xmlNs* ns, xmlNode* element) {
  if (!element) return;
  std::string value;
  // Names longer than the field are cut to race_data::kNameWidth.
  if (XmlGetNonEmptyAttr(element, value, "Name")) race.Name = CutToField(value, race_data::kNameWidth);

  // The languages an element names are the race's languages; without any the
  // race keeps its own (a new race's "Any").
  bool languagesNamed = false;
  // Index 0 holds male samples and index 1 female, gathered here and stored only after every child
  // is read.
  std::array<std::vector<std::string>, 2> samples;
  bool samplesNamed = false;
  for (xmlNode* child = element->children; child; child = child->next) {
    // Text, comments and elements outside the schema namespace are skipped.
    if (child->type != XML_ELEMENT_NODE || !IsInSchemaNamespace(child, ns)) continue;
    if (XmlNameIs(child, "Statistics")) {
      if (XmlGetNonEmptyAttr(child, value, "FavoredClass"))
        race.FavoredClass = CutToField(value, race_data::kFavoredClassWidth);
      if (XmlGetNonEmptyAttr(child, value, "Vision")) race.Vision = CutToField(value, race_data::kVisionWidth);
      if (XmlGetNonEmptyAttr(child, value, "Movement")) race.Speed = XmlAttrToInt(value);
      if (XmlGetNonEmptyAttr(child, value, "Frequency")) race.Frequency = XmlAttrToInt(value);
      if (XmlGetNonEmptyAttr(child, value, "BonusFeats")) race.BonusFeats = XmlAttrToInt(value);
      if (XmlGetNonEmptyAttr(child, value, "SkillPoints")) race.BonusSkillPoints = XmlAttrToInt(value);
      if (XmlGetNonEmptyAttr(child, value, "Size")) {
        // A new size also recomputes the size modifier that depends on it.
        race.Size = SizeIndex(value);
        race.UpdateSizeModifier();
      }
      if (XmlGetNonEmptyAttr(child, value, "Type"))
        race.CreatureType = gConfigData ? gConfigData->CreatureTypes.FindByName(value) : -1;
      if (XmlGetNonEmptyAttr(child, value, "Sub-Type")) race.SubType = value;
      if (XmlGetNonEmptyAttr(child, value, "Free-Language"))
        race.FreeLanguage = CutToField(value, race_data::kFreeLanguageWidth);
      if (XmlGetNonEmptyAttr(child, value, "Common-Tongue")) race.CommonTongue = XmlAttrToBool(value);
    } else if (XmlNameIs(child, "Height")) {
      ReadDice(child, race.MaleBaseHeight, race.FemaleBaseHeight, race.HeightDice, race.HeightSides);
    } else if (XmlNameIs(child, "Weight")) {
      ReadDice(child, race.MaleBaseWeight, race.FemaleBaseWeight, race.WeightDice, race.WeightSides);
    } else if (XmlNameIs(child, "Age")) {
      if (XmlGetNonEmptyAttr(child, value, "Base")) race.BaseAge = XmlAttrToInt(value);
      // An "Age" without "Number" may still set BaseAge. A group outside 0 to kAgeGroups-1 sets no
      // dice.
      if (!XmlGetNonEmptyAttr(child, value, "Number")) continue;
      const int group = XmlAttrToInt(value);
      if (group < 0 || group >= kAgeGroups) continue;
      const auto g = static_cast<std::size_t>(group);
      if (XmlGetNonEmptyAttr(child, value, "Dice")) race.AgeDice[g] = XmlAttrToInt(value);
      if (XmlGetNonEmptyAttr(child, value, "Sides")) race.AgeSides[g] = XmlAttrToInt(value);
    } else if (XmlNameIs(child, "StatMod")) {
      if (!XmlGetNonEmptyAttr(child, value, "Name")) continue;
      const int ability = ConfiguredStatNames().IndexOf(value);
      // The adjustments hold a fixed number of abilities, whatever the names list holds.
      if (ability < 0 || ability >= kMaxAbilities) continue;
      if (XmlGetNonEmptyAttr(child, value, "Value"))
        race.StatAdjustments[static_cast<std::size_t>(ability)] = XmlAttrToInt(value);
    } else if (XmlNameIs(child, "Language")) {
      // The first "Language" child clears the race's list, and the Find check drops repeats. Two
      // "Common" children therefore leave one entry.
      if (!languagesNamed) race.Languages.Clear();
      languagesNamed = true;
      value = XmlNodeText(child);
      if (!race.Languages.Find(value)) race.Languages.Add(value);
    } else if (XmlNameIs(child, "RaceWeapon")) {
      race.AddWeapon(XmlNodeText(child));
    } else if (XmlNameIs(child, "RaceWeaponChoice")) {
      race.AddWeaponChoice(XmlNodeText(child));
    } else if (XmlNameIs(child, "NameFile")) {
      if (!XmlGetNonEmptyAttr(child, value, "Gender")) continue;
      // Any gender other than "Male" (in any case) sets the female file.
      const bool male = platform::EqualsNoCase(value, "Male");
      if (!XmlGetNonEmptyAttr(child, value, "FileName")) continue;
      (male ? race.Names.MaleNameFile : race.Names.FemaleNameFile) = value;
    } else if (XmlNameIs(child, "NameRule")) {
      std::string gender;
      if (!XmlGetNonEmptyAttr(child, gender, "Gender") || !XmlGetNonEmptyAttr(child, value, "Name")) continue;
      race.AddName(value, platform::EqualsNoCase(gender, "Male") ? 0 : 1);
    } else if (XmlNameIs(child, "Feature")) {
      RGClassFeature feature;
      ReadFeature(doc, feature, ns, child);
      // Features are appended to those the race already holds, not put in their place.
      race.Features.Items.push_back(std::move(feature));
    } else if (XmlNameIs(child, "Affects")) {
      ReadAffects(doc, race.Affects, ns, child);
    } else if (XmlNameIs(child, "Notes")) {
      ReadNotes(doc, race.Notes, ns, child);
    } else if (XmlNameIs(child, "Sample-Name-Male") || XmlNameIs(child, "Sample-Name-Female")) {
      // Kept as they stand, so that a save writes them again rather than new ones.
      samplesNamed = true;
      XmlGetAttr(child, value, "Name");
      samples[XmlNameIs(child, "Sample-Name-Male") ? 0 : 1].push_back(value);
    }
  }
  // Both genders are replaced even if only one kind of sample element appeared. MadeFrom is taken
  // after all children are read, so it holds the naming data this element gave.
  if (samplesNamed) {
    race.SampleNames.ByGender = std::move(samples);
    race.SampleNames.MadeFrom = race.Names;
  }
}

// Needs a loaded configuration and a non-empty "Name" that RaceByName finds; otherwise nothing
// changes.
void ReadRaceUpdate(xmlDoc*, xmlNs* ns, xmlNode* element) {
  std::string value;
  if (!element || !gConfigData || !XmlGetNonEmptyAttr(element, value, "Name")) return;
  race_data* race = gConfigData->RaceByName(value);
  if (!race) return;
  for (xmlNode* child = element->children; child; child = child->next) {
    if (!IsSchemaElement(child, "NameFile", ns) || !XmlGetNonEmptyAttr(child, value, "Gender")) continue;
    std::string& file = platform::EqualsNoCase(value, "Male") ? race->Names.MaleNameFile : race->Names.FemaleNameFile;
    // Only an empty or "None" file is filled, and only from a non-empty "FileName", so a race that
    // already names a file keeps it.
    if ((file.empty() || IsNone(file)) && XmlGetNonEmptyAttr(child, value, "FileName")) file = value;
  }
}
