#pragma once
// The creatures that encounters and characters read by name from the open
// creature database. A look-up holds a creature of its own, so it never moves
// the database's cursor: the creature a page edits stays where it is, with its
// character, whatever is rolled, saved or read meanwhile.
#include <libxml/tree.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "creatures/creature_source.h"

class RGCreature;
class RGXMLCreatures;
class race_data;

class RGCreatureLookup : public ICreatureSource {
 public:
  explicit RGCreatureLookup(RGXMLCreatures& database) : database_(database) {}
  RGCreatureLookup(const RGCreatureLookup&) = delete;
  RGCreatureLookup& operator=(const RGCreatureLookup&) = delete;
  ~RGCreatureLookup() override;

  // Reads the creature of that name, in full. The creature being edited is
  // taken as it stands, unsaved edits and all. False when no creature has the
  // name: the creature looked up before stays.
  bool SelectByName(std::string_view name) override;
  bool Holds(std::string_view name) override;
  // Reads the creature looked up last again; without one, the creature being edited.
  void ReloadCurrent() override;
  RGMonsterStats* CurrentRecord() override;
  // The race a character of the creature looked up last takes, held until the next call.
  const race_data* GetCurrentRace() override;
  CreatureCharacterFacts BuildCurrentCharacter() override;
  // The picked creature is looked up, not made the one being edited.
  std::optional<std::string> PickMonster(const void* parent, std::string_view caption,
                                         const RGClimateTerrains* environment, bool templates,
                                         std::string_view name) override;
  void WriteCurrentCreatureXml(xmlNs* ns, xmlNode* parent) override;
  // The whole element as the database writes the creature now (with the
  // figures its rules compute); a kept one as kept.
  std::string CurrentCreatureText() override;
  // The creature is read from the text; the creature file is not looked at.
  bool SelectKept(std::string_view text) override;
  std::string SavedName(std::string_view name) override;
  bool SavedFileHolds(std::string_view name) override;
  bool AddedSinceSaved(std::string_view name) override;

  // The creature looked up last; null before the first look-up that found one.
  RGCreature* Current() const { return current_.get(); }

 private:
  std::string keptText_;  // the text the current creature was read from by SelectKept
  RGXMLCreatures& database_;
  std::unique_ptr<RGCreature> current_;
  std::unique_ptr<race_data> characterRace_;
};
