// A printed encounter (the monster lines of a dungeon's or a campaign group's rich
// text) shows every shipped creature's own figures: its hit dice with their bonus,
// its alignment, saves, skills and feats as its file gives them.
#include <string>
#include <vector>

#include "creatures/encounters.h"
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

}  // namespace
