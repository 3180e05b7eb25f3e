#pragma once
// Feat definitions of the rule set: prerequisites, the choice a feat asks for,
// its affects, notes, pick list and category; the "<feats>" section with its
// older forms, the lookup by exact or base name, and the RTF description.
#include <array>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "character/affects.h"
#include "platform/tagged_reader.h"
#include "rules/notes.h"
#include "rules/record_list.h"
#include "rules/requirements.h"
#include "rules/rg_strings.h"

// Class-special codes (`ClassSpecial`); the word list names them.
enum FeatClassSpecial : int {
  kFeatGeneral = 0,
  kFeatMetamagic = 1,
  kFeatTurning = 2,
  kFeatFighterSpecific = 3,
  kFeatWizardSpecific = 4,
  kFeatItemCreation = 5,
  kFeatCasterOnly = 6,
  kFeatFreeForAll = 7,
  kFeatFreeNoPick = 8,
  kFeatTemplate = 9,
};
inline constexpr std::array<std::string_view, 10> kFeatClassSpecialWords = {
    "General",      "Metamagic",   "Turning",      "Fighter Specific",       "Wizard Specific",
    "Item Creation", "Caster Only", "Free for all", "Free for all (No Pick)", "Template"};

// Kinds of choice a feat asks for (`SubFeatKind`).
enum SubFeatKind : int {
  kSubFeatNone = 0,
  kSubFeatMiscellaneous = 1,
  kSubFeatExoticWeapon = 2,
  kSubFeatSmallWeapon = 3,
  kSubFeatProficientWeapon = 4,
  kSubFeatSkillSelection = 5,
  kSubFeatSpellSchool = 6,
  kSubFeatMartialWeapon = 7,
  kSubFeatItemCategory = 8,
  kSubFeatItemFromCategory = 9,
};
inline constexpr std::array<std::string_view, 10> kSubFeatKindWords = {
    "None",           "Miscellaneous", "Exotic Weapon",  "Small Weapon",  "Proficient Weapon",
    "Skill Selection", "Spell School", "Martial Weapon", "Item Category", "Item From Category"};

inline constexpr int kFeatAbilityCount = 6;
// The name is a field of this many characters.
inline constexpr std::size_t kFeatNameWidth = 127;

// The base name of a feat text in the display form "Name (Choice)": 0 for an
// empty text or "None" (`base` untouched); a text without "(" is copied whole
// with result 0; otherwise `base` is the text before the "(" without trailing
// blanks and the result 1.
int SplitFeatChoice(std::string_view text, std::string& base);

class character;

class FeatData {
 public:
  explicit FeatData(std::string_view name = "New Feat");
  // A copy re-reads its category index from the configuration's feat categories.
  FeatData(const FeatData& other);
  FeatData& operator=(const FeatData& other);
  FeatData(FeatData&&) noexcept = default;
  FeatData& operator=(FeatData&&) noexcept = default;
  ~FeatData() = default;

  // True for the weapon-choosing kinds; false for an empty choice or "None";
  // otherwise whether the configuration's first object of that name is a weapon.
  bool ChoiceIsWeapon(std::string_view choice) const;
  // Whether the feat's weapon choice may fall on the named weapon: a weapon feat
  // whose pick list names weapons (Rapid Reload: the crossbows) offers only those.
  bool OffersWeapon(std::string_view weaponName) const;
  // Whether the character may take the feat now: prerequisites, repeats and an open slot.
  bool CanBeTakenBy(character& c) const;
  // The same without the slot: whether a feat given to the character (by a
  // template, a feat) may come, which takes no slot.
  bool MeetsPrerequisites(character& c) const;
  // Whether the feat may fill an open bonus feat slot of the character's current class.
  bool FindInClassBonusFeats(character& c) const;
  // CategoryGroup from ClassSpecial and its index; returns the index.
  int UpdateCategoryGroup();
  // CategoryIndex from CategoryGroup and the configuration's feat categories.
  int LookUpCategoryIndex();

  // The description as RTF text.
  void WriteRtf(std::ostream& out) const;
  // The description as a whole RTF file; false when it could not be written.
  bool ExportRtf(const std::filesystem::path& path) const;

  // One "<feat>" ... "<\feat>" block.
  void Write(std::ostream& out) const;
  // Reads a feat after its "<feat>" line (a feat of an old counted section has none).
  void Read(platform::TaggedReader& in);

  std::string Name;
  std::array<int, kFeatAbilityCount> AbilityMinimums{};  // 0 = no minimum
  int MinLevel = 0;
  int MinCasterLevel = 0;  // in the character's current class
  int ClassSpecial = kFeatGeneral;
  int MinBaseAttack = 0;
  int SubFeatKind = kSubFeatNone;
  int TieClassIndex = -1;  // when 0 or more the text form names TieClass
  int CategoryIndex = -1;  // position of CategoryGroup in the configuration's FeatCategories
  bool MultiSelect = false;
  // The class of the class line, by name (classes are re-sorted after a load, so
  // no position or address of one is kept); empty for none.
  std::string TieClass;
  CharacterRequirements Requirements;
  RGAffects Affects;
  RGAffects AffectChoices;  // affects a player chooses among when taking the feat
  RGDungeonNotes Notes;
  std::string CategoryGroup = "None";
  RGStrings PickList;  // texts offered when the choice is picked from a list
};

class FeatsData {
 public:
  explicit FeatsData(int initialCapacity = 0);

  // The first feat whose name equals the text (ignoring case) or, unless `exact`,
  // the base name of a text in the display form "Name (Choice)".
  FeatData* Find(std::string_view text, bool exact = false);
  const FeatData* Find(std::string_view text, bool exact = false) const;
  int IndexOf(std::string_view text, bool exact = false) const;
  // The feat the text names (base names too) exists and the character may take it.
  bool CanCharacterTake(character& c, std::string_view text) const;

  // The "<feats>" section.
  void Write(std::ostream& out) const;
  // Reads the section after its "<feats>" line; a feat whose name is found
  // already is dropped.
  void Read(platform::TaggedReader& in);

  int Count() const { return static_cast<int>(Items.size()); }
  bool Empty() const { return Items.empty(); }
  // The feat at the position; none outside the list.
  FeatData* At(int position);
  const FeatData* At(int position) const;
  void Add(FeatData feat) { Items.push_back(std::move(feat)); }
  void Clear() { Items.clear(); }
  FeatData& operator[](std::size_t i) { return Items[i]; }
  const FeatData& operator[](std::size_t i) const { return Items[i]; }
  auto begin() { return Items.begin(); }
  auto end() { return Items.end(); }
  auto begin() const { return Items.begin(); }
  auto end() const { return Items.end(); }

  RecordList<FeatData> Items;
};
