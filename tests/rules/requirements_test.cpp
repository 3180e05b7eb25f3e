/*
 * Tests character requirements: the table of requirement kinds and which editor offers each one,
 * and the texts a requirement shows in the requirement, profession and description views. It also
 * covers formatting and lookup of alignment bit masks, and reading and writing the tagged text
 * section. SetUp gives the configuration nine alignments whose names and abbreviations line up
 * with mask bits 0 to 8, an Alchemy skill with parent Craft, and a Climb skill, so skill and
 * alignment wordings can be traced. Req builds a requirement from type, name, value, Extra bits
 * and negation, and Written captures what Write emits.
 */
#include "rules/requirements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "rules/config_data.h"
#include "rules/skill.h"
#include "tests/support/vellumar_test.h"

using platform::TaggedReader;

namespace {

CharacterRequirement Req(int type, std::string name, int value = 0, std::uint32_t extra = 0, bool negate = false) {
  CharacterRequirement r;
  r.Type = type;
  r.Name = std::move(name);
  r.Value = value;
  r.Extra = extra;
  r.Negate = negate;
  return r;
}

std::string Written(const CharacterRequirements& list) {
  std::ostringstream out;
  list.Write(out);
  return out.str();
}

}  // namespace

class RequirementsTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    // Index i is the alignment for mask bit i. LE, NE and CE sit at 2, 5 and 8, so the mask 292 =
    // 4 + 32 + 256 used below selects those three.
    gConfigData->AlignmentNames = {"Lawful Good",  "Lawful Neutral", "Lawful Evil",     "Neutral Good",   "Neutral",
                                   "Neutral Evil", "Chaotic Good",   "Chaotic Neutral", "Chaotic Evil"};
    gConfigData->AlignmentAbbrevs = {"LG", "LN", "LE", "NG", "N", "NE", "CG", "CN", "CE"};
    RGSkillClass alchemy("Alchemy", false, 3, false, false);
    // With this parent, wordings of Alchemy come out as Craft (Alchemy).
    alchemy.Parent = "Craft";
    gConfigData->Skills.push_back(alchemy);
    gConfigData->Skills.push_back(RGSkillClass("Climb", true, 0, true, false));
  }
};

// ---- The kind table ----

TEST_F(RequirementsTest, TypeTableHoldsTheKindsInCodeOrder) {
  // Thirty-two kinds with codes 0 to 31, and codes outside that range are named None.
  EXPECT_EQ(RequirementTypeTable.size(), 32u);
  struct Row {
    int code;
    const char* name;
    int applicability;
  };
  for (const Row& row : {Row{0, "None", 0}, Row{4, "Base Attack Bonus", 1}, Row{8, "Special: 7 Divinitions", 1},
                         Row{10, "Equipment", 2}, Row{15, "Special", 0}, Row{22, "-Disabled-", 1},
                         Row{23, "Gender", 2}, Row{31, "Spellcasting Stat", 1}}) {
    EXPECT_STREQ(RequirementTypeName(row.code), row.name) << row.code;
    EXPECT_EQ(RequirementTypeTable[static_cast<std::size_t>(row.code)].Applicability, row.applicability);
  }
  EXPECT_STREQ(RequirementTypeName(32), "None");
  EXPECT_STREQ(RequirementTypeName(-1), "None");
}

TEST_F(RequirementsTest, EachEditorIsOfferedItsOwnKinds) {
  for (bool professions : {false, true}) {
    std::vector<int> codes = OfferedRequirementTypes(professions);
    std::set<int> offered(codes.begin(), codes.end());
    for (int type = 0; type < kRequirementTypeCount; ++type) {
      int applicability = RequirementTypeTable[static_cast<std::size_t>(type)].Applicability;
      // Applicability 0 means both editors, 1 only the non-profession editor, and 2 only the
      // profession editor.
      bool expected = applicability == 0 || applicability == (professions ? 2 : 1);
      EXPECT_EQ(offered.count(type) == 1, expected) << "type " << type << " professions " << professions;
    }
    // Codes come out in ascending order.
    EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
  }
  // That gives 27 kinds for the non-profession editor and 15 for professions.
  EXPECT_EQ(OfferedRequirementTypes(false).size(), 27u);
  EXPECT_EQ(OfferedRequirementTypes(true).size(), 15u);
}

// ---- Wordings ----

TEST_F(RequirementsTest, WordingPerType) {
  struct Case {
    CharacterRequirement requirement;
    const char* text;
  };
  // Values are added in each kind's own form: a rank for skills, an x-count for gear, a level for
  // classes, a value for stats, a sign for saves. A zero or one drops the suffix where shown.
  // Extra on a skill becomes a count prefix, and a craft name in any case is shown with its
  // parent.
  const Case cases[] = {
      {Req(0, "Anything", 3), "None"},
      {Req(1, "Elf"), "Elf"},
      {Req(1, "Elf", 2), "Elf (2)"},
      {Req(2, "Alchemy", 4), "Craft (Alchemy) (Rank 4)"},
      {Req(2, "craft (alchemy)", 4), "Craft (Alchemy) (Rank 4)"},
      {Req(2, "Knowledge (history)", 5, 2), "2 x Knowledge (history) (Rank 5)"},
      {Req(3, "Dodge"), "Dodge"},
      {Req(4, "Base Attack Bonus +6", 6), "+6"},
      {Req(5, "x", 3), "Spellcasting: Ability to cast Level 3 Arcane Spells"},
      {Req(6, "x", 1), "Spellcasting: Ability to cast Level 1 Divine Spells"},
      {Req(7, "Any Evil", 0, 292), "LE, NE, CE"},
      {Req(8, "x"), "Spellcasting: Ability to cast 7 Divinition School Spells"},
      {Req(9, "x"), "Feat: Weapon Focus (Any bow, except crossbow)"},
      {Req(10, "Rope", 1), "Rope"},
      {Req(10, "Rope", 2), "Rope (x2)"},
      {Req(11, "Fighter"), "Fighter"},
      {Req(11, "Fighter", 4), "Fighter (Level 4)"},
      {Req(12, "Strength"), "Strength"},
      {Req(12, "Strength", 13), "Strength (Value 13)"},
      {Req(13, "Will Save", 2), "Will Save (+2)"},
      {Req(25, "General|Fighter", 0), "General|Fighter (x0)"},
      {Req(26, "Dodge|Mobility", 2), "Dodge|Mobility (x2)"},
      {Req(31, "Spellcasting"), "Spellcasting Stat"},
      {Req(31, "Spellcasting", 15), "Spellcasting Stat (Value 15)"},
      {Req(21, "Rage"), "Rage"},
      {Req(21, "Rage", 2), "Rage (2)"},
      {Req(29, "Small", -1), "Small"},
  };
  for (const Case& c : cases) {
    // For every case, GetText(true) puts the kind's table name and a colon in front of the short
    // form.
    EXPECT_EQ(c.requirement.GetText(false), c.text) << "type " << c.requirement.Type;
    EXPECT_EQ(c.requirement.GetText(true),
              std::string(RequirementTypeName(c.requirement.Type)) + ": " + c.text);
  }
}

TEST_F(RequirementsTest, NegatedWordingPutsNotAfterTheTypeName) {
  // Not goes after the kind name and before the requirement's own text.
  EXPECT_EQ(Req(3, "Dodge", 0, 0, true).GetText(true), "Feat: Not Dodge");
  EXPECT_EQ(Req(3, "Dodge", 0, 0, true).GetText(false), "Not Dodge");
  EXPECT_EQ(Req(15, "Blessed", 0, 0, true).GetText(true), "Special: Not Blessed");
}

TEST_F(RequirementsTest, NamesHoldingPercentSignsAreShownAsTheyAre) {
  // The name is copied as plain text, so format marks in it print literally.
  EXPECT_EQ(Req(11, "%s%n%d", 2).GetText(false), "%s%n%d (Level 2)");
  EXPECT_EQ(Req(3, "100%s").GetText(true), "Feat: 100%s");
}

TEST_F(RequirementsTest, InformationTextsOfTheRequirementsDisplay) {
  struct Case {
    CharacterRequirement requirement;
    const char* text;
  };
  // This display words some kinds differently from GetText. Race, stat and kind 24 show a value
  // even when it is zero, and a zero-mask alignment gives an empty text. The Spellcasting Stat
  // kind shows its name with the value.
  const Case cases[] = {
      {Req(0, "x", 4), "None"},
      {Req(1, "Elf"), "Elf (0)"},
      {Req(2, "Climb", 4, 2), "2 x Climb (Rank 4)"},
      {Req(2, "Climb", 4), "Climb (Rank 4)"},
      {Req(3, "Dodge", 1), "Dodge"},
      {Req(4, "x", 6), "+6"},
      {Req(5, "x", 0), "Spellcasting: Ability to cast Level 0 Arcane Spells"},
      {Req(6, "x", 2), "Spellcasting: Ability to cast Level 2 Divine Spells"},
      {Req(7, "Alignment", 0, 0), ""},
      {Req(7, "Alignment", 0, 1 | 256), "LG, CE"},
      {Req(8, "x"), "Spellcasting: Ability to cast 7 Divinition School Spells"},
      {Req(9, "x"), "Feat: Weapon Focus (Any bow, except crossbow)"},
      {Req(10, "Longsword", 3), "Longsword (x3)"},
      {Req(10, "Longsword", 1), "Longsword"},
      {Req(11, "Wizard", 1), "Wizard (Level 1)"},
      {Req(11, "Wizard", 0), "Wizard"},
      {Req(12, "Strength", 0), "Strength (0)"},
      {Req(13, "Reflex Save", 3), "Reflex Save (+3)"},
      {Req(24, "Power Attack"), "Power Attack (0)"},
      {Req(25, "General", 2), "General (x2)"},
      {Req(26, "Dodge|Mobility", 1), "Dodge|Mobility (x1)"},
      {Req(31, "Spellcasting", 12), "Spellcasting (12)"},
  };
  for (const Case& c : cases) EXPECT_EQ(RequirementInformationText(c.requirement), c.text) << c.requirement.Type;
}

TEST_F(RequirementsTest, InformationTextsOfTheProfessionDisplay) {
  struct Case {
    CharacterRequirement requirement;
    const char* text;
  };
  // Here the Extra bits of a skill name its status and key ability, e.g. 0b101 gives Class Skill
  // and STR Key Ability. The bits of kind 16 name item categories, e.g. bit 29 gives Wondrous
  // Item. Classes and stats gain a word in front.
  const Case cases[] = {
      {Req(0, "x"), "None"},
      {Req(2, "Climb", 2, 0b101), "Climb (Rank 2) (Class Skill, STR Key Ability)"},
      {Req(2, "Climb", 2), "Climb (Rank 2)"},
      {Req(7, "Alignment", 0, 292), "LE, NE, CE"},
      {Req(10, "Longsword", 3), "Longsword (x3)"},
      {Req(10, "Longsword", 1), "Longsword"},
      {Req(11, "Cleric", 2), "Class Cleric (Level 2)"},
      {Req(11, "Cleric", 0), "Class Cleric"},
      {Req(12, "Wisdom", 14), "Stat Wisdom (Value 14)"},
      {Req(12, "Wisdom", 0), "Stat Wisdom"},
      {Req(16, "Sword", 3, 0b11), "Sword (Level 3) (Gear, Weapon)"},
      {Req(16, "Sword", 3, 1u << 29), "Sword (Level 3) (Wondrous Item)"},
      {Req(16, "Sword", 3), "Sword (Level 3)"},
      {Req(31, "Spellcasting", 0), "Spellcasting Stat"},
      {Req(31, "Spellcasting", 11), "Spellcasting Stat (Value 11)"},
      {Req(23, "Female", 1), "Female"},
  };
  for (const Case& c : cases) EXPECT_EQ(ProfessionRequirementText(c.requirement), c.text) << c.requirement.Type;
}

TEST_F(RequirementsTest, BitsWithoutANameAreLeftOut) {
  // Among the set bits only bit 1, Cross Class Skill, has a name, so the rest are ignored.
  EXPECT_EQ(ProfessionRequirementText(Req(2, "Climb", 1, 0xFFFFFF00u | 2u)), "Climb (Rank 1) (Cross Class Skill)");
  // Bits 30 and 31 name nothing, so the parentheses are written empty.
  EXPECT_EQ(ProfessionRequirementText(Req(16, "Gear", 1, 0xC0000000u)), "Gear (Level 1) ()");
}

TEST_F(RequirementsTest, DescriptionLinesOfSkillsAndOfClassesAndFeats) {
  using Style = RequirementDescriptionStyle;
  struct Case {
    CharacterRequirement requirement;
    const char* skill;
    const char* classOrFeat;
  };
  // The two styles differ only for stats, where the skill style writes (+13) and the other writes
  // (13+), and for saves, where only the class-or-feat style keeps the value. Both styles word
  // spell value 3 as First Level and drop the class level.
  const Case cases[] = {
      {Req(0, "x"), "None", "None"},
      {Req(2, "Climb", 4, 2), "Skill: Climb (Rank 4)", "Skill: Climb (Rank 4)"},
      {Req(3, "Dodge"), "Feat: Dodge", "Feat: Dodge"},
      {Req(4, "x", 5), "Base Attack Bonus: +5", "Base Attack Bonus: +5"},
      {Req(5, "x", 3), "Spellcasting: Ability to cast First Level Arcane Spells",
       "Spellcasting: Ability to cast First Level Arcane Spells"},
      {Req(6, "x", 3), "Spellcasting: Ability to cast First Level Divine Spells",
       "Spellcasting: Ability to cast First Level Divine Spells"},
      {Req(7, "Any Evil", 0, 292), "Alignment: LE, NE, CE", "Alignment: LE, NE, CE"},
      {Req(8, "x"), "Spellcasting: Ability to cast 7 Divinition School Spells",
       "Spellcasting: Ability to cast 7 Divinition School Spells"},
      {Req(9, "x"), "Feat: Weapon Focus (Any bow, except crossbow)", "Feat: Weapon Focus (Any bow, except crossbow)"},
      {Req(12, "Strength", 13), "Stat: Strength (+13)", "Stat: Strength (13+)"},
      {Req(13, "Will Save", 2), "Saves: Will Save", "Saves: Will Save (+2)"},
      {Req(11, "Fighter", 4), "Class: Fighter", "Class: Fighter"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DescribeRequirement(c.requirement, Style::Skill), c.skill) << c.requirement.Type;
    EXPECT_EQ(DescribeRequirement(c.requirement, Style::ClassOrFeat), c.classOrFeat) << c.requirement.Type;
  }
}

// ---- Alignment masks ----

TEST_F(RequirementsTest, FormatAlignmentMaskListsTheSetBitsInOrder) {
  std::string out = "old";
  // The return value is the configured alignment count, 9, whatever the mask. The string is
  // replaced, not appended to.
  EXPECT_EQ(FormatAlignmentMask(292, out, true), 9);
  EXPECT_EQ(out, "LE, NE, CE");
  EXPECT_EQ(FormatAlignmentMask(292, out, false), 9);
  EXPECT_EQ(out, "Lawful Evil, Neutral Evil, Chaotic Evil");
  // An empty mask leaves an empty string.
  EXPECT_EQ(FormatAlignmentMask(0, out, true), 9);
  EXPECT_EQ(out, "");
  // Bits past the configured alignments name nothing.
  EXPECT_EQ(FormatAlignmentMask(0xFFFFFE00u | 16u, out, true), 9);
  // Of the low nine bits only bit 4 is set, so only N is written.
  EXPECT_EQ(out, "N");
}

TEST_F(RequirementsTest, FormatAlignmentMaskWithFewerAbbreviationsThanNames) {
  gConfigData->AlignmentAbbrevs = {"LG"};
  std::string out;
  FormatAlignmentMask(1 | 2, out, true);
  // A bit without an abbreviation falls back to its full name.
  EXPECT_EQ(out, "LG, Lawful Neutral");
}

TEST_F(RequirementsTest, AlignmentIndexByNameAbbreviationOrFallback) {
  struct Case {
    const char* text;
    int index;
  };
  // Full names and abbreviations match ignoring case. In these cases other text beginning with N
  // gives 4, while None in any case, Evil and the empty text give -1.
  for (const Case& c : {Case{"Lawful Good", 0}, Case{"chaotic evil", 8}, Case{"NE", 5}, Case{"ce", 8},
                        Case{"Nx", 4}, Case{"nobody", 4}, Case{"None", -1}, Case{"NONE", -1}, Case{"Evil", -1},
                        Case{"", -1}})
    EXPECT_EQ(AlignmentIndex(c.text), c.index) << c.text;
}

// ---- Tagged text ----

TEST_F(RequirementsTest, WritesTheSectionLineByLine) {
  CharacterRequirements list;
  list.Add(Req(2, "Climb", 4, 0));
  CharacterRequirement grouped = Req(3, "Dodge", 0, 0, true);
  grouped.Count = 2;
  list.Add(grouped);
  list.Add(Req(7, "Alignment", 0, 0xFFFFFFFFu));
  // Each record has a name line, then value, type and Extra separated by spaces with a trailing
  // space, then optional count and not lines. Extra is written unsigned. The first record, whose
  // Count is not set, writes no count line.
  EXPECT_EQ(Written(list),
            "<requirements>\n"
            "<requirement>\nClimb\n4 2 0 \n<\\requirement>\n"
            "<requirement>\nDodge\n0 3 0 \n<count>\n2 \n<not>\n<\\requirement>\n"
            "<requirement>\nAlignment\n0 7 4294967295 \n<\\requirement>\n"
            "<\\requirements>\n");
}

TEST_F(RequirementsTest, SectionRoundTripsCountNotAndUnsignedMasks) {
  CharacterRequirements list;
  CharacterRequirement first = Req(11, "Fighter", 4);
  first.Count = 2;
  list.Add(first);
  CharacterRequirement second = Req(3, "Dodge", 0, 0, true);
  second.Count = 1;
  list.Add(second);
  list.Add(Req(7, "Alignment", 0, 0x80000001u));
  list.Add(Req(26, "A|B|C", 2));

  // The caller reads the opening tag itself, and Read consumes through the closing one, leaving
  // the next line unread.
  TaggedReader in(Written(list) + "after\n");
  ASSERT_EQ(in.ReadLine(), "<requirements>");
  CharacterRequirements back;
  back.Read(in);
  // Count, negation, a mask with bit 31 set and a name with bars all survive the round trip.
  EXPECT_EQ(back, list);
  EXPECT_EQ(in.ReadLine(), "after");
}

TEST_F(RequirementsTest, OldAnyEvilRequirementReadsBackWithItsMask) {
  TaggedReader in("<requirement>\nAny Evil\n0 7 0 \n<\\requirement>\n<\\requirements>\n");
  CharacterRequirements list;
  list.Read(in);
  ASSERT_EQ(list.Count(), 1);
  // An alignment requirement named Any Evil with a zero mask gets 292, the three evil bits.
  EXPECT_EQ(list.Items[0].Extra, 292u);
  EXPECT_EQ(list.Items[0].GetText(true), "Alignment: LE, NE, CE");

  // Only an alignment requirement of that name without a mask is repaired.
  TaggedReader other("<requirement>\nAny Evil\n0 15 0\n<\\requirement>\n<requirement>\nAny Evil\n0 7 4\n");
  CharacterRequirements kept;
  // The second text has no end lines, so reading stops at the end of input with both records kept.
  kept.Read(other);
  ASSERT_EQ(kept.Count(), 2);
  EXPECT_EQ(kept.Items[0].Extra, 0u);
  EXPECT_EQ(kept.Items[1].Extra, 4u);
}

TEST_F(RequirementsTest, RecordReaderGivesBackALineThatIsNotItsOwn) {
  // No end line: the next "<requirement>" is given back and starts the next record;
  // number lines are passed over.
  TaggedReader in(
      "<requirement>\nClimb\n4 2 0\n17\n<requirement>\nDodge\n0 3 0\n<not>\n<\\requirement>\n<\\requirements>\nnext\n");
  CharacterRequirements list;
  // The 17 line between records is skipped, and the second record's not line still applies.
  list.Read(in);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Items[0].Name, "Climb");
  EXPECT_FALSE(list.Items[0].Negate);
  EXPECT_EQ(list.Items[1].Name, "Dodge");
  EXPECT_TRUE(list.Items[1].Negate);
  EXPECT_EQ(in.ReadLine(), "next");
}

TEST_F(RequirementsTest, SectionEndsAtAShortLineAndSkipsStrayLines) {
  // Each line holds one character, taking one, two or three bytes in UTF-8.
  for (const char* shortLine : {"x", "\u00e9", "\u20ac"}) {
    TaggedReader in("stray\n<requirement>\nClimb\n1 2 0\n<\\requirement>\n" + std::string(shortLine) +
                    "\n<requirement>\nLost\n1 2 0\n");
    CharacterRequirements list;
    // The stray line before the first record is skipped. The short line ends the section and is
    // consumed, which leaves the next record's tag unread.
    list.Read(in);
    ASSERT_EQ(list.Count(), 1) << shortLine;
    EXPECT_EQ(in.ReadLine(), "<requirement>") << shortLine;
  }
}

TEST_F(RequirementsTest, DamagedInputEndsEarlyWithoutHarm) {
  struct Case {
    const char* text;
    int count;
  };
  // Inputs cut short or holding a bad number or an unknown type; in the third, reading stops after
  // Climb, so Lost is never read.
  const Case cases[] = {
      {"", 0},
      {"<requirement>\n", 1},
      {"<requirement>\nClimb\nfour 2 0\n<requirement>\nLost\n1 2 0\n", 1},
      {"<requirement>\nOdd\n1 99 0\n<\\requirement>\n", 1},
      {"<requirement>\nOdd\n1 -5 0\n<count>\n", 1},
      {"<requirement>\nHuge\n99999999999999 2 0\n", 1},
  };
  for (const Case& c : cases) {
    TaggedReader in(c.text);
    CharacterRequirements list;
    list.Read(in);
    EXPECT_EQ(list.Count(), c.count) << c.text;
    // Whatever was read, each kept record must have a type from the table and a non-empty wording.
    for (const auto& r : list) {
      EXPECT_TRUE(IsRequirementType(r.Type)) << c.text;
      EXPECT_FALSE(r.GetText(true).empty());
    }
  }
}

// ---- List operations ----

TEST_F(RequirementsTest, ListLookupsAndEdits) {
  CharacterRequirements list;
  list.Add(Req(3, "Dodge"));
  list.Add(Req(2, "Climb", 4));
  list.Add(Req(3, "Mobility"));
  list.Items[1].Count = 1;

  // Lookup by name ignores case.
  EXPECT_EQ(list.FindByName("climb"), &list.Items[1]);
  EXPECT_EQ(list.FindByName("Swim"), nullptr);
  // The first argument counts from 0 among requirements of the given type, so index 1 of type 3 is
  // Mobility.
  EXPECT_EQ(list.FindNthOfType(1, 3), &list.Items[2]);
  EXPECT_EQ(list.FindNthOfType(2, 3), nullptr);
  EXPECT_EQ(list.FindNthOfType(-1, 3), nullptr);
  // Only the record at 1 has its Count set, and indexes outside the list give false.
  EXPECT_TRUE(list.HasCount(1));
  EXPECT_FALSE(list.HasCount(0));
  EXPECT_FALSE(list.HasCount(3));
  EXPECT_FALSE(list.HasCount(-1));

  // Swap returns 1 when both indexes are in range and 0 when either is not.
  EXPECT_EQ(list.Swap(0, 2), 1);
  EXPECT_EQ(list.Items[0].Name, "Mobility");
  EXPECT_EQ(list.Items[2].Name, "Dodge");
  EXPECT_EQ(list.Swap(0, 3), 0);
  EXPECT_EQ(list.Swap(-1, 0), 0);

  CharacterRequirements other;
  other.Add(Req(1, "Elf"));
  // CopyTo appends every record and returns how many it copied.
  EXPECT_EQ(list.CopyTo(other), 3);
  EXPECT_EQ(other.Count(), 4);
  EXPECT_EQ(other.Items[3].Name, "Dodge");
  // Copying a list onto itself copies only the three records present at the start, which gives 6.
  EXPECT_EQ(list.CopyTo(list), 3);
  EXPECT_EQ(list.Count(), 6);
}
