// An encounter group rolled for a creature keeps it as it was rolled, with the
// hit points rolled on it, when the creature file changes the creature since:
// its export, its file and its level show one creature, and the user is told.
#include <string>
#include <vector>

#include "campaign/campaign.h"
#include "creatures/creature_editing.h"
#include "creatures/kept_creatures.h"
#include "tests/xmldata/shipped_creatures_fixture.h"

namespace {

constexpr int kChallengeRating3 = 8;  // index: CR n is n + 5
constexpr int kChallengeRating4 = 9;

class KeptCreaturesTest : public ShippedCreaturesFixture {
 protected:
  // The campaign "Marches" with the group "Forest" of one encounter meeting
  // 1d1+2 = 3 ogres at EL 3.
  static std::unique_ptr<Campaign> OgresCampaign() {
    auto campaign = std::make_unique<Campaign>(0);
    campaign->Name = "Marches";
    RGAdventureEncounters group;
    group.Name = "Forest";
    AdventureEncounter& encounter = group.Encounters.emplace_back();
    encounter.Name = "Encounter #1";
    encounter.encounterLevel = 3;
    MonsterData& ogres = encounter.monsters.emplace_back();
    ogres.name = "Ogre";
    ogres.challengeRating = kChallengeRating3;
    ogres.diceCount = 1;
    ogres.diceSides = 1;
    ogres.modifier = 2;
    campaign->EncounterGroups.Add(std::move(group));
    return campaign;
  }
  static AdventureEncounter& Met(Campaign& campaign) { return campaign.EncounterGroups.Groups[0].Encounters[0]; }

  // The ogre of the creature file advanced to 8 HD, as its page does it.
  void AdvanceTheOgre() {
    RGCreature& ogre = Select("Ogre");
    ASSERT_TRUE(SetCreatureHitDice(ogre, 8 + 2));
    db_->CommitCurrent();
    std::string hitDice;
    ogre.HitDiceText(hitDice);
    // SRD: 8d8 with Con 15's +2 a die and Toughness: 8d8+19; a giant rates +1
    // for each 4 HD added: CR 4.
    ASSERT_EQ(hitDice, "8d8+19");
    ASSERT_EQ(ogre.stats->challengeRating, kChallengeRating4);
  }
};

// SRD ogre: Large giant of 4d8+11 (Con 15: +2 a die; Toughness +3), CR 3. Three
// rolled on d8s of 8, 1 and 5 4 3 2 have 43, 15 and 25 hit points; three
// creatures of CR 3 are EL 6. Advanced to 8 HD in the creature file, the group
// still meets the ogres it rolled, as its export and its file show; rolled
// again, it meets three of CR 4 (EL 7) on 8d8+19: eight 1s are 27 hit points.
TEST_F(KeptCreaturesTest, AGroupKeepsTheOgresItRolledWhenTheFileAdvancesThem) {
  std::unique_ptr<Campaign> campaign = OgresCampaign();
  AdventureEncounter& encounter = Met(*campaign);
  ScriptDice(8, {1, 8, 8, 8, 8, 1, 1, 1, 1, 5, 4, 3, 2});
  encounter.RollMonsterNumbers(0, 0);
  encounter.rolled = true;
  const MonsterData& ogres = encounter.monsters[0];
  ASSERT_EQ(ogres.number, 3);
  EXPECT_EQ(ogres.hitPoints, (std::vector<int>{43, 15, 25}));
  EXPECT_EQ(encounter.encounterLevel, 6);

  AdvanceTheOgre();
  const std::string line = MonsterData::EncounterLineRtf(ogres);
  EXPECT_NE(line.find("Ogre (3): CR 3; Large Giant; HD 4d8+11; hp 43, 15, 25;"), std::string::npos) << line;
  EXPECT_EQ(line.find("8d8"), std::string::npos) << line;

  // The file keeps the ogres as rolled, and reads back with them.
  const std::string written = campaign->DocumentText();
  EXPECT_EQ(written.find("NumHitDice=\"8\""), std::string::npos);
  EXPECT_NE(written.find("NumHitDice=\"4\""), std::string::npos);
  Campaign opened(0);
  opened.ReadXml(ParseXmlMemory(written).doc.get());
  EXPECT_EQ(MonsterData::EncounterLineRtf(Met(opened).monsters[0]), line);
  EXPECT_EQ(opened.DocumentText(), written);

  // The user is told which creature the group shows.
  const std::vector<std::string> told = KeptCreatureChanges(opened.EncountersMet());
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0],
            "Ogre in encounter group \"Forest\", Encounter #1: rolled with HD 4d8+11 and CR 3; the creature file now "
            "has HD 8d8+19 and CR 4.");

  ScriptDice(8, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
  Met(opened).RollMonsterNumbers(0, 0);
  const MonsterData& again = Met(opened).monsters[0];
  EXPECT_EQ(again.challengeRating, kChallengeRating4);
  EXPECT_EQ(again.hitPoints, (std::vector<int>{27, 27, 27}));
  EXPECT_EQ(Met(opened).encounterLevel, 7);
  const std::string rerolled = MonsterData::EncounterLineRtf(again);
  EXPECT_NE(rerolled.find("Ogre (3): CR 4; Large Giant; HD 8d8+19; hp 27, 27, 27;"), std::string::npos) << rerolled;
  EXPECT_TRUE(KeptCreatureChanges(opened.EncountersMet()).empty());
}

// A line read with a creature element that holds none of its figures (a
// hand-made file's) shows the creature file's ogre, keeps the element as read
// and tells nothing.
TEST_F(KeptCreaturesTest, AnElementWithoutTheCreaturesFiguresIsWrittenAsReadAndTellsNothing) {
  const std::string stub = "<vmxml:Creature Name=\"Ogre\"><vmxml:Creature-Stats Size=\"Large\"/></vmxml:Creature>";
  const std::string monster = "<vmxml:Monster Name=\"Ogre\" CR=\"3\" NumDice=\"1\" SizeDice=\"1\" Modifier=\"0\" "
                              "Number=\"1\"><vmxml:Hit-Points Total=\"30\"/>" + stub + "</vmxml:Monster>";
  const std::string written =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vmxml:Campaign-File xmlns:vmxml=\"urn:vellumar:vmxml:1\" "
      "xmlns:xi=\"http://www.w3.org/2001/XInclude\"><vmxml:Info Name=\"Marches\"/>"
      "<vmxml:Encounter-Group Name=\"Forest\" Level=\"3\" Type=\"0\" Encounter-Table=\"None\">"
      "<vmxml:Adventure-Encounter Name=\"Encounter #1\" Type=\"0\" Level=\"3\"><vmxml:Encounter EL=\"3\" "
      "Weight=\"1\" Role=\"0\" Rolled=\"Yes\" TreasurePercent=\"0\" TreasureEL=\"3\">" +
      monster + "</vmxml:Encounter></vmxml:Adventure-Encounter></vmxml:Encounter-Group></vmxml:Campaign-File>";
  Campaign opened(0);
  opened.ReadXml(ParseXmlMemory(written).doc.get());
  const MonsterData& ogre = Met(opened).monsters.at(0);
  EXPECT_NE(MonsterData::EncounterLineRtf(ogre).find("Ogre (1): CR 3; Large Giant; HD 4d8+11; hp 30;"),
            std::string::npos);
  const std::string saved = opened.DocumentText();
  EXPECT_NE(saved.find("<vmxml:Creature Name=\"Ogre\">\n            <vmxml:Creature-Stats Size=\"Large\"/>"),
            std::string::npos)
      << saved;
  EXPECT_EQ(saved.find("Hit-Dice"), std::string::npos);
  EXPECT_TRUE(KeptCreatureChanges(opened.EncountersMet()).empty());
}

}  // namespace
