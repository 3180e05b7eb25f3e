// What a template gives goes with it: the natural weapons it gave to carry (a
// half-dragon's claws and bite, a vampire's slam, a lich's touch), and the
// larger hit dice it gave, whose rolls are brought within the dice left, by
// the feats page and by Reduce alike. An item of the same kind the player
// bought stays. Each natural weapon a template gives exists in the shipped
// rules with the SRD's damage at every size, and one the rules lack is said.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "character/character.h"
#include "character/gear_trade.h"
#include "character/open_characters.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/feats.h"
#include "tests/support/shipped_rules.h"
#include "tests/support/vellumar_test.h"

namespace {

using Strings = std::vector<std::string>;

// An item given by a template: its name as the gear page shows it, and the feat that gave it.
struct Given {
  std::string item, by;
  bool operator==(const Given&) const = default;
};

std::vector<Given> GivenItems(const character& c) {
  std::vector<Given> given;
  for (const ItemCarried& item : c.ItemsCarried)
    if (!item.GivenBy.empty()) given.push_back({item.GetDisplayName(), item.GivenBy});
  return given;
}

Strings CarriedNames(const character& c) {
  Strings names;
  for (const ItemCarried& item : c.ItemsCarried) names.push_back(item.GetDisplayName());
  return names;
}

std::vector<int> Rolls(const character& c) {
  std::vector<int> rolls;
  for (int level = 0; level <= c.LastLevel; ++level)
    rolls.push_back(c.ClassLevels[static_cast<std::size_t>(level)].HitPoints);
  return rolls;
}

// The two ways a player takes a template away: the feats page's Remove, and
// Reduce, which takes the level the template came with.
struct Removal {
  const char* how;
  std::function<void(character&, const char*)> remove;
};
const Removal kRemovals[] = {
    {"the feats page", [](character& c, const char* name) { EXPECT_TRUE(c.RemoveFeatWithDependents(name)); }},
    {"Reduce",
     [](character& c, const char*) {
       c.RemoveSkillRanksAtLevel(c.LastLevel + 1);
       c.RemoveLevel(-1);
       c.RemoveUnavailableFeats();
     }},
};

class TemplateGivenItemsTest : public OnShippedRulesTest {
 protected:
  // A human fighter 8 with Constitution 15 (+2), a window's character.
  static character FighterEight() {
    character c = ShippedHuman("Fighter", 8, 10);
    c.Name = "Corvin";
    c.SetAbilityScore(kConstitution, 15);
    c.SetKeptByUser(true);
    return c;
  }
};

// The SRD's templates that give natural weapons, on a human fighter 8: two
// claws and a bite (the half-dragons, the half-fiend), a skeleton's claw for
// each hand, a zombie's and a vampire's slam, a lich's damaging touch.
TEST_F(TemplateGivenItemsTest, EveryItemATemplateGaveGoesWithItAndABoughtOneStays) {
  const Strings halfDragons = {"Black", "Blue", "Green", "Red", "White", "Brass", "Bronze", "Copper", "Gold", "Silver"};
  std::vector<std::pair<std::string, std::vector<Given>>> templates;
  for (const std::string& colour : halfDragons) {
    const std::string name = colour + " Half-Dragon";
    templates.push_back({name, {{"(2 x)Claw", name}, {"Bite", name}}});
  }
  templates.push_back({"Half-Fiend", {{"(2 x)Claw", "Half-Fiend"}, {"Bite", "Half-Fiend"}}});
  templates.push_back({"Skeleton", {{"(2 x)Claw", "Skeleton: Claws"}}});
  templates.push_back({"Zombie", {{"Slam", "Zombie"}}});
  templates.push_back({"Vampire", {{"Slam", "Vampire"}}});
  templates.push_back({"Lich", {{"Damaging touch", "Lich"}}});

  // The table holds every shipped template that gives an item, itself or by a
  // feat it gives (the skeleton's claws); the feats given so are not taken alone.
  std::set<std::string> giving, givenByTemplates;
  const auto givesItem = [](const FeatData& feat) {
    return std::any_of(feat.Affects.begin(), feat.Affects.end(),
                       [](const RGAffect& a) { return a.Type == kAffectGiveItem; });
  };
  for (const FeatData& feat : gConfigData->Feats) {
    if (feat.ClassSpecial != kFeatTemplate) continue;
    bool gives = givesItem(feat);
    for (const RGAffect& a : feat.Affects) {
      if (a.Type != kAffectGiveFeatIfRequirements && a.Type != kAffectBonusFeat) continue;
      givenByTemplates.insert(a.Name);
      const FeatData* given = gConfigData->Feats.Find(a.Name, false);
      gives = gives || (given && givesItem(*given));
    }
    if (gives) giving.insert(feat.Name);
  }
  std::set<std::string> expected;
  for (const auto& [name, items] : templates) expected.insert(name);
  for (const std::string& name : givenByTemplates) giving.erase(name);
  EXPECT_EQ(giving, expected);

  for (const auto& [name, items] : templates) {
    for (const Removal& r : kRemovals) {
      SCOPED_TRACE(name + " taken away by " + r.how);
      character c = FighterEight();
      const Strings before = CarriedNames(c);
      ui.answers = {platform::IDNO};
      ASSERT_TRUE(c.TakeTemplate(name));
      ASSERT_EQ(GivenItems(c), items);
      // One more of the first kind, bought on the gear page.
      const int first = c.ItemsCarried.FindByDisplayName(items[0].item);
      ASSERT_GE(first, 0);
      const std::string object = c.ItemsCarried[static_cast<std::size_t>(first)].Object.Name();
      ASSERT_EQ(gear::BuyObject(c, gConfigData->FindObject(object, false), true, 1), gear::TradeResult::Done);
      r.remove(c, name.c_str());
      ASSERT_FALSE(c.HasFeat(name, false));
      Strings left = before;
      left.push_back(object);
      EXPECT_EQ(CarriedNames(c), left);
      EXPECT_TRUE(GivenItems(c).empty());
    }
  }
}

// One of a kind bought before the template takes nothing from what it gives: a
// half-dragon still has its two claws and a bite, a skeleton its claw for each
// hand, a vampire its slam; the bought one is the player's and stays.
TEST_F(TemplateGivenItemsTest, AnItemBoughtBeforeTheTemplateTakesNothingFromItsGift) {
  const struct {
    const char* name;
    const char* bought;
    std::vector<Given> given;
  } cases[] = {
      {"Red Half-Dragon", "Claw", {{"(2 x)Claw", "Red Half-Dragon"}, {"Bite", "Red Half-Dragon"}}},
      {"Red Half-Dragon", "Bite", {{"(2 x)Claw", "Red Half-Dragon"}, {"Bite", "Red Half-Dragon"}}},
      {"Skeleton", "Claw", {{"(2 x)Claw", "Skeleton: Claws"}}},
      {"Vampire", "Slam", {{"Slam", "Vampire"}}},
  };
  for (const auto& k : cases) {
    for (const Removal& r : kRemovals) {
      SCOPED_TRACE(std::string(k.name) + " after a bought " + k.bought + ", taken away by " + r.how);
      character c = FighterEight();
      ASSERT_EQ(gear::BuyObject(c, gConfigData->FindObject(k.bought, false), true, 1), gear::TradeResult::Done);
      const Strings bought = CarriedNames(c);
      ui.answers = {platform::IDNO};
      ASSERT_TRUE(c.TakeTemplate(k.name));
      EXPECT_EQ(GivenItems(c), k.given);
      r.remove(c, k.name);
      EXPECT_EQ(CarriedNames(c), bought);
      EXPECT_TRUE(GivenItems(c).empty());
    }
  }
}

// A template taken away brings the rolls on its larger dice within the dice
// left whatever record the character names that the rules lack and that gives
// no dice (a deity, an item, a skill): a vampire fighter 8 that rolled 12 11 12
// 7 9 12 5 3 has 10 10 10 7 9 10 5 3 again, 80 hit points with Constitution 15.
// A feat the rules lack may be a template of their dice: the rolls stand (87).
TEST_F(TemplateGivenItemsTest, RollsAreFittedWhateverRecordTheRulesLackThatGivesNoDice) {
  const struct {
    const char* what;
    void (*lose)(character&);
    std::vector<int> rolls;
    int hitPoints;
  } cases[] = {
      {"a deity", [](character& c) { c.Deity.SetName("The Unknown One"); }, {10, 10, 10, 7, 9, 10, 5, 3}, 80},
      {"an item",
       [](character& c) {
         ItemCarried item;
         item.Object = ObjectRef::Named("Spoon of Unmaking");
         c.ItemsCarried.Add(item, false);
       },
       {10, 10, 10, 7, 9, 10, 5, 3}, 80},
      {"a skill",
       [](character& c) {
         SkillPick pick;
         pick.KeptName = "Basket Weaving";
         pick.LevelRanks[0] = 1.0f;
         pick.SumRanks(kLevelSlots);
         c.SkillsPicked.Items.push_back(pick);
       },
       {10, 10, 10, 7, 9, 10, 5, 3}, 80},
      {"a feat", [](character& c) { c.FeatsPicked.Add(FeatPickedData("Dread Lore", "None", -1, kPickNormal)); },
       {12, 11, 12, 7, 9, 12, 5, 3}, 87},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string("the rules lack ") + k.what);
    character c = FighterEight();
    ui.answers = {platform::IDYES};
    ScriptDice(12, {11, 12, 7, 9, 12, 5, 3});
    ASSERT_TRUE(c.TakeTemplate("Vampire"));
    k.lose(c);
    ASSERT_EQ(c.MissingRules().size(), 1u);
    ASSERT_TRUE(c.RemoveFeatWithDependents("Vampire"));
    EXPECT_EQ(Rolls(c), k.rolls);
    EXPECT_EQ(c.HitPoints, k.hitPoints);
  }
}

// A human fighter 8 with Constitution 15 (+2) who rolled 10 6 6 6 6 5 5 5 (65
// hit points) took a template whose hit dice are d12s and rolled again. A
// vampire, lich or ghost rolls every die (12 at 1st level, then 11 12 7 9 12 5
// 3); taken away, each roll stands on a fighter's d10: 10 10 10 7 9 10 5 3 and
// 8 x 2 for Constitution, 80 hit points (a fighter 8 has at most 96); by Reduce
// the 8th level goes too: 61 + 7 x 2 = 75. A skeleton keeps one die of the
// class levels and a zombie two, and rolls only those (12, and 11 on the
// zombie's second): taken away, 10 6 6 6 6 5 5 5 (65, by Reduce 58) and 10 10 6
// 6 6 5 5 5 (69, by Reduce 62). The player is told, as a read tells.
TEST_F(TemplateGivenItemsTest, RollsOnTheLargerDiceOfATemplateTakenAwayFitTheDiceLeft) {
  const std::vector<int> own = {10, 6, 6, 6, 6, 5, 5, 5};
  const std::string level1 = "the hit points rolled at level 1: 12 is more than a d10 gives, now 10";
  const std::string level2 = "the hit points rolled at level 2: 11 is more than a d10 gives, now 10";
  const Strings everyDie = {level1, level2, "the hit points rolled at level 3: 12 is more than a d10 gives, now 10",
                            "the hit points rolled at level 6: 12 is more than a d10 gives, now 10"};
  const std::vector<int> everyDieFitted = {10, 10, 10, 7, 9, 10, 5, 3};
  const struct {
    const char* name;
    std::vector<int> rolledAgain;  // the rolls after the template, levels 1 to 8
    std::vector<int> fitted;       // after it went
    Strings told;
    int hitPoints, reduced;
  } cases[] = {
      {"Vampire", {12, 11, 12, 7, 9, 12, 5, 3}, everyDieFitted, everyDie, 80, 75},
      {"Lich", {12, 11, 12, 7, 9, 12, 5, 3}, everyDieFitted, everyDie, 80, 75},
      {"Ghost", {12, 11, 12, 7, 9, 12, 5, 3}, everyDieFitted, everyDie, 80, 75},
      {"Skeleton", {12, 6, 6, 6, 6, 5, 5, 5}, own, {level1}, 65, 58},
      {"Zombie", {12, 11, 6, 6, 6, 5, 5, 5}, {10, 10, 6, 6, 6, 5, 5, 5}, {level1, level2}, 69, 62},
  };
  for (const auto& k : cases) {
    for (const Removal& r : kRemovals) {
      SCOPED_TRACE(std::string(k.name) + " taken away by " + r.how);
      character c = FighterEight();
      for (int level = 0; level < 8; ++level) c.ClassLevels.SetHitPoints(level, own[static_cast<std::size_t>(level)]);
      ui.Reset();
      ui.answers = {platform::IDYES};
      ScriptDice(12, {11, 12, 7, 9, 12, 5, 3});
      ASSERT_TRUE(c.TakeTemplate(k.name));
      ASSERT_EQ(Rolls(c), k.rolledAgain);
      ui.Reset();
      r.remove(c, k.name);
      const bool reduced = std::string(r.how) == "Reduce";
      const std::vector<int> left(k.fitted.begin(), k.fitted.end() - (reduced ? 1 : 0));
      EXPECT_EQ(Rolls(c), left);
      EXPECT_EQ(c.HitPoints, reduced ? k.reduced : k.hitPoints);
      const auto boxes = ui.CallsOf("MessageBox");
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].caption, "Figures Brought Up To Date");
      std::string text =
          std::string("Removing ") + k.name + " from Corvin brought these figures within the hit dice left:";
      for (const std::string& line : k.told) text += "\n- " + line;
      EXPECT_EQ(boxes[0].text, text + "\n\nThe character is marked as changed: save it to keep them.");
    }
  }
}

// A vampire's and a zombie's slam deal the SRD's damage by the creature's size
// (Fine 1, Diminutive 1d2, Tiny 1d3, Small 1d4, Medium 1d6, Large 1d8, Huge
// 2d6, Gargantuan 2d8, Colossal 4d6); a lich's touch 1d8 (and its +5) whatever
// its size. A one-point die reads 1d1.
TEST_F(TemplateGivenItemsTest, ASlamAndADamagingTouchDealTheirDamageAtEverySize) {
  const Strings slam = {"1d1", "1d2", "1d3", "1d4", "1d6", "1d8", "2d6", "2d8", "4d6"};
  const Strings touch(9, "1d8");
  const struct {
    const char* name;
    const char* item;
    const Strings& bySize;
  } templates[] = {{"Vampire", "Slam", slam}, {"Zombie", "Slam", slam}, {"Lich", "Damaging touch", touch}};
  for (const auto& t : templates) {
    for (int size = 0; size < 9; ++size) {
      SCOPED_TRACE(std::string(t.name) + " of size " + std::to_string(size));
      character c = FighterEight();
      c.Size = size;
      ui.answers = {platform::IDNO};
      ASSERT_TRUE(c.TakeTemplate(t.name));
      const int at = c.ItemsCarried.FindByDisplayName(t.item);
      ASSERT_GE(at, 0);
      EXPECT_EQ(c.ItemsCarried[static_cast<std::size_t>(at)].GivenBy, t.name);
      std::string damage;
      ASSERT_TRUE(c.GetItemStatText(at, damage));
      EXPECT_EQ(damage.substr(0, damage.find_first_of("+-")), t.bySize[static_cast<std::size_t>(size)]);
    }
  }
  // The lich's touch carries its own +5: a lich of Strength 10 touches for 1d8+5.
  character lich = FighterEight();
  ui.answers = {platform::IDNO};
  ASSERT_TRUE(lich.TakeTemplate("Lich"));
  std::string damage;
  ASSERT_TRUE(lich.GetItemStatText(lich.ItemsCarried.FindByDisplayName("Damaging touch"), damage));
  EXPECT_EQ(damage, "1d8+5");
}

// A template renamed in the rules editor: what it gave follows the new name,
// and goes with it.
TEST_F(TemplateGivenItemsTest, WhatATemplateGaveFollowsItsNewName) {
  character c = FighterEight();
  ui.answers = {platform::IDNO};
  ASSERT_TRUE(c.TakeTemplate("Red Half-Dragon"));
  RenameHeldRules(HeldRuleKind::Feat, "Red Half-Dragon", "Crimson Half-Dragon");
  gConfigData->Feats.Items[static_cast<std::size_t>(gConfigData->Feats.IndexOf("Red Half-Dragon", true))].Name =
      "Crimson Half-Dragon";
  EXPECT_EQ(GivenItems(c), (std::vector<Given>{{"(2 x)Claw", "Crimson Half-Dragon"}, {"Bite", "Crimson Half-Dragon"}}));
  ASSERT_TRUE(c.RemoveFeatWithDependents("Crimson Half-Dragon"));
  EXPECT_TRUE(GivenItems(c).empty());
  EXPECT_FALSE(c.ItemsCarried.HasObject("Claw"));
}

// Under rules that lack the slam (a user's own, which the update has not
// reached), a vampire is given none, and the player is told.
TEST_F(TemplateGivenItemsTest, AnItemTheRulesLackIsSaidNotSkippedInSilence) {
  const int slam = gConfigData->FindObject("Slam", false);
  ASSERT_GE(slam, 0);
  gConfigData->Objects.erase(gConfigData->Objects.begin() + slam);
  character c = FighterEight();
  ui.answers = {platform::IDNO};
  ASSERT_TRUE(c.TakeTemplate("Vampire"));
  EXPECT_FALSE(c.ItemsCarried.HasObject("Slam"));
  const auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 2u);  // this, then the question whether to roll again
  EXPECT_EQ(boxes[0].caption, "Missing Records");
  EXPECT_EQ(boxes[0].text, "\"Vampire\" gives the item \"Slam\", which the loaded rules lack: Corvin gets none.");
}

}  // namespace
