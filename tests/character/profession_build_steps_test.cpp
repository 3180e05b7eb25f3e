// What a profession build makes of a character level by level: the gear the
// starting money pays for, a class open only to some alignments, feats taken
// at the levels their slots open and their prerequisites hold, the spells an
// arcane caster learns, a cleric's domains and the feats class features offer.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "character/character.h"
#include "editors/deities.h"
#include "platform/random.h"
#include "rules/config_data.h"
#include "rules/requirements.h"
#include "tests/character/profession_build_fixture.h"

namespace {

class ProfessionBuildStepsTest : public ProfessionBuildTest {
 protected:
  // The feats chosen into slots, with the character level each was taken at.
  static std::vector<std::pair<std::string, int>> ChosenFeats(const character& c) {
    std::vector<std::pair<std::string, int>> chosen;
    for (const FeatPickedData& f : c.FeatsPicked)
      if (f.PickKind == kPickNormal || f.PickKind == kPickRaceBonus || f.PickKind == kPickClassBonus)
        chosen.emplace_back(f.DisplayName, f.CharLevel + 1);
    return chosen;
  }
  static std::array<int, 10> SpellsByLevel(const character& c) {
    std::array<int, 10> count{};
    for (const SpellData& s : c.Spells) ++count[static_cast<std::size_t>(s.SpellLevel)];
    return count;
  }
};

TEST_F(ProfessionBuildStepsTest, GearTheStartingMoneyCannotPayIsPutBack) {
  // 20 gp: the longsword (15 gp) is bought, the scale mail (50 gp) is not, the
  // dagger (2 gp) is; 3 gp are left, the minimum 3d6 x 100 cp asks no more.
  AddProfession("Poor Recruit", {Req(kReqEquipment, "Longsword"), Req(kReqEquipment, "Scale Mail"),
                                 Req(kReqEquipment, "Dagger")});
  character c = Fresh("Poor Recruit");
  ASSERT_EQ(c.TakeClassLevel(ClassIndex("Fighter"), false), 1);
  c.Money = c.StartingMoney = 2000;
  ScriptDice(6, {1, 1, 1});
  ASSERT_EQ(c.ApplyProfession(), 0);
  std::vector<std::string> carried;
  for (const ItemCarried& item : c.ItemsCarried) carried.push_back(item.Object->Name);
  EXPECT_EQ(carried, (std::vector<std::string>{"Longsword", "Dagger"}));
  EXPECT_EQ(c.GetEquipmentCost(), 1700);
  EXPECT_EQ(c.GetWealth(), 300);
  EXPECT_EQ(c.StartingMoney, 2000);
}

TEST_F(ProfessionBuildStepsTest, AlignmentComesBeforeAClassThatAsksForIt) {
  // A paladin must be lawful good and a monk lawful: the profession's alignment
  // lets the first level be taken.
  for (const auto& [cls, mask] : {std::pair<const char*, std::uint32_t>{"Paladin", 1u}, {"Monk", 2u}}) {
    AddProfession("Order", {Req(kReqClass, cls), Req(kReqAlignment, "Alignment", 0, mask)});
    character c = Fresh("Order");
    ASSERT_EQ(c.BuildFromProfession(3), 0) << cls;
    EXPECT_EQ(LevelsByClass(c), (std::map<std::string, int>{{cls, 3}})) << cls;
  }
}

TEST_F(ProfessionBuildStepsTest, FeatsAreTakenAtTheLevelsTheirSlotsOpenAndPrerequisitesHold) {
  // A dwarf fighter 4 has a general feat at levels 1 and 3 and a fighter bonus
  // feat at levels 1, 2 and 4. Weapon Specialization waits for fighter level 4,
  // Cleave for Power Attack; Toughness finds no slot left.
  AddProfession("Sword Hand",
                {Req(kReqClass, "Fighter"), Req(kReqEquipment, "Longsword"), Req(kReqFeat, "Weapon Specialization"),
                 Req(kReqFeat, "Cleave"), Req(kReqFeat, "Weapon Focus"), Req(kReqFeat, "Power Attack"),
                 Req(kReqFeat, "Alertness"), Req(kReqFeat, "Toughness")});
  character c = Fresh("Sword Hand");
  c.SetRace(*gConfigData->RaceByName("Dwarf"));
  c.Money = c.StartingMoney = 100000;
  ASSERT_EQ(c.BuildFromProfession(4), 0);
  const std::vector<std::pair<std::string, int>> expected = {{"Weapon Focus (Longsword)", 1},
                                                             {"Power Attack", 1},
                                                             {"Cleave", 2},
                                                             {"Alertness", 3},
                                                             {"Weapon Specialization (Longsword)", 4}};
  EXPECT_EQ(ChosenFeats(c), expected);
}

TEST_F(ProfessionBuildStepsTest, FeatsWhosePrerequisitesNeverHoldLeaveTheSlotToTheNext) {
  // Strength 8 never allows Power Attack; a second Weapon Focus goes to the
  // second weapon carried.
  AddProfession("Archer", {Req(kReqClass, "Fighter"), Req(kReqEquipment, "Longsword"), Req(kReqEquipment, "Longbow"),
                           Req(kReqFeat, "Power Attack"), Req(kReqFeat, "Weapon Focus"), Req(kReqFeat, "Weapon Focus"),
                           Req(kReqFeat, "Improved Initiative")});
  character c = Fresh("Archer");
  c.SetAbilityScore(0, 8);
  c.Money = c.StartingMoney = 100000;
  ASSERT_EQ(c.BuildFromProfession(1), 0);
  const std::vector<std::pair<std::string, int>> expected = {
      {"Weapon Focus (Longsword)", 1}, {"Weapon Focus (Longbow)", 1}, {"Improved Initiative", 1}};
  EXPECT_EQ(ChosenFeats(c), expected);
}

TEST_F(ProfessionBuildStepsTest, ArcaneCastersLearnTheirSpells) {
  const int wizard = ClassIndex("Wizard");
  int cantrips = 0;
  for (const ClassSpellInfo& entry : gConfigData->ClassAt(wizard)->Spells) cantrips += entry.Level == 0;
  ASSERT_GT(cantrips, 0);

  // A wizard 3 of Intelligence 16: every cantrip, 3 + 3 first-level spells, then
  // two at level 2 (first level only) and two at level 3, one of them of the
  // second level that opens there.
  AddProfession("Apprentice", {Req(kReqClass, "Wizard")});
  character w = Fresh("Apprentice");
  w.SetAbilityScore(3, 16);
  ASSERT_EQ(w.BuildFromProfession(3), 0);
  const std::array<int, 10> book = SpellsByLevel(w);
  EXPECT_EQ(book[0], cantrips);
  EXPECT_EQ(book[1] + book[2], 3 + 3 + 2 + 2);
  EXPECT_GE(book[2], 1);
  EXPECT_EQ(book[3], 0);

  // A sorcerer learns what its spells-known table allows at its level: at level 2,
  // five cantrips and two first-level spells.
  AddProfession("Hedge Mage", {Req(kReqClass, "Sorcerer")});
  character s = Fresh("Hedge Mage");
  ASSERT_EQ(s.BuildFromProfession(2), 0);
  const std::array<int, 10> known = SpellsByLevel(s);
  EXPECT_EQ(known[0], 5);
  EXPECT_EQ(known[1], 2);
  EXPECT_EQ(known[2], 0);

  // A cleric draws on its whole list and learns none.
  AddProfession("Acolyte", {Req(kReqClass, "Cleric")});
  character cleric = Fresh("Acolyte");
  ASSERT_EQ(cleric.BuildFromProfession(3), 0);
  EXPECT_TRUE(cleric.Spells.Empty());
}

TEST_F(ProfessionBuildStepsTest, AClericTakesTheDomainsOfItsDeity) {
  RGDeity deity("Hearth Keeper");
  for (const char* domain : {"Nosuch", "Healing", "Protection", "Sun"}) deity.DomainsAllowed.AddUnique(domain);
  gConfigData->Deities.Add(deity);
  AddProfession("Healer", {Req(kReqClass, "Cleric"), Req(kReqDeity, "Hearth Keeper")});
  character c = Fresh("Healer");
  ASSERT_EQ(c.BuildFromProfession(1), 0);
  std::vector<std::string> domains;
  for (const RGDomainPick& pick : c.DomainPicks) domains.push_back(pick.Name);
  // A domain the rules lack is passed over; two are allowed.
  EXPECT_EQ(domains, (std::vector<std::string>{"Healing", "Protection"}));
  EXPECT_FALSE(c.HasDomainPicksLeft());

  // Without a deity the domains stay to be chosen.
  AddProfession("Wanderer", {Req(kReqClass, "Cleric")});
  character open = Fresh("Wanderer");
  ASSERT_EQ(open.BuildFromProfession(1), 0);
  EXPECT_TRUE(open.HasDomainPicksLeft());
}

TEST_F(ProfessionBuildStepsTest, ClassFeaturesOfferTheFeatsTheProfessionNames) {
  // A ranger's combat styles each offer an archery and a two-weapon feat; with
  // nobody to ask, the ones the profession names are taken, whatever the dice.
  AddProfession("Blade Ranger", {Req(kReqClass, "Ranger"), Req(kReqFeat, "Two-Weapon Fighting"),
                                 Req(kReqFeat, "Improved Two-Weapon Fighting"),
                                 Req(kReqFeat, "Greater Two-Weapon Fighting")});
  for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
    platform::SeedRandom(seed);
    character c = Fresh("Blade Ranger");
    ASSERT_EQ(c.BuildFromProfession(11), 0);
    for (const char* feat : {"Two-Weapon Fighting", "Improved Two-Weapon Fighting", "Greater Two-Weapon Fighting"})
      EXPECT_TRUE(c.HasFeat(feat, false)) << feat << " seed " << seed;
    for (const char* feat : {"Rapid Shot", "Manyshot", "Improved Precise Shot"})
      EXPECT_FALSE(c.HasFeat(feat, false)) << feat << " seed " << seed;
  }
}

}  // namespace
