// The character document writer: the root and the "Character" element in the
// order stylesheets expect it.
#include <string>

#include "character/affect_types.h"
#include "character/character.h"
#include "creatures/monster_stats.h"
#include "editors/deities.h"
#include "editors/domains.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/experience_and_loads.h"
#include "rules/held_class.h"
#include "rules/text_utils.h"
#include "rules/vocabulary.h"
#include "xmldata/character_document.h"
#include "xmldata/character_document_texts.h"
#include "xmldata/encounter_records_xml.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_namespace.h"

namespace {

std::string Decimal(int n) { return std::to_string(n); }

const std::string* ConfigName(const RGStrings& list, int position) {
  return position >= 0 && position < list.Count() ? &list[static_cast<std::size_t>(position)] : nullptr;
}

// What a template holds out of force is written in its usual element with this
// mark: an earlier reader, which passes over attributes it does not know, keeps
// the record, and no sheet lists it.
void MarkOutOfForce(xmlNode* e) { XmlSetText(e, "In-Force", "No"); }

void WriteLevels(character& c, xmlNs* ns, xmlNode* parent) {
  xmlNode* levels = XmlAddChild(parent, ns, "Levels");
  const int total = c.LastLevel + 1;
  XmlSetInt(levels, "Total", total);
  const int effective = c.GetCharacterLevel(true);
  if (effective != total) XmlAddTextChild(levels, ns, "Effective", Decimal(effective));
  if (c.GetRaceHitDice() > 0) XmlAddTextChild(levels, ns, "Race", Decimal(c.GetRaceHitDice()));
  if (total < 1) return;
  for (int i = 0; i < gConfigData->ClassCount(); ++i) {
    const class_data& cls = gConfigData->Classes[static_cast<std::size_t>(i)];
    const int count = cls.Name.empty() ? 0 : c.GetClassLevels(i);
    if (count <= 0) continue;
    xmlNode* e = XmlAddChild(levels, ns, "Class");
    XmlAddTextChild(e, ns, "Name", cls.Name);
    XmlAddTextChild(e, ns, "Abbrev", cls.Abbreviation);
    XmlAddTextChild(e, ns, "Levels", Decimal(count));
  }
  for (int level = 0; level < total && level < c.ClassLevels.Count(); ++level) {
    const ClassLevelPick& pick = c.ClassLevels[static_cast<std::size_t>(level)];
    xmlNode* e = XmlAddChild(levels, ns, "Level");
    XmlSetInt(e, "Value", level + 1);
    XmlSetText(e, "Class", pick.ClassName());
    XmlSetText(e, "Caster", pick.CasterName());
    XmlSetInt(e, "Hit-Points", pick.HitPoints);
    XmlSetInt(e, "Skill-Points", pick.SkillPoints);
    // The Intelligence the level's skill points follow, so that a later one gives none to it.
    if (pick.IntelligenceModifier) XmlSetInt(e, "Intelligence-Modifier", *pick.IntelligenceModifier);
    // The ability this level's increase raised, so that losing the level lowers it.
    const RGStrings& stats = gConfigData->StatNames;
    if (pick.AbilityRaised >= 0 && pick.AbilityRaised < stats.Count())
      XmlSetText(e, "Ability-Raised", stats[static_cast<std::size_t>(pick.AbilityRaised)]);
  }
}

void WriteSchools(character& c, xmlNs* ns, xmlNode* parent) {
  if (c.SumAffects(kAffectSchoolBonus, "Any") <= 0) return;
  for (const RGSpellGroup& group : gConfigData->SpellGroups) {
    if (c.TotalAffectsFor(group.Name, kAffectSchoolBonus) > 0)
      XmlSetText(XmlAddChild(parent, ns, "School-Specialization"), "School", group.Name);
    if (c.TotalAffectsFor(group.Name, kAffectSchoolBarred) > 0)
      XmlSetText(XmlAddChild(parent, ns, "School-Barred"), "School", group.Name);
  }
}

void WriteHitPoints(character& c, xmlNs* ns, xmlNode* parent) {
  xmlNode* e = XmlAddChild(parent, ns, "Hit-Points");
  XmlSetInt(e, "Total", c.HitPoints);
  std::string text;
  c.GetHitDiceText(text);
  XmlSetText(e, "String", text);
  if (c.RaceHitPoints > 0) {
    xmlNode* race = XmlAddTextChild(e, ns, "Race", Decimal(c.RaceHitPoints));
    // The racial dice as rolled, which the figure is worked from at the Constitution the character has.
    std::string rolls;
    for (const int roll : c.RacialHitDieRolls()) rolls += (rolls.empty() ? "" : " ") + Decimal(roll);
    if (!rolls.empty()) XmlSetText(race, "Rolls", rolls);
  }
  const int count = std::min(c.NpcHitPointCount, static_cast<int>(c.NpcHitPoints.Values.size()));
  for (int i = 0; i < count; ++i)
    XmlSetInt(XmlAddChild(e, ns, "NPC-Hit-Points"), "Total", c.NpcHitPoints.Values[static_cast<std::size_t>(i)].Value);
}

void WriteStatsAndSaves(character& c, xmlNs* ns, xmlNode* parent) {
  const RGStrings& names = gConfigData->StatNames;
  xmlNode* stats = XmlAddChild(parent, ns, "Stats");
  for (int i = 0; i < names.Count(); ++i) {
    xmlNode* e = XmlAddChild(stats, ns, "Stat");
    XmlSetText(e, "Name", names[static_cast<std::size_t>(i)]);
    const std::string* abbrev = ConfigName(gConfigData->StatAbbrevs, i);
    XmlSetText(e, "Abbrev", abbrev ? *abbrev : std::string());
    // The score as rolled, also where a template takes the ability away: read
    // back, it is there again once the template goes.
    XmlSetInt(e, "Base", c.GetRolledAbilityScore(i));
    XmlSetInt(e, "Race-Modified", c.GetBaseAbilityScore(i));
    XmlSetInt(e, "Modified", c.GetAbilityScore(i, true));
    XmlSetInt(e, "Base-Modifier", c.GetAbilityModifier(i, false));
    XmlSetInt(e, "Total-Modifier", c.GetAbilityModifier(i, true));
  }
  xmlNode* saves = XmlAddChild(parent, ns, "Saves");
  for (int s = 0; s < gConfigData->SaveNames.Count(); ++s) {
    const std::string* stat = ConfigName(gConfigData->SaveStats, s);
    const int ability = stat ? names.IndexOf(*stat) : -1;
    if (ability < 0) continue;
    const std::string& name = gConfigData->SaveNames[static_cast<std::size_t>(s)];
    xmlNode* e = XmlAddChild(saves, ns, "Save");
    XmlSetText(e, "Name", name);
    const std::string* abbrev = ConfigName(gConfigData->SaveAbbrevs, s);
    XmlSetText(e, "Abbrev", abbrev ? *abbrev : std::string());
    const std::string* statAbbrev = ConfigName(gConfigData->StatAbbrevs, ability);
    XmlSetText(e, "Stat-Abbrev", statAbbrev ? *statAbbrev : std::string());
    XmlSetInt(e, "Total", c.GetSave(s));
    XmlSetInt(e, "Base", c.GetSaveBase(s));
    XmlSetInt(e, "Stat", c.GetSaveAbilityModifier(s));
    // Misc holds every bonus the other columns do not (luck, morale, sacred...), so
    // that base, ability, misc, race and resistance add up to the total in any sheet.
    XmlSetInt(e, "Misc", c.GetSaveOtherBonuses(s));
    XmlSetInt(e, "Race", c.GetSaveBonusOfType(s, "Racial"));
    XmlSetInt(e, "Resistance", c.GetSaveBonusOfType(s, "Resistance"));
  }
}

void WriteArmorClass(character& c, xmlNs* ns, xmlNode* parent) {
  c.CalcArmorClass();
  xmlNode* e = XmlAddChild(parent, ns, "Armor-Class");
  XmlSetInt(e, "Total", c.ArmorClass);
  std::string text;
  c.GetArmorClassText(text);
  XmlSetText(e, "String", text);
  XmlAddTextChild(e, ns, "Check-Penalty", CheckPenaltyText(c.GetArmorCheckPenalty()));
  XmlAddTextChild(e, ns, "Arcane-Failure", Decimal(c.GetSpellFailure()) + "%");
  XmlAddTextChild(e, ns, "Max-Dex", Decimal(c.GetMaxDexBonus()));
  XmlAddTextChild(e, ns, "Stat", Decimal(c.GetDexBonusToAC()));
  XmlAddTextChild(e, ns, "Flat-Footed", Decimal(c.GetFlatFootedAC()));
  XmlAddTextChild(e, ns, "Touch", Decimal(c.GetTouchAC()));
  XmlAddTextChild(e, ns, "Base", Decimal(c.CalcBaseArmorClass(true)));
  XmlAddTextChild(e, ns, "Natural", Decimal(c.GetNaturalArmorBonus()));
  XmlAddTextChild(e, ns, "Class", Decimal(c.GetClassArmorBonus()));
  XmlAddTextChild(e, ns, "Deflection", Decimal(c.GetDeflectionBonus()));
  XmlAddTextChild(e, ns, "Gear", Decimal(c.GetArmorItemsBonus()));
  XmlAddTextChild(e, ns, "Armor", Decimal(c.GetArmorBonusText(nullptr)));
  XmlAddTextChild(e, ns, "Size-Bonus", Decimal(c.GetSizeModifier()));
  std::string shield;
  XmlAddTextChild(e, ns, "Shield", Decimal(c.GetShieldBonusText(shield)));
}

void WriteDefences(character& c, xmlNs* ns, xmlNode* parent) {
  xmlNode* dr = XmlAddChild(parent, ns, "Damage-Reduction");
  std::string text;
  c.GetDamageReductionText(text);
  XmlSetText(dr, "String", text);
  for (const std::string& category : gConfigData->DamageCategories) {
    const int value = c.GetDamageReduction(category);
    // A category name that cannot be an element name is left out rather than
    // making a document that no reader accepts.
    if (value > 0 && xmlValidateNCName(XmlChars(category.c_str()), 0) == 0)
      XmlAddTextChild(dr, ns, category.c_str(), Decimal(value));
  }
  XmlSetInt(XmlAddChild(parent, ns, "Spell-Resistance"), "Value", c.GetSpellResistance());

  xmlNode* init = XmlAddChild(parent, ns, "Initiative");
  XmlSetInt(init, "Total", c.GetInitiative());
  XmlAddTextChild(init, ns, "Stat", Decimal(c.GetAbilityModifier(kDexterity, true)));
  XmlAddTextChild(init, ns, "Other", Decimal(c.GetInitiativeMisc()));
  XmlAddTextChild(init, ns, "String", SignedAboveZero(c.GetInitiative()));
}

void WriteCapacityAndAttacks(character& c, xmlNs* ns, xmlNode* parent) {
  xmlNode* carry = XmlAddChild(parent, ns, "Carrying-Capacity");
  static constexpr const char* kLoads[] = {"Light", "Medium", "Heavy", "Lift-Over", "Lift-Off", "Drag"};
  const int strength = c.GetAbilityScore(0, true);
  for (int kind = 0; kind < 6; ++kind)
    XmlAddTextChild(carry, ns, kLoads[kind], Decimal(CarryingCapacity(kind, strength, c.GetSize())));
  std::string carried;
  c.GetWeightCarriedText(carried);
  XmlAddTextChild(carry, ns, "Total-Carried", carried);

  WriteAttackBonusElement(c, ns, parent);
}

void WriteMiscAndMoney(character& c, xmlNs* ns, xmlNode* parent) {
  const std::string* alignment = ConfigName(gConfigData->AlignmentNames, c.Alignment);
  xmlNode* written =
      XmlAddTextChild(parent, ns, "Alignment", alignment ? *alignment : c.KeptAlignment.empty() ? "None" : c.KeptAlignment);
  // The character's own alignment is the element's, which every reader keeps; the
  // one a template gives while it holds is shown beside it.
  if (const int shown = c.ShownAlignment(); shown != c.Alignment)
    if (const std::string* given = ConfigName(gConfigData->AlignmentNames, shown)) XmlSetText(written, "Shown", *given);

  xmlNode* misc = XmlAddChild(parent, ns, "Misc");
  XmlSetInt(misc, "Height-Inches", c.Height);
  XmlSetText(misc, "Height", FormatToString("%d ft. %d in.", c.Height / 12, c.Height % 12));
  XmlSetInt(misc, "Weight", c.Weight);
  XmlSetInt(misc, "Age", c.Age);
  XmlSetText(misc, "Size", SizeText(c.GetSize()));
  XmlSetText(misc, "Gender", c.Gender == 1 ? "Female" : "Male");
  const RGCreatureType* type = gConfigData->CreatureTypes.At(c.GetCreatureType());
  XmlSetText(misc, "Creature-Type", type ? type->name : "None");
  XmlSetText(misc, "Sub-Type", c.GetRaceSubType());

  XmlSetText(XmlAddChild(parent, ns, "Challenge-Rating"), "Total", ChallengeRatingText(c.GetChallengeRating()));

  xmlNode* money = XmlAddChild(parent, ns, "Money");
  XmlSetInt(money, "Starting", c.StartingMoney);
  const int wealth = c.GetWealth();
  XmlSetInt(money, "Total", wealth);
  XmlSetText(money, "String", wealth < 1 ? "None" : c.Coins.Format(true));
  if (!c.Coins.Empty()) WriteCoins(c.Coins, "Coins", ns, parent);
}

void WriteFeats(character& c, xmlNs* ns, xmlNode* parent) {
  xmlNode* feats = XmlAddChild(parent, ns, "Feats");
  // A feat a template took away is kept in its place with a mark of its own,
  // which an earlier reader passes over and keeps, and no sheet lists.
  const std::vector<bool> inForce = c.FeatsInForce();
  for (std::size_t i = 0; i < c.FeatsPicked.Items.size(); ++i) {
    const FeatPickedData& pick = c.FeatsPicked.Items[i];
    xmlNode* e = XmlAddChild(feats, ns, "Feat");
    XmlSetText(e, "Name", pick.FeatName);
    XmlSetText(e, "Sub-Name", pick.Choice.empty() ? "None" : pick.Choice);
    XmlSetText(e, "Total-Name", pick.DisplayName + c.GetDailyUsesText(pick.FeatName));
    const FeatData* definition = pick.GetFeatData();
    if (definition && !definition->CategoryGroup.empty() && !platform::EqualsNoCase(definition->CategoryGroup, "None"))
      XmlSetText(e, "Category", definition->CategoryGroup);
    const bool special = definition && definition->ClassSpecial >= 7 && definition->ClassSpecial <= 9;
    XmlSetYesNo(e, "Special", special);
    XmlSetText(e, "Given-Type", std::string(VocabularyWord(kPickKindWords, pick.PickKind)));
    XmlSetText(e, "Given-Class", HeldClassName(pick.ClassIndex, pick.KeptClass));
    XmlSetText(e, "Given-By", pick.GivenBy);
    XmlSetInt(e, "Character-Level", pick.CharLevel < 0 ? 0 : pick.CharLevel);
    if (!inForce.empty() && !inForce[i]) MarkOutOfForce(e);
    if (!pick.Affects.Empty()) WriteAffects(pick.Affects, ns, e);
  }
}

void WriteLanguagesAndFeatures(character& c, xmlNs* ns, xmlNode* parent) {
  xmlNode* languages = XmlAddChild(parent, ns, "Languages");
  XmlSetInt(languages, "Taken", c.LanguagesTaken);
  // A mindless creature speaks none: those it learned are kept with the mark no sheet lists.
  const bool spoken = !c.LanguagesTakenAway();
  for (const std::string& name : c.Languages) {
    xmlNode* language = XmlAddChild(languages, ns, "Language");
    XmlSetText(language, "Name", name);
    if (!spoken) MarkOutOfForce(language);
  }
  // The languages the race and affects give, which the reader leaves to the race.
  for (const std::string& name : c.GetSpokenLanguages())
    if (!c.Languages.Find(name)) XmlSetText(XmlAddChild(languages, ns, "Free-Language"), "Name", name);

  for (const WeaponProficiencyData& proficiency : c.WeaponProficiencies) {
    xmlNode* e = XmlAddChild(parent, ns, "Weapon-Proficiency");
    XmlSetText(e, "Name", proficiency.WeaponName);
    XmlSetText(e, "Class", HeldClassName(proficiency.Source, proficiency.KeptSource));
  }

  // Every feature is kept for the reader; a feature's display is the sheets' own
  // text of it (a superseded step shows its present one, a music ability out
  // of reach its bardic music), so stylesheets show one entry per display with
  // its count and uses.
  for (int i = 0; i < c.ClassFeatures.Count(); ++i) {
    const RGClassFeature& feature = c.ClassFeatures.Items[static_cast<std::size_t>(i)];
    const std::string display = c.GetListedFeatureText(i);
    WriteFeature(feature, c.ClassFeatures.GetCountByName(feature.Name, &c), ns, parent, &display);
  }
  // What a template holds out of force is a feature of its own with its mark,
  // which an earlier reader keeps and no sheet lists.
  for (const RGClassFeature& feature : c.HeldFeatures) MarkOutOfForce(WriteFeature(feature, 0, ns, parent, &feature.Name));
  RGClassFeature granted;
  for (int n = 0; n < 1000 && c.GetFeatSpecialAbility(n, granted, -1); ++n) {
    const std::string display = c.GetFeatureText(granted);
    WriteFeature(granted, c.ClassFeatures.GetCountByName(granted.Name, &c), ns, parent, &display);
  }

  for (const RGDomainPick& pick : c.DomainPicks) {
    const RGDomain* domain = pick.GetDomain();
    XmlAddTextChild(parent, ns, "Domain-Choice", domain ? domain->Name : pick.Name);
  }
}

void WriteCustomPoints(character& c, xmlNs* ns, xmlNode* parent) {
  const int levels = std::min(c.LastLevel + 1, RGCharacterPoint::kLevels);
  for (const RGCharacterPoint& point : c.CharacterPoints) {
    xmlNode* e = XmlAddChild(parent, ns, "Custom-Point");
    XmlSetText(e, "Name", point.Name);
    XmlSetInt(e, "Total", c.GetPointTypeValue(point.Name, {}));
    // A point the rules switch off is kept with its levels but is no value of the character.
    XmlSetYesNo(e, "Active", point.IsActive(&c));
    for (int level = 0; level < levels; ++level) {
      xmlNode* row = XmlAddChild(e, ns, "Level");
      XmlSetInt(row, "Number", level + 1);
      XmlSetInt(row, "Rolled", point.Roll(level));
      XmlSetInt(row, "Modifier", point.Adjustment(level));
    }
  }
}

// A skill by its name and the ranks of each level alone: one the loaded rules
// lack, as it was read, or the ranks a template that takes the skills away
// leaves for when it goes (then marked), which no sheet lists: it shows no rank.
xmlNode* WriteSkillRanks(const SkillPick& pick, const std::string& name, xmlNs* ns, xmlNode* parent) {
  xmlNode* e = XmlAddChild(parent, ns, "Skill");
  XmlSetText(e, "Name", name);
  for (std::size_t level = 0; level < pick.LevelRanks.size(); ++level) {
    const float bought = pick.LevelRanks[level];
    if (bought <= 0.0f) continue;
    xmlNode* spent = XmlAddChild(e, ns, "Level-Spent");
    XmlSetInt(spent, "Level", static_cast<int>(level) + 1);
    XmlSetText(spent, "Ranks", FormatToString("%f", static_cast<double>(bought)));
  }
  return e;
}

}  // namespace

void WriteAttackBonusElement(character& c, xmlNs* ns, xmlNode* parent, bool proficientWithArmor) {
  const long long base = c.GetBaseAttack();
  const int str = c.GetAbilityModifier(0, true);
  const int dex = c.GetAbilityModifier(1, true);
  const int size = c.GetSizeModifier();
  // Attack affects and armour penalties count on every attack, as the weapons show them.
  const int misc = c.GetAttackMisc(proficientWithArmor);
  xmlNode* attack = XmlAddChild(parent, ns, "Attack-Bonus");
  XmlSetInt(attack, "Base", base);
  XmlSetInt(attack, "Melee", base + str + size + misc);
  XmlSetInt(attack, "Melee-Stat", str);
  XmlSetInt(attack, "Ranged", base + dex + size + misc);
  XmlSetInt(attack, "Ranged-Stat", dex);
  // A character of single actions (a zombie) makes one attack a round: no two together.
  if (c.TakesSingleActionsOnly()) XmlSetYesNo(attack, "Single-Actions", true);
  XmlAddTextChild(attack, ns, "Size-Bonus", std::to_string(size));
  XmlAddTextChild(attack, ns, "Grapple", SignedAboveZero(c.GetGrapple()));
}

int RGXMLCharacter::Write(character* who) {
  if (who) character_ = who;
  if (!character_) return 1;
  document_.reset(xmlNewDoc(XmlChars("1.0")));
  xmlNs* ns = nullptr;
  xmlNode* root = NewSchemaRoot(document_.get(), "Character-File", false, &ns);
  const int result = WriteCharacterElement(ns, root);
  if (result != 0) return result;
  return Save() ? 0 : 2;
}

int RGXMLCharacter::WriteCharacterElement(xmlNs* ns, xmlNode* parent) {
  if (!character_ || !gConfigData) return 1;
  character& c = *character_;
  xmlNode* e = XmlAddChild(parent, ns, "Character");
  XmlSetText(e, "Name", c.Name);
  WriteLevels(c, ns, e);
  WriteSchools(c, ns, e);
  WriteHitPoints(c, ns, e);
  XmlSetInt(XmlAddChild(e, ns, "Skill-Points"), "Total", c.StoredSkillPoints);
  WriteStatsAndSaves(c, ns, e);
  XmlAddTextChild(e, ns, "Character-Race", c.Race.Name);
  if (!c.RaceSkills.Empty()) WriteAffectsAs(c.RaceSkills, "Race-Skills", ns, e);
  if (!c.GeneralAffects.Empty()) WriteAffectsAs(c.GeneralAffects, "General-Affects", ns, e);
  XmlAddTextChild(e, ns, "Profession", c.ProfessionName);
  int maxDex = 0;
  int checkPenalty = 0;
  XmlAddTextChild(e, ns, "Speed", FormatToString("%d ft.", c.GetSpeed(maxDex, checkPenalty)));
  XmlAddTextChild(e, ns, "Deity", c.Deity.WrittenName());
  XmlAddTextChild(e, ns, "Last-Class", HeldClassName(c.CurrentClass, c.KeptCurrentClass));
  WriteArmorClass(c, ns, e);
  WriteDefences(c, ns, e);
  WriteCapacityAndAttacks(c, ns, e);
  WriteMiscAndMoney(c, ns, e);
  WriteFeats(c, ns, e);
  xmlNode* items = XmlAddChild(e, ns, "Items");
  int position = 0;
  for (const ItemCarried& item : c.ItemsCarried) WriteItem(c, item, position++, ns, items);
  // A monk that carries no unarmed strike fights with one all the same: the
  // sheets find it beside the items, where reading the file takes no item of it.
  if (std::optional<character> armed = c.CopyWithUnarmedStrike()) {
    const int unarmed = armed->ItemsCarried.Count() - 1;
    WriteItem(*armed, armed->ItemsCarried[static_cast<std::size_t>(unarmed)], unarmed, ns, e);
    xmlNodeSetName(xmlGetLastChild(e), reinterpret_cast<const xmlChar*>("Unarmed-Strike"));
  }
  xmlNode* skills = XmlAddChild(e, ns, "Skills");
  const bool noSkills = c.SkillsTakenAway();
  for (int skill = 0; !noSkills && skill < gConfigData->SkillCount(); ++skill) WriteSkill(c, skill, ns, skills);
  for (const SkillPick& pick : c.SkillsPicked) {
    if (pick.Skill < 0 && !pick.KeptName.empty()) WriteSkillRanks(pick, pick.KeptName, ns, skills);
    else if (noSkills && pick.TotalRanks > 0.0f && pick.GetSkill())
      MarkOutOfForce(WriteSkillRanks(pick, pick.GetSkill()->GetDisplayName(), ns, skills));
  }
  WriteSpells(c, ns, XmlAddChild(e, ns, "Spells"));
  WriteLanguagesAndFeatures(c, ns, e);
  WriteCustomPoints(c, ns, e);
  if (!c.Notes.Empty()) WriteNotes(c.Notes, ns, e);
  return 0;
}
