// Every shipped creature resists spells, built as a character (as encounters and
// statblocks build it), by the figure its special qualities give: the SRD's for
// each creature that has spell resistance, none for the others.
#include <map>
#include <string>

#include "character/character.h"
#include "creatures/creature_spell_resistance.h"
#include "tests/xmldata/shipped_creatures_fixture.h"

namespace {

// Each creature's spell resistance from its Special Qualities in the SRD (the
// true dragons' by age are held by the dragon tests).
const std::map<std::string, int> kSrdSpellResistance = {
    {"Abyssal Greater Basilisk", 23}, {"Achaierai", 19}, {"Annis", 19},
    {"Astral Deva", 30},              {"Avoral", 25},    {"Azer", 13},
    {"Babau", 14},                    {"Balor", 28},     {"Barbed Devil", 23},
    {"Bearded Devil", 17},            {"Bone Devil", 21}, {"Bralani", 17},
    {"Chain Devil", 18},              {"Chaos Beast", 15}, {"Derro", 15},
    {"Devourer", 21},                 {"Drider", 17},    {"Drow Warrior", 12},
    {"Erinyes", 20},                  {"Formian Myrmarch", 25}, {"Formian Queen", 30},
    {"Formian Taskmaster", 21},       {"Formian Warrior", 18}, {"Ghaele", 28},
    {"Glabrezu", 21},                 {"Green Hag", 18}, {"Grig", 17},
    {"Hellcat", 19},                  {"Hezrou", 19},    {"Horned Devil", 28},
    {"Hound Archon", 16},             {"Ice Devil", 25}, {"Kolyarut", 22},
    {"Leonal", 28},                   {"Marilith", 25},  {"Marut", 25},
    {"Nalfeshnee", 22},               {"Night Hag", 25}, {"Nightcrawler", 31},
    {"Nightwalker", 29},              {"Nightwing", 27}, {"Nixie", 16},
    {"Ogre Mage", 19},                {"Pit Fiend", 32}, {"Pixie", 15},
    {"Planetar", 30},                 {"Pseudodragon", 19}, {"Rakshasa", 27},
    {"Roper", 30},                    {"Sea Hag", 14},   {"Solar", 32},
    {"Succubus", 18},                 {"Svirfneblin Warrior", 12}, {"Tarrasque", 32},
    {"Titan", 32},                    {"Trumpet Archon", 29}, {"Vrock", 17},
    {"Xill", 21},                     {"Zelekhut", 20},
};

bool IsTrueDragon(const std::string& name) {
  return name.find(" Dragon") != std::string::npos && name.find("Pseudodragon") == std::string::npos;
}

}  // namespace

class ShippedSpellResistanceTest : public ShippedCreaturesFixture {
 protected:
  // Spell resistance of the named creature's character, built as encounters build it.
  int CharacterSpellResistance(const std::string& name) {
    EXPECT_TRUE(db_->SelectByName(name)) << name;
    RGCreature& creature = *db_->CurrentCreature();
    EXPECT_EQ(creature.BuildCharacter(false), 1) << name;
    return creature.characterPtr->GetSpellResistance();
  }
};

TEST_F(ShippedSpellResistanceTest, EveryCreatureResistsSpellsByItsQuality) {
  std::map<std::string, int> found;
  for (const std::string& name : AllCreatureNames()) {
    const int resistance = CharacterSpellResistance(name);
    EXPECT_EQ(resistance, QualitySpellResistance(*db_->CurrentCreature()->race)) << name;
    const auto srd = kSrdSpellResistance.find(name);
    if (srd != kSrdSpellResistance.end()) {
      EXPECT_EQ(resistance, srd->second) << name;
    } else if (!IsTrueDragon(name)) {
      EXPECT_EQ(resistance, 0) << name << " has none in the SRD";
    }
    if (resistance > 0) found[name] = resistance;
  }
  for (const auto& [name, resistance] : kSrdSpellResistance) EXPECT_TRUE(found.count(name)) << name;
}

// The race read from the file carries it: a character made of that race (a
// character file naming the creature) resists spells without the creature built.
TEST_F(ShippedSpellResistanceTest, TheRaceReadFromTheFileCarriesIt) {
  ASSERT_TRUE(db_->SelectByName("Balor"));
  character made("Balor of a file");
  made.SetRace(*db_->GetCurrentRace());
  EXPECT_EQ(made.GetSpellResistance(), 28);
}
