/*
 * These tests cover how a picked feat builds its display name from feat and choice, and how it
 * writes and reads its "<feat>" record with the optional affects, given-by and char-level lines.
 * They also cover how it lists its affects as text and how it finds its definition by name among
 * gConfigData's Feats. Availability is checked against FakePickCharacter, whose counters show when
 * CanTakeFeat is consulted. The fixture seeds three feats: one plain, one marked kFeatTemplate,
 * and one that only carries an affect. Picked-feat lists and spell lists are searched by name.
 */
#include "rules/feat_picks.h"

#include <gtest/gtest.h>

#include <sstream>

#include "rules/config_data.h"
#include "rules/feats.h"
#include "tests/rules/fake_pick_character.h"
#include "tests/support/vellumar_test.h"

namespace {

// Builds an affect with a raw type number and a fixed "Standard" stacking tag; in the text test,
// type 91 is labelled "Weapon Attack Mod".
RGAffect Affect(int type, std::string target, int value = 0) {
  RGAffect affect(std::move(target));
  affect.Type = type;
  affect.Value = value;
  affect.StackAs = "Standard";
  return affect;
}

// Serializes a pick into a string so tests can compare exact record text and round trips.
std::string Written(const FeatPickedData& pick) {
  std::ostringstream out;
  pick.Write(out);
  return out.str();
}

}  // namespace

class FeatPicksTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    gConfigData->Feats.Add(FeatData("Weapon Focus"));
    FeatData natural("Natural Armor");
    natural.ClassSpecial = kFeatTemplate;
    gConfigData->Feats.Add(natural);
    FeatData darkvision("Darkvision");
    darkvision.Affects.Add(Affect(44, "Darkvision 60 ft."));
    gConfigData->Feats.Add(darkvision);
  }
};

TEST_F(FeatPicksTest, DisplayNames) {
  struct Case {
    const char* choice;
    const char* shown;
  };
  for (const Case& c : {Case{"None", "Weapon Focus"}, Case{"none", "Weapon Focus (none)"},
                        Case{"Longsword", "Weapon Focus (Longsword)"}}) {
    // The constructor takes the class index before the kind (class 2, kind 1), the reverse of
    // Set's order below. "None" in exact case hides the choice, but "none" is shown in
    // parentheses.
    FeatPickedData pick("Weapon Focus", c.choice, 2, 1);
    EXPECT_EQ(pick.DisplayName, c.shown);
    EXPECT_EQ(pick.ClassIndex, 2);
    EXPECT_EQ(pick.PickKind, 1);
  }
  FeatPickedData pick;
  EXPECT_EQ(pick.DisplayName, "None");
  EXPECT_EQ(pick.ClassIndex, -1);
  EXPECT_EQ(pick.PickKind, -1);
  EXPECT_EQ(pick.CharLevel, -1);
  EXPECT_EQ(pick.GivenBy, "None");
  EXPECT_EQ(pick.Affects.Name, "None");

  pick.Set("Dodge", "Orc", 5, 3);  // kind before class
  EXPECT_EQ(pick.DisplayName, "Dodge (Orc)");
  EXPECT_EQ(pick.PickKind, 5);
  EXPECT_EQ(pick.ClassIndex, 3);
}

TEST_F(FeatPicksTest, RoundTripWithEveryOptionalLine) {
  FeatPickedData pick("Weapon Focus", "Longsword", 1, 2);
  pick.GivenBy = "Fighter Bonus";
  pick.CharLevel = 3;
  pick.Affects.Add(Affect(91, "Longsword", 1));
  std::string text = Written(pick);
  // The record puts the kind before the class index on one line ("2 1"), followed by the optional
  // blocks.
  EXPECT_EQ(text.rfind("<feat>\nWeapon Focus\nLongsword\n2 1\n<affects>\n", 0), 0u) << text;
  EXPECT_NE(text.find("<given by>\nFighter Bonus\n<char level>\n3\n<\\feat>\n"), std::string::npos) << text;

  platform::TaggedReader in(text + "<\\feats>\n");
  // Consumes the "<feat>" tag, which Read leaves to its caller. Read stops after "<\feat>",
  // leaving "<\feats>".
  in.ReadLine();
  FeatPickedData back;
  back.Read(in);
  EXPECT_EQ(back.DisplayName, "Weapon Focus (Longsword)");
  EXPECT_EQ(back.PickKind, 2);
  EXPECT_EQ(back.ClassIndex, 1);
  EXPECT_EQ(back.GivenBy, "Fighter Bonus");
  EXPECT_EQ(back.CharLevel, 3);
  ASSERT_EQ(back.Affects.Count(), 1);
  EXPECT_EQ(back.Affects[0], pick.Affects[0]);
  EXPECT_EQ(in.ReadLine(), "<\\feats>");
  EXPECT_EQ(Written(back), text);
}

// The class's name follows its place on the kind's line; a name longer than a
// class name's field (a damaged file's) is cut to it, so the pick writes and
// reads back the same.
TEST_F(FeatPicksTest, TheClassIsNamedAfterItsPlaceWithinItsField) {
  FeatPickedData pick("Dodge", "None", -1, 2);
  pick.KeptClass = std::string(128, 'x') + " " + std::string(200, 'y');
  platform::TaggedReader in(Written(pick));
  in.ReadLine();
  FeatPickedData back;
  // byPlace comes back false and ClassIndex stays -1, so the class is held only by its cut name of
  // 128 characters.
  const ClassOnLine held = back.Read(in);
  EXPECT_FALSE(held.byPlace);
  EXPECT_EQ(back.ClassIndex, -1);
  EXPECT_EQ(back.KeptClass, std::string(128, 'x'));
  // Writing the read-back pick and reading it again yields identical text, so the cut is stable
  // across round trips.
  const std::string once = Written(back);
  EXPECT_EQ(once, "<feat>\nDodge\nNone\n2 -1 " + std::string(128, 'x') + "\n<\\feat>\n");
  platform::TaggedReader again(once);
  again.ReadLine();
  FeatPickedData twice;
  twice.Read(again);
  EXPECT_EQ(Written(twice), once);
}

TEST_F(FeatPicksTest, DefaultsWriteNoOptionalLines) {
  FeatPickedData pick("Dodge", "None", -1, 0);
  // Lowercase "none" still counts as no giver. With CharLevel -1 and no affects, no optional line
  // is written.
  pick.GivenBy = "none";
  EXPECT_EQ(Written(pick), "<feat>\nDodge\nNone\n0 -1\n<\\feat>\n");
}

TEST_F(FeatPicksTest, TextListsTheAffectsInParentheses) {
  FeatPickedData pick("Skill Focus", "Climb", -1, 0);
  std::string text = "old";
  // With nothing listable, GetText returns false. Its third argument true replaces "old" with the
  // bare display name; false below leaves an empty string.
  EXPECT_FALSE(pick.GetText(text, false, true));
  EXPECT_EQ(text, "Skill Focus (Climb)");

  pick.Affects.Add(Affect(47, "Mana", 0));  // an adjustment of 0 is not listed
  pick.Affects.Add(Affect(91, "None", 2));  // nor an affect without target
  EXPECT_FALSE(pick.GetText(text, false, false));
  EXPECT_EQ(text, "");

  pick.Affects.Add(Affect(91, "Longsword", 1));
  pick.Affects.Add(Affect(47, "Mana", 1));
  EXPECT_TRUE(pick.GetText(text, false, true));
  EXPECT_EQ(text, "Skill Focus (Climb) (Weapon Attack Mod: Longsword, Mana)");
  // The first argument true leaves out the display name and the type label.
  EXPECT_TRUE(pick.GetText(text, true, false));
  EXPECT_EQ(text, " (Longsword, Mana)");

  pick.Affects.Add(Affect(500, "Broken"));  // a damaged type names nothing past the table
  EXPECT_TRUE(pick.GetText(text, false, false));
  EXPECT_EQ(text, " (Weapon Attack Mod: Longsword, Mana, None: Broken)");
}

TEST_F(FeatPicksTest, ListedAsFeat) {
  struct Case {
    const char* feat;
    int kind;
    bool listed;
  };
  // Matching is by name regardless of case. Kinds 0 and 2 list but 7 does not. The template feat,
  // the affect-only feat and the undefined Cleave are never listed.
  for (const Case& c : {Case{"Weapon Focus", 0, true}, Case{"weapon focus", 2, true}, Case{"Weapon Focus", 7, false},
                        Case{"Natural Armor", 0, false}, Case{"Darkvision", 0, false}, Case{"Cleave", 0, false}}) {
    FeatPickedData pick(c.feat, "None", -1, c.kind);
    EXPECT_EQ(pick.IsListedAsFeat(), c.listed) << c.feat << " " << c.kind;
  }
}

TEST_F(FeatPicksTest, DefinitionIsTheFeatOfItsNameWhereverTheListPutsIt) {
  FeatPickedData cleave("Cleave", "None", -1, 0);
  EXPECT_EQ(cleave.GetFeatData(), nullptr);
  // A feat added later, or put before the one found, is found by its name.
  gConfigData->Feats.Add(FeatData("Cleave"));
  // The definition is looked up by name on each call: Cleave is found once added, and still found
  // after an insert at the front shifts its position.
  EXPECT_EQ(cleave.GetFeatData(), gConfigData->Feats.At(gConfigData->Feats.Count() - 1));
  gConfigData->Feats.Items.insert(gConfigData->Feats.Items.begin(), FeatData("Acrobatic"));
  EXPECT_EQ(cleave.GetFeatData()->Name, "Cleave");
  FeatPickedData focus("Weapon Focus", "Longsword", -1, 0);
  EXPECT_EQ(focus.GetFeatData()->Name, "Weapon Focus");
}

TEST_F(FeatPicksTest, AvailabilityFollowsTheLevelTakenAt) {
  FakePickCharacter character;
  for (int i = 0; i < 4; ++i) character.TakeLevel(0);
  FeatPickedData pick("Weapon Focus", "Longsword", -1, 0);
  // With CharLevel -1 the pick is available without consulting CanTakeFeat.
  EXPECT_TRUE(pick.IsAvailableTo(character, true));  // not tied to a level
  EXPECT_EQ(character.featChecks, 0);

  pick.CharLevel = 3;
  EXPECT_TRUE(pick.IsAvailableTo(character, false));
  character.FeatAllowed = false;
  EXPECT_FALSE(pick.IsAvailableTo(character, true));
  // Only the call with true consulted CanTakeFeat. Flipping FeatAllowed changed that call's
  // result, and one check was counted across both calls.
  EXPECT_EQ(character.featChecks, 1);
  character.LastLevel = 2;
  // Level 3 is now past the last level 2, so the pick is unavailable even without the feat check.
  EXPECT_FALSE(pick.IsAvailableTo(character, false));

  FeatPickedData unknown("Cleave", "None", -1, 0);
  unknown.CharLevel = 0;
  character.FeatAllowed = true;
  EXPECT_FALSE(unknown.IsAvailableTo(character, true));  // no definition to check
}

TEST_F(FeatPicksTest, FindByDisplayName) {
  FeatsPickedArray feats;
  feats.Add(FeatPickedData("Weapon Focus", "Longsword", -1, 0));
  feats.Add(FeatPickedData("Dodge", "None", -1, 0));
  // Display names match whole and regardless of case. The bare "Weapon Focus" does not match
  // "Weapon Focus (Longsword)", and an empty name finds nothing.
  EXPECT_EQ(feats.FindByDisplayName("weapon focus (longsword)"), &feats[0]);
  EXPECT_EQ(feats.FindByDisplayName("Dodge"), &feats[1]);
  EXPECT_EQ(feats.FindByDisplayName("Weapon Focus"), nullptr);
  EXPECT_EQ(feats.FindByDisplayName(""), nullptr);
}

TEST_F(FeatPicksTest, SpellFind) {
  SpellArray spells;
  SpellData defaults;
  EXPECT_EQ(defaults.ClassIndex, -1);
  EXPECT_EQ(defaults.SpellLevel, -1);
  EXPECT_EQ(defaults.SpellName, "None");
  for (auto [name, cls] : {std::pair{"Light", 3}, std::pair{"Cure Light Wounds", 1}, std::pair{"Light", 1}}) {
    SpellData spell(cls);
    spell.SpellName = name;
    spells.Add(spell);
  }
  // Class -1 matches any class and returns the first hit regardless of case (index 0). Class 1
  // skips past "Cure Light Wounds" to index 2. A class without that spell, or an empty name, gives
  // -1.
  EXPECT_EQ(spells.Find("light", -1), 0);
  EXPECT_EQ(spells.Find("Light", 1), 2);
  EXPECT_EQ(spells.Find("Light", 2), -1);
  EXPECT_EQ(spells.Find("", -1), -1);
}
