// Every shipped feat whose benefit is a standing figure moves that figure by
// the game's own bonus once taken. One character carries every case: a human
// fighter 8 with Str 14, Dex 16, Con 12 and 10 elsewhere, a longsword in hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "character/character.h"
#include "rules/config_data.h"
#include "rules/object_data.h"
#include "rules/text_utils.h"
#include "tests/support/shipped_rules.h"
#include "tests/support/vellumar_test.h"

namespace {

class FeatBenefitsTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    ASSERT_TRUE(LoadShippedRules());
  }

  static character Fighter() {
    character c("Feats");
    c.SetRace(*gConfigData->RaceByName("Human"));
    const int scores[6] = {14, 16, 12, 10, 10, 10};
    for (int i = 0; i < 6; ++i) c.SetAbilityScore(i, scores[i]);
    const int fighter = gConfigData->FindClass("Fighter", false);
    c.CurrentClass = fighter;
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(c.AddLevel(fighter));
    c.AddClassFreeFeats(fighter);
    return c;
  }

  static int Carry(character& c, const std::string& object, int state) {
    c.ItemsCarried.AddObjectByName(object, false, false, kMediumSize, 1);
    const int position = c.ItemsCarried.Count() - 1;
    c.ItemsCarried[static_cast<std::size_t>(position)].EquipState = state;
    return position;
  }
};

using Figure = std::function<std::string(character&)>;

Figure Skill(const char* name) {
  return [name](character& c) { return SignedText(c.GetSkillModifier(gConfigData->FindSkill(name), -1)); };
}
Figure Save(int save) {
  return [save](character& c) { return SignedText(c.GetSave(save)); };
}
// The weapon of the name the character carries; a longsword unless the case adds another.
Figure Attack(const char* weapon) {
  return [weapon](character& c) {
    return SignedText(c.GetWeaponAttackBonus(c.ItemsCarried.FindByDisplayName(weapon), -1, false));
  };
}
Figure Damage(const char* weapon) {
  return [weapon](character& c) {
    return SignedText(c.GetWeaponDamageBonus(c.ItemsCarried.FindByDisplayName(weapon), -1));
  };
}
Figure Critical(const char* weapon) {
  return [weapon](character& c) {
    const ItemCarried& item = c.ItemsCarried[static_cast<std::size_t>(c.ItemsCarried.FindByDisplayName(weapon))];
    return item.Object->FormatCritical(c.GetCriticalRangeBonus(item), c.GetCriticalMultiplierBonus(item), true);
  };
}

TEST_F(FeatBenefitsTest, EachStandingBenefitMovesItsFigure) {
  // Str +2, Dex +3, Con +1, Int, Wis and Cha +0; a fighter 8 has base attack +8
  // and base saves Fort +6, Ref +2, Will +2; no ranks, so a skill is its ability.
  const Figure initiative = [](character& c) { return SignedText(c.GetInitiative()); };
  const Figure grapple = [](character& c) { return SignedText(c.GetGrapple()); };
  const Figure armorClass = [](character& c) { return std::to_string(c.CalcArmorClass()); };
  // Hit points above the eight rolled dice with Con +1 on each.
  const Figure bonusHitPoints = [](character& c) {
    int dice = 0;
    for (int level = 0; level < 8; ++level) dice += std::max(1, c.ClassLevels[static_cast<std::size_t>(level)].HitPoints + 1);
    return std::to_string(c.CalcHitPoints(1) - dice);
  };
  struct Case {
    const char* feat;
    const char* choice;
    const char* figure;
    Figure read;
    const char* extra;  // a rapier in place of the longsword, or a weapon for the off hand; or null
    std::string without, with;
  };
  const std::vector<Case> cases = {
      {"Acrobatic", "None", "Jump", Skill("Jump"), nullptr, "+2", "+4"},
      {"Acrobatic", "None", "Tumble", Skill("Tumble"), nullptr, "+3", "+5"},
      {"Agile", "None", "Balance", Skill("Balance"), nullptr, "+3", "+5"},
      {"Agile", "None", "Escape Artist", Skill("Escape Artist"), nullptr, "+3", "+5"},
      {"Alertness", "None", "Listen", Skill("Listen"), nullptr, "+0", "+2"},
      {"Alertness", "None", "Spot", Skill("Spot"), nullptr, "+0", "+2"},
      {"Animal Affinity", "None", "Handle Animal", Skill("Handle Animal"), nullptr, "+0", "+2"},
      {"Animal Affinity", "None", "Ride", Skill("Ride"), nullptr, "+3", "+5"},
      {"Athletic", "None", "Climb", Skill("Climb"), nullptr, "+2", "+4"},
      {"Athletic", "None", "Swim", Skill("Swim"), nullptr, "+2", "+4"},
      {"Deceitful", "None", "Disguise", Skill("Disguise"), nullptr, "+0", "+2"},
      {"Deceitful", "None", "Forgery", Skill("Forgery"), nullptr, "+0", "+2"},
      {"Deft Hands", "None", "Sleight of Hand", Skill("Sleight of Hand"), nullptr, "+3", "+5"},
      {"Deft Hands", "None", "Use Rope", Skill("Use Rope"), nullptr, "+3", "+5"},
      {"Diligent", "None", "Appraise", Skill("Appraise"), nullptr, "+0", "+2"},
      {"Diligent", "None", "Decipher Script", Skill("Decipher Script"), nullptr, "+0", "+2"},
      {"Investigator", "None", "Gather Information", Skill("Gather Information"), nullptr, "+0", "+2"},
      {"Investigator", "None", "Search", Skill("Search"), nullptr, "+0", "+2"},
      {"Magical Aptitude", "None", "Spellcraft", Skill("Spellcraft"), nullptr, "+0", "+2"},
      {"Magical Aptitude", "None", "Use Magic Device", Skill("Use Magic Device"), nullptr, "+0", "+2"},
      {"Negotiator", "None", "Diplomacy", Skill("Diplomacy"), nullptr, "+0", "+2"},
      {"Negotiator", "None", "Sense Motive", Skill("Sense Motive"), nullptr, "+0", "+2"},
      {"Nimble Fingers", "None", "Disable Device", Skill("Disable Device"), nullptr, "+0", "+2"},
      {"Nimble Fingers", "None", "Open Lock", Skill("Open Lock"), nullptr, "+3", "+5"},
      {"Persuasive", "None", "Bluff", Skill("Bluff"), nullptr, "+0", "+2"},
      {"Persuasive", "None", "Intimidate", Skill("Intimidate"), nullptr, "+0", "+2"},
      {"Self-Sufficient", "None", "Heal", Skill("Heal"), nullptr, "+0", "+2"},
      {"Self-Sufficient", "None", "Survival", Skill("Survival"), nullptr, "+0", "+2"},
      {"Stealthy", "None", "Hide", Skill("Hide"), nullptr, "+3", "+5"},
      {"Stealthy", "None", "Move Silently", Skill("Move Silently"), nullptr, "+3", "+5"},
      {"Skill Focus", "Hide", "Hide", Skill("Hide"), nullptr, "+3", "+6"},
      {"Great Fortitude", "None", "Fortitude", Save(0), nullptr, "+7", "+9"},
      {"Lightning Reflexes", "None", "Reflex", Save(1), nullptr, "+5", "+7"},
      {"Iron Will", "None", "Will", Save(2), nullptr, "+2", "+4"},
      {"Improved Initiative", "None", "initiative", initiative, nullptr, "+3", "+7"},
      // Base attack 8 + Str 2.
      {"Improved Grapple", "None", "grapple", grapple, nullptr, "+10", "+14"},
      // 10 + Dex 3, and a dodge bonus of 1.
      {"Dodge", "None", "armor class", armorClass, nullptr, "13", "14"},
      {"Toughness", "None", "bonus hit points", bonusHitPoints, nullptr, "0", "3"},
      {"Weapon Focus", "Longsword", "attack", Attack("Longsword"), nullptr, "+10", "+11"},
      {"Greater Weapon Focus", "Longsword", "attack", Attack("Longsword"), nullptr, "+10", "+11"},
      {"Weapon Specialization", "Longsword", "damage", Damage("Longsword"), nullptr, "+2", "+4"},
      {"Greater Weapon Specialization", "Longsword", "damage", Damage("Longsword"), nullptr, "+2", "+4"},
      {"Improved Critical", "Longsword", "threat range", Critical("Longsword"), nullptr, "19-20(x2)", "17-20(x2)"},
      // A rapier hits with Dex 3 in place of Str 2.
      {"Weapon Finesse", "None", "rapier attack", Attack("Rapier"), "Rapier", "+10", "+11"},
      // A light off-hand weapon: -4 in the main hand and -8 in the off hand, -2 on each with the feat.
      {"Two-Weapon Fighting", "None", "main hand", Attack("Longsword"), "Short Sword", "+6", "+8"},
      {"Two-Weapon Fighting", "None", "off hand", Attack("Short Sword"), "Short Sword", "+2", "+8"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.feat) + " (" + k.choice + "): " + k.figure);
    ASSERT_NE(gConfigData->Feats.Find(k.feat, false), nullptr);
    character c = Fighter();
    // A rapier takes the longsword's place; another weapon goes to the off hand beside it.
    const bool rapier = k.extra && std::string(k.extra) == "Rapier";
    const bool twoWeapons = k.extra && !rapier;
    Carry(c, rapier ? "Rapier" : "Longsword", twoWeapons ? kEquipDualMainHand : kEquipMainHand);
    if (twoWeapons) Carry(c, k.extra, kEquipDualOffHand);
    EXPECT_EQ(k.read(c), k.without);
    ASSERT_TRUE(c.AddFeat(k.feat, k.choice, -1, kPickAllFree, {}));
    EXPECT_EQ(k.read(c), k.with);
  }
}

}  // namespace
