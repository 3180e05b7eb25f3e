#pragma once
// Features: named abilities a race or class grants, with the affects that carry
// their rules effect and notes that describe them. Features of one name that
// carry a "Display Stack" affect count their uses and are shown once, with the
// summed count. Also the ability modifier rule.
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "character/affect_subject.h"
#include "character/affects.h"
#include "platform/tagged_reader.h"
#include "rules/notes.h"

class RGClassFeatures;
class character;

// Where a character's copy of a feature came from.
enum FeatureSource : int { kFeatureFromDefinition = -1, kFeatureFromRace = 1, kFeatureFromClass = 2 };
// Ability kinds (short forms "Ex", "Su", "Sp") and categories of a feature.
enum FeatureAbilityKind : int {
  kAbilityNone = 0,
  kAbilityExtraordinary = 1,
  kAbilitySupernatural = 2,
  kAbilitySpellLike = 3,
};
enum FeatureCategory : int { kSpecialAttack = 0, kSpecialQuality = 1 };
// A character's feature that a template or rule holds out of force, with the
// choices it carries, for when it goes. Kept among the feature's flags, which
// every reader of the character files keeps.
inline constexpr std::uint32_t kFeatureHeldOutOfForce = 1u << 30;

class RGClassFeature {
 public:
  explicit RGClassFeature(std::string name = {});
  // Copies raise the level to at least 1; moving keeps every field as it is.
  RGClassFeature(const RGClassFeature& other);
  RGClassFeature(RGClassFeature&&) noexcept = default;
  RGClassFeature& operator=(const RGClassFeature& other);
  RGClassFeature& operator=(RGClassFeature&&) noexcept = default;

  // The copy into an existing feature (copy assignment).
  void Assign(const RGClassFeature& other);
  // Makes this a character's copy of a definition's feature: the definition's
  // affects, but none of its notes.
  void InitGranted(const RGClassFeature& definition, int source, int classIndex, int charLevel);
  // Takes back from the character the feats this feature gave; false without affects.
  bool RemoveGrantedFeats(character& c) const;

  // Whether the feature carries a "Display Stack" affect.
  bool Stacks() const;
  // The first "Display Stack" affect's value, for the character when one is
  // given; below 1 counts as 1. 1 for a feature that does not stack.
  int StackValue(AffectSubject* character) const;

  // The name as shown: with count 0 the plain name; otherwise the count goes in
  // place of the first "%d" of the name, or after it as " (n)". When count is
  // above 1 and the character's features are given, the count is the summed
  // count of the name among them. A "Feature Sub-Note" affect adds " (target)".
  std::string GetDisplayName(int count, const RGClassFeatures* characterFeatures = nullptr,
                             AffectSubject* character = nullptr) const;

  // One "<class feature>" block. The reader starts after that line.
  void WriteText(std::ostream& out) const;
  void ReadText(platform::TaggedReader& in);

  int Source = kFeatureFromDefinition;
  int ClassIndex = -1;
  // The granting class by its name while the loaded rules lack it (ClassIndex -1).
  std::string KeptClass;
  std::string Name;
  RGAffects Affects;
  std::uint32_t Flags = 0;
  int Level = 0;  // class (or race) level at which the feature is gained
  int CharLevel = -1;  // character level at which a character received it
  RGDungeonNotes Notes;
  int AbilityKind = kAbilityNone;
  int Category = kSpecialAttack;
};

class RGClassFeatures {
 public:
  // Position of the first (or, with `last`, the last) feature of that name; -1
  // for an empty name or when none.
  int FindByName(std::string_view name, bool last = false) const;
  // Sum of the stack values of the stacking features of that name; -1 for an empty name.
  int GetCountByName(std::string_view name, AffectSubject* character = nullptr) const;
  // -1 for an empty name; 1 when the first stacking feature of the name is at
  // the position, 0 when it is elsewhere, 2 when no feature of the name stacks.
  int IsFirstStacked(std::string_view name, int position) const;
  // The number of features as shown: each stacking name counts its summed count
  // once; a step that a later one supersedes counts nothing.
  int CountFeatures(AffectSubject* character = nullptr) const;
  // Steps of one feature ("Slow Fall 20 ft.", "Slow Fall 30 ft.") come from the
  // same race or class at different levels and share the name up to its figure
  // (the first digit or parenthesis); the step of the highest level is the
  // present one and shows for them all. Features of one level are no steps of
  // each other, nor are stacking features and features with a sub-note (a
  // choice). The position of the step that shows for the feature at the
  // position: its own when nothing supersedes it.
  int PresentStep(int position) const;
  // Whether a later step of another name supersedes the feature at the position.
  bool IsSuperseded(int position) const;
  // How the feature at `position` of a class definition's list shows at class
  // level `classLevel`, adding its uses to `runningCount`: 0 the first of its
  // name (it shows the count), 1 a stacking feature of the name comes before
  // it, 2 the first with a later one above the level, -1 otherwise.
  int CheckUsesUpToLevel(std::string_view name, int classLevel, int position, int& runningCount,
                         AffectSubject* character = nullptr) const;
  // Appends ", "-separated names of the features of the category (-1: all) to
  // `out`, with " (Su)" or " (Sp)" for those kinds. Returns 1; 0 with "None"
  // when no feature was listed.
  int FormatNames(std::string& out, int category) const;
  // Appends copies of the other's features; returns the other's count.
  int CopyFrom(const RGClassFeatures& other);

  // The "<class features>" section. The reader starts after that line.
  void Write(std::ostream& out) const;
  void Read(platform::TaggedReader& in);

  const RGClassFeature* At(int position) const;
  int Count() const { return static_cast<int>(Items.size()); }
  bool Empty() const { return Items.empty(); }
  void Add(const RGClassFeature& feature) { Items.push_back(feature); }
  void Clear() { Items.clear(); }
  auto begin() const { return Items.begin(); }
  auto end() const { return Items.end(); }

  std::vector<RGClassFeature> Items;
};

// The ability modifier of a score by the configuration's rule.
int StatModifier(int score);
