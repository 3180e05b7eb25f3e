/*
 * Tests skill records: the defaults the constructors set, the display name that puts a parent name
 * in front in parentheses, copies, and the RTF description built from key ability, flags, point
 * type, requirements and notes. SetUp fills the global config's stat and alignment names, and the
 * description reads those names. That makes every expected string here depend on the order of
 * those lists. A second fixture loads four skills into the global config. It checks the three
 * skill lookups, and it checks that ClearAll empties the skills but keeps standard features.
 */
#include "rules/skill.h"

#include <gtest/gtest.h>

#include <sstream>

#include "rules/config_data.h"
#include "tests/support/vellumar_test.h"

namespace {

// Writes the description into a string stream so that a test can compare the whole RTF text at
// once.
std::string Description(const RGSkillClass& skill) {
  std::ostringstream out;
  skill.WriteRtfDescription(out);
  return out.str();
}

// Value and extra default to 0. In the alignment case below, extra 5 (binary 101) selects
// alignments 0 and 2, which print as "LG, CE".
CharacterRequirement SkillReq(int type, std::string name, int value = 0, std::uint32_t extra = 0) {
  return CharacterRequirement::Of(type, std::move(name), value, extra);
}

}  // namespace

class SkillTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    // KeyAbility indexes this list: 0 gives Strength, 3 Intelligence and 4 Wisdom. The expected
    // descriptions below rely on this order.
    gConfigData->StatNames = {"Strength", "Dexterity", "Constitution", "Intelligence", "Wisdom", "Charisma"};
    gConfigData->AlignmentNames = {"Lawful Good", "Neutral", "Chaotic Evil"};
    // Alignment requirements print these abbreviations, so their order must match AlignmentNames.
    gConfigData->AlignmentAbbrevs = {"LG", "N", "CE"};
  }
};

TEST_F(SkillTest, ConstructionDefaults) {
  RGSkillClass skill;
  EXPECT_EQ(skill.Name, "New Skill");
  EXPECT_EQ(skill.Parent, "None");
  EXPECT_EQ(skill.PointType, "None");
  EXPECT_EQ(skill.KeyAbility, -1);
  EXPECT_FALSE(skill.Untrained || skill.ArmorCheck || skill.Exclusive || skill.HasSubSkills);
  EXPECT_TRUE(skill.Synergies.Empty() && skill.Notes.Empty() && skill.Requirements.Empty() && skill.Affects.Empty());
  // An empty Affects list still carries the name "None".
  EXPECT_EQ(skill.Affects.Name, "None");

  // The arguments are name, untrained, key ability, armor check and exclusive, in the order the
  // later description cases use them.
  RGSkillClass climb("Climb", true, 0, true, true);
  EXPECT_TRUE(climb.Untrained && climb.ArmorCheck && climb.Exclusive);
  EXPECT_EQ(climb.KeyAbility, 0);
}

TEST_F(SkillTest, DisplayNameWithAndWithoutAParent) {
  struct Case {
    const char* parent;
    const char* shown;
  };
  // "None" in any letter case, or an empty parent, counts as no parent. Only a real parent
  // produces "Parent (Name)".
  for (const Case& c : {Case{"Craft", "Craft (Alchemy)"}, Case{"None", "Alchemy"}, Case{"none", "Alchemy"},
                        Case{"NONE", "Alchemy"}, Case{"", "Alchemy"}}) {
    RGSkillClass skill("Alchemy");
    skill.Parent = c.parent;
    EXPECT_EQ(skill.GetDisplayName(), c.shown) << c.parent;
  }
}

TEST_F(SkillTest, CopyKeepsNamesAndOwnsItsLists) {
  RGSkillClass skill("Alchemy", false, 3, false, true);
  skill.Parent = "Craft";
  skill.PointType = "Craft Points";
  skill.Synergies.Add("Knowledge (arcana)");
  skill.Requirements.Add(SkillReq(3, "Skill Focus"));
  skill.Affects.Add(RGAffect("Alchemy"));
  skill.Affects.Name = "Own";
  skill.Notes.AddText("Alchemy", "Brewing.", "None", true);

  RGSkillClass copy(skill);
  EXPECT_EQ(copy.Name, "Alchemy");
  EXPECT_EQ(copy.Parent, "Craft");
  EXPECT_EQ(copy.GetDisplayName(), "Craft (Alchemy)");
  EXPECT_EQ(copy.KeyAbility, 3);
  EXPECT_TRUE(copy.Exclusive);
  EXPECT_EQ(copy.PointType, "Craft Points");
  EXPECT_EQ(copy.Synergies, skill.Synergies);
  EXPECT_EQ(copy.Requirements, skill.Requirements);
  EXPECT_EQ(copy.Affects.Count(), 1);
  // The copy keeps the affect items but not the list's name: it reads "None" although the source
  // list was named "Own".
  EXPECT_EQ(copy.Affects.Name, "None");
  ASSERT_EQ(copy.Notes.Count(), 1);
  EXPECT_EQ(copy.Notes[0].Text, "Brewing.");

  // Editing the copy's lists leaves the source unchanged, so the two skills do not share list
  // storage.
  copy.Synergies.Add("Other");
  copy.Requirements.Items[0].Name = "Changed";
  EXPECT_EQ(skill.Synergies.Count(), 1);
  EXPECT_EQ(skill.Requirements.Items[0].Name, "Skill Focus");
  // RequirementAt returns a pointer into Requirements.Items for a valid index, and nullptr for an
  // index past either end.
  EXPECT_EQ(skill.RequirementAt(0), &skill.Requirements.Items[0]);
  EXPECT_EQ(skill.RequirementAt(1), nullptr);
  EXPECT_EQ(skill.RequirementAt(-1), nullptr);
}

TEST_F(SkillTest, DescriptionOfAPlainSkill) {
  RGSkillClass skill("Listen", true, 4, false, false);
  // Traced: the bold name, then key ability 4 printed as "(Wisdom)". There are no flag lines
  // because the skill is untrained-usable with no armor or exclusive flag. A closing " \par" line
  // ends the text.
  EXPECT_EQ(Description(skill), "\\b Listen \\b0\\i (Wisdom) \\i0\\par\n \\par\n");
}

TEST_F(SkillTest, DescriptionKeyAbility) {
  struct Case {
    int key;
    const char* line;
  };
  // Key ability -1 prints "None". An index outside 0..5 of StatNames, such as 6 or -7, prints
  // empty parentheses.
  for (const Case& c : {Case{-1, "\\i (None) \\i0\\par\n"}, Case{0, "\\i (Strength) \\i0\\par\n"},
                        Case{6, "\\i () \\i0\\par\n"}, Case{-7, "\\i () \\i0\\par\n"}}) {
    RGSkillClass skill("Climb", true, c.key, false, false);
    EXPECT_EQ(Description(skill), std::string("\\b Climb \\b0") + c.line + " \\par\n") << c.key;
  }
}

TEST_F(SkillTest, DescriptionFlagLines) {
  struct Case {
    bool untrained, armor, exclusive;
    const char* lines;
  };
  // "Trained Only" appears when untrained is false. Flag lines always come in the order trained,
  // armor, exclusive.
  const Case cases[] = {
      {true, false, false, ""},
      {false, false, false, "Trained Only \\par\n"},
      {true, true, false, "Armor Applies \\par\n"},
      {true, false, true, "Exclusive \\par\n"},
      {false, true, true, "Trained Only \\par\nArmor Applies \\par\nExclusive \\par\n"},
  };
  for (const Case& c : cases) {
    RGSkillClass skill("Tumble", c.untrained, -1, c.armor, c.exclusive);
    EXPECT_EQ(Description(skill), std::string("\\b Tumble \\b0\\i (None) \\i0\\par\n") + c.lines + " \\par\n");
  }
}

TEST_F(SkillTest, DescriptionWithParentPointTypeRequirementsAndNotes) {
  RGSkillClass skill("Alchemy", true, 3, false, false);
  skill.Parent = "Craft";
  // The braces must come out escaped as \{ and \} in the italic point-type line.
  skill.PointType = "Craft {Points}";
  skill.Requirements.Add(SkillReq(12, "Intelligence", 13));
  skill.Requirements.Add(SkillReq(13, "Will Save", 2));
  skill.Requirements.Add(SkillReq(7, "Alignment", 0, 5));
  // A type-0 requirement prints as "None" and does not use its name.
  skill.Requirements.Add(SkillReq(0, "ignored"));
  skill.Notes.AddText("Use", "Brew potions.", "None", true);
  const std::string text = Description(skill);
  // rfind at position 0 checks that the text starts with this block. The notes are only searched
  // for, and the text must still end with " \par".
  EXPECT_EQ(text.rfind("\\b Craft (Alchemy) \\b0\\i (Intelligence) \\i0\\par\n"
                       "\\i Craft \\{Points\\} \\i0\\par\n"
                       "Requirements: \\par\n"
                       "Stat: Intelligence (+13) \\par\n"
                       "Saves: Will Save \\par\n"
                       "Alignment: LG, CE \\par\n"
                       "None \\par\n",
                       0),
            0u)
      << text;
  EXPECT_NE(text.find("Brew potions."), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 6), " \\par\n");
}

TEST_F(SkillTest, ExportWritesAWholeDocumentOrReportsFailure) {
  RGSkillClass skill("Climb", true, 0, true, false);
  auto path = TempPath("climb.rtf");
  ASSERT_TRUE(skill.ExportRtfDescription(path));
  std::string bytes = ReadBytes(path);
  EXPECT_EQ(bytes.rfind("{\\rtf1", 0), 0u);
  EXPECT_NE(bytes.find("\\b Climb \\b0"), std::string::npos);
  EXPECT_NE(bytes.find("Armor Applies \\par"), std::string::npos);

  // Exporting into a folder that does not exist returns false, creates no folder and shows no
  // message box.
  EXPECT_FALSE(skill.ExportRtfDescription(TempPath("missing/folder/climb.rtf")));
  EXPECT_FALSE(std::filesystem::exists(TempPath("missing")));
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
}

// ---- The configuration's skill lookups ----

class SkillLookupTest : public SkillTest {
 protected:
  // The pushes give the indices 0 Alchemy (parent Craft), 1 Craft, 2 Climb and 3 History (empty
  // parent).
  void SetUp() override {
    SkillTest::SetUp();
    RGSkillClass alchemy("Alchemy");
    alchemy.Parent = "Craft";
    RGSkillClass craft("Craft");
    craft.HasSubSkills = true;
    RGSkillClass blank("History");
    blank.Parent = "";
    for (const RGSkillClass& skill : {alchemy, craft, RGSkillClass("Climb"), blank})
      gConfigData->Skills.push_back(skill);
  }
};

TEST_F(SkillLookupTest, LookupsByDisplayNameAndByName) {
  struct Case {
    const char* text;
    int byDisplayName;  // FindSkill
    int byNameOrDisplayForm;  // FindSkillByDisplayName
    int byBaseName;  // FindSkillByBaseName
  };
  // All three lookups ignore letter case. FindSkill matches only the display form, which is why
  // bare "Alchemy" fails. FindSkillByDisplayName also accepts the bare name. FindSkillByBaseName
  // uses the text before "(": "Climb(walls)" gives Climb, and " (History)" leaves an empty base
  // that matches nothing.
  const Case cases[] = {
      {"Craft (Alchemy)", 0, 0, 1},
      {"craft (ALCHEMY)", 0, 0, 1},
      {"Alchemy", -1, 0, 0},
      {"Craft", 1, 1, 1},
      {"Climb", 2, 2, 2},
      {"Climb (walls)", -1, -1, 2},
      {"Climb(walls)", -1, -1, 2},
      {"History", 3, 3, 3},
      {" (History)", -1, -1, -1},
      {"Swim", -1, -1, -1},
      {"", -1, -1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(gConfigData->FindSkill(c.text), c.byDisplayName) << c.text;
    EXPECT_EQ(gConfigData->FindSkillByDisplayName(c.text), c.byNameOrDisplayForm) << c.text;
    EXPECT_EQ(gConfigData->FindSkillByBaseName(c.text), c.byBaseName) << c.text;
  }
  // The pointer form of the display-name lookup: it points into Skills, or is null on a miss.
  EXPECT_EQ(gConfigData->FirstSkillByDisplayName("CRAFT (alchemy)"), &gConfigData->Skills[0]);
  EXPECT_EQ(gConfigData->FirstSkillByDisplayName("Alchemy"), nullptr);
  EXPECT_EQ(gConfigData->SkillCount(), 4);
}

TEST_F(SkillLookupTest, ClearAllEmptiesSkillsAndKeepsStandardFeatures) {
  gConfigData->StandardFeatures.Add(RGClassFeature("Darkvision"));
  // ClearAll removes every skill but leaves StandardFeatures untouched.
  gConfigData->ClearAll();
  EXPECT_EQ(gConfigData->SkillCount(), 0);
  EXPECT_EQ(gConfigData->FirstSkillByDisplayName("Climb"), nullptr);
  EXPECT_EQ(gConfigData->StandardFeatures.Count(), 1);
}
