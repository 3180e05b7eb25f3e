#include "xmldata/rule_updates.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <utility>

#include "character/affect_types.h"
#include "character/affects_xml.h"
#include "editors/deities.h"
#include "editors/professions.h"
#include "generators/magic_tables.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/feats.h"
#include "rules/messages.h"
#include "rules/object_data.h"
#include "rules/text_utils.h"
#include "xmldata/feats_xml.h"
#include "xmldata/features_xml.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_namespace.h"

namespace {

std::string InQuotes(const std::string& name) { return "\"" + name + "\""; }

class UpdateApplier {
 public:
  UpdateApplier(xmlDoc* doc, xmlNs* ns, std::vector<std::string>& changes) : doc_(doc), ns_(ns), changes_(changes) {}

  void Apply(xmlNode* update) {
    for (xmlNode* e = update->children; e; e = e->next) {
      if (IsSchemaElement(e, "Class-Update", ns_)) {
        UpdateClass(e);
      } else if (IsSchemaElement(e, "Race-Update", ns_)) {
        UpdateRace(e);
      } else if (IsSchemaElement(e, "Domain-Spell-Update", ns_)) {
        UpdateDomain(e);
      } else if (IsSchemaElement(e, "Profession", ns_)) {
        AddMissingProfession(e);
      } else if (IsSchemaElement(e, "Deity", ns_)) {
        AddMissingDeity(e);
      } else if (IsSchemaElement(e, "Feat", ns_)) {
        AddMissingFeat(e);
      } else if (IsSchemaElement(e, "Object", ns_)) {
        AddMissingObject(e);
      } else if (IsSchemaElement(e, "Feat-Update", ns_)) {
        CorrectFeat(e);
      } else if (IsSchemaElement(e, "Damage-Categories", ns_)) {
        AddMissingDamageCategories(e);
      } else if (IsSchemaElement(e, "Stack-Type", ns_)) {
        AddMissingBonusType(e);
      } else if (IsSchemaElement(e, "Stack-Type-Update", ns_)) {
        CorrectBonusType(e);
      } else if (IsSchemaElement(e, "Magic-Item-Update", ns_)) {
        GiveMagicItemAffects(e);
      } else if (IsSchemaElement(e, "Magic-Item-Affect-Update", ns_)) {
        AddMagicItemAffectTypes(e);
      } else if (IsSchemaElement(e, "Creature-Type-Update", ns_)) {
        CorrectCreatureType(e);
      } else if (IsSchemaElement(e, "Magic-Item-Quantity-Update", ns_)) {
        GiveMagicItemQuantity(e);
      } else if (IsSchemaElement(e, "Magic-Item-Bonus-Update", ns_)) {
        CorrectMagicItemFigure(e, &RGMagicSpecial::bonus, "its enhancement bonus");
      } else if (IsSchemaElement(e, "Magic-Item-Criteria-Update", ns_)) {
        GiveMagicItemCriteria(e);
      } else if (IsSchemaElement(e, "Magic-Item-Cost-Update", ns_)) {
        CorrectMagicItemFigure(e, &RGMagicSpecial::cost, "its price");
      } else if (IsSchemaElement(e, "Double-Weapon-Update", ns_)) {
        MakeDoubleWeapon(e);
      }
    }
  }

 private:
  // Spells known, class spells, feats and skills the class lacks, and each
  // "Feature" it has none of that name of, after its own.
  void UpdateClass(xmlNode* update) {
    std::string name;
    class_data* cls = XmlGetNonEmptyAttr(update, name, "Name") ? gConfigData->ClassByName(name, false) : nullptr;
    if (!cls) return;
    const bool hadKnown = cls->HasSpellsKnownTable();
    const int spells = cls->Spells.Count(), feats = cls->FreeFeats.Count(), skills = cls->ClassSkills.Count();
    gXmlConfig.ReadClassUpdate(doc_, ns_, update);
    std::vector<std::string> parts;
    if (!hadKnown && cls->HasSpellsKnownTable()) parts.emplace_back("spells known");
    if (cls->Spells.Count() != spells) parts.emplace_back("class spells");
    if (cls->FreeFeats.Count() != feats) parts.emplace_back("free feats");
    if (cls->ClassSkills.Count() != skills) parts.emplace_back("class skills");
    for (xmlNode* child = update->children; child; child = child->next) {
      if (!IsSchemaElement(child, "Feature", ns_)) continue;
      RGClassFeature feature;
      ReadFeature(doc_, feature, ns_, child);
      if (cls->Features.FindByName(feature.Name) >= 0) continue;
      parts.push_back("the feature " + InQuotes(feature.Name));
      cls->Features.Items.push_back(std::move(feature));
    }
    if (!parts.empty()) Said("the class " + InQuotes(cls->Name) + ": " + Joined(parts));
  }

  void UpdateRace(xmlNode* update) {
    std::string name;
    race_data* race = XmlGetNonEmptyAttr(update, name, "Name") ? gConfigData->RaceByName(name) : nullptr;
    if (!race) return;
    const std::string male = race->Names.MaleNameFile, female = race->Names.FemaleNameFile;
    gXmlConfig.ReadRaceUpdate(doc_, ns_, update);
    if (race->Names.MaleNameFile != male || race->Names.FemaleNameFile != female)
      Said("the race " + InQuotes(race->Name) + ": name rule files");
  }

  // A domain that holds spells keeps exactly those.
  void UpdateDomain(xmlNode* update) {
    std::string name;
    RGDomain* domain = XmlGetNonEmptyAttr(update, name, "Name") ? gConfigData->DomainByName(name) : nullptr;
    if (!domain || !domain->Spells.Empty()) return;
    gXmlConfig.ReadDomainSpellUpdate(doc_, ns_, update);
    if (!domain->Spells.Empty()) Said("the domain " + InQuotes(domain->Name) + ": spells");
  }

  // A profession, deity or feat comes only under a name the rules lack: one of
  // the user's own under that name is theirs, whatever it holds.
  void AddMissingProfession(xmlNode* update) {
    std::string name;
    if (!XmlGetNonEmptyAttr(update, name, "Name") || gConfigData->Professions.Find(name)) return;
    Profession profession;
    gXmlConfig.ReadProfession(doc_, profession, ns_, update);
    Said("the profession " + InQuotes(profession.Name));
    gConfigData->Professions.Add(profession);
  }

  void AddMissingDeity(xmlNode* update) {
    std::string name;
    if (!XmlGetNonEmptyAttr(update, name, "Name") || gConfigData->Deities.Find(name)) return;
    RGDeity deity;
    gXmlConfig.ReadDeity(doc_, deity, ns_, update);
    Said("the deity " + InQuotes(deity.Name));
    gConfigData->Deities.Add(std::move(deity));
  }

  void AddMissingFeat(xmlNode* update) {
    std::string name;
    if (!XmlGetNonEmptyAttr(update, name, "Name") || gConfigData->Feats.Find(name, true)) return;
    FeatData feat(name);
    ReadFeat(doc_, feat, ns_, update);
    Said("the feat " + InQuotes(feat.Name));
    gConfigData->Feats.Add(std::move(feat));
  }

  void AddMissingObject(xmlNode* update) {
    std::string name;
    if (!XmlGetNonEmptyAttr(update, name, "Name") || gConfigData->FindObjectAny(name) >= 0) return;
    Obj_Data object(name);
    gXmlConfig.ReadObject(doc_, object, ns_, update);
    Said("the object " + InQuotes(object.Name));
    gConfigData->Objects.push_back(std::move(object));
  }

  // Whether the feat has an affect of the type already (one of the user's own
  // stays); one that gives a feat counts only when it gives the same feat.
  static bool Holds(const FeatData& feat, const RGAffect& affect) {
    for (const RGAffect& own : feat.Affects)
      if (own.Type == affect.Type && (!IsFeatGivingType(own.Type) || platform::EqualsNoCase(own.Name, affect.Name)))
        return true;
    return false;
  }

  // A feat of that name loses the withdrawn entries of its choices, gains each
  // affect of a type it has none of (one of the user's own stays) and has the
  // affects still on a retargeted target moved; a feat the rules no longer have
  // under that name is left alone.
  void CorrectFeat(xmlNode* update) {
    std::string name, typeName;
    FeatData* feat = XmlGetNonEmptyAttr(update, name, "Name") ? gConfigData->Feats.Find(name, true) : nullptr;
    if (!feat) return;
    std::vector<std::string> changed;
    for (xmlNode* child = update->children; child; child = child->next) {
      if (!IsSchemaElement(child, "Affects", ns_)) continue;
      RGAffects given;
      ReadAffects(doc_, given, ns_, child);
      for (const RGAffect& affect : given.Items) {
        if (affect.Type < 0 || Holds(*feat, affect)) continue;
        feat->Affects.Add(affect);
        changed.push_back(IsFeatGivingType(affect.Type)
                              ? std::string(AffectTypeName(affect.Type)) + " " + InQuotes(affect.Name)
                              : std::string(AffectTypeName(affect.Type)) + " " + SignedText(affect.Value));
      }
    }
    for (xmlNode* child = update->children; child; child = child->next) {
      if (!IsSchemaElement(child, "Withdraw-Choice", ns_) || !XmlGetNonEmptyAttr(child, typeName, "Type")) continue;
      const int type = FindAffectType(typeName);
      const std::string item = XmlNodeText(child);
      if (type < 0 || item.empty()) continue;
      bool taken = false;
      for (RGAffect& choice : feat->AffectChoices) {
        if (choice.Type != type) continue;
        const auto before = choice.PickList.Items.size();
        std::erase_if(choice.PickList.Items, [&](const std::string& entry) { return platform::EqualsNoCase(entry, item); });
        taken = taken || choice.PickList.Items.size() != before;
      }
      if (taken) changed.push_back(item + " is no longer offered (" + typeName + ")");
    }
    // An affect still on the target shipped moves to the one given; one the user aimed elsewhere stays.
    std::string from, to;
    for (xmlNode* child = update->children; child; child = child->next) {
      if (!IsSchemaElement(child, "Retarget-Affect", ns_) || !XmlGetNonEmptyAttr(child, typeName, "Type") ||
          !XmlGetNonEmptyAttr(child, from, "From") || !XmlGetNonEmptyAttr(child, to, "To"))
        continue;
      const int type = FindAffectType(typeName);
      bool moved = false;
      for (RGAffect& affect : feat->Affects) {
        if (type < 0 || affect.Type != type || !platform::EqualsNoCase(affect.Name, from)) continue;
        affect.Name = to;
        moved = true;
      }
      if (moved) changed.push_back(typeName + " now on " + to);
    }
    if (!changed.empty()) Said("the feat " + InQuotes(feat->Name) + ": " + Joined(changed));
  }

  // Categories come under the names the rules lack, after the user's own.
  void AddMissingDamageCategories(xmlNode* update) {
    const std::size_t before = gConfigData->DamageCategories.Items.size();
    gXmlConfig.ReadDamageCategories(doc_, gConfigData->DamageCategories, ns_, update);
    const auto& items = gConfigData->DamageCategories.Items;
    for (std::size_t i = before; i < items.size(); ++i) Said("the damage category " + InQuotes(items[i]));
  }

  void AddMissingBonusType(xmlNode* update) {
    RGStack stack;
    gXmlConfig.ReadStackType(doc_, stack, ns_, update);
    if (!stack.Name.empty() && gConfigData->BonusTypes.AddUnique(stack)) Said("the bonus type " + InQuotes(stack.Name));
  }

  // A bonus type of that name takes the stacking given; one the rules lack is
  // not added.
  void CorrectBonusType(xmlNode* update) {
    RGStack given;
    gXmlConfig.ReadStackType(doc_, given, ns_, update);
    RGStack* held = given.Name.empty() ? nullptr : gConfigData->BonusTypes.Find(given.Name);
    if (!held || held->Stacks == given.Stacks) return;
    held->Stacks = given.Stacks;
    Said("the bonus type " + InQuotes(held->Name) +
         (given.Stacks ? ": its bonuses add up" : ": of its bonuses only the best counts"));
  }

  // The entry of the magic item table the element names; null when the rules lack it.
  static RGMagicSpecial* MagicItemEntry(xmlNode* update) {
    std::string tableName, name;
    if (!XmlGetNonEmptyAttr(update, tableName, "Table") || !XmlGetNonEmptyAttr(update, name, "Name")) return nullptr;
    RGMagicSpecials* table = gConfigData->MagicTables.FindTable(tableName);
    const int at = table ? table->IndexOfName(name) : -1;
    return at < 0 ? nullptr : &table->Entries[static_cast<std::size_t>(at)];
  }

  // An entry of a magic item table takes the affects given when it has none:
  // one the user gave affects of their own keeps them.
  void GiveMagicItemAffects(xmlNode* update) {
    RGMagicSpecial* entry = MagicItemEntry(update);
    if (!entry || !entry->affects.Empty()) return;
    for (xmlNode* child = update->children; child; child = child->next)
      if (IsSchemaElement(child, "Affects", ns_)) ReadAffects(doc_, entry->affects, ns_, child);
    if (!entry->affects.Empty()) Said("the magic item " + InQuotes(entry->name) + ": what it gives its wearer");
  }

  // An entry of a magic item table gains the affects given of each type it had
  // none of: affects of a type the entry holds, shipped or the user's, stay as they are.
  void AddMagicItemAffectTypes(xmlNode* update) {
    RGMagicSpecial* entry = MagicItemEntry(update);
    if (!entry) return;
    const RGAffects held = entry->affects;
    RGAffects given;
    for (xmlNode* child = update->children; child; child = child->next)
      if (IsSchemaElement(child, "Affects", ns_)) ReadAffects(doc_, given, ns_, child);
    bool added = false;
    for (const RGAffect& affect : given.Items) {
      if (affect.Type < 0 || held.IndexOfType(affect.Type) >= 0) continue;
      entry->affects.Add(affect);
      added = true;
    }
    if (added) Said("the magic item " + InQuotes(entry->name) + ": what it gives its wearer");
  }

  // An entry of a magic item table that rolls one of itself takes the quantity
  // dice given; one the user gave dice of their own keeps them.
  void GiveMagicItemQuantity(xmlNode* update) {
    RGMagicSpecial* entry = MagicItemEntry(update);
    if (!entry || entry->numDice != 0 || entry->numSides != 0 || entry->diceMod != 1) return;
    RGMagicSpecial given;
    XmlReadIntAttr(update, "Num-Dice", given.numDice);
    XmlReadIntAttr(update, "Num-Sides", given.numSides);
    XmlReadIntAttr(update, "Dice-Mod", given.diceMod);
    entry->numDice = given.numDice;
    entry->numSides = given.numSides;
    entry->diceMod = given.diceMod;
    Said("the magic item " + InQuotes(entry->name) + ": how many a roll gives");
  }

  // An entry of a magic item table whose figure still holds its shipped value
  // ("From") takes the one given ("To"); one the user changed keeps theirs.
  void CorrectMagicItemFigure(xmlNode* update, int RGMagicSpecial::*figure, const char* what) {
    RGMagicSpecial* entry = MagicItemEntry(update);
    std::string from, to;
    if (!entry || !XmlGetNonEmptyAttr(update, from, "From") || !XmlGetNonEmptyAttr(update, to, "To") ||
        entry->*figure != XmlAttrToInt(from) || XmlAttrToInt(from) == XmlAttrToInt(to))
      return;
    entry->*figure = XmlAttrToInt(to);
    Said("the magic item " + InQuotes(entry->name) + ": " + what);
  }

  // An entry of a magic item table without criteria takes the criteria given;
  // one the user gave criteria of their own keeps them.
  void GiveMagicItemCriteria(xmlNode* update) {
    RGMagicSpecial* entry = MagicItemEntry(update);
    std::string flags, search;
    if (!entry || entry->criteriaFlags != 0 || !XmlGetNonEmptyAttr(update, flags, "Flags")) return;
    const auto given = static_cast<std::uint32_t>(XmlAttrToInt(flags));
    if (given == 0) return;
    entry->criteriaFlags = given;
    entry->searchString = XmlGetNonEmptyAttr(update, search, "Search-String") ? search : std::string("None");
    Said("the magic item " + InQuotes(entry->name) + ": what it may go on");
  }

  // A weapon of one head that still holds its shipped flags ("From-Special")
  // becomes the double weapon the SRD makes it: it takes the flags given
  // ("To-Special") and the "Object" given, its other head, comes right after
  // it. A weapon whose flags the user changed stays as it is.
  void MakeDoubleWeapon(xmlNode* update) {
    std::string name, from, to;
    if (!XmlGetNonEmptyAttr(update, name, "Name") || !XmlGetNonEmptyAttr(update, from, "From-Special") ||
        !XmlGetNonEmptyAttr(update, to, "To-Special"))
      return;
    const int at = gConfigData->FindObject(name, false);
    Obj_Data* head = gConfigData->ObjectAt(at);
    const int flags = XmlAttrToInt(to);
    if (!head || head->Kind != kObjectWeapon || head->SpecialFlags() != XmlAttrToInt(from) ||
        (flags & kFlagDoubleWeapon) == 0 || (flags & kFlagSecondHead) != 0)
      return;
    Obj_Data other(name);
    xmlNode* given = update->children;
    while (given && !IsSchemaElement(given, "Object", ns_)) given = given->next;
    if (!given) return;
    gXmlConfig.ReadObject(doc_, other, ns_, given);
    if (other.Kind != kObjectWeapon || !other.IsDoubleWeapon() || !other.IsSecondHead() ||
        !platform::EqualsNoCase(other.Name, head->Name))
      return;
    head->Values[kWeaponFlags] = flags;
    if (gConfigData->FindDoubleWeaponTwin(*head) < 0)
      gConfigData->Objects.insert(gConfigData->Objects.begin() + at + 1, std::move(other));
    Said("the object " + InQuotes(head->Name) + ": a double weapon of two heads");
  }

  // Each "Save" of a creature type of that name that still holds its shipped
  // figure ("From": 1 good, 0 poor) takes the one given ("To"); one the user
  // changed stays, as does a type the rules lack.
  void CorrectCreatureType(xmlNode* update) {
    std::string name, save, from, to;
    const int row = XmlGetNonEmptyAttr(update, name, "Name") ? gConfigData->CreatureTypes.FindByName(name) : -1;
    RGCreatureType* type = gConfigData->CreatureTypes.At(row);
    if (!type) return;
    int* flags[] = {&type->goodFort, &type->goodRef, &type->goodWill};
    std::vector<std::string> changed;
    for (xmlNode* child = update->children; child; child = child->next) {
      if (!IsSchemaElement(child, "Save", ns_) || !XmlGetNonEmptyAttr(child, save, "Name") ||
          !XmlGetNonEmptyAttr(child, from, "From") || !XmlGetNonEmptyAttr(child, to, "To"))
        continue;
      const int at = gConfigData->SaveNames.IndexOf(save);
      const int was = XmlAttrToInt(from), now = XmlAttrToInt(to);
      if (at < 0 || at > 2 || *flags[at] != was || was == now) continue;
      *flags[at] = now;
      changed.push_back(std::string(now == 1 ? "a good " : "a poor ") + save + " save");
    }
    if (!changed.empty()) Said("the creature type " + InQuotes(type->name) + ": " + Joined(changed));
  }

  static std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text;
  }
  void Said(std::string change) { changes_.push_back(std::move(change)); }

  xmlDoc* doc_;
  xmlNs* ns_;
  std::vector<std::string>& changes_;
};

// The entries of every "Magic-Item-Update" of the rules' edition, had or not:
// each first shipped giving nothing, which the items made from it before hold;
// and of every "Magic-Item-Affect-Update", with the affect types it added.
void NoteLaterItemAffects(xmlNode* root, xmlNs* ns, TConfigData& config) {
  auto& later = config.MagicTables.LaterAffects;
  later.clear();
  std::string edition, tableName, name;
  for (xmlNode* e = root->children; e; e = e->next) {
    if (!IsSchemaElement(e, "Rule-Update", ns) || !XmlGetNonEmptyAttr(e, edition, "Edition") ||
        edition != config.ShippedEdition)
      continue;
    for (xmlNode* update = e->children; update; update = update->next) {
      const bool whole = IsSchemaElement(update, "Magic-Item-Update", ns);
      if ((!whole && !IsSchemaElement(update, "Magic-Item-Affect-Update", ns)) ||
          !XmlGetNonEmptyAttr(update, tableName, "Table") || !XmlGetNonEmptyAttr(update, name, "Name"))
        continue;
      RGMagicTables::LaterItemAffects entry{tableName, name, {}};
      if (!whole) {
        RGAffects added;
        for (xmlNode* child = update->children; child; child = child->next)
          if (IsSchemaElement(child, "Affects", ns)) ReadAffects(root->doc, added, ns, child);
        for (const RGAffect& affect : added.Items)
          if (affect.Type >= 0 && std::find(entry.types.begin(), entry.types.end(), affect.Type) == entry.types.end())
            entry.types.push_back(affect.Type);
        if (entry.types.empty()) continue;
      }
      later.push_back(std::move(entry));
    }
  }
}

}  // namespace

RuleUpdatesOutcome FillFromRuleUpdates(const std::filesystem::path& file) {
  RuleUpdatesOutcome outcome;
  std::error_code ec;
  if (!gConfigData || !std::filesystem::is_regular_file(file, ec)) return outcome;
  const XmlParseResult parsed = ParseXmlFile(file);
  xmlNs* ns = parsed.doc ? FindSchemaNamespace(parsed.doc.get()) : nullptr;
  // A damaged file is not half applied.
  if (!ns || parsed.recovered || RGXMLConfig::ClassifyDocument(parsed.doc.get()) != kXmlConfig) {
    ErrorMessage("The rule updates in %s could not be read; the rules were not updated from it.",
                 file.string().c_str());
    return outcome;
  }
  outcome.read = true;
  TConfigData& config = *gConfigData;
  if (config.ShippedEdition.empty()) return outcome;
  NoteLaterItemAffects(xmlDocGetRootElement(parsed.doc.get()), ns, config);
  UpdateApplier applier(parsed.doc.get(), ns, outcome.changes);
  std::string id, edition;
  for (xmlNode* e = xmlDocGetRootElement(parsed.doc.get())->children; e; e = e->next) {
    if (!IsSchemaElement(e, "Rule-Update", ns) || !XmlGetNonEmptyAttr(e, id, "Id") ||
        !XmlGetNonEmptyAttr(e, edition, "Edition") || edition != config.ShippedEdition || config.HadRuleUpdate(id))
      continue;
    applier.Apply(e);
    config.AppliedRuleUpdates.push_back(id);
    outcome.applied.push_back(id);
  }
  return outcome;
}
