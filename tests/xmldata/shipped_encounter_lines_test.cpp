// A printed encounter (the monster lines of a dungeon's or a campaign group's rich
// text) shows every shipped creature's own figures: its hit dice with their bonus,
// its alignment, saves, skills and feats as its file gives them.
#include <string>
#include <vector>

#include "creatures/encounters.h"
#include "xmldata/encounter_tables_xml.h"
#include "xmldata/xml_namespace.h"
#include "rules/rtf.h"
#include "tests/xmldata/shipped_creatures_fixture.h"

namespace {

std::string Signed(int value) { return (value >= 0 ? "+" : "") + std::to_string(value); }

std::string Joined(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
  return text.empty() ? "None" : text;
}

// The texts of the children of that name, or of an attribute of each.
std::vector<std::string> ChildTexts(xmlNode* parent, const char* name, const char* attribute = nullptr) {
  std::vector<std::string> texts;
  for (xmlNode* n = parent ? parent->children : nullptr; n; n = n->next) {
    if (!XmlNameIs(n, name)) continue;
    std::string text = XmlNodeText(n);
    if (attribute) XmlGetAttr(n, text, attribute);
    texts.push_back(text);
  }
  return texts;
}

class ShippedEncounterLinesTest : public ShippedCreaturesFixture {
 protected:
  // The monster line of one creature of that name.
  static std::string PrintedLine(const std::string& name) {
    MonsterData line;
    line.name = name;
    line.challengeRating = 6;
    line.number = 1;
    return MonsterData::EncounterLineRtf(line);
  }
};

// The figures as the file writes them, each where the line's form puts it.
TEST_F(ShippedEncounterLinesTest, EveryCreaturePrintsItsOwnFigures) {
  for (const std::string& name : AllCreatureNames()) {
    xmlNode* stats = ChildElementNamed(db_->FindByName(name), "Creature-Stats");
    ASSERT_NE(stats, nullptr) << name;
    std::string hitDice;
    XmlGetAttr(ChildElementNamed(stats, "Hit-Dice"), hitDice, "String");
    const std::vector<std::string> saves = ChildTexts(ChildElementNamed(stats, "Saves"), "Save");
    ASSERT_EQ(saves.size(), 3u) << name;
    const std::string printed = PrintedLine(name);
    const std::vector<std::string> expected = {
        " HD " + RtfEscape(hitDice) + "; hp ",
        "; AL " + Joined(ChildTexts(ChildElementNamed(stats, "Alignments"), "Alignment", "Abbrev")) + ";",
        "; SV Fort " + Signed(std::stoi(saves[0])) + ", Ref " + Signed(std::stoi(saves[1])) + ", Will " +
            Signed(std::stoi(saves[2])) + ";",
        "Skills: " + RtfEscape(Joined(ChildTexts(stats, "Skill"))) + "; Feats: " +
            RtfEscape(Joined(ChildTexts(stats, "Feat"))) + " \\par ",
    };
    for (const std::string& part : expected) EXPECT_NE(printed.find(part), std::string::npos) << part << "\n" << printed;
  }
}

// Figures of the SRD 3.5 stat blocks: a dire rat (1d8+1, Fort +3, Ref +5, Will
// +3), a green dragon wyrmling (5d12+5, +5, +4, +4, lawful evil) and a gelatinous
// cube, whose Dexterity 1 and Wisdom 1 leave its Reflex and Will at -4.
TEST_F(ShippedEncounterLinesTest, PrintedFiguresAreTheSrds) {
  struct Case {
    const char* name;
    const char* hitDice;
    const char* figures;
  };
  const Case cases[] = {
      {"Dire Rat", " HD 1d8+1; hp", "AL N; SV Fort +3, Ref +5, Will +3;"},
      {"Green Dragon Wyrmling", " HD 5d12+5; hp", "AL LE; SV Fort +5, Ref +4, Will +4;"},
      {"Gelatinous Cube", " HD 4d10+32; hp", "AL N; SV Fort +9, Ref -4, Will -4;"},
  };
  for (const Case& c : cases) {
    const std::string printed = PrintedLine(c.name);
    EXPECT_NE(printed.find(c.hitDice), std::string::npos) << printed;
    EXPECT_NE(printed.find(c.figures), std::string::npos) << printed;
  }
  EXPECT_NE(PrintedLine("Gelatinous Cube").find("Skills: None; Feats: None \\par "), std::string::npos);
}

// A campaign keeps the creatures its encounters met, each with the attack
// bonuses of its SRD 3.5 stat block: base attack, ability and size, and nothing
// off for the armour and shield it is described with, which a creature wears
// proficiently (a dwarf warrior's scale mail and heavy shield would cost 6).
TEST_F(ShippedEncounterLinesTest, CreaturesMetKeepTheirAttackBonusesInTheirArmour) {
  struct Case {
    const char* name;
    int melee, ranged;
  };
  const Case cases[] = {
      {"Dwarf Warrior", 2, 1},  // +1, Str 13, Dex 11; scale mail, heavy steel shield
      {"Gnoll", 3, 1},          // +1, Str 15, Dex 10; leather armour, heavy steel shield
      {"Kobold", 1, 3},         // +1, Str 9, Dex 13, Small +1; leather armour
      {"Ogre", 7, 1},           // +3, Str 21, Dex 8, Large -1; hide armour
      {"Fire Giant", 20, 9},    // +11, Str 31, Dex 9, Large -1; half-plate
  };
  EncounterData met;
  met.rolled = true;
  for (const Case& c : cases) met.monsters.push_back(MonsterData{.name = c.name, .challengeRating = 6, .number = 1});
  XmlDocPtr doc(xmlNewDoc(XmlChars("1.0")));
  xmlNs* ns = nullptr;
  xmlNode* root = NewSchemaRoot(doc.get(), "Encounters", false, &ns);
  RGXMLEncounterTables::WriteEncounter(met, ns, root);

  xmlNode* monster = ChildElementNamed(ChildElementNamed(root, "Encounter"), "Monster");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(monster, nullptr);
    xmlNode* stats = ChildElementNamed(ChildElementNamed(monster, "Creature"), "Creature-Stats");
    std::string melee, ranged;
    ASSERT_TRUE(XmlGetAttr(ChildElementNamed(stats, "Attack-Bonus"), melee, "Melee"));
    XmlGetAttr(ChildElementNamed(stats, "Attack-Bonus"), ranged, "Ranged");
    EXPECT_EQ(melee, std::to_string(c.melee));
    EXPECT_EQ(ranged, std::to_string(c.ranged));
    do monster = monster->next;
    while (monster && !XmlNameIs(monster, "Monster"));
  }
}

}  // namespace
