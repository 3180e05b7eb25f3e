// A character's files under other rules than it was saved under: the text file
// names the class of every known spell, feat and weapon proficiency, so a
// character saved under rules whose class list differs (a class taken out, the
// list in another order) comes back under the shipped rules as it was. A file of
// an earlier version, which gave those classes only by their place and its
// spells without their level, reads by the place and the class's spell list,
// and says so. What the race gave stays the race's.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "character/character.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/held_class.h"
#include "tests/xmldata/shipped_character_files_fixture.h"

namespace {

class CharacterFilesUnderOtherRulesTest : public ShippedCharacterFilesTest {
 protected:
  static int ClassIndex(const char* name) { return gConfigData->FindClass(name, false); }

  // Takes the class out of the loaded rules, as a user's own rules may lack it.
  static void TakeOutClass(const char* name) {
    const int at = ClassIndex(name);
    ASSERT_GE(at, 0) << name;
    gConfigData->Classes.erase(gConfigData->Classes.begin() + at);
  }

  // A human of the levels given, its spells known the first of its classes' lists
  // up to level 3 (as many as asked), its classes' weapons and the feats they gave.
  static character Build(const std::vector<std::pair<const char*, int>>& levels, int spells) {
    const struct {
      const char* cls;
      const char* feat;
      int kind;
    } classFeats[] = {{"Wizard", "Scribe Scroll", kPickClassFree},
                      {"Wizard", "Craft Wand", kPickClassBonus},
                      {"Fighter", "Power Attack", kPickClassBonus}};
    character c("Fenella");
    c.SetRace(*gConfigData->RaceByName("Human"));
    for (int i = 0; i < c.AbilityCount(); ++i) c.SetAbilityScore(i, 16);
    for (const auto& [cls, count] : levels) {
      const int index = ClassIndex(cls);
      c.CurrentClass = index;
      for (int i = 0; i < count; ++i) EXPECT_TRUE(c.AddLevel(index)) << cls;
      c.AddClassWeaponProficiencies(index);
      for (const auto& given : classFeats)
        if (std::string(given.cls) == cls) c.FeatsPicked.Add(FeatPickedData(given.feat, "None", index, given.kind));
      for (const ClassSpellInfo& entry : gConfigData->ClassAt(index)->Spells) {
        if (c.Spells.Count() >= spells) break;
        if (entry.Level <= 3) c.AddSpell(entry.SpellName, entry.Level, index);
      }
    }
    c.CurrentClass = c.ClassLevels[0].ClassIndex;
    return c;
  }

  // Each known spell with its class and level, each feat and weapon proficiency with its class.
  static std::vector<std::string> ClassesHeld(const character& c) {
    std::vector<std::string> held;
    for (const SpellData& spell : c.Spells)
      held.push_back("spell " + spell.SpellName + ": " + HeldClassName(spell.ClassIndex, spell.KeptClass) + " " +
                     std::to_string(spell.SpellLevel));
    for (const FeatPickedData& feat : c.FeatsPicked)
      held.push_back("feat " + feat.DisplayName + ": " + HeldClassName(feat.ClassIndex, feat.KeptClass));
    for (const WeaponProficiencyData& weapon : c.WeaponProficiencies)
      held.push_back("weapon " + weapon.WeaponName + ": " + HeldClassName(weapon.Source, weapon.KeptSource));
    std::sort(held.begin(), held.end());
    return held;
  }

  // The text file as an earlier version wrote it: each class by its place alone, a known spell without its level.
  static std::string EarlierForm(const std::string& text) {
    std::istringstream in(text);
    std::string out, line, section;
    int row = 0;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line == "<weapon proficiency>" || line == "<spells>" || line == "<feat>") {
        section = line;
        row = 0;
      } else if (line.rfind("<\\", 0) == 0) {
        section.clear();
      } else if (!section.empty()) {
        ++row;
        // The place is a list's second row, a feat's third (after its kind).
        const bool placeRow = section == "<feat>" ? row == 3 : row % 2 == 0;
        if (placeRow) {
          std::istringstream numbers(line);
          int first = 0, second = 0;
          numbers >> first;
          line = std::to_string(first);
          if (section == "<feat>" && numbers >> second) line += " " + std::to_string(second);
        }
      }
      out += line + "\n";
    }
    return out;
  }
};

TEST_F(CharacterFilesUnderOtherRulesTest, ClassesComeBackByNameUnderRulesWithAnotherClassList) {
  const struct {
    const char* what;
    const char* lacked;  // the class the rules saved under lack
    std::vector<std::pair<const char*, int>> levels;
    int spells;
  } cases[] = {
      // Without Cleric, Wizard is the place Sorcerer has in the shipped list.
      {"a wizard 5 under rules without Cleric", "Cleric", {{"Wizard", 5}}, 32},
      // Without Barbarian, Fighter is the place Druid has.
      {"a cleric 1 / fighter 1 under rules without Barbarian", "Barbarian", {{"Cleric", 1}, {"Fighter", 1}}, 0},
  };
  for (const auto& k : cases) {
    for (const bool document : {false, true}) {
      SCOPED_TRACE(std::string(k.what) + (document ? ", as a document" : ", as a text file"));
      TakeOutClass(k.lacked);
      character saved = Build(k.levels, k.spells);
      ASSERT_EQ(saved.Spells.Count(), k.spells);
      const std::vector<std::string> held = ClassesHeld(saved);
      const std::string path = TempPath(document ? "fenella.xml" : "fenella.ch5").string();
      ui.Reset();
      ASSERT_TRUE(Save(saved, document, path));

      character back("Loaded Character");
      ReadFresh(document, path, back);
      EXPECT_EQ(ClassesHeld(back), held);
      // Nothing was in doubt.
      EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
    }
  }
}

// A wizard 5's text file as an earlier version wrote it reads as the wizard it
// was under the same rules: each class by its place, each spell at its level in
// Wizard's list, and the user is told the classes were read so.
TEST_F(CharacterFilesUnderOtherRulesTest, AnEarlierVersionsFileReadsByPlaceAndTheClassSpellList) {
  character saved = Build({{"Wizard", 5}}, 32);
  const std::vector<std::string> held = ClassesHeld(saved);
  std::ostringstream written;
  saved.WriteCharacterFile(written);
  const std::string earlier = EarlierForm(written.str());
  const std::string wizard = std::to_string(ClassIndex("Wizard"));
  ASSERT_NE(earlier.find("\nAlarm\n" + wizard + "\n"), std::string::npos) << earlier;
  ASSERT_NE(earlier.find("\nCraft Wand\nNone\n2 " + wizard + "\n"), std::string::npos) << earlier;

  ui.Reset();
  character back("Loaded Character");
  ReadFresh(false, WriteLegacyFile("earlier.ch5", earlier).string(), back);
  EXPECT_EQ(ClassesHeld(back), held);
  const auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("earlier.ch5: it gives the class of 32 spells, 2 feats and 5 weapon proficiencies "
                               "only by its place in the class list, as earlier versions wrote it; read as the loaded "
                               "rules' Wizard (saved again, the file names its classes)."),
            std::string::npos)
      << boxes[0].text;
}

// An elf's weapons are the race's through either file: a race change takes them.
TEST_F(CharacterFilesUnderOtherRulesTest, AnElfsWeaponsStayTheRacesThroughEitherFile) {
  for (const bool document : {false, true}) {
    SCOPED_TRACE(document ? "as a document" : "as a text file");
    character elf("Ilyra");
    elf.SetRace(*gConfigData->RaceByName("Elf"));
    const int wizard = ClassIndex("Wizard");
    elf.CurrentClass = wizard;
    ASSERT_TRUE(elf.AddLevel(wizard));
    elf.AddClassWeaponProficiencies(wizard);
    ASSERT_TRUE(elf.HasWeaponProficiency("Longsword"));
    const std::string path = TempPath(document ? "ilyra.xml" : "ilyra.ch5").string();
    ASSERT_TRUE(Save(elf, document, path));

    character back("Loaded Character");
    ReadFresh(document, path, back);
    EXPECT_EQ(ClassesHeld(back), ClassesHeld(elf));
    ASSERT_TRUE(back.SetRace(*gConfigData->RaceByName("Human")));
    // A human wizard is proficient with neither an elf's longsword nor its bows.
    for (const char* weapon : {"Longsword", "Rapier", "Longbow", "Shortbow", "Composite Longbow", "Composite Shortbow"})
      EXPECT_FALSE(back.HasWeaponProficiency(weapon)) << weapon;
    EXPECT_TRUE(back.HasWeaponProficiency("Quarterstaff"));
  }
}

}  // namespace
