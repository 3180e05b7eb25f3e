/*
 * Tests for class feature lists and single features. They cover display names that put a count
 * into or after the name, summed stacking counts, and higher steps of a feature that hide the
 * lower ones. They also cover uses counted up to a class level, names filtered by category, copy
 * and grant rules, tagged-text writing and reading, and the configured ability modifier. The
 * helpers build features that stack when given a nonzero Display Stack value and render a list's
 * Write output to a string for exact comparison and for re-reading.
 */
#include "rules/class_features.h"

#include <gtest/gtest.h>

#include <sstream>

#include "rules/config_data.h"
#include "tests/character/fake_affect_subject.h"
#include "tests/support/vellumar_test.h"

using platform::TaggedReader;

namespace {

// Affect type the tests use to make a feature stack; its Value is the count that feature adds, and
// it is written as the first number of the affect line.
constexpr int kDisplayStack = 35;
// Affect type whose target text is shown in parentheses after the name and any count.
constexpr int kFeatureSubNote = 58;

// Builds an affect with the "Standard" stacking rule; the target defaults to "None", which is the
// text written for it.
RGAffect Affect(int type, int value, std::string target = "None") {
  RGAffect affect(std::move(target));
  affect.Type = type;
  affect.Value = value;
  affect.StackAs = "Standard";
  return affect;
}

// A stackValue of 0 adds no Display Stack affect, so the feature does not stack; any other value,
// negative included, makes it stack.
RGClassFeature Feature(std::string name, int level = 0, int stackValue = 0) {
  RGClassFeature feature(std::move(name));
  feature.Level = level;
  if (stackValue != 0) feature.Affects.Add(Affect(kDisplayStack, stackValue));
  return feature;
}

// Renders a list exactly as Write produces it, so tests can compare whole text or feed it back to
// a TaggedReader.
std::string Written(const RGClassFeatures& list) {
  std::ostringstream out;
  list.Write(out);
  return out.str();
}

}  // namespace

class ClassFeaturesTest : public VellumarTest {};

// ---- Display names ----

TEST_F(ClassFeaturesTest, DisplayNameShowsTheCountInsideOrAfterTheName) {
  struct Case {
    const char* name;
    int count;
    const char* shown;
  };
  // A positive count replaces only the first "%d"; with no "%d" it is appended as " (n)", and a
  // count of 0 or below leaves the name untouched. For example, "Bonus %d%d" with 4 becomes "Bonus
  // 4%d", and "" with 2 becomes " (2)".
  const Case cases[] = {
      {"Sneak Attack +%dd6", 3, "Sneak Attack +3d6"},
      {"Sneak Attack +%dd6", 0, "Sneak Attack +%dd6"},
      {"Rage", 2, "Rage (2)"},
      {"Rage", 1, "Rage (1)"},
      {"Rage", 0, "Rage"},
      {"Rage", -1, "Rage"},
      {"Bonus %d%d", 4, "Bonus 4%d"},
      // Names holding other conversions are text, never a format.
      {"Odd %s %n %x", 2, "Odd %s %n %x (2)"},
      {"Odd %s then %d", 5, "Odd %s then 5"},
      {"%n%n%n%d", 7, "%n%n%n7"},
      {"100%", 2, "100% (2)"},
      {"", 2, " (2)"},
  };
  // The streamed name identifies which row failed.
  for (const Case& c : cases) EXPECT_EQ(RGClassFeature(c.name).GetDisplayName(c.count), c.shown) << c.name;
}

// With the character's list given, a count above 1 is replaced by the sum of the Display Stack
// values of that name (here 1+1+1 = 3).
TEST_F(ClassFeaturesTest, DisplayNameTakesTheCharactersSummedCountAndASubNote) {
  RGClassFeatures owned;
  for (int i = 0; i < 3; ++i) owned.Add(Feature("Smite %d/day", 1, 1));
  // A copy of the first entry; the list still holds all three, so the sum stays 3.
  RGClassFeature smite = owned.Items[0];
  EXPECT_EQ(smite.GetDisplayName(2, &owned), "Smite 3/day");
  // A count of 1 is shown as it is; without the character's features too.
  EXPECT_EQ(smite.GetDisplayName(1, &owned), "Smite 1/day");
  EXPECT_EQ(smite.GetDisplayName(2), "Smite 2/day");
  // A summed count of an empty name (-1) shows the plain name.
  RGClassFeature unnamed = Feature("", 1, 1);
  // With the list given, the empty name sums to -1, which suppresses the " (2)" the count alone
  // would add.
  EXPECT_EQ(unnamed.GetDisplayName(2, &owned), "");

  // Two sub-notes are added, but the expectations show only the first target, "Orcs", placed after
  // the count.
  RGClassFeature favored("Favored Enemy");
  favored.Affects.Add(Affect(kFeatureSubNote, 0, "Orcs"));
  favored.Affects.Add(Affect(kFeatureSubNote, 0, "Elves"));
  EXPECT_EQ(favored.GetDisplayName(0), "Favored Enemy (Orcs)");
  EXPECT_EQ(favored.GetDisplayName(2), "Favored Enemy (2) (Orcs)");
}

// ---- Stacking ----

TEST_F(ClassFeaturesTest, StackingFeaturesAreCountedAndShownOnce) {
  // Entry order matters: index 4 is a non-stacking Sneak Attack placed after three stacking ones
  // at levels 1, 3 and 5.
  RGClassFeatures list;
  list.Add(Feature("Bonus Feat"));
  for (int i = 0; i < 3; ++i) list.Add(Feature("Sneak Attack +%dd6", 1 + 2 * i, 1));
  list.Add(Feature("Sneak Attack +%dd6"));  // the same name without a Display Stack affect
  list.Add(Feature("Evasion"));
  list.Add(Feature(""));

  // The name lookup ignores case and sums only stacking entries, so the non-stacking Sneak Attack
  // adds nothing.
  EXPECT_EQ(list.GetCountByName("sneak attack +%dd6"), 3);
  EXPECT_EQ(list.GetCountByName("Evasion"), 0);
  EXPECT_EQ(list.GetCountByName(""), -1);
  // Index 1 is the first stacking Sneak Attack and returns 1; later ones return 0, a non-stacking
  // name returns 2, and the empty name returns -1.
  EXPECT_EQ(list.IsFirstStacked("Sneak Attack +%dd6", 1), 1);
  EXPECT_EQ(list.IsFirstStacked("Sneak Attack +%dd6", 2), 0);
  EXPECT_EQ(list.IsFirstStacked("Evasion", 5), 2);
  EXPECT_EQ(list.IsFirstStacked("", 0), -1);
  // Bonus Feat 1, Sneak Attack 3 once, Evasion 1, the unnamed one 1.
  EXPECT_EQ(list.CountFeatures(), 6);

  // Counts the entries for which IsFirstStacked returns nonzero: indices 0, 1, 5 and 6. Index 4
  // returns 0 because stacking entries of its name come earlier.
  int shown = 0;
  for (int i = 0; i < list.Count(); ++i)
    if (list.IsFirstStacked(list.Items[static_cast<std::size_t>(i)].Name, i) != 0) ++shown;
  EXPECT_EQ(shown, 4);
  EXPECT_EQ(list.Items[1].GetDisplayName(2, &list), "Sneak Attack +3d6");
}

// Steps of one feature share the name up to its figure and come from one class
// at different levels: the highest shows for them all. Features of one level,
// of another class or race, stacking ones and chosen ones stay apart.
TEST_F(ClassFeaturesTest, AHigherStepOfAFeatureSupersedesTheLowerOnes) {
  RGClassFeatures list;
  // Sets ClassIndex and Source on each step; Source defaults to 2 and the racial pair passes 1.
  const auto add = [&list](const std::string& name, int level, int classIndex, int source = 2) {
    RGClassFeature feature = Feature(name, level);
    feature.ClassIndex = classIndex;
    feature.Source = source;
    list.Add(feature);
  };
  add("Slow Fall 20 ft.", 4, 0);           // 0
  add("Slow Fall 30 ft.", 6, 0);           // 1
  add("Slow Fall (any distance)", 20, 0);  // 2
  add("Slow Fall 20 ft.", 4, 1);           // 3: another class
  add("Ki Strike (magic)", 4, 0);          // 4
  add("Ki Strike (magic, lawful)", 10, 0); // 5
  add("Spell-Like Abilities (at will)", 1, -1, 1);  // 6: one level of a race, two abilities
  add("Spell-Like Abilities (3/day)", 1, -1, 1);    // 7
  add("Wild Shape", 5, 0);                 // 8: the bare name is the first step
  add("Wild Shape 2/day", 6, 0);           // 9
  list.Add(Feature("Rage %d/day", 1, 1));  // 10: stacking
  list.Add(Feature("Rage %d/day", 4, 1));  // 11
  RGClassFeature chosen = Feature("Favored Enemy (Undead)", 1);
  chosen.Affects.Add(Affect(kFeatureSubNote, 0, "Undead"));
  list.Add(chosen);                        // 12: a choice
  list.Add(Feature("Favored Enemy (Giant)", 5));  // 13
  list.Add(Feature("(nameless)", 3));      // 14: no name before the figure
  list.Add(Feature("(other)", 5));         // 15

  // present[i] is the index whose step stands for entry i, for example Slow Fall at indices 0 and
  // 1 resolves to the level 20 step at index 2. IsSuperseded is expected true exactly where that
  // index differs from i.
  const int present[] = {2, 2, 2, 3, 5, 5, 6, 7, 9, 9, 10, 11, 12, 13, 14, 15};
  for (int i = 0; i < list.Count(); ++i) {
    EXPECT_EQ(list.PresentStep(i), present[i]) << list.Items[static_cast<std::size_t>(i)].Name;
    EXPECT_EQ(list.IsSuperseded(i), present[i] != i) << list.Items[static_cast<std::size_t>(i)].Name;
  }
  // Each present step once, rage with its two uses, every other feature once.
  EXPECT_EQ(list.CountFeatures(), 12);
}

TEST_F(ClassFeaturesTest, StackValuesBelowOneCountAsOneAndMayComeFromTheCharacter) {
  RGClassFeatures list;
  // The -4 stack value counts as 1.
  list.Add(Feature("Ki", 1, -4));
  RGClassFeature scaled("Ki");
  RGAffect perLevel = Affect(kDisplayStack, 1);
  perLevel.PointType = "Class Levels";
  scaled.Affects.Add(perLevel);
  list.Add(scaled);

  // Without a character, the per-level affect also counts its plain value of 1, giving 1 + 1 = 2.
  EXPECT_EQ(list.GetCountByName("Ki"), 2);
  FakeAffectSubject character;
  // The fake's key is lower case while the affect names "Class Levels"; with 4 such points the
  // total rises from 2 to 6.
  character.pointTypes["class levels"] = 4;
  EXPECT_EQ(list.GetCountByName("Ki", &character), 6);
  // Both Ki entries share one name, so CountFeatures counts them once with the character-scaled
  // total.
  EXPECT_EQ(list.CountFeatures(&character), 6);
}

TEST_F(ClassFeaturesTest, UsesUpToALevelOfAClassDefinition) {
  RGClassFeatures list;
  list.Add(Feature("Sneak Attack", 1, 1));  // 0
  list.Add(Feature("Trapfinding", 1));      // 1
  list.Add(Feature("Sneak Attack", 3, 1));  // 2
  list.Add(Feature("Sneak Attack", 5, 1));  // 3

  struct Case {
    int position;
    int classLevel;
    int answer;
    int uses;
  };
  // The answer is 0 when the entry is the first of its name and every later step is reached, 2
  // when it is the first but a later step lies above the level, 1 when a stacking one precedes it,
  // and -1 for a non-stacking name. Uses sums the stack values of that name at or below the level:
  // three at level 5, two at level 3.
  const Case cases[] = {
      {0, 1, 2, 1},   // first of its name, a later one above level 1 follows
      {0, 5, 0, 3},   // first of its name, all three reached
      {0, 3, 2, 2},   // the level 5 one is above level 3
      {2, 5, 1, 3},   // a stacking one comes before it
      {3, 5, 1, 3},
      {1, 5, -1, 0},  // a feature that does not stack
  };
  for (const Case& c : cases) {
    // Starting at 10 shows that the call adds to the running total rather than overwriting it.
    int running = 10;
    EXPECT_EQ(list.CheckUsesUpToLevel(list.Items[static_cast<std::size_t>(c.position)].Name, c.classLevel,
                                      c.position, running),
              c.answer)
        << "position " << c.position << " level " << c.classLevel;
    EXPECT_EQ(running, 10 + c.uses) << "position " << c.position << " level " << c.classLevel;
  }
  int running = 0;
  // An empty or unknown name answers -1 and leaves the running total at 0.
  EXPECT_EQ(list.CheckUsesUpToLevel("", 5, 0, running), -1);
  EXPECT_EQ(list.CheckUsesUpToLevel("Unknown", 5, 0, running), -1);
  EXPECT_EQ(running, 0);
}

// ---- Names by category ----

TEST_F(ClassFeaturesTest, FormatNamesWithShortFormsAndCategories) {
  RGClassFeatures list;
  std::string out;
  // An empty list writes "None" and returns 0.
  EXPECT_EQ(list.FormatNames(out, -1), 0);
  EXPECT_EQ(out, "None");

  struct Row {
    const char* name;
    int kind;
    int category;
  };
  // AbilityKind 0 and 1 add no suffix, 2 adds " (Su)" and 3 adds " (Sp)", as the expected line
  // shows; -1 as the category lists every entry.
  for (const Row& row : {Row{"Darkvision", 1, 1}, Row{"Smite", 2, 0}, Row{"Turn Undead", 2, 1},
                         Row{"Daylight", 3, 1}, Row{"Plain", 0, 1}}) {
    RGClassFeature feature(row.name);
    feature.AbilityKind = row.kind;
    feature.Category = row.category;
    list.Add(feature);
  }
  out.clear();
  EXPECT_EQ(list.FormatNames(out, -1), 1);
  EXPECT_EQ(out, "Darkvision, Smite (Su), Turn Undead (Su), Daylight (Sp), Plain");
  out.clear();
  // Category 0 keeps only Smite; category 7 matches nothing, so the output is "None" with a return
  // of 0.
  EXPECT_EQ(list.FormatNames(out, 0), 1);
  EXPECT_EQ(out, "Smite (Su)");
  out.clear();
  EXPECT_EQ(list.FormatNames(out, 7), 0);
  EXPECT_EQ(out, "None");
}

// ---- Copies ----

TEST_F(ClassFeaturesTest, CopiesRaiseTheLevelToOneMovesDoNot) {
  RGClassFeature zero = Feature("Rage", 0, 1);
  zero.Notes.AddText("Rage", "Angry.", "None", true);
  // Copy construction and copy assignment both raise Level 0 to 1 and carry affects and notes.
  // Assignment replaces the old affects instead of adding to them, so one affect remains.
  RGClassFeature copy(zero);
  EXPECT_EQ(copy.Level, 1);
  EXPECT_EQ(copy.Affects.Count(), 1);
  EXPECT_EQ(copy.Notes.Count(), 1);
  RGClassFeature assigned("Other");
  assigned.Affects.Add(Affect(0, 9));
  assigned = zero;
  EXPECT_EQ(assigned.Level, 1);
  EXPECT_EQ(assigned.Name, "Rage");
  EXPECT_EQ(assigned.Affects.Count(), 1);
  // A move keeps Level 0.
  RGClassFeature moved(std::move(zero));
  EXPECT_EQ(moved.Level, 0);

  RGClassFeatures list;
  list.Add(Feature("A", 5));
  // Appending a list to itself takes its single entry once and returns 1, leaving two entries;
  // copying an empty list returns 0 and adds nothing.
  EXPECT_EQ(list.CopyFrom(list), 1);
  EXPECT_EQ(list.CopyFrom(RGClassFeatures()), 0);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Items[1].Level, 5);
}

TEST_F(ClassFeaturesTest, GrantedCopyTakesAffectsButNotNotes) {
  RGClassFeature definition = Feature("Bonus Feat", 0, 1);
  definition.Flags = 6;
  definition.AbilityKind = 2;
  definition.Category = 1;
  definition.Notes.AddText("Bonus Feat", "Pick one.", "None", true);
  RGClassFeature granted;
  // The grant copies name, flags, kind, category and affects, raises Level 0 to 1, drops notes,
  // and takes source, class index and character level from the arguments.
  granted.InitGranted(definition, kFeatureFromClass, 3, 7);
  EXPECT_EQ(granted.Name, "Bonus Feat");
  EXPECT_EQ(granted.Flags, 6u);
  EXPECT_EQ(granted.Level, 1);
  EXPECT_EQ(granted.AbilityKind, 2);
  EXPECT_EQ(granted.Category, 1);
  EXPECT_EQ(granted.Affects.Count(), 1);
  EXPECT_TRUE(granted.Notes.Empty());
  EXPECT_EQ(granted.Source, kFeatureFromClass);
  EXPECT_EQ(granted.ClassIndex, 3);
  EXPECT_EQ(granted.CharLevel, 7);

  // Granting from itself keeps the name and the single affect while replacing the source.
  granted.InitGranted(granted, kFeatureFromRace, -1, 2);
  EXPECT_EQ(granted.Name, "Bonus Feat");
  EXPECT_EQ(granted.Affects.Count(), 1);
  EXPECT_EQ(granted.Source, kFeatureFromRace);
}

// ---- Tagged text ----

TEST_F(ClassFeaturesTest, WritesOnlyWhatDiffersFromTheDefaults) {
  // "Plain" is at level 1, which is not written, so only its name and the always-present "<type>"
  // line appear. Numbers end with a trailing space, and flags are written as an unsigned value.
  RGClassFeatures list;
  list.Add(Feature("Plain", 1));
  RGClassFeature full = Feature("Full", 4, 1);
  full.AbilityKind = 2;
  full.Category = 1;
  full.Source = 2;
  full.Flags = 0x80000000u;
  full.CharLevel = 9;
  list.Items.push_back(full);
  EXPECT_EQ(Written(list),
            "<class features>\n"
            "<class feature>\nPlain\n<type>\n0 0 \n<\\class feature>\n"
            "<class feature>\nFull\n<type>\n2 1 \n<from>\n2 \n"
            "<affects>\n<affect>\nNone\n35 1 0 \n<\\affect>\n<\\affects>\n"
            "<flags>\n2147483648 \n<level>\n4 \n<char level>\n9 \n<\\class feature>\n"
            "<\\class features>\n");
}

TEST_F(ClassFeaturesTest, SectionRoundTrips) {
  RGClassFeatures list;
  RGClassFeature full = Feature("Sneak Attack +%dd6", 3, 2);
  full.AbilityKind = 1;
  full.Category = 1;
  full.Source = 1;
  full.Flags = 5;
  full.CharLevel = 4;
  full.Notes.AddText("Sneak", "Extra damage.", "None", true);
  list.Items.push_back(full);
  list.Items.push_back(Feature("Low", 0));
  list.Items.push_back(Feature("One", 1));

  // The "after" line shows that Read stops right after the closing tag and leaves the rest unread.
  TaggedReader in(Written(list) + "after\n");
  ASSERT_EQ(in.ReadLine(), "<class features>");
  RGClassFeatures back;
  back.Read(in);
  EXPECT_EQ(in.ReadLine(), "after");
  ASSERT_EQ(back.Count(), 3);
  const RGClassFeature& a = back.Items[0];
  EXPECT_EQ(a.Name, "Sneak Attack +%dd6");
  EXPECT_EQ(a.AbilityKind, 1);
  EXPECT_EQ(a.Category, 1);
  EXPECT_EQ(a.Source, 1);
  EXPECT_EQ(a.Flags, 5u);
  EXPECT_EQ(a.Level, 3);
  EXPECT_EQ(a.CharLevel, 4);
  ASSERT_EQ(a.Affects.Count(), 1);
  EXPECT_EQ(a.Affects[0].Type, kDisplayStack);
  EXPECT_EQ(a.Affects[0].Value, 2);
  ASSERT_EQ(a.Notes.Count(), 1);
  EXPECT_EQ(a.Notes[0].Title, "Sneak");
  // Levels 0 and 1 are not written and read back as 0; a copy makes them 1.
  EXPECT_EQ(back.Items[1].Level, 0);
  EXPECT_EQ(back.Items[2].Level, 0);
  // A copy raises the read-back level 0 to 1.
  EXPECT_EQ(RGClassFeature(back.Items[1]).Level, 1);
  // Character levels of 1 or -1 are not written and read back as -1.
  EXPECT_EQ(back.Items[1].CharLevel, -1);
}

TEST_F(ClassFeaturesTest, CharacterLevelOneIsNotWritten) {
  RGClassFeature feature("Rage");
  feature.CharLevel = 1;
  std::ostringstream out;
  feature.WriteText(out);
  EXPECT_EQ(out.str().find("<char level>"), std::string::npos);
}

// The stray line before the first block and the unknown tag inside it are skipped. Kind 9 and
// category -3 fall outside their ranges and read as 0, and the class name "Fighter" resolves to no
// class (-1).
TEST_F(ClassFeaturesTest, ReaderSkipsStrayLinesAndRangeChecksCodes) {
  TaggedReader in(
      "stray\n<class feature>\nOdd\nunknown tag\n<type>\n9 -3\n<class>\nFighter\n<level>\n2\n<\\class feature>\n"
      "<class feature>\nNext\n<\\class feature>\n\n<class feature>\nAfter empty\n");
  RGClassFeatures list;
  list.Read(in);
  // The empty line ends the section, so the third "<class feature>" line is left in the reader.
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Items[0].Name, "Odd");
  EXPECT_EQ(list.Items[0].AbilityKind, 0);
  EXPECT_EQ(list.Items[0].Category, 0);
  EXPECT_EQ(list.Items[0].ClassIndex, -1);
  EXPECT_EQ(list.Items[0].Level, 2);
  EXPECT_EQ(list.Items[1].Name, "Next");
  EXPECT_EQ(in.ReadLine(), "<class feature>");
}

// "high" cannot be read as a level: the reader is marked failed, the feature read so far is kept
// with level 0, and block B is never reached.
TEST_F(ClassFeaturesTest, DamagedNumbersEndTheSection) {
  TaggedReader in("<class feature>\nA\n<level>\nhigh\n<\\class feature>\n<class feature>\nB\n");
  RGClassFeatures list;
  list.Read(in);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Items[0].Level, 0);
  EXPECT_TRUE(in.Failed());
}

// ---- Ability modifier ----

TEST_F(ClassFeaturesTest, StatModifierFollowsTheConfiguredRule) {
  // With divisor 2 and offset -5, score 9 gives 9/2 = 4, then 4 - 5 = -1, and score 1 gives 0 - 5
  // = -5. A negative score such as -3 gives 0 rather than a divided result.
  EXPECT_EQ(StatModifier(18), 0);  // no rule configured
  gConfigData->StatModDivisor = 2;
  gConfigData->StatModOffset = -5;
  struct Case {
    int score;
    int modifier;
  };
  for (const Case& c : {Case{10, 0}, Case{9, -1}, Case{0, -5}, Case{18, 4}, Case{1, -5}, Case{-3, 0}})
    EXPECT_EQ(StatModifier(c.score), c.modifier) << c.score;
}
