// The second shipped creature file, read as the program reads a creature file,
// under the shipped configuration: it loads silently, every creature in it
// makes a character, and a few creatures carry the numbers the rules give them.
#include <string>

#include "tests/xmldata/shipped_creatures_fixture.h"

class ShippedCreaturesBTest : public ShippedCreaturesFixture {};

TEST_F(ShippedCreaturesBTest, LoadsSilentlyAndEveryCreatureMakesACharacter) {
  ASSERT_GT(db_->BuildList(), 0);
  RGStrings names;
  ASSERT_EQ(db_->GetNames(names), db_->List()->Count());
  for (const std::string& name : names) {
    RGCreature& creature = Select(name);
    ASSERT_NE(creature.race, nullptr) << name;
    ASSERT_NE(creature.characterPtr, nullptr) << name;
    EXPECT_GE(creature.stats->creatureType, 0) << name;
    EXPECT_EQ(creature.abilities.size(), 6u) << name;
    // Only creatures the rules give no attack at all have none.
    const bool attackless = name == "Bat" || name == "Shrieker" || name == "Toad" || name == "Formian Queen";
    EXPECT_NE(creature.attacks.Empty(), !attackless) << name;
    // The character's challenge rating is the creature's own.
    EXPECT_EQ(creature.characterPtr->GetChallengeRating(), creature.stats->challengeRating) << name;
    // Writing it back through the program's writer raises no error either.
    db_->WriteCreature(xmlDocGetRootElement(db_->Document())->ns, xmlDocGetRootElement(db_->Document()), false);
  }
  // Building characters may ask the window for picks, which are answered by default;
  // anything else (a message box above all) is a fault of the file.
  for (const auto& call : ui.calls)
    if (call.kind != "CharacterRequest") ADD_FAILURE() << call.kind << ": " << call.text;
  // Every name is there once: a second element of a name could never be reached.
  for (const std::string& name : names) EXPECT_EQ(db_->List()->FindByName(name), names.IndexOf(name)) << name;
}

// Hit dice: the Constitution modifier counts once per die; a creature without
// Constitution adds nothing. Armour class: 10 + Dexterity + natural (+ deflection)
// + size (Large -1). Grapple: base attack + Strength + 4 for Large.
// Saves: the type's good (HD/2 + 2) or poor (HD/3) base plus the ability; feats add 2.
TEST_F(ShippedCreaturesBTest, SampleCreaturesCarryTheirRulesNumbers) {
  struct Case {
    const char* name;
    const char* hitDice;
    int armorClass, baseAttack, grapple;
    int fortitude, reflex, will;
    const char* challenge;
    const char* type;
    const char* initiative;
  };
  const Case cases[] = {
      // Large magical beast, 5 HD, Str 21 Dex 12 Con 21 Wis 12: 10 + 1 + 5 - 1; 5 + 5 + 4;
      // Fort 4 + 5, Ref 4 + 1, Will 1 + 1.
      {"Owlbear", "5d10+25", 15, 5, 14, 9, 5, 2, "4", "Magical Beast", "+1"},
      // Large outsider, 18 HD, Str 37 Dex 27 Con 27 Wis 26, Iron Will: 10 + 8 + 23 - 1;
      // 18 + 13 + 4; Fort 11 + 8, Ref 11 + 8, Will 11 + 8 + 2; Improved Initiative 8 + 4.
      {"Pit Fiend", "18d8+144", 40, 18, 35, 19, 19, 21, "20", "Outsider", "+12"},
      // Medium undead, 4 HD, Str 12 Dex 12 no Con Wis 13: 10 + 1 + 4; half the dice 2, + 1 Str;
      // Fort 1, Ref 1 + 1, Will 4 + 1.
      {"Wight", "4d12", 15, 2, 3, 1, 2, 5, "3", "Undead", "+1"},
  };
  for (const Case& c : cases) {
    RGCreature& creature = Select(c.name);
    std::string hitDice;
    creature.HitDiceText(hitDice);
    EXPECT_EQ(hitDice, c.hitDice) << c.name;
    character& made = *creature.characterPtr;
    EXPECT_EQ(made.CalcArmorClass(), c.armorClass) << c.name;
    EXPECT_EQ(made.GetBaseAttack(), c.baseAttack) << c.name;
    EXPECT_EQ(made.GetGrapple(), c.grapple) << c.name;
    EXPECT_EQ(made.GetSave(0), c.fortitude) << c.name;
    EXPECT_EQ(made.GetSave(1), c.reflex) << c.name;
    EXPECT_EQ(made.GetSave(2), c.will) << c.name;
    EXPECT_EQ(ChallengeRatingText(creature.stats->challengeRating), c.challenge) << c.name;
    EXPECT_EQ(gConfigData->CreatureTypes.At(creature.stats->creatureType)->name, c.type) << c.name;
    xmlNode* stats = ChildElementNamed(db_->FindByName(c.name), "Creature-Stats");
    EXPECT_EQ(XmlNodeText(ChildElementNamed(stats, "Initiative")), c.initiative) << c.name;
  }
}

TEST_F(ShippedCreaturesBTest, AttacksEnvironmentAndTreasureReadBack) {
  RGCreature& owlbear = Select("Owlbear");
  EXPECT_EQ(owlbear.fullAttackString, "2 Claws +9 melee (1d6+5), Bite +4 melee (1d8+2)");
  // The bite made alone: 5 + 5 - 1, all of Str +5.
  EXPECT_EQ(owlbear.attackString, "Claw +9 melee (1d6+5) or Bite +9 melee (1d8+5)");
  EXPECT_TRUE(owlbear.climates.Has("Temperate"));
  EXPECT_TRUE(owlbear.climates.Has("Forest"));
  EXPECT_EQ(owlbear.climates.Count(), 2);
  EXPECT_EQ(owlbear.alignments.always, 1);
  EXPECT_EQ(owlbear.alignments.texts.IndexOf("Neutral"), 0);
  EXPECT_EQ(owlbear.stats->coinsFactor, 0);  // no treasure
  const RGDungeonNote* organization = owlbear.race->Notes.Find("Organization");
  ASSERT_NE(organization, nullptr);
  EXPECT_EQ(organization->Text, "Solitary, pair, or pack (3-8)");

  // Large, 5 HD, advancing to 8 HD at Large and to 15 HD at Huge.
  std::string band;
  owlbear.AdvancementText(0, band);
  EXPECT_EQ(band, "Large (6-8)");
  owlbear.AdvancementText(1, band);
  EXPECT_EQ(band, "Huge (9-15)");

  // A standard hoard is the middle of each factor list.
  RGCreature& fiend = Select("Pit Fiend");
  EXPECT_EQ(fiend.stats->coinsFactor, 3);
  EXPECT_EQ(fiend.stats->goodsFactor, 5);  // double goods
  EXPECT_EQ(fiend.stats->itemsFactor, 4);
  EXPECT_EQ(fiend.subType, "Evil, Extraplanar, Lawful");
}

// Creatures whose figures once strayed from the rules, as the program builds
// them now. Worked from the rules: hit dice with the Constitution modifier once
// per die and 3 for Toughness; armour class 10 + size + Dexterity + natural + armour + shield;
// grapple base attack + Strength + the grapple size modifier (+ racial bonuses);
// saves the type's base (good HD/2 + 2, poor HD/3) + ability + save feats.
TEST_F(ShippedCreaturesBTest, CorrectedCreaturesShowTheirRulesFigures) {
  const CreatureRulesFigures cases[] = {
      // Medium dragon of 11 dice, Str 17 Dex 10 Con 15 Wis 13, natural +10.
      {"Young Green Dragon", "11d12+22", "5", 4, 20, 10, 14, {9, 7, 8}, "+5"},
      // Tiny dragon of 3 dice, Str 11 Dex 10 Con 13 Wis 11, natural +2: 10 + 2 + 2; 3 + 0 - 8.
      {"White Dragon Wyrmling", "3d12+3", "2", 2, 14, 12, -5, {4, 3, 3}, "+2"},
      // Large outsider of 10 dice, Str 21 Dex 10 Con 29 Wis 14, natural +14: Fort 7 + 9.
      {"Hezrou", "10d8+93", "11", 5, 23, 9, 19, {16, 7, 9}, "+9"},
      // Large aberration of 11 dice, Str 21 Dex 14, Lightning Reflexes: Ref 3 + 2 + 2.
      {"Guardian Naga", "11d8+44", "10", 5, 18, 11, 17, {7, 7, 11}, "--"},
      // Huge aberration of 15 dice, Str 27 Dex 13 Con 21 Wis 14, natural +15, Great
      // Fortitude: Fort 5 + 5 + 2; grapple 11 + 8 + 8.
      {"Delver", "15d8+78", "9", 6, 24, 9, 27, {12, 6, 11}, "--"},
      // Medium plant without Strength or Dexterity: each counts -5.
      {"Shrieker", "2d8+2", "1", 4, 8, 5, -4, {4, -5, -4}, "--"},
      // Small aberration of 3 dice, Str 16 Dex 14, +4 racial grapple, Lightning Reflexes.
      {"Choker", "3d8+3", "2", 3, 17, 13, 5, {2, 5, 4}, "--"},
      // Large animal of 4 dice, Con 17: Fort 4 + 3.
      {"Heavy Warhorse", "4d8+12", "2", 5, 14, 10, 11, {7, 5, 2}, "--"},
      // Aasimar warrior in scale mail and a heavy shield, Improved Initiative.
      {"Aasimar", "1d8+1", "1/2", 4, 16, 10, 2, {3, 0, 0}, "+1"},
      // Huge aberration of 14 dice, Str 26 Dex 13 Con 21 Wis 12, natural +8, hide armour +3.
      {"Athach", "14d8+70", "8", 6, 20, 9, 26, {9, 5, 10}, "+5"},
  };
  for (const CreatureRulesFigures& c : cases) ExpectRulesFigures(c);

  // Treasure (0 none, 1 a tenth, 2 half, 3 standard for coins; 2 half, 4
  // standard for goods and items), alignment and attacks of the rules.
  const TreasureFactors hoards[] = {{"Athach", 2, 5, 4},
                                     {"Skum", 0, 0, 0},
                                     {"Choker", 1, 2, 2},
                                     {"Xill", 3, 4, 4},
                                     {"Large Monstrous Spider", 1, 2, 2}};
  for (const TreasureFactors& h : hoards) ExpectTreasureFactors(h);
  EXPECT_EQ(Select("Ettercap").alignments.usually, 1);
  EXPECT_EQ(Select("Ettercap").alignments.always, 0);
  EXPECT_EQ(Select("Gorgon").fullAttackString, "Gore +12 melee (1d8+7)");
  RGCreature& grig = Select("Grig");
  ASSERT_EQ(grig.attacks.Count(), 2);
  EXPECT_EQ(grig.attacks.Items[0].name, "Short Sword");
  EXPECT_EQ(grig.attacks.Items[1].sizeDice, 4);  // longbow 1d4
  EXPECT_GE(Select("Delver").feats.IndexOf("Great Fortitude"), 0);
}

// The advancement numbers are band widths: band 0 runs from one die above the
// creature's own to that plus its width, each later band starts one die past the
// last. A band of a single hit die has width 0; a negative width is no band, and
// the band after it starts one die above the creature's own.
TEST_F(ShippedCreaturesBTest, AdvancementBandsShowTheRulesHitDice) {
  const AdvancementBands cases[] = {
      {"Aboleth", "Huge (9-16)", "Gargantuan (17-24)"},  // 8 HD Huge
      {"Choker", "Small (4-6)", "Medium-size (7-12)"},   // 3 HD Small
      {"Guardian Naga", "Large (12-16)", "Huge (17-33)"},
      {"Average Salamander", "Medium-size (10-14)", "--"},
      {"Hyena", "Medium-size (3)", "Large (4-5)"},  // 2 HD: 3 HD (Medium); 4-5 HD (Large)
      // 4 HD Medium: the rules' first band is one size up, 5-12 HD (Large).
      {"Gibbering Mouther", "--", "Large (5-12)"},
  };
  for (const AdvancementBands& c : cases) ExpectAdvancementBands(c);
}

// Creatures added from the rules, worked by hand: hit dice with Constitution
// once per die (none for undead) and 3 for Toughness; armour
// class 10 + size + Dexterity + natural + armour + shield; grapple base attack +
// Strength + the grapple size modifier; saves the type's base + ability + feats.
TEST_F(ShippedCreaturesBTest, AddedCreaturesShowTheirRulesFigures) {
  const CreatureRulesFigures cases[] = {
      // Tiny animal of a quarter die, Str 4 Dex 17 Con 11 Wis 12, natural +2: 10 + 2 + 3 + 2;
      // grapple 0 - 3 - 8; Fort 2 + 0, Ref 2 + 3, Will 0 + 1.
      {"Tiny Viper", "1/4d8", "1/3", 2, 17, 15, -11, {2, 5, 1}, "--"},
      // Huge animal of 6 dice, Str 16 Dex 15 Con 13 Wis 12, natural +5: 10 - 2 + 2 + 5;
      // 4 + 3 + 8; Fort 5 + 1, Ref 5 + 2, Will 2 + 1.
      {"Huge Viper", "6d8+6", "3", 6, 15, 10, 15, {6, 7, 3}, "--"},
      // Medium animal of 3 dice, Str 17 Dex 15 Con 17, Great Fortitude: Fort 3 + 3 + 2.
      {"Monitor Lizard", "3d8+9", "2", 4, 15, 12, 5, {8, 5, 2}, "--"},
      // Small zombie of 2 dice, Str 8 Dex 11, natural +2: 10 + 1 + 2; 1 - 1 - 4; Will 3 + 0.
      {"Kobold Zombie", "2d12+3", "1/2", 3, 13, 11, -4, {0, 0, 3}, "--"},
      // Large zombie of 8 dice, Str 23 Dex 6, natural +8: 10 - 1 - 2 + 8; 4 + 6 + 4;
      // Fort 2, Ref 2 - 2, Will 4 + 2.
      {"Ogre Zombie", "8d12+3", "3", 5, 15, 7, 14, {2, 0, 6}, "--"},
      // Large skeleton of 5 dice, Str 21 Dex 14, natural +2: 10 - 1 + 2 + 2; 2 + 5 + 4.
      {"Owlbear Skeleton", "5d12", "2", 5, 13, 11, 11, {1, 3, 4}, "--"},
      // 1st-level warrior, Str 13 Dex 13 Con 10 Wis 9, chain shirt +4 and light shield +1.
      {"Drow Warrior", "1d8", "1", 4, 16, 11, 2, {2, 1, -1}, "+2"},
      // Humanoid of 2 dice (good Fortitude), Con 10 Dex 12 Wis 13, natural +3.
      {"Locathah", "2d8", "1/2", 4, 14, 11, 1, {3, 1, 1}, "+1"},
      // Outsider of 2 dice, Str 13 Dex 13 Con 13 Wis 12, natural +6, scale mail +4, heavy shield +2.
      {"Azer", "2d8+2", "2", 4, 23, 11, 3, {4, 4, 4}, "+4"},
      // Small outsider of 3 dice, Str 10 Dex 17 Con 10, natural +3: 10 + 1 + 3 + 3; 3 + 0 - 4.
      {"Air Mephit", "3d8", "3", 3, 17, 14, -1, {3, 6, 3}, "+3"},
      // Medium outsider of 4 dice, Str 17 Dex 16 Con 14 Wis 12, natural +5: 10 + 3 + 5; 4 + 3;
      // Fort 4 + 2, Ref 4 + 3, Will 4 + 1.
      {"Formian Warrior", "4d8+8", "3", 4, 18, 13, 7, {6, 7, 5}, "--"},
      // Small outsider of 4 dice, Str 12 Dex 13 Con 14 Wis 15, natural +7: 10 + 1 + 1 + 7; 4 + 1 - 4;
      // Fort 4 + 2, Ref 4 + 1, Will 4 + 2.
      {"Flamebrother Salamander", "4d8+8", "3", 3, 19, 12, 1, {6, 5, 6}, "+4"},
      // Large vermin of 4 dice, Str 16 Dex 9 Con 13 Wis 13, natural +9: 10 - 1 - 1 + 9; 3 + 3 + 4;
      // Fort 4 + 1, Ref 1 - 1, Will 1 + 1.
      {"Giant Ant Queen", "4d8+4", "2", 5, 17, 8, 10, {5, 0, 2}, "--"},
  };
  for (const CreatureRulesFigures& c : cases) ExpectRulesFigures(c);

  // Attacks: a lone natural attack adds one and a half times Strength, a
  // secondary one half and five less to hit; advancement bands of the rules.
  EXPECT_EQ(Select("Light Warhorse").fullAttackString, "2 Hooves +4 melee (1d4+3), Bite -1 melee (1d3+1)");
  EXPECT_EQ(Select("Huge Viper").attackString.rfind("Bite +6 melee (1d6+4", 0), 0u);
  RGCreature& lizard = Select("Monitor Lizard");
  std::string band;
  lizard.AdvancementText(0, band);
  EXPECT_EQ(band, "Medium-size (4-5)");
  lizard.AdvancementText(1, band);
  EXPECT_EQ(band, "--");
  Select("Huge Viper").AdvancementText(0, band);
  EXPECT_EQ(band, "Huge (7-18)");
}
