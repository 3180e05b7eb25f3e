// Feats taken as the feats page takes them: the open slot a feat fills, the
// choice each selection kind asks, what counts as a cancelled choice, and the
// choices of a feat just taken; answered by scripted users.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "character/feat_choices.h"
#include "character/rule_choices.h"
#include "tests/character/rule_choice_fixture.h"

namespace {

using Names = std::vector<std::string>;

class FeatChoicesTest : public RuleChoiceTest {
 protected:
  void SetUp() override {
    RuleChoiceTest::SetUp();
    hero_ = std::make_unique<character>();
    hero_->Race.Name = "Human";
  }
  character& Hero() { return *hero_; }
  FeatData& Feat(const std::string& name) { return *gConfigData->Feats.Find(name, true); }
  // Feats of the configuration become ordinary feats that need a slot.
  void NeedSlots() {
    for (FeatData& feat : gConfigData->Feats) feat.ClassSpecial = kFeatGeneral;
  }
  // General slots of a character without levels, race bonus slots from the race.
  void GiveSlots(int general, int race) {
    gConfigData->CharGen.BaseFeats = general;
    Hero().Race.BonusFeats = race;
  }
  int PickKindOf(const std::string& display) {
    for (const FeatPickedData& pick : Hero().FeatsPicked)
      if (pick.DisplayName == display) return pick.PickKind;
    return -99;
  }

 private:
  std::unique_ptr<character> hero_;
};

TEST_F(FeatChoicesTest, EachSelectionKindAsksItsOwnQuestion) {
  character& c = Hero();
  gConfigData->ObjectCategories = RGStrings{"Weapons", "Gear"};
  struct Case {
    const char* feat;
    const char* caption;
    const char* message;
    Names items;
    bool sorted;
  };
  // Without ranks every skill is offered, by its display name.
  const std::vector<Case> cases = {
      {"Exotic Weapon Proficiency", "Selection", "Select one of the following:",
       {"Bastard Sword", "Spiked Chain"}, false},
      {"Skill Focus", "Select a skill:", "Skill Selection", {"Climb", "Spellcraft", "Knowledge (Arcana)"}, true},
      {"Spell Focus", "Spell Group Selection", nullptr, {"Abjuration", "Evocation"}, true},
  };
  for (const Case& k : cases) {
    ui.Reset();
    ui.pickAnswers = {1};
    const std::string chosen = ChooseFeatChoice(c, k.feat);
    ASSERT_EQ(PickLists().size(), 1u) << k.feat;
    const platform::UiCall box = PickLists()[0];
    EXPECT_EQ(box.items, k.items) << k.feat;
    if (k.caption != std::string("Spell Group Selection")) {
      EXPECT_EQ(box.caption, k.caption) << k.feat;
      EXPECT_EQ(box.text, k.message) << k.feat;
      EXPECT_EQ(box.flags != 0u, k.sorted) << k.feat;
    }
    EXPECT_EQ(chosen, k.items[1]) << k.feat;
  }

  // No choice at all, and a feat the configuration lacks.
  ui.Reset();
  EXPECT_EQ(ChooseFeatChoice(c, "Alertness"), "None");
  EXPECT_EQ(ChooseFeatChoice(c, "No Such Feat"), "CANCEL");
  EXPECT_TRUE(PickLists().empty());

  // A free text, cut to 60 characters; an empty one is a cancel.
  ui.textAnswers = {std::string(70, 'x'), std::string()};
  EXPECT_EQ(ChooseFeatChoice(c, "Favored Enemy"), std::string(60, 'x'));
  EXPECT_EQ(ChooseFeatChoice(c, "Favored Enemy"), "CANCEL");
  ASSERT_EQ(ui.CallsOf("InputText").size(), 2u);
  EXPECT_EQ(ui.CallsOf("InputText")[0].caption, "Sub-Feat Selection");
}

TEST_F(FeatChoicesTest, SkillChoicesOfferRankedSkillsAndAListedSkillNeedsARank) {
  character& c = Hero();
  FeatData& focus = Feat("Skill Focus");
  focus.PickList = RGStrings{"Climb", "Arcana"};
  // Listed skills without ranks: nothing to offer, and no fallback.
  EXPECT_EQ(ChooseFeatChoice(c, "Skill Focus"), "CANCEL");
  EXPECT_TRUE(PickLists().at(0).items.empty());

  GiveRanks(c, 2, 1.0f);  // Arcana
  GiveRanks(c, 1, 3.0f);  // Spellcraft, not listed
  ui.Reset();
  ui.pickAnswers = {0};
  EXPECT_EQ(ChooseFeatChoice(c, "Skill Focus"), "Knowledge (Arcana)");
  EXPECT_EQ(PickLists().at(0).items, (Names{"Knowledge (Arcana)"}));

  focus.PickList.Clear();
  ui.Reset();
  EXPECT_EQ(ChooseFeatChoice(c, "Skill Focus"), "CANCEL");
  EXPECT_EQ(PickLists().at(0).items, (Names{"Spellcraft", "Knowledge (Arcana)"})) << "only skills with a rank";
}

TEST_F(FeatChoicesTest, ObjectChoicesOfferCategoriesOrTheObjectsOfListedCategories) {
  character& c = Hero();
  TConfigData& config = *gConfigData;
  config.ObjectCategories = RGStrings{"Weapons", "Misc", "Armor"};
  for (Obj_Data& object : config.Objects) object.Category = "Weapons";
  config.Objects[kRope].Category = "None";
  config.Objects[kClaw].Category = "";
  Feat("Favored Enemy").SubFeatKind = kSubFeatItemCategory;
  Feat("Alertness").SubFeatKind = kSubFeatItemFromCategory;
  Feat("Alertness").PickList = RGStrings{"misc"};

  ui.pickAnswers = {2};
  EXPECT_EQ(ChooseFeatChoice(c, "Favored Enemy"), "Armor");
  EXPECT_EQ(PickLists().back().caption, "Object Categories");
  EXPECT_EQ(PickLists().back().items, (Names{"Weapons", "Misc", "Armor"}));

  // Objects without a category are filed under "Misc" in the configuration on the way.
  EXPECT_EQ(ChooseFeatChoice(c, "Alertness"), "Cancel") << "this list cancels in its own spelling";
  EXPECT_EQ(PickLists().back().caption, "Object Choices");
  EXPECT_EQ(PickLists().back().items, (Names{"Claw", "Rope"}));
  EXPECT_EQ(config.Objects[kRope].Category, "Misc");
  EXPECT_EQ(config.Objects[kClaw].Category, "Misc");
}

TEST_F(FeatChoicesTest, FeatsFillGeneralThenRaceThenClassSlotsAndFreeFeatsNeedNone) {
  character& c = Hero();
  NeedSlots();
  GiveSlots(1, 1);
  Feat("Cleave").ClassSpecial = kFeatFreeForAll;
  Feat("Epic Prowess").ClassSpecial = kFeatTemplate;
  Feat("Epic Prowess").MinLevel = 0;

  EXPECT_EQ(AddFeatInFirstSlot(c, "Alertness", true, CancelRule::Lenient), FeatAddOutcome::Added);
  EXPECT_EQ(PickKindOf("Alertness"), kPickNormal);
  EXPECT_EQ(AddFeatInFirstSlot(c, "Power Attack", true, CancelRule::Lenient), FeatAddOutcome::Added);
  EXPECT_EQ(PickKindOf("Power Attack"), kPickRaceBonus);
  const FeatSlotsLeft left = CountFeatSlotsLeft(c);
  EXPECT_EQ(left.general, 0);
  EXPECT_EQ(left.raceBonus, 0);
  EXPECT_EQ(left.classBonus, 0);

  // Every slot is filled: nothing is asked and nothing taken.
  EXPECT_EQ(AddFeatInFirstSlot(c, "Weapon Focus", true, CancelRule::Lenient), FeatAddOutcome::NoSlot);
  EXPECT_TRUE(PickLists().empty());
  // Free for all and templates need no slot from the list; by name they do.
  EXPECT_EQ(AddFeatInFirstSlot(c, "Cleave", false, CancelRule::Exact), FeatAddOutcome::NoSlot);
  EXPECT_EQ(AddFeatInFirstSlot(c, "Cleave", true, CancelRule::Lenient), FeatAddOutcome::Added);
  EXPECT_EQ(AddFeatInFirstSlot(c, "Epic Prowess", true, CancelRule::Lenient), FeatAddOutcome::Added);
  EXPECT_EQ(PickKindOf("Cleave"), kPickAllFree);
  EXPECT_EQ(PickKindOf("Epic Prowess"), kPickAllFree);
  EXPECT_EQ(c.FeatsPicked.Count(), 4);
}

TEST_F(FeatChoicesTest, AFirstLettersOfCancelCancelFromTheListButNotByName) {
  character& c = Hero();
  NeedSlots();
  GiveSlots(3, 0);
  ui.textAnswers = {std::string("CA"), std::string("CA"), std::string("cancel")};
  EXPECT_EQ(AddFeatInFirstSlot(c, "Favored Enemy", true, CancelRule::Lenient), FeatAddOutcome::Cancelled);
  EXPECT_EQ(AddFeatInFirstSlot(c, "Favored Enemy", false, CancelRule::Exact), FeatAddOutcome::Added);
  EXPECT_EQ(PickKindOf("Favored Enemy (CA)"), kPickNormal);
  EXPECT_EQ(AddFeatInFirstSlot(c, "Favored Enemy", false, CancelRule::Exact), FeatAddOutcome::Cancelled);
  EXPECT_EQ(c.FeatsPicked.Count(), 1);
}

TEST_F(FeatChoicesTest, MoreClassBonusFeatsThanAllowedOpenNoSlot) {
  character& c = Hero();
  NeedSlots();
  GiveLevels(c, {kFighter});
  // Two class bonus feats held while the levels allow none (a level was taken away).
  c.FeatsPicked.Add(FeatPickedData("Power Attack", "None", kFighter, kPickClassBonus));
  c.FeatsPicked.Add(FeatPickedData("Cleave", "None", kFighter, kPickClassBonus));
  EXPECT_EQ(CountFeatSlotsLeft(c).classBonus, -2);
  for (int open = CountFeatSlotsLeft(c).general; open > 0; --open)
    c.FeatsPicked.Add(FeatPickedData("Alertness", "None", -1, kPickNormal));
  EXPECT_EQ(AddFeatInFirstSlot(c, "Weapon Focus", true, CancelRule::Lenient), FeatAddOutcome::NoSlot);
}

TEST_F(FeatChoicesTest, AFeatJustTakenAsksItsOpenChoiceAndItsAffectChoices) {
  character& c = Hero();
  GiveLevels(c, {kFighter});
  FeatData& feat = Feat("Weapon Focus");
  feat.AffectChoices.Name = "Focus Options";
  // One entry: taken without asking.
  feat.AffectChoices.Add(Affect("None", kAffectSkillMod, 2, {"Climb"}));
  // Follows the affect before it.
  feat.AffectChoices.Add(Affect("None", kAffectSkillMod, 1, {}, true));
  // Two entries, asked with the list's name; a Cancel is refused once.
  feat.AffectChoices.Add(Affect("None", kAffectSkillMod, 3, {"Climb", "Spellcraft"}));
  // A feat the character cannot take is not offered: one entry is left, taken at once.
  feat.AffectChoices.Add(Affect("None", kAffectGiveFeatIfRequirements, 1, {"Epic Prowess", "Cleave"}));

  FeatPickedData pick("Weapon Focus", "Choice", -1, kPickNormal);
  ui.pickAnswers = {4, -1, 1};  // the weapon (Gnome Hooked Hammer), then Cancel, then Spellcraft
  ResolveFeatChoices(c, pick);

  EXPECT_EQ(pick.Choice, "Gnome Hooked Hammer");
  EXPECT_EQ(pick.DisplayName, "Weapon Focus (Gnome Hooked Hammer)");
  ASSERT_EQ(pick.Affects.Count(), 4);
  EXPECT_EQ(pick.Affects[0].Name, "Climb");
  EXPECT_EQ(pick.Affects[1].Name, "Climb") << "from the affect before it";
  EXPECT_EQ(pick.Affects[2].Name, "Spellcraft");
  EXPECT_EQ(pick.Affects[3].Name, "Cleave");
  EXPECT_EQ(NotOptionalCount(), 1);
  ASSERT_EQ(PickLists().size(), 3u);
  EXPECT_EQ(PickLists()[1].caption, "Skill Mod [3] (From Focus Options)");
  EXPECT_EQ(PickLists()[1].items, (Names{"Climb", "Spellcraft"}));
}

TEST_F(FeatChoicesTest, AnUnansweredChoiceBecomesNoneAndABonusFeatOfACategoryIsPicked) {
  character& c = Hero();
  GiveLevels(c, {kFighter});
  FeatData& feat = Feat("Spell Focus");
  feat.AffectChoices.Add(Affect("Fighter Bonus", kAffectBonusFeat, 1));
  FeatPickedData pick("Spell Focus", "None", -1, kPickNormal);
  // The spell group is cancelled; the bonus feat of the category is asked twice:
  // once for the category and once through its pick keyword.
  ui.pickAnswers = {-1, 1, 0};
  ResolveFeatChoices(c, pick);
  EXPECT_EQ(pick.Choice, "None");
  EXPECT_EQ(pick.DisplayName, "Spell Focus");
  ASSERT_EQ(pick.Affects.Count(), 2);
  EXPECT_EQ(pick.Affects[0].Name, "Cleave");
  EXPECT_EQ(pick.Affects[1].Name, "Power Attack");

  // A pick whose feat the configuration lacks asks nothing.
  ui.Reset();
  FeatPickedData unknown("No Such Feat", "Choice", -1, kPickNormal);
  ResolveFeatChoices(c, unknown);
  EXPECT_TRUE(PickLists().empty());
  EXPECT_EQ(unknown.Choice, "Choice");
}

}  // namespace
