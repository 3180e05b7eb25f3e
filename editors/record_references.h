#pragma once
// Where the configuration names one of its records: prerequisites, the lists
// of classes, races and objects, affects, deities' domains, list generators,
// demographics, notes' charts. A record deleted while it is named there leaves
// rules that wait for something gone (a feat required by another can no longer
// be taken by anyone): these find every such place, and take them out.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "character/open_characters.h"

class TConfigData;
class FeatData;
class RGSkillClass;
class class_data;
class race_data;
class Obj_Data;
class Profession;
class RGDomain;
class RGDeity;
class RGChart;
class RGDemographics;

enum class ReferredKind { Feat, Skill, Class, Race, Object, Profession, Domain, Deity, Chart, Demographics };

// A record by its position in the configuration's list of its kind (charts:
// the charts, not the spell charts).
struct ReferredRecord {
  ReferredKind kind;
  int position;
};

// The record's place among the configuration's records of its kind; position
// -1 (naming nothing) for a record the configuration does not hold, such as a
// spell chart.
ReferredRecord ReferredRecordOf(const TConfigData& config, const FeatData& record);
ReferredRecord ReferredRecordOf(const TConfigData& config, const RGSkillClass& record);
ReferredRecord ReferredRecordOf(const TConfigData& config, const class_data& record);
ReferredRecord ReferredRecordOf(const TConfigData& config, const race_data& record);
ReferredRecord ReferredRecordOf(const TConfigData& config, const Obj_Data& record);
ReferredRecord ReferredRecordOf(const TConfigData& config, const Profession& record);
ReferredRecord ReferredRecordOf(const TConfigData& config, const RGDomain& record);
ReferredRecord ReferredRecordOf(const TConfigData& config, const RGDeity& record);
ReferredRecord ReferredRecordOf(const TConfigData& config, const RGChart& record);
ReferredRecord ReferredRecordOf(const TConfigData& config, const RGDemographics& record);

// The kind of record a character holds by that name; none for a kind characters do not hold.
std::optional<HeldRuleKind> HeldRuleKindOf(ReferredKind kind);

// Every place that names the record, worded for the user ("feat "Cleave":
// prerequisite"), in the order of the configuration's lists, each place once. A
// text that another record of the kind answers to as well (the other head of a
// double weapon) is no reference. Empty for a position outside the list.
std::vector<std::string> FindReferences(const TConfigData& config, const ReferredRecord& record);

// Takes out every place FindReferences lists, and returns that list: a
// requirement, a list entry, an affect (with the affects after it that take
// their target from it), a list generator's row or a demographics entry is
// removed; a requirement's list of feats loses the one name; a single field
// (favored class, favored weapon, a magic item's base object, a note's chart,
// a community's demographics, a feat's class line) goes back to its "no value"
// text. Of a group of alternatives the other members stay a group; how many of
// them must hold is at most how many are left. The record itself stays.
std::vector<std::string> RemoveReferences(TConfigData& config, const ReferredRecord& record);

// The record is about to take the name `newName` (it still has its old one):
// every place FindReferences lists comes to name it by the new name, and that
// list is returned. A feat asked for with its choice keeps the choice; a skill
// named with its parent skill keeps the parent. Nothing is taken out.
std::vector<std::string> RenameReferences(TConfigData& config, const ReferredRecord& record, std::string_view newName);

// Where the configuration's encounter tables name a creature of the creature
// database (a monster line names it, ignoring case), worded for the user
// ("encounter table "Forest", entry 3: monster line"), each entry once; a line
// not yet chosen ("New Monster") names none. The creatures live in their own
// file: only these places can name one.
std::vector<std::string> FindCreatureReferences(const TConfigData& config, std::string_view creature);
// Takes the monster lines that name the creature out, and returns the list of
// FindCreatureReferences. The entries stay: one without lines meets nothing.
// With `keepAs` (the name the creature file on disk holds the creature under)
// each entry keeps the lines taken, so named, for the tables on disk.
std::vector<std::string> RemoveCreatureReferences(TConfigData& config, std::string_view creature,
                                                  const std::string* keepAs = nullptr);
// The monster lines that name the creature take its new name; the list of
// FindCreatureReferences.
std::vector<std::string> RenameCreatureReferences(TConfigData& config, std::string_view creature,
                                                  std::string_view newName);
