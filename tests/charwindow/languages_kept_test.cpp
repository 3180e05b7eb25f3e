// Opening a character file in a window keeps the languages it learned: only
// the points left over are counted again.
#include <filesystem>

#include "character/character.h"
#include "charsheet/character_exports.h"
#include "rules/config_data.h"
#include "tests/charwindow/character_window_fixture.h"

TEST_F(CharacterWindowTest, LearnedLanguagesStayLearnedWhenTheFileIsOpened) {
  StartShown();
  // A dwarf fighter with Int 12 learned Giant with his one language point.
  character thorin("Thorin");
  thorin.SetRace(*gConfigData->RaceByName("Dwarf"));
  thorin.SetAbilityScore(kIntelligence, 12);
  const int fighter = gConfigData->FindClass("Fighter", false);
  thorin.CurrentClass = fighter;
  ASSERT_TRUE(thorin.AddLevel(fighter));
  thorin.CalcLanguagePoints(true);
  ASSERT_TRUE(thorin.LearnLanguage("Giant"));
  const std::string xml = TempPath("thorin.xml").string();
  ASSERT_TRUE(WriteCharacterDocument(thorin, xml));
  const std::string ch5 = TempPath("thorin.ch5").string();
  ASSERT_TRUE(thorin.SaveCharacterFile(ch5));

  for (const std::string& path : {xml, ch5}) {
    Client().OpenFile(path);
    Settle();
    RGCharacterMDIChild* window = ActiveWindow();
    ASSERT_NE(window, nullptr) << path;
    character& opened = *window->GetCharacter();
    EXPECT_TRUE(opened.Languages.Find("Giant")) << path;
    EXPECT_EQ(opened.LanguagesTaken, 1) << path;
    EXPECT_EQ(opened.LanguagePoints, 0) << path;
    EXPECT_TRUE(opened.KnowsLanguage("Giant"));
  }
}
