#pragma once
// Affects: the rule modifiers that races, features, feats, objects, items,
// materials and domains carry, and the stacking sums over them by bonus type.
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "character/affect_subject.h"
#include "character/affect_types.h"
#include "platform/tagged_reader.h"
#include "rules/rg_strings.h"

// libxml2's node types, declared here so that users of affects need not include libxml2.
typedef struct _xmlDoc xmlDoc;
typedef struct _xmlNode xmlNode;
typedef struct _xmlNs xmlNs;

// One affect: a value of some type applied to a target, counted by a bonus type.
struct RGAffect {
  // The widest name, stacking name or pick-list entry an affect keeps.
  static constexpr std::size_t kTextWidth = 127;

  explicit RGAffect(std::string name = {}) : Name(std::move(name)) {}

  // A copy that leaves the pick list empty.
  RGAffect CopyWithoutPickList() const;

  // Value plus what the point type gives for the character; with no character or
  // no point type just Value. `className` is the class the affect is counted for.
  int GetValue(AffectSubject* character, std::string_view className = {}) const;
  // Whether a bonus type name given by a caller selects this affect.
  bool MatchesStackAs(std::string_view bonusName) const;
  // Whether the configured bonus type named by StackAs adds up; false when not configured.
  bool Stacks() const;
  // False only for a "Give Feat if Requirements" affect whose feat the character
  // may not take (or when there is no character to ask).
  bool IsPickValid(AffectSubject* character) const;
  // Converts a retired type number and sets the bonus type; true when it converted.
  bool UpgradeLegacyType();
  // "None" and an empty text both mean that no point type is set.
  bool HasPointType() const;

  // Tagged text form: "<affect>" ... "<\affect>". The reader starts after "<affect>".
  void WriteText(std::ostream& out) const;
  void ReadText(platform::TaggedReader& in);

  // XML form: one "Affect" element in the given namespace (character/affects_xml.cpp).
  xmlNode* WriteXml(xmlNs* ns, xmlNode* parent) const;
  void ReadXml(xmlDoc* doc, xmlNs* ns, xmlNode* element);

  bool operator==(const RGAffect&) const = default;

  std::string Name;
  std::string StackAs = "Not Set";
  int Type = 0;  // index into AffectTypeNames; -1 marks an unset affect
  int Value = 0;
  int Level = 0;              // the level from which the affect applies
  bool FromPrevious = false;  // the target is taken from the affect before it
  int Flags = 0;
  std::string PointType = "None";
  RGStrings PickList;
};

// The bonus type names a total runs over, each read once: what every name
// selects is settled before the affects are passed over. An object serves one
// set of configured bonus types: it remembers, for each bonus type an affect
// names, whether it stacks and which columns select it. Not shared between threads.
class RGBonusColumns {
 public:
  explicit RGBonusColumns(std::vector<std::string_view> names);
  int Count() const { return static_cast<int>(names_.size()); }
  // Whether the name at `column` selects an affect of that bonus type.
  bool Selects(int column, std::string_view stackAs) const;

  // An affect's bonus type as a sum over the columns sees it: whether it stacks,
  // and the columns besides the every-type ones that select it.
  struct Reach {
    bool stacks = false;
    std::size_t first = 0;  // into NamedColumn
    std::size_t count = 0;
  };
  const Reach& ReachOf(std::string_view stackAs) const;
  int NamedColumn(std::size_t at) const { return reachColumns_[at]; }
  // The columns that select every affect.
  const std::vector<int>& EveryColumns() const { return everyColumns_; }

 private:
  enum class Kind { kEvery, kNothing, kNamed };
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
  };
  std::vector<std::string_view> names_;
  std::vector<Kind> kinds_;
  std::vector<int> everyColumns_;
  mutable std::unordered_map<std::string, Reach, NameHash, std::equal_to<>> reach_;
  mutable std::vector<int> reachColumns_;
};

// An owned list of affects with a name. A copy-constructed list is named "None";
// assigning a list copies its affects and keeps the target's name. A list moved
// into a new place (a growing vector of its owners) keeps its name.
class RGAffects {
 public:
  RGAffects() = default;
  RGAffects(const RGAffects& other) : Items(other.Items) {}
  RGAffects(RGAffects&& other) noexcept : Name(std::move(other.Name)), Items(std::move(other.Items)) {}
  RGAffects& operator=(const RGAffects& other) {
    Items = other.Items;
    return *this;
  }
  RGAffects& operator=(RGAffects&& other) noexcept {
    Items = std::move(other.Items);
    return *this;
  }

  // The first affect of `type` (any type for -1) on target `name` (any target for
  // "Any") whose bonus type is `bonusName` (any for an empty name or "Any"); none
  // for an empty `name`.
  RGAffect* Find(std::string_view name, int type, std::string_view bonusName);
  const RGAffect* Find(std::string_view name, int type, std::string_view bonusName) const;
  // The n-th affect (from 0) of that type, in list order; none when there are fewer.
  RGAffect* FindNthOfType(int type, int n);
  const RGAffect* FindNthOfType(int type, int n) const;
  // Position of the first affect of that type; -1 when none.
  int IndexOfType(int type) const;
  // Position of that very element; -1 when it is not in this list.
  int IndexOf(const RGAffect* affect) const;

  // Sets the value of the affect Find gives and returns 1; otherwise, when `add`
  // is set, appends one (bonus type "Standard" for "Any") and returns 1; else 0.
  int SetOrAdd(int value, std::string_view name, int type, std::string_view bonusName, bool add);
  // The same, renaming a found affect and appending under the new name with exactly `bonusName`.
  int SetOrAddRenamed(int value, std::string_view newName, std::string_view name, int type, std::string_view bonusName,
                      bool add);
  bool SetValueAndStackAs(int value, std::string_view name, int type, std::string_view bonusName,
                          std::string_view newBonusName);
  int GetValueOf(std::string_view name, int type, std::string_view bonusName) const;
  // Flags of the first "Special Flags" affect; 0 when none.
  int GetSpecialFlags() const;
  // Plain sum of the values of the affects of that type from levels up to `level`.
  int SumTypeToLevel(int type, int level) const;

  // Gives `text` (the target at `position` when empty) to the following affects
  // flagged FromPrevious, up to the first one that is not.
  bool PropagatePick(int position, std::string_view text);
  // Every FromPrevious affect takes the target of the last affect before it that is not.
  int ResolvePrevious();
  // Removes every affect of type -1; returns how many.
  int RemoveUnset();
  // Appends copies of all affects of `other`; 1 when all were added.
  int Append(const RGAffects& other);

  // Stacked sums of one list over one bonus type ("Any" or empty: every affect,
  // each combined by its own bonus type's rule). A level limit of -1 takes every
  // level in SumFor and SumNamed. SumNamed and SumNamedFor take every type for -1.
  int SumFor(AffectSubject* character, int type, int levelLimit, std::string_view bonusName) const;
  int SumNamed(std::string_view name, int type, int levelLimit, std::string_view bonusName) const;
  int SumNamedFor(AffectSubject* character, std::string_view name, int type, int levelLimit, std::string_view bonusName,
                  std::string_view className) const;
  // The same summed over every configured bonus type (0 when the "Any" sum is 0).
  int TotalFor(AffectSubject* character, int type, int levelLimit) const;
  int TotalNamed(std::string_view name, int type, int levelLimit) const;
  int TotalNamedFor(AffectSubject* character, std::string_view name, int type, int levelLimit,
                    std::string_view className) const;
  // SumFor and SumNamedFor for every bonus name of the columns at once, written to
  // `out` (one int per column); the result is the sum for "Any". `matched`, when
  // given, tells whether any affect was summed: when none was, every sum is 0.
  int SumForColumns(AffectSubject* character, int type, int levelLimit, const RGBonusColumns& columns, int* out,
                    bool* matched = nullptr) const;
  int SumNamedForColumns(AffectSubject* character, std::string_view name, int type, int levelLimit,
                         std::string_view className, const RGBonusColumns& columns, int* out,
                         bool* matched = nullptr) const;
  // False when the affects spend more of one of the character's custom points than
  // it holds; a point already below 0 refuses only affects that spend it.
  // Class index -1 counts all class levels, any other the levels of the current class.
  bool AllowsCustomPoints(AffectSubject* character, int classIndex) const;

  // Tagged text form: nothing for an empty list, else "<affects>" ... "<\affects>".
  // The reader starts after "<affects>" and consumes the first line that is not "<affect>".
  void WriteText(std::ostream& out) const;
  void ReadText(platform::TaggedReader& in);

  // XML form: an "Affects" element holding one "Affect" per affect; returns the count.
  // Reading appends the "Affect" children of `element` (character/affects_xml.cpp).
  int WriteXml(xmlNs* ns, xmlNode* parent) const;
  void ReadXml(xmlDoc* doc, xmlNs* ns, xmlNode* element);

  int Count() const { return static_cast<int>(Items.size()); }
  bool Empty() const { return Items.empty(); }
  // Appends a copy of the affect.
  void Add(const RGAffect& affect) { Items.push_back(affect); }
  // Removes the affect at that position; nothing for a position outside the list.
  void RemoveAt(int position) {
    if (position >= 0 && position < Count()) Items.erase(Items.begin() + position);
  }
  void Clear() { Items.clear(); }
  RGAffect& operator[](std::size_t i) { return Items[i]; }
  const RGAffect& operator[](std::size_t i) const { return Items[i]; }
  auto begin() { return Items.begin(); }
  auto end() { return Items.end(); }
  auto begin() const { return Items.begin(); }
  auto end() const { return Items.end(); }

  std::string Name = "None";
  std::vector<RGAffect> Items;

 private:
  struct SumQuery;
  static SumQuery ForQuery(AffectSubject* character, int type, int levelLimit);
  static SumQuery NamedQuery(std::string_view name, int type, int levelLimit);
  static SumQuery NamedForQuery(AffectSubject* character, std::string_view name, int type, int levelLimit,
                                std::string_view className);
  int StackedSum(const SumQuery& query) const;
  int StackedSums(const SumQuery& query, const RGBonusColumns& columns, int* out, bool* matched = nullptr) const;
  int TotalOverBonusTypes(const SumQuery& query) const;
};
