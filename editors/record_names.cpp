/*
 * Checks the names given to configuration records. Each RefuseRecordName answers a refusal text
 * when a name is blank or clashes with another record of the same list, and nullopt when the name
 * is accepted. FindSharedRecordName scans the whole configuration for the first name that two
 * records share. Most kinds compare names trimmed and ignoring case. Objects are also split by the
 * second head, communities by the file name they would be saved under, and skills by the names
 * they show with their parent. The record itself is skipped by address, so only an element of the
 * list escapes clashing with its own name.
 */
#include "editors/record_names.h"

#include <map>
#include <unordered_set>
#include <memory>
#include <type_traits>

#include "creatures/creature.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"
#include "xmldata/xml_config.h"

namespace {

struct KindWords {
  const char* one;   // "feat", "table of this group"
  const char* many;  // "feats"
};

const KindWords kClassWords{"class", "classes"};
const KindWords kRaceWords{"race", "races"};
const KindWords kFeatWords{"feat", "feats"};
const KindWords kSkillWords{"skill", "skills"};
const KindWords kObjectWords{"object", "objects"};
const KindWords kProfessionWords{"profession", "professions"};
const KindWords kDomainWords{"domain", "domains"};
const KindWords kDeityWords{"deity", "deities"};
const KindWords kTableGroupWords{"table group", "table groups"};
const KindWords kTableWords{"table of this group", "tables of one group"};
const KindWords kChartWords{"chart", "charts"};
const KindWords kSpellChartWords{"spell chart", "spell charts"};
const KindWords kMagicTableWords{"magic item table", "magic item tables"};
const KindWords kCreatureTypeWords{"creature type", "creature types"};
const KindWords kListGenWords{"list generator", "list generators"};
const KindWords kMaterialWords{"material", "materials"};
const KindWords kDemographicsWords{"demographics table", "demographics tables"};
const KindWords kCommunityWords{"community", "communities"};
const KindWords kCustomPointWords{"custom point", "custom points"};
const KindWords kCoinWords{"coin type", "coin types"};
const KindWords kTrapWords{"trap", "traps"};
const KindWords kEncounterTableWords{"encounter table", "encounter tables"};
const KindWords kSpellWords{"spell of this chart", "spells of one chart"};
const KindWords kCreatureWords{"creature", "creatures"};

// An empty name counts as blank, as does one of only spaces and tabs.
bool IsBlank(std::string_view name) { return name.find_first_not_of(" \t") == std::string_view::npos; }

std::string EmptyRefusal(const KindWords& words) { return "Every " + std::string(words.one) + " needs a name."; }

std::string TakenRefusal(const KindWords& words, std::string_view other) {
  return "Another " + std::string(words.one) + " is already named \"" + std::string(other) + "\".";
}

// Lists hold their records by value, in shared pointers or in unique pointers.
template <class T>
const auto& Record(const T& item) {
  // Elements that can be dereferenced (shared or unique pointers) are unwrapped; plain records are
  // used as they are.
  if constexpr (requires { *item; })
    return *item;
  else
    return item;
}

// What the records of most kinds are told apart by: the name, case and the
// blanks around it aside ("dodge " is "Dodge" to the reader and to the user).
template <class T>
std::string PlainKey(const T&, std::string_view name) {
  // For example, " Dodge " gives the key "dodge".
  return platform::FoldCase(TrimBlanks(name));
}

// The first other record of the list that `same` says the name would clash with.
template <class Range, class T, class NameOf, class Same>
NameRefusal RefuseWhere(const Range& records, const T& self, std::string_view name, const KindWords& words,
                        NameOf nameOf, Same same) {
  // A blank name is refused before the list is searched, so it is refused even when the list is
  // empty.
  if (IsBlank(name)) return EmptyRefusal(words);
  for (const auto& item : records) {
    const T& other = Record(item);
    // Identity is by address, so a copy of a record that is not held in the list clashes with its
    // original.
    if (&other != &self && same(other)) return TakenRefusal(words, nameOf(other));
  }
  return std::nullopt;
}

// The name checked at every keystroke of some pages: compared in place, without copies.
template <class Range, class T, class NameOf>
NameRefusal Refuse(const Range& records, const T& self, std::string_view name, const KindWords& words, NameOf nameOf) {
  return RefuseWhere(records, self, name, words, nameOf,
                     [&](const T& other) {
                       // Compares the trimmed names ignoring case, without building key strings.
                       return SameRecordName(nameOf(other), name);
                     });
}

template <class Range, class T, class NameOf, class KeyOf>
NameRefusal Refuse(const Range& records, const T& self, std::string_view name, const KindWords& words, NameOf nameOf,
                   KeyOf keyOf) {
  // The new name's key is built once; each other record's key is built from its current name.
  const std::string key = keyOf(self, name);
  return RefuseWhere(records, self, name, words, nameOf,
                     [&](const T& other) { return keyOf(other, nameOf(other)) == key; });
}

template <class Range, class T>
bool Holds(const Range& records, const T& record) {
  for (const auto& item : records)
    if (&Record(item) == &record) return true;
  return false;
}

std::string SharedText(const KindWords& words, std::string_view name) {
  return "Two " + std::string(words.many) + " are named \"" + std::string(name) + "\".";
}

// The first name two records of the list share by their keys.
template <class Range, class NameOf, class KeyOf>
std::optional<std::string> Shared(const Range& records, const KindWords& words, NameOf nameOf, KeyOf keyOf) {
  std::unordered_set<std::string> seen;
  for (const auto& item : records) {
    const auto& record = Record(item);
    // The refusal names the later record of a pair; for example, feats "Dodge" and "dodge " report
    // "Two feats are named "dodge "."
    if (!seen.insert(keyOf(record, nameOf(record))).second) return SharedText(words, nameOf(record));
  }
  return std::nullopt;
}

template <class Range, class NameOf>
std::optional<std::string> Shared(const Range& records, const KindWords& words, NameOf nameOf) {
  using T = std::remove_cvref_t<decltype(Record(*std::begin(records)))>;
  // Without a key function, records are compared by PlainKey.
  return Shared(records, words, nameOf, PlainKey<T>);
}

const auto kName = [](const auto& record) -> const std::string& { return record.Name; };
// For kinds whose name field is spelled in lower case.
const auto kLowerName = [](const auto& record) -> const std::string& { return record.name; };

// The head is part of what tells objects apart, as a load tells them apart.
bool IsSecondHead(const Obj_Data& object) { return object.Kind == kObjectWeapon && object.IsSecondHead(); }
std::string ObjectKey(const Obj_Data& object, std::string_view name) {
  // The first character keeps heads apart: "Axe" as a second head keys as "2axe", and as a first
  // head as "1axe".
  return (IsSecondHead(object) ? '2' : '1') + platform::FoldCase(name);
}

std::string SkillShownAs(const RGSkillClass& skill, std::string_view name) {
  // A skill with parent "Craft" and name "Pottery" shows as "Craft (Pottery)".
  return skill.HasParent() ? skill.Parent + " (" + std::string(name) + ")" : std::string(name);
}

std::string CoinName(const RGCoin& coin) { return coin.GetName(); }

// A community is saved to a file named after it: names that make one file name
// are one name.
std::string CommunityKey(const RGPopulation&, std::string_view name) {
  // Names that MakeSafeFileName turns into the same file name get the same key, so they clash.
  std::string safe(TrimBlanks(name));
  MakeSafeFileName(safe);
  return platform::FoldCase(safe);
}

}  // namespace

bool SameRecordName(std::string_view a, std::string_view b) {
  // " Dodge" and "dodge" are the same name.
  return platform::EqualsNoCase(TrimBlanks(a), TrimBlanks(b));
}

NameRefusal RefuseRecordName(const TConfigData& config, const class_data& record, std::string_view name) {
  return Refuse(config.Classes, record, name, kClassWords, kName);
}

NameRefusal RefuseRecordName(const TConfigData& config, const race_data& record, std::string_view name) {
  return Refuse(config.Races, record, name, kRaceWords, kName);
}

NameRefusal RefuseRecordName(const TConfigData& config, const FeatData& record, std::string_view name) {
  return Refuse(config.Feats.Items, record, name, kFeatWords, kName);
}

NameRefusal RefuseRecordName(const TConfigData& config, const RGSkillClass& record, std::string_view name) {
  if (IsBlank(name)) return EmptyRefusal(kSkillWords);
  name = TrimBlanks(name);
  const std::string shown = SkillShownAs(record, name);
  for (const RGSkillClass& other : config.Skills) {
    if (&other == &record) continue;
    const std::string otherShown = other.GetDisplayName();
    // A skill is refused when another shows the same name, when another shows the plain name, or
    // when another's plain name is the name this skill would show. For example, "Craft (Pottery)"
    // under a parent clashes with a parentless skill named "Craft (Pottery)".
    if (platform::EqualsNoCase(otherShown, shown) || platform::EqualsNoCase(otherShown, name) ||
        platform::EqualsNoCase(other.Name, shown))
      return TakenRefusal(kSkillWords, otherShown);
  }
  return std::nullopt;
}

NameRefusal RefuseRecordName(const TConfigData& config, const Obj_Data& record, std::string_view name) {
  return RefuseWhere(config.Objects, record, name, kObjectWords, kName, [&](const Obj_Data& other) {
    // An object clashes only with one of the same head, so a weapon and its second head may share
    // a name.
    return IsSecondHead(other) == IsSecondHead(record) &&
           SameRecordName(other.Name, name);
  });
}

NameRefusal RefuseRecordName(const TConfigData& config, const Profession& record, std::string_view name) {
  return Refuse(config.Professions.Items, record, name, kProfessionWords, kName);
}

NameRefusal RefuseRecordName(const TConfigData& config, const RGDomain& record, std::string_view name) {
  return Refuse(config.Domains, record, name, kDomainWords, kName);
}

NameRefusal RefuseRecordName(const TConfigData& config, const RGDeity& record, std::string_view name) {
  return Refuse(config.Deities, record, name, kDeityWords, kName);
}

NameRefusal RefuseRecordName(const TConfigData& config, const RGTableGroup& record, std::string_view name) {
  return Refuse(config.Tables.Groups, record, name, kTableGroupWords, kName);
}

NameRefusal RefuseRecordName(const TConfigData& config, const RGTableClass& record, std::string_view name) {
  // A table is checked only against its own group, so tables of different groups may share a name;
  // a table in no group is checked only for blankness.
  for (const RGTableGroup& group : config.Tables.Groups)
    if (Holds(group.Tables, record)) return Refuse(group.Tables, record, name, kTableWords, kName);
  return IsBlank(name) ? NameRefusal(EmptyRefusal(kTableWords)) : std::nullopt;
}

NameRefusal RefuseRecordName(const TConfigData& config, const RGChart& record, std::string_view name) {
  // A chart held among the spell charts is checked against them; any other chart is checked
  // against the game charts.
  if (Holds(config.SpellCharts.Items, record))
    return Refuse(config.SpellCharts.Items, record, name, kSpellChartWords, kName);
  return Refuse(config.Charts.Items, record, name, kChartWords, kName);
}

NameRefusal RefuseRecordName(const TConfigData& config, const RGCreatureType& record, std::string_view name) {
  return Refuse(config.CreatureTypes.Rows, record, name, kCreatureTypeWords, kLowerName);
}

NameRefusal RefuseRecordName(const TConfigData& config, const RGListGen& record, std::string_view name) {
  return Refuse(config.ListGens.Items, record, name, kListGenWords, kLowerName);
}

NameRefusal RefuseRecordName(const TConfigData& config, const RGMaterial& record, std::string_view name) {
  return Refuse(config.Materials.Items, record, name, kMaterialWords, kName);
}

NameRefusal RefuseRecordName(const TConfigData& config, const RGDemographics& record, std::string_view name) {
  return Refuse(config.Demographics.Tables, record, name, kDemographicsWords, kName);
}

NameRefusal RefuseRecordName(const TConfigData& config, const RGPopulation& record, std::string_view name) {
  return RefuseCommunityName(config.Populations, record, name);
}

NameRefusal RefuseCommunityName(const RGPopulationCollection& holder, const RGPopulation& record,
                                std::string_view name) {
  // Uses CommunityKey, so two names that make the same file name are refused as one name.
  return Refuse(holder.Communities, record, name, kCommunityWords, kName, CommunityKey);
}

NameRefusal RefuseRecordName(const TConfigData& config, const RGCustomPoint& record, std::string_view name) {
  return Refuse(config.CustomPoints.Items, record, name, kCustomPointWords, kName);
}

NameRefusal RefuseRecordName(const TConfigData& config, const RGCoin& record, std::string_view name) {
  // Coins are compared by GetName.
  return Refuse(config.Coins.Items, record, name, kCoinWords, CoinName);
}

NameRefusal RefuseRecordName(const TConfigData& config, const RGEncounterTable& record, std::string_view name) {
  return Refuse(config.EncounterTables, record, name, kEncounterTableWords, kLowerName);
}

NameRefusal RefuseSpellName(const RGChart& spellChart, int row, std::string_view name) {
  if (IsBlank(name)) return EmptyRefusal(kSpellWords);
  for (int r = 0; r < spellChart.RowCount(); ++r) {
    const std::string* spell = spellChart.GetCell(r, 0);
    // The edited row is skipped, as are rows without a first cell; names are compared ignoring
    // case but not trimmed.
    if (r != row && spell && platform::EqualsNoCase(*spell, name))
      return TakenRefusal(kSpellWords, *spell);
  }
  return std::nullopt;
}

NameRefusal RefuseCreatureName(const RGCreatures& creatures, std::string_view oldName, std::string_view name) {
  if (IsBlank(name)) return EmptyRefusal(kCreatureWords);
  // When no creature has the old name, self is -1, and no creature is skipped.
  const int self = creatures.FindByName(oldName);
  for (int i = 0; i < creatures.Count(); ++i) {
    const RGCreature& other = *creatures.Items[static_cast<std::size_t>(i)];
    // Creatures without stats take no part in the check.
    if (i != self && other.stats && platform::EqualsNoCase(other.stats->name, name))
      return TakenRefusal(kCreatureWords, other.stats->name);
  }
  return std::nullopt;
}

std::optional<std::string> FindSharedRecordName(const TConfigData& c) {
  // Skills are told apart by the names they show; a plain name that another
  // skill shows would be taken for that skill at the next load.
  std::map<std::string, std::string> shown;
  // Keyed by the folded name each skill shows; the first repeat is reported.
  for (const RGSkillClass& skill : c.Skills)
    if (!shown.emplace(platform::FoldCase(skill.GetDisplayName()), skill.GetDisplayName()).second)
      return SharedText(kSkillWords, skill.GetDisplayName());
  for (const RGSkillClass& skill : c.Skills) {
    const auto found = shown.find(platform::FoldCase(skill.Name));
    // A parented skill's plain name may not equal any name shown, since a skill showing "Pottery"
    // would be taken for "Craft (Pottery)" at load.
    if (skill.HasParent() && found != shown.end()) return SharedText(kSkillWords, skill.Name);
  }
  // Every list is checked before the loop looks at the results; the first one that found a shared
  // name, in this order, is returned.
  for (auto shared : {
           Shared(c.Classes, kClassWords, kName),
           Shared(c.Races, kRaceWords, kName),
           Shared(c.Feats.Items, kFeatWords, kName),
           Shared(c.Objects, kObjectWords, kName, ObjectKey),
           Shared(c.Professions.Items, kProfessionWords, kName),
           Shared(c.Domains, kDomainWords, kName),
           Shared(c.Deities, kDeityWords, kName),
           Shared(c.Tables.Groups, kTableGroupWords, kName),
           Shared(c.Charts.Items, kChartWords, kName),
           Shared(c.SpellCharts.Items, kSpellChartWords, kName),
           Shared(c.MagicTables.Tables, kMagicTableWords, kLowerName),
           Shared(c.CreatureTypes.Rows, kCreatureTypeWords, kLowerName),
           Shared(c.ListGens.Items, kListGenWords, kLowerName),
           Shared(c.Materials.Items, kMaterialWords, kName),
           Shared(c.Demographics.Tables, kDemographicsWords, kName),
           Shared(c.Populations.Communities, kCommunityWords, kName, CommunityKey),
           Shared(c.CustomPoints.Items, kCustomPointWords, kName),
           Shared(c.Coins.Items, kCoinWords, CoinName),
           Shared(c.Traps.Items, kTrapWords, kLowerName),
           Shared(c.EncounterTables, kEncounterTableWords, kLowerName),
       })
    if (shared) return shared;
  return std::nullopt;
}
