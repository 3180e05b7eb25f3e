// The character document reader: what a character is made of comes back from
// its document; everything the rules compute is left to the character, which
// completes itself once its element is read.
#include <algorithm>
#include <filesystem>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "character/affect_types.h"
#include "character/character.h"
#include "creatures/creature_source.h"
#include "platform/case_fold.h"
#include "platform/folders.h"
#include "platform/tagged_reader.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/held_class.h"
#include "rules/int_range.h"
#include "rules/messages.h"
#include "rules/object_data.h"
#include "rules/text_utils.h"
#include "rules/vocabulary.h"
#include "xmldata/character_document.h"
#include "xmldata/character_lists_xml.h"
#include "xmldata/creature_database.h"
#include "xmldata/encounter_records_xml.h"
#include "xmldata/encounter_tables_xml.h"
#include "xmldata/load_report.h"
#include "xmldata/xml_attr.h"
#include "xmldata/config_folder.h"
#include "xmldata/main_config_paths.h"
#include "xmldata/objects_xml.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_entities.h"
#include "xmldata/xml_namespace.h"

namespace {

// Spell lists nest "Daily-Spell" and "Per-Day"; deeper nesting is not read.
constexpr int kMaxSpellNesting = 8;

bool Attr(const xmlNode* e, const char* name, std::string& out) { return XmlGetNonEmptyAttr(e, out, name); }

// The element's text with entities substituted.
std::string ElementText(xmlDoc*, const xmlNode* e) { return XmlListText(e->children); }

// Replacing the race redoes what a race gives a new character; what the
// document holds of the character is kept, so nothing is given twice.
void SetRaceKeepingRecord(character& c, const race_data& race, std::string_view name) {
  const CharacterRecord kept = c;
  race_data copy = race;
  copy.Name = std::string(name);
  c.SetRace(copy);
  c.FeatsPicked = kept.FeatsPicked;
  c.WeaponProficiencies = kept.WeaponProficiencies;
  c.ItemsCarried = kept.ItemsCarried;
  c.Coins = kept.Coins;
  c.ClassFeatures = kept.ClassFeatures;
  c.HeldFeatures = kept.HeldFeatures;
  c.RaceSkills = kept.RaceSkills;
  c.ClassLevels = kept.ClassLevels;
  c.SkillsPicked = kept.SkillsPicked;
  c.Languages = kept.Languages;
  c.HitPoints = kept.HitPoints;
  // The racial dice rolled for the new race give way to those the document holds.
  if (kept.RaceHitPoints > 0) {
    c.RaceHitPoints = kept.RaceHitPoints;
    c.RaceHitDieRolls = kept.RaceHitDieRolls;
  }
  c.Age = kept.Age;
  c.Height = kept.Height;
  c.Weight = kept.Weight;
  c.Gender = kept.Gender;
  c.LanguagePoints = kept.LanguagePoints;
  c.LanguagesTaken = kept.LanguagesTaken;
  c.CharacterPoints = kept.CharacterPoints;
}

void ReadRace(character& c, const std::string& name) {
  if (const race_data* race = gConfigData->RaceByName(name)) {
    SetRaceKeepingRecord(c, *race, name);
    return;
  }
  ICreatureSource* creatures = LoadedCreatureSource();
  if (!creatures || !creatures->SelectByName(name)) {
    if (RequireCreatureFile("The race '%s' may require loading a Creature File.  Do so now?", name.c_str()) !=
        platform::IDYES)
      return;
    creatures = LoadedCreatureSource();
    if (!creatures || !creatures->SelectByName(name)) return;
  }
  if (const race_data* race = creatures->GetCurrentRace()) SetRaceKeepingRecord(c, *race, name);
}

void ReadLevel(character& c, const xmlNode* e) {
  std::string text;
  if (!Attr(e, "Value", text)) return;
  const int level = XmlAttrToInt(text) - 1;
  if (level < 0 || level >= c.ClassLevels.Count()) return;
  ClassLevelPick& pick = c.ClassLevels[static_cast<std::size_t>(level)];
  // A class the loaded rules lack is kept by its name, to be written back as read.
  if (Attr(e, "Class", text)) pick.ClassIndex = FindHeldClass(text, pick.KeptClass);
  if (Attr(e, "Caster", text)) {
    std::string kept;
    if (const int index = FindHeldClass(text, kept); index >= 0 || !kept.empty()) {
      pick.CasterClass = index;
      pick.KeptCasterClass = kept;
    }
  }
  if (Attr(e, "Hit-Points", text)) pick.HitPoints = XmlAttrToInt(text);
  if (Attr(e, "Skill-Points", text)) pick.SkillPoints = XmlAttrToInt(text);
  // A file without it has the level's Intelligence worked out when the character is completed.
  if (Attr(e, "Intelligence-Modifier", text)) pick.IntelligenceModifier = XmlAttrToInt(text);
  if (Attr(e, "Ability-Raised", text)) pick.AbilityRaised = gConfigData->StatNames.IndexOf(text);
}

void ReadLevels(character& c, xmlNs* ns, const xmlNode* e) {
  std::string text;
  // The last level can only name one of the character's level slots.
  if (Attr(e, "Total", text)) c.LastLevel = std::clamp(XmlAttrToInt(text), 0, c.ClassLevels.Count()) - 1;
  for (const xmlNode* child = e->children; child; child = child->next)
    if (IsSchemaElement(child, "Level", ns)) ReadLevel(c, child);
}

void ReadStats(character& c, xmlNs* ns, const xmlNode* e) {
  std::string name, base;
  for (const xmlNode* child = e->children; child; child = child->next) {
    if (!IsSchemaElement(child, "Stat", ns) || !Attr(child, "Name", name)) continue;
    const int ability = gConfigData->StatNames.IndexOf(name);
    if (ability < 0 || ability >= c.AbilityCount()) continue;
    if (Attr(child, "Base", base)) c.SetAbilityScore(ability, XmlAttrToInt(base));
  }
}

void ReadFeat(xmlDoc* doc, character& c, xmlNs* ns, xmlNode* e) {
  std::string name = "None", choice = "None", text;
  if (Attr(e, "Name", text)) name = text;
  if (Attr(e, "Sub-Name", text)) choice = text;
  FeatPickedData pick(name, choice, -1, -1);
  if (Attr(e, "Given-Type", text)) pick.PickKind = PickKindIndex(text);
  // A feat the loaded rules lack, chosen or given, is kept by its name, to be
  // written back as read: what gave it gives it only once.
  if (IsNone(name)) return;
  if (Attr(e, "Given-Class", text)) pick.ClassIndex = FindHeldClass(text, pick.KeptClass);
  if (Attr(e, "Given-By", text)) pick.GivenBy = text;
  if (Attr(e, "Character-Level", text)) pick.CharLevel = XmlAttrToInt(text);
  for (xmlNode* child = e->children; child; child = child->next)
    if (IsSchemaElement(child, "Affects", ns)) ReadAffects(doc, pick.Affects, ns, child);
  c.FeatsPicked.Add(pick);
}

void ReadItemOther(ItemCarried& item, const xmlNode* e) {
  std::string text;
  if (Attr(e, "Size", text)) item.Size = SizeIndex(text);
  if (Attr(e, "Quantity", text)) item.SetQuantity(std::max(XmlAttrToInt(text), 1));
  if (Attr(e, "Worn", text)) item.EquipState = std::max(EquipStateIndex(text), 0);
  if (Attr(e, "Attached-To", text)) item.AttachedTo = text;
  if (Attr(e, "Free", text)) item.Free = XmlAttrToBool(text);
  if (Attr(e, "Given-By", text)) item.GivenBy = text;
}

// Both heads of a double weapon share one name: the item says which head it
// is, or (written before it said so) its object carries the second head's flag.
// Nothing when it tells neither: an earlier version wrote a second head so.
std::optional<bool> NamesSecondHead(xmlDoc* doc, xmlNs* ns, xmlNode* e) {
  std::string text;
  if (Attr(e, "Second-Head", text)) return XmlAttrToBool(text);
  for (xmlNode* child = e->children; child; child = child->next) {
    if (!IsSchemaElement(child, "Object", ns)) continue;
    Obj_Data object;
    ReadObject(doc, object, ns, child);
    if (object.Kind == kObjectWeapon && object.IsDoubleWeapon() && object.IsSecondHead()) return true;
    break;
  }
  return std::nullopt;
}

// The file the element was read from, for what is said of it.
std::string DocumentFile(const xmlNode* e) {
  return e->doc && e->doc->URL ? reinterpret_cast<const char*>(e->doc->URL) : std::string();
}

// Reads the item into the character's carried items; an item that did not say
// which head of a double weapon it is and was taken as the other head of the
// weapon before it adds the weapon's name to `otherHeads`.
void ReadItem(xmlDoc* doc, character& c, xmlNs* ns, xmlNode* e, std::vector<std::string>& otherHeads) {
  ItemCarried read;
  bool ownAffects = false;
  for (xmlNode* child = e->children; child; child = child->next) {
    if (IsSchemaElement(child, "Affects", ns)) {
      ReadAffects(doc, read.Affects, ns, child);
      ownAffects = true;
    } else if (IsSchemaElement(child, "Other", ns)) {
      ReadItemOther(read, child);
    } else if (IsSchemaElement(child, "Coin", ns)) {
      RGCoin coin;
      coin.Count = 0;
      coin.Name.clear();
      coin.UnitValue = 1;
      ReadCoin(doc, coin, ns, child);
      read.Coin = coin;
    } else if (IsSchemaElement(child, "Magic-Item", ns)) {
      RGMagicItem magic;
      ReadMagicItem(doc, magic, ns, child);
      read.SetMagicItem(magic);
    } else if (IsSchemaElement(child, "Material", ns)) {
      read.Material.ReadXml(doc, ns, child);
    }
  }
  std::string name;
  const bool named = Attr(e, "Name", name);
  const std::optional<bool> headTold = named && !name.empty() ? NamesSecondHead(doc, ns, e) : std::nullopt;
  const bool secondHead = headTold.value_or(false);
  const ObjectRef held = !named          ? ObjectRef()
                         : secondHead    ? ObjectRef::SecondHeadNamed(name)
                                         : ObjectRef(gConfigData->ObjectByName(name));
  const Obj_Data* object = held.get();
  if (!object) {
    // An object the loaded rules lack stays by its name, to be written back as read.
    if (!read.Object && !name.empty() && name != "Magic Item" && name != "No Item")
      read.Object = ObjectRef::Named(name, secondHead);
    c.ItemsCarried.Add(read, false);
    return;
  }
  // An item of a configured object starts from that object's affects, unless
  // the document kept the item's own.
  ItemCarried item(object);
  if (ownAffects) item.Affects = read.Affects;
  item.Size = read.Size;
  // "Worn" is written for worn armour and worn clothing alike.
  item.EquipState = EquipStateForKind(read.EquipState, object->Kind);
  item.AttachedTo = read.AttachedTo;
  item.Free = read.Free;
  item.GivenBy = read.GivenBy;
  item.Material = read.Material;
  if (read.MagicItem) item.SetMagicItem(read.MagicItem);
  item.Object = held;
  item.Coin = read.Coin;
  item.SetQuantity(read.Quantity);
  if (!headTold && c.ItemsCarried.TakeAsOtherHead(item)) otherHeads.push_back(item.Object.Name());
  c.ItemsCarried.Add(item, false);
}

void ReadSkill(character& c, xmlNs* ns, const xmlNode* e) {
  std::string text;
  if (!Attr(e, "Name", text)) return;
  const int skill = gConfigData->FindSkill(text);
  SkillPick pick;
  pick.Skill = skill;
  // A skill the loaded rules lack keeps its ranks under its name, to be written back as read.
  if (skill < 0) pick.KeptName = text;
  for (const xmlNode* child = e->children; child; child = child->next) {
    if (!IsSchemaElement(child, "Level-Spent", ns) || !Attr(child, "Level", text)) continue;
    const int level = XmlAttrToInt(text) - 1;
    if (level < 0 || level >= static_cast<int>(pick.LevelRanks.size()) || !Attr(child, "Ranks", text)) continue;
    const float ranks = std::strtof(text.c_str(), nullptr);
    // Ranks beyond any level's reach are damage, not ranks.
    if (!std::isfinite(ranks) || std::fabs(ranks) > 1000.0f) continue;
    pick.LevelRanks[static_cast<std::size_t>(level)] = ranks;
  }
  pick.SumRanks(static_cast<int>(pick.LevelRanks.size()));
  if (pick.TotalRanks > 0.0f) c.SkillsPicked.Items.push_back(pick);
}

void AddKnownSpell(character& c, const xmlNode* e, int level) {
  std::string name, className, kept;
  Attr(e, "Name", name);
  if (!Attr(e, "Class", className)) return;
  const int classIndex = FindHeldClass(className, kept);
  if (classIndex >= 0) {
    c.AddSpell(name, level, classIndex);
  } else if (!kept.empty()) {
    // A spell of a class the loaded rules lack is kept with its class's name.
    SpellData spell(-1);
    spell.KeptClass = kept;
    spell.SpellLevel = level;
    spell.SpellName = name;
    c.Spells.Add(spell);
  }
}

// The element's spell level; a level outside the ten levels is not one, and the level in force stays.
int SpellLevelOf(const xmlNode* e, int inForce) {
  std::string text;
  if (!Attr(e, "Level", text)) return inForce;
  const int read = XmlAttrToInt(text);
  return read >= -1 && read < kSpellLevels ? read : inForce;
}

void ReadSpellList(character& c, xmlNs* ns, const xmlNode* e, int level, int depth) {
  if (depth > kMaxSpellNesting) return;
  std::string text;
  for (const xmlNode* child = e->children; child; child = child->next) {
    if (IsSchemaElement(child, "Arcane-Spell", ns) || IsSchemaElement(child, "Other-Spell", ns)) {
      AddKnownSpell(c, child, level);
    } else if (IsSchemaElement(child, "Daily-Spell", ns) || IsSchemaElement(child, "Per-Day", ns)) {
      level = SpellLevelOf(child, level);
      ReadSpellList(c, ns, child, level, depth + 1);
    }
  }
}

void ReadSpells(character& c, xmlNs* ns, const xmlNode* e) {
  for (const xmlNode* child = e->children; child; child = child->next) {
    if (IsSchemaElement(child, "Daily-Spells", ns) || IsSchemaElement(child, "Arcane-Spells", ns))
      ReadSpellList(c, ns, child, -1, 0);
    else if (IsSchemaElement(child, "Spell", ns))
      AddKnownSpell(c, child, SpellLevelOf(child, -1));
  }
}

void ReadLanguages(character& c, xmlNs* ns, const xmlNode* e) {
  std::string text;
  if (Attr(e, "Taken", text)) c.LanguagesTaken = XmlAttrToInt(text);
  for (const xmlNode* child = e->children; child; child = child->next)
    if ((IsSchemaElement(child, "Language", ns) || IsSchemaElement(child, "Suppressed-Language", ns)) &&
        XmlGetAttr(child, text, "Name"))
      c.Languages.Add(text);
}

void ReadHitPoints(character& c, xmlNs* ns, xmlDoc* doc, const xmlNode* e) {
  std::string text;
  if (Attr(e, "Total", text)) c.HitPoints = XmlAttrToInt(text);
  // Race hit points are written as a child; an attribute of that name is read too.
  if (Attr(e, "Race", text)) c.RaceHitPoints = XmlAttrToInt(text);
  for (const xmlNode* child = e->children; child; child = child->next) {
    if (IsSchemaElement(child, "Race", ns)) {
      const std::string race = ElementText(doc, child);
      if (IsXmlNumberText(race)) c.RaceHitPoints = XmlAttrToInt(race);
      // The dice the figure was worked from stand when they give it (checked once the character is read).
      c.RaceHitDieRolls = Attr(child, "Rolls", text) ? platform::WholeNumbersOfLine(text) : std::vector<int>();
    } else if (IsSchemaElement(child, "NPC-Hit-Points", ns) && Attr(child, "Total", text)) {
      c.NpcHitPoints.AddValue(XmlAttrToInt(text));
      c.NpcHitPointCount = static_cast<int>(c.NpcHitPoints.Values.size());
    }
  }
}

// A new character already holds a point of every configured type; the first
// element of a name fills that point, later ones of the same name are dropped.
void ReadCustomPoint(character& c, xmlNs* ns, const xmlNode* e, std::vector<int>& filled) {
  std::string text;
  if (!Attr(e, "Name", text)) return;
  RGCharacterPoint point(&c);
  point.Name = text;
  for (const xmlNode* child = e->children; child; child = child->next) {
    if (!IsSchemaElement(child, "Level", ns) || !Attr(child, "Number", text)) continue;
    const int level = XmlAttrToInt(text) - 1;
    if (level < 0 || level >= RGCharacterPoint::kLevels) continue;
    point.SetRoll(level, Attr(child, "Rolled", text) ? XmlAttrToInt(text) : 0);
    point.SetAdjustment(level, Attr(child, "Modifier", text) ? XmlAttrToInt(text) : 0);
  }
  const int at = c.CharacterPoints.FindByName(point.Name);
  if (at < 0) {
    filled.push_back(c.CharacterPoints.Count());
    c.CharacterPoints.Add(point);
  } else if (std::find(filled.begin(), filled.end(), at) == filled.end()) {
    filled.push_back(at);
    RGCharacterPoint& held = *c.CharacterPoints.At(at);
    held.Rolls = point.Rolls;
    held.Adjustments = point.Adjustments;
  }
}

// The size shown is the size affects make of the character's own; returned, it
// becomes the character's once every affect is read.
std::optional<int> ReadMisc(character& c, const xmlNode* e) {
  std::string text;
  if (Attr(e, "Height-Inches", text)) c.Height = XmlAttrToInt(text);
  if (Attr(e, "Weight", text)) c.Weight = XmlAttrToInt(text);
  if (Attr(e, "Age", text)) c.Age = XmlAttrToInt(text);
  if (Attr(e, "Gender", text)) c.Gender = platform::EqualsNoCase(text, "female") ? 1 : 0;
  if (!Attr(e, "Size", text)) return std::nullopt;
  return SizeIndex(text);
}

}  // namespace

void RGXMLCharacter::Read(XmlDocPtr doc, character& who) {
  document_ = std::move(doc);
  if (!document_) {
    ErrorMessage("Unable to open XML file");
    return;
  }
  xmlNode* root = xmlDocGetRootElement(document_.get());
  if (!root) {
    ErrorMessage("empty document\n");
    document_.reset();
    return;
  }
  ns_ = xmlSearchNsByHref(document_.get(), root, XmlChars(kSchemaNamespaceUri));
  xi_ = xmlSearchNsByHref(document_.get(), root, XmlChars(kXIncludeNamespaceUri));
  ReadRoot(who);
}

void RGXMLCharacter::ReadRoot(character& who) {
  xmlNode* root = document_ ? xmlDocGetRootElement(document_.get()) : nullptr;
  if (!root || !gConfigData) return;
  for (xmlNode* child = root->children; child; child = child->next) {
    if (IsSchemaElement(child, "Character", ns_))
      ReadCharacterElement(who, child);
    else if (IsIncludeElement(child, xi_))
      ReadInclude(child);
  }
}

void RGXMLCharacter::ReadInclude(xmlNode* element) {
  std::string href;
  XmlGetAttr(element, href, "href");
  // A character file comes from anywhere: it may name only files below the
  // configuration and program folders, as a configuration's includes may.
  EnterConfigFolder();
  std::error_code ec;
  const std::vector<std::filesystem::path> folders = {
      std::filesystem::weakly_canonical(platform::CurrentFolder(), ec),
      std::filesystem::weakly_canonical(platform::ProgramFolder(), ec)};
  const IncludeTarget target = ResolveInclude(href, folders);
  if (target.outside) {
    ErrorMessage("XML Include File outside the configuration folder:\r\n%s", href.c_str());
    return;
  }
  if (href.empty() || target.path.empty() || !std::filesystem::is_regular_file(target.path, ec)) {
    ErrorMessage("Missing XML Include File:\r\n%s", href.c_str());
    return;
  }
  // Each file once: a document naming one file many times is read as fast as one naming it once.
  if (!included_.insert(target.path).second) return;
  switch (gXmlConfig.LoadAndClassify(target.path.string())) {
    case kXmlMainConfig:
    case kXmlConfig:
      // The character may bring rules it needs; it never replaces the loaded ones.
      gXmlConfig.AddFromConfig(target.path.string(), gXmlConfig.TakeDocument());
      break;
    case kXmlEncounters: {
      gConfigData->ShowProgress("Encounters...", 2);
      auto tables = std::make_shared<RGXMLEncounterTables>(href, false);
      if (XmlDocPtr parsed = gXmlConfig.TakeDocument())
        tables->Adopt(std::move(parsed));
      else
        tables->Open(href);
      gEncounterTablesXml = std::move(tables);
      gConfigData->EncounterTablesPath = href;
      break;
    }
    case kXmlCreatures:
      gConfigData->ShowProgress("Creatures...", 2);
      // Installed as the loaded creature source, so the race of a character
      // element that follows can be found in it.
      OpenCreatureDatabase(href, gXmlConfig.TakeDocument());
      break;
    default:
      break;
  }
}

// The document also lists the abilities the character's feats give, which the
// feats give again once read: one stored feature per such ability is left out,
// so a character does not gain a copy of them at every load.
static void KeepStoredFeatures(character& who, std::vector<RGClassFeature> features) {
  RGClassFeature granted;
  for (int n = 0; n < 1000 && who.GetFeatSpecialAbility(n, granted, -1); ++n) {
    auto copy = std::find_if(features.rbegin(), features.rend(), [&](const RGClassFeature& f) {
      return f.Name == granted.Name && (f.Flags & kFeatureHeldOutOfForce) == 0;
    });
    if (copy != features.rend()) features.erase(std::next(copy).base());
  }
  for (RGClassFeature& feature : features) who.ClassFeatures.Add(std::move(feature));
  // What a template holds out of force is kept apart, as it was written.
  who.SeparateHeldFeatures();
}

void RGXMLCharacter::ReadCharacterElement(character& who, xmlNode* element) {
  xmlDoc* doc = document_.get();
  xmlNs* ns = ns_;
  std::string text;
  if (Attr(element, "Name", text)) who.Name = text;
  bool readItems = false;
  std::optional<int> shownSize;
  std::vector<int> filledPoints;
  std::vector<RGClassFeature> features;
  for (xmlNode* e = element->children; e; e = e->next) {
    if (e->type != XML_ELEMENT_NODE || !IsInSchemaNamespace(e, ns)) continue;
    if (XmlNameIs(e, "Levels")) {
      ReadLevels(who, ns, e);
    } else if (XmlNameIs(e, "Stats")) {
      ReadStats(who, ns, e);
    } else if (XmlNameIs(e, "Feats")) {
      for (xmlNode* child = e->children; child; child = child->next)
        if (IsSchemaElement(child, "Feat", ns) || IsSchemaElement(child, "Suppressed-Feat", ns))
          ReadFeat(doc, who, ns, child);
    } else if (XmlNameIs(e, "Items")) {
      std::vector<std::string> otherHeads;
      for (xmlNode* child = e->children; child; child = child->next)
        if (IsSchemaElement(child, "Item", ns)) ReadItem(doc, who, ns, child, otherHeads);
      if (!otherHeads.empty()) LoadReport::NoteUncertain(DocumentFile(e), ItemsCarried::OtherHeadsText(otherHeads));
      for (const std::string& said : who.ItemsCarried.MendEarlierItems()) LoadReport::NoteUncertain(DocumentFile(e), said);
      readItems = true;
    } else if (XmlNameIs(e, "Skills")) {
      for (const xmlNode* child = e->children; child; child = child->next)
        if (IsSchemaElement(child, "Skill", ns) || IsSchemaElement(child, "Suppressed-Skill", ns))
          ReadSkill(who, ns, child);
    } else if (XmlNameIs(e, "Spells")) {
      ReadSpells(who, ns, e);
    } else if (XmlNameIs(e, "Languages")) {
      ReadLanguages(who, ns, e);
    } else if (XmlNameIs(e, "Race-Skills")) {
      ReadAffects(doc, who.RaceSkills, ns, e);
    } else if (XmlNameIs(e, "General-Affects")) {
      ReadAffects(doc, who.GeneralAffects, ns, e);
    } else if (XmlNameIs(e, "Notes")) {
      ReadNotes(doc, who.Notes, ns, e);
    } else if (XmlNameIs(e, "Coins")) {
      who.Coins.Clear();
      ReadCoins(doc, who.Coins, ns, e);
    } else if (XmlNameIs(e, "Feature")) {
      RGClassFeature feature;
      ReadFeature(doc, feature, ns, e);
      if (feature.AbilityKind >= 0) features.push_back(std::move(feature));
    } else if (XmlNameIs(e, "Hit-Points")) {
      ReadHitPoints(who, ns, doc, e);
    } else if (XmlNameIs(e, "Skill-Points")) {
      if (Attr(e, "Total", text)) who.StoredSkillPoints = XmlAttrToInt(text);
    } else if (XmlNameIs(e, "Armor-Class")) {
      if (Attr(e, "Total", text)) who.ArmorClass = XmlAttrToInt(text);
      who.CalcArmorClass();
    } else if (XmlNameIs(e, "Custom-Point")) {
      ReadCustomPoint(who, ns, e, filledPoints);
    } else if (XmlNameIs(e, "Misc")) {
      shownSize = ReadMisc(who, e);
    } else if (XmlNameIs(e, "Money")) {
      if (Attr(e, "Starting", text)) who.StartingMoney = XmlAttrToInt(text);
    } else if (XmlNameIs(e, "Weapon-Proficiency")) {
      if (Attr(e, "Name", text)) {
        std::string className;
        Attr(e, "Class", className);
        // The writer names no class ("None") for what the race gave: it stays the race's.
        std::string kept;
        const int source = FindHeldClass(className, kept);
        // One of a class the loaded rules lack keeps the class's name.
        if (who.AddWeaponProficiency(text, source >= 0 ? source : -2) && !kept.empty())
          who.WeaponProficiencies.back().KeptSource = kept;
      }
    } else if (XmlNameIs(e, "Character-Race")) {
      text = ElementText(doc, e);
      if (!text.empty()) ReadRace(who, text);
    } else if (XmlNameIs(e, "Profession")) {
      text = ElementText(doc, e);
      if (!text.empty()) who.ProfessionName = text;
    } else if (XmlNameIs(e, "Domain-Choice")) {
      text = ElementText(doc, e);
      if (!who.DomainPicks.Find(text)) who.DomainPicks.AddUnique(text);
    } else if (XmlNameIs(e, "Deity")) {
      text = ElementText(doc, e);
      if (!text.empty()) who.Deity.SetName(text);
    } else if (XmlNameIs(e, "Last-Class")) {
      who.CurrentClass = FindHeldClass(ElementText(doc, e), who.KeptCurrentClass);
    } else if (XmlNameIs(e, "Alignment")) {
      text = ElementText(doc, e);
      who.Alignment = gConfigData->AlignmentNames.IndexOf(text);
      who.KeptAlignment = who.Alignment < 0 && !text.empty() && !IsNone(text) ? text : std::string();
    }
  }
  if (readItems) who.ItemsCarried.ResolveAttachments();
  KeepStoredFeatures(who, std::move(features));
  // A size an affect changes was written as changed: the character keeps its own,
  // so that a reopened character does not grow again at every save.
  if (shownSize) {
    const long long grown = who.TotalAffects(kAffectSizeAdjustment);
    who.Size = *shownSize < 0 ? *shownSize : ClampToInt(*shownSize - grown);
  }
  who.FinishLoading();
}

void EmbedListItemCharacter(XmlDocPtr characterDoc, xmlNs* ns, xmlNode* item) {
  character loaded("Loaded Character");
  RGXMLCharacter reader;
  reader.Read(std::move(characterDoc), loaded);
  if (!reader.Document()) return;
  RGXMLCharacter writer;
  writer.WriteCharacterElementFor(&loaded, ns, item);
}

void InstallCharacterListEmbedding() { SetListItemCharacterWriter(EmbedListItemCharacter); }

namespace {
// Character lists embed characters wherever characters can be read.
[[maybe_unused]] const bool kEmbeddingInstalled = (InstallCharacterListEmbedding(), true);
}  // namespace
