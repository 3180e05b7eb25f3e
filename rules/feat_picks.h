#pragma once
// The feats and known spells of a character: small pick records that point into
// the configuration by name. A feat pick keeps how it was obtained, the class
// whose slot it fills, the level it was taken at and the affects chosen with it.
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "character/affects.h"
#include "platform/tagged_reader.h"
#include "rules/held_class.h"

class FeatData;
class PickCharacter;

// Why a character has a feat (the pick kind of its entry).
enum FeatPickKind : int {
  kPickNormal = 0,      // fills a general feat slot
  kPickRaceBonus = 1,   // fills a race bonus feat slot
  kPickClassBonus = 2,  // fills a bonus feat slot of the entry's class
  kPickClassFree = 3,   // given by a class or a class feature
  kPickRaceFree = 4,    // given by the race, a race feature or a general affect
  kPickAllFree = 5,     // a free-for-all or template feat, taken without a slot
  kPickFeatFree = 6,    // given by another feat
  kPickVirtual = 7,     // counts for prerequisites and effects, not a chosen feat
};

class FeatPickedData {
 public:
  // The element a list makes by default: ("None", "None", class -1, kind -1).
  FeatPickedData() : FeatPickedData("None", "None", -1, -1) {}
  FeatPickedData(std::string_view featName, std::string_view choice, int classIndex, int pickKind);

  // Replaces the names (rebuilding DisplayName), the kind and the class. Kind
  // comes before class here, unlike the constructor.
  void Set(std::string_view featName, std::string_view choice, int pickKind, int classIndex);

  // The configuration's definition of the feat, looked up by name on the first
  // call and kept (also when there is none).
  const FeatData* GetFeatData() const;
  // Whether the feat is a template (a skeleton, a half-dragon) by its definition.
  bool IsTemplate() const;
  // False for virtual picks, picks without a definition, template feats and
  // feats that only carry special qualities or attacks.
  bool IsListedAsFeat() const;
  // Chosen into a slot (general, race bonus, class bonus) or taken as a
  // free-for-all feat: its prerequisites had to hold.
  bool IsChosen() const;
  // Given by a class or class feature, the race, another feat, or virtual: such
  // a feat waives its prerequisites (a monk's bonus feats, a ranger's combat style).
  bool IsGiven() const;
  // Whether the character still has the level the feat was taken at and, when
  // asked, meets its prerequisites.
  bool IsAvailableTo(PickCharacter& character, bool checkPrerequisites) const;
  // The display name (when asked) followed by the pick's affects in parentheses;
  // true when an affect was listed.
  bool GetText(std::string& out, bool withoutKindNames, bool withDisplayName) const;

  // "<feat>" ... "<\feat>". Read starts after the "<feat>" line and gives the
  // class as the file held it (by name, or by place alone in an earlier version's file).
  void Write(std::ostream& out) const;
  ClassOnLine Read(platform::TaggedReader& in);

  std::string FeatName;
  std::string Choice;       // "None" when the feat has none
  std::string DisplayName;  // "Name (Choice)", or the name when Choice is exactly "None"
  std::string GivenBy = "None";
  int ClassIndex = -1;
  // The class by its name while the loaded rules lack it (ClassIndex -1).
  std::string KeptClass;
  int PickKind = -1;   // the feat pick kind vocabulary
  int CharLevel = -1;  // the character's last-level index when taken; -1 not tied to a level
  RGAffects Affects;

 private:
  // Position of the definition in the configuration's feats once looked up
  // (-1 for none), checked against the name at every use: the feat list may
  // grow or move, and other rules may come.
  mutable std::optional<int> definition_;
  // The feat count of the list in which a look-up found no feat.
  mutable int definitionMiss_ = -1;
};

class FeatsPickedArray {
 public:
  // The first pick whose display name equals the text (ignoring case); none for
  // an empty text or when absent.
  FeatPickedData* FindByDisplayName(std::string_view text);
  const FeatPickedData* FindByDisplayName(std::string_view text) const;

  int Count() const { return static_cast<int>(Items.size()); }
  bool Empty() const { return Items.empty(); }
  void Add(const FeatPickedData& pick) { Items.push_back(pick); }
  void Clear() { Items.clear(); }
  FeatPickedData& operator[](std::size_t i) { return Items[i]; }
  const FeatPickedData& operator[](std::size_t i) const { return Items[i]; }
  auto begin() { return Items.begin(); }
  auto end() { return Items.end(); }
  auto begin() const { return Items.begin(); }
  auto end() const { return Items.end(); }

  std::vector<FeatPickedData> Items;
};

struct SpellData {
  explicit SpellData(int classIndex = -1) : ClassIndex(classIndex) {}

  int ClassIndex;       // class in which the spell is known
  std::string KeptClass;  // the class by its name while the loaded rules lack it (ClassIndex -1)
  int SpellLevel = -1;  // -1 not set
  int SpellFlag = 0;
  std::string SpellName = "None";
};

class SpellArray {
 public:
  // Position of the first spell of that name (ignoring case) known in the class;
  // class -1 matches every class. -1 for an empty name or when absent.
  int Find(std::string_view spellName, int classIndex) const;

  int Count() const { return static_cast<int>(Items.size()); }
  bool Empty() const { return Items.empty(); }
  void Add(const SpellData& spell) { Items.push_back(spell); }
  void Clear() { Items.clear(); }
  SpellData& operator[](std::size_t i) { return Items[i]; }
  const SpellData& operator[](std::size_t i) const { return Items[i]; }
  auto begin() { return Items.begin(); }
  auto end() { return Items.end(); }
  auto begin() const { return Items.begin(); }
  auto end() const { return Items.end(); }

  std::vector<SpellData> Items;
};
