#pragma once
// Names that keep the configuration whole. The configuration finds its records
// by name without regard to case, a load keeps only the first record of a name,
// and the save names each record's file after it: so no record may go without
// a name, and none may take the name another record of its kind has.
#include <optional>
#include <string>
#include <string_view>

class TConfigData;
class class_data;
class race_data;
class FeatData;
class RGSkillClass;
class Obj_Data;
class Profession;
class RGDomain;
class RGDeity;
class RGTableGroup;
class RGTableClass;
class RGChart;
struct RGCreatureType;
class RGListGen;
class RGMaterial;
class RGDemographics;
class RGPopulation;
class RGPopulationCollection;
class RGCustomPoint;
class RGCoin;
class RGEncounterTable;
class RGCreatures;

// Whether two record names are one: the configuration compares them without
// the blanks around them and without regard to case.
bool SameRecordName(std::string_view a, std::string_view b);

// Why the record may not take the name, worded for the user ("Another feat is
// already named "Endurance"."); nullopt when the name is free. A name of blanks
// only counts as none. Each record is compared with the others of its own list.
using NameRefusal = std::optional<std::string>;
NameRefusal RefuseRecordName(const TConfigData& config, const class_data& record, std::string_view name);
NameRefusal RefuseRecordName(const TConfigData& config, const race_data& record, std::string_view name);
NameRefusal RefuseRecordName(const TConfigData& config, const FeatData& record, std::string_view name);
// Skills are told apart by the name shown with their parent skill ("Craft
// (alchemy)"); a plain name may not be what another skill shows either, since
// a load looks new skills up among the names shown.
NameRefusal RefuseRecordName(const TConfigData& config, const RGSkillClass& record, std::string_view name);
// Both heads of a double weapon carry one name; other objects are told apart
// by name and head.
NameRefusal RefuseRecordName(const TConfigData& config, const Obj_Data& record, std::string_view name);
NameRefusal RefuseRecordName(const TConfigData& config, const Profession& record, std::string_view name);
NameRefusal RefuseRecordName(const TConfigData& config, const RGDomain& record, std::string_view name);
NameRefusal RefuseRecordName(const TConfigData& config, const RGDeity& record, std::string_view name);
NameRefusal RefuseRecordName(const TConfigData& config, const RGTableGroup& record, std::string_view name);
// A table among the tables of its group.
NameRefusal RefuseRecordName(const TConfigData& config, const RGTableClass& record, std::string_view name);
// A chart among the charts, a spell chart among the spell charts.
NameRefusal RefuseRecordName(const TConfigData& config, const RGChart& record, std::string_view name);
NameRefusal RefuseRecordName(const TConfigData& config, const RGCreatureType& record, std::string_view name);
NameRefusal RefuseRecordName(const TConfigData& config, const RGListGen& record, std::string_view name);
NameRefusal RefuseRecordName(const TConfigData& config, const RGMaterial& record, std::string_view name);
NameRefusal RefuseRecordName(const TConfigData& config, const RGDemographics& record, std::string_view name);
NameRefusal RefuseRecordName(const TConfigData& config, const RGPopulation& record, std::string_view name);
// A community among the other communities of the campaign or rules that hold it.
NameRefusal RefuseCommunityName(const RGPopulationCollection& holder, const RGPopulation& record,
                                std::string_view name);
NameRefusal RefuseRecordName(const TConfigData& config, const RGCustomPoint& record, std::string_view name);
NameRefusal RefuseRecordName(const TConfigData& config, const RGCoin& record, std::string_view name);
NameRefusal RefuseRecordName(const TConfigData& config, const RGEncounterTable& record, std::string_view name);
// The spell of a spell chart's row (its first cell) among the chart's other spells.
NameRefusal RefuseSpellName(const RGChart& spellChart, int row, std::string_view name);
// The creature now named `oldName` in the creature list.
NameRefusal RefuseCreatureName(const RGCreatures& creatures, std::string_view oldName, std::string_view name);

// The first two records of a kind that may not be saved side by side because
// they share a name (as Add and Copy leave them until one is renamed), worded
// for the user: "Two feats are named "New Feat"."; nullopt when there are none.
std::optional<std::string> FindSharedRecordName(const TConfigData& config);
