// Characters an earlier release saved are made whole by today's rules when they
// are read, in either file form, and the read says what it changed: a skeleton
// gets the template's own feats and holds out of force the features it takes;
// no more is held in the hands than two hands hold. A read gives back no feature
// the character holds under another name, and fits hit point rolls past their
// dice whatever unrelated record the rules lack.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "character/character.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/feat_picks.h"
#include "rules/item_carried.h"
#include "tests/xmldata/shipped_character_files_fixture.h"

namespace {

using Strings = std::vector<std::string>;

class EarlierReleaseFilesTest : public ShippedCharacterFilesTest {
 protected:
  // Saved in the form, then read into a new character; with `earlier` the marks
  // this release writes and an earlier one did not are taken out first.
  void SaveAndRead(character& c, bool document, character& into, bool earlier = false) {
    const std::string path = TempPath(document ? "earlier.xml" : "earlier.ch5").string();
    ASSERT_TRUE(Save(c, document, path));
    if (earlier) AsAnEarlierReleaseWroteIt(path);
    Read(document, path, into);
  }
};

// A human rogue 6 of Dex 18 who took Improved Initiative, made a skeleton by the
// release before the template held its features: that release gave the template
// no Improved Initiative of its own (the rogue had one), took the sneak attack
// and the human's features (special attacks, and special qualities but the
// extraordinary ones) for good and left trapfinding, evasion, trap sense and
// uncanny dodge in force. Read today, the rogue's own feat is out of force and
// the template's is given: Dex 20 (+5) and Improved Initiative's +4 make
// Initiative +9 (SRD skeleton: Dex +2, Improved Initiative); its class features
// are held, so none is listed; the read says both. Taken away, the rogue 6 is whole.
TEST_F(EarlierReleaseFilesTest, ASkeletonRogueOfTheReleaseBeforeGetsTheTemplatesFeatsAndLosesItsFeatures) {
  const Strings rogueFeatures = {"Extra Feat", "Extra Skill Points", "Sneak Attack +3d6", "Trapfinding",
                                 "Evasion",    "Trap Sense +2",      "Uncanny Dodge"};
  for (const bool document : {true, false}) {
    SCOPED_TRACE(document ? "a document" : "a text file");
    character rogue = ShippedHumanRolled("Rogue", {12, 18, 12, 12, 10, 10}, {6, 4, 3, 5, 2, 6});
    ASSERT_TRUE(rogue.TakeFeat("Improved Initiative", "None", {}));
    ASSERT_EQ(ListedFeatures(rogue), rogueFeatures);
    ASSERT_EQ(rogue.GetInitiative(), 4 + 4);
    ui.answers = {platform::IDNO};
    ASSERT_TRUE(rogue.TakeTemplate("Skeleton"));
    // As that release left it.
    ASSERT_TRUE(rogue.RemoveFeatExact("Improved Initiative", kPickFeatFree, -1, "Skeleton", -1));
    for (RGClassFeature& held : rogue.HeldFeatures.Items) {
      if (held.Source == kFeatureFromRace || held.Name.starts_with("Sneak Attack")) continue;
      held.Flags &= ~kFeatureHeldOutOfForce;
      rogue.ClassFeatures.Add(held);
    }
    rogue.HeldFeatures.Clear();
    ASSERT_EQ(ListedFeatures(rogue), (Strings{"Trapfinding", "Evasion", "Trap Sense +2", "Uncanny Dodge"}));
    ASSERT_EQ(rogue.GetInitiative(), 5);

    character back("Loaded Character");
    SaveAndRead(rogue, document, back, true);
    EXPECT_EQ(back.GetInitiative(), 9);
    EXPECT_TRUE(ListedFeatures(back).empty());
    const std::string statblock = back.EvaluateKeyword("SpecialQualities").value_or("");
    for (const char* gone : {"Trapfinding", "Evasion", "Trap Sense", "Uncanny Dodge"})
      EXPECT_EQ(statblock.find(gone), std::string::npos) << gone;
    EXPECT_EQ(back.BroughtUpToDate,
              (Strings{"the feat \"Improved Initiative\", which \"Skeleton\" gives",
                       "the feature \"Trapfinding\" of Rogue level 1, which a template takes: held out of force",
                       "the feature \"Evasion\" of Rogue level 2, which a template takes: held out of force",
                       "the feature \"Trap Sense\" of Rogue level 3, which a template takes: held out of force",
                       "the feature \"Uncanny Dodge\" of Rogue level 4, which a template takes: held out of force",
                       "the feature \"Trap Sense\" of Rogue level 6, which a template takes: held out of force"}));

    ASSERT_TRUE(back.RemoveFeatWithDependents("Skeleton"));
    EXPECT_EQ(ListedFeatures(back), rogueFeatures);
    EXPECT_EQ(back.GetInitiative(), 4 + 4);
  }
}

// A two-weapon fighter of the release before the gear grid's hands rule, with
// a longsword in the main hand, a short sword in the off hand and a heavy steel
// shield, held all three: read today, the shield (listed before the short
// sword) keeps the off hand and the short sword is carried, and the read says so.
// AC 10 + 2 for the shield; the longsword's attack alone, without the two-weapon
// penalty: base +1, Str +0.
TEST_F(EarlierReleaseFilesTest, AFighterOfTheReleaseBeforeHoldsNoMoreThanTwoHandsHold) {
  for (const bool document : {true, false}) {
    SCOPED_TRACE(document ? "a document" : "a text file");
    character fighter = ShippedHuman("Fighter", 1, 10);
    for (const char* object : {"Longsword", "Heavy Steel Shield", "Short Sword"})
      ASSERT_TRUE(fighter.ItemsCarried.AddObjectByName(object, false, false, kMediumSize, 1)) << object;
    fighter.ItemsCarried.SetEquipState(0, kEquipMainHand);
    fighter.ItemsCarried.SetEquipState(1, kEquipShield);
    fighter.ItemsCarried.SetEquipState(2, kEquipOffHand);
    character back("Loaded Character");
    SaveAndRead(fighter, document, back);
    EXPECT_EQ(back.ItemsCarried[0].EquipState, kEquipMainHand);
    EXPECT_EQ(back.ItemsCarried[1].EquipState, kEquipShield);
    EXPECT_EQ(back.ItemsCarried[2].EquipState, kEquipNone);
    EXPECT_EQ(back.CalcArmorClass(), 12);
    EXPECT_EQ(back.FreeHands(), 0);
    EXPECT_EQ(back.BroughtUpToDate, Strings{"the item \"Short Sword\", for which no hand is left: carried"});
  }
}

// A barbarian 1 saved, and then the rules name his fast movement "Fast Movement
// (Ex)": read again, he holds his "Fast Movement" and is given no second, so his
// speed is the SRD's 30 ft. + 10 ft. = 40 ft., and the read changes nothing.
TEST_F(EarlierReleaseFilesTest, AReadGivesNoFeatureHeldUnderAnotherNameOfTheSameLevel) {
  for (const bool document : {true, false}) {
    SCOPED_TRACE(document ? "a document" : "a text file");
    ASSERT_TRUE(LoadShippedRules());
    character barbarian = ShippedHuman("Barbarian", 1, 10);
    int maxDex = 0, check = 0;
    ASSERT_EQ(barbarian.GetSpeed(maxDex, check), 40);
    const Strings features = ListedFeatures(barbarian);
    ASSERT_NE(std::find(features.begin(), features.end(), "Fast Movement"), features.end());
    class_data& rules = gConfigData->Classes[static_cast<std::size_t>(barbarian.CurrentClass)];
    for (RGClassFeature& definition : rules.Features.Items)
      if (definition.Name == "Fast Movement") definition.Name = "Fast Movement (Ex)";
    character back("Loaded Character");
    SaveAndRead(barbarian, document, back);
    EXPECT_EQ(ListedFeatures(back), features);
    EXPECT_EQ(back.GetSpeed(maxDex, check), 40);
    EXPECT_TRUE(back.BroughtUpToDate.empty());
  }
}

// A fighter 8 of Con 12 (+1) left by the release before with the d12 rolls of a
// vampire whose template went (12 12 12 11 9 8 8 7: 79 + 8 = 87 hp), who also
// names a deity the rules lack: read, the rolls are fitted to his d10s (10 10 10
// 10 9 8 8 7: 72 + 8 = 80 hp), and the read says so; the deity is kept by its name.
TEST_F(EarlierReleaseFilesTest, RollsPastTheirDiceAreFittedWhateverUnrelatedRecordTheRulesLack) {
  for (const bool document : {true, false}) {
    SCOPED_TRACE(document ? "a document" : "a text file");
    character fighter = ShippedHuman("Fighter", 8, 10);
    fighter.SetAbilityScore(kConstitution, 12);
    const std::vector<int> rolls = {12, 12, 12, 11, 9, 8, 8, 7};
    for (int i = 0; i < 8; ++i) fighter.ClassLevels.SetHitPoints(i, rolls[static_cast<std::size_t>(i)]);
    fighter.HitPoints = 87;
    fighter.Deity.SetName("Obscurus of the Lost Pantheon");
    character back("Loaded Character");
    SaveAndRead(fighter, document, back);
    EXPECT_EQ(back.Deity.Name(), "Obscurus of the Lost Pantheon");
    EXPECT_EQ(back.HitPoints, 80);
    // Levels 1 to 4 rolled past a d10.
    ASSERT_EQ(back.BroughtUpToDate.size(), 4u);
    EXPECT_EQ(back.BroughtUpToDate[0], "the hit points rolled at level 1: 12 is more than a d10 gives, now 10");
  }
}

}  // namespace
