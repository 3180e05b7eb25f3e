// The program started on a virtual X display with a wizard 5's file on its command
// line; the skills, feats, spells and notes pages are reached with their Alt
// letters as a user reaches them, and each is kept as a screenshot for a person
// to look at (VELLUMAR_KEEP_SCREENSHOT).
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "character/spell_learning.h"
#include "charsheet/character_exports.h"
#include "tests/charwindow/program_on_display.h"
#include "tests/charwindow/character_window_fixture.h"
#include "tests/support_ui/xvfb_session.h"

namespace fs = std::filesystem;

namespace {

// A human wizard 5 with Int 16, a few ranks, feats, spells and notes.
std::unique_ptr<character> MakeWizardFive(platform::RecordingUi& ui) {
  auto made = std::make_unique<character>("Ysolde Marr");
  character& c = *made;
  ui.characterWindow = [&c](int kind, void* object) { return AnswerCharacterRequest(c, kind, object) != 0; };
  ui.pickAnswers.assign(40, 0);
  c.SetRace(*gConfigData->RaceByName("Human"));
  const int wizard = gConfigData->FindClass("Wizard", false);
  SelectClass(c, wizard);
  for (int i = 1; i < 5; ++i) c.AddLevel(wizard);
  const int scores[] = {10, 14, 12, 16, 12, 10};
  for (int i = 0; i < 6; ++i) c.SetAbilityScore(i, scores[i]);
  c.RecalculateSkillPoints();
  for (const char* skill : {"Spellcraft", "Concentration", "Knowledge (arcana)"}) {
    const int at = gConfigData->FindSkillByDisplayName(skill);
    for (int r = 1; r <= 8 && at >= 0; ++r) c.AddSkillRanks(at, static_cast<float>(r), wizard);
  }
  c.TakeFeat("Spell Focus", "Evocation", {});
  c.TakeFeat("Combat Casting", "None", {});
  for (const auto& [name, level] : {std::pair{"Magic Missile", 1}, {"Sleep", 1}, {"Mage Armor", 1},
                                    {"Invisibility", 2}, {"Fireball", 3}, {"Light", 0}})
    LearnSpell(c, {name, level});
  c.AddLogEntry();
  ui.characterWindow = nullptr;
  ui.pickAnswers.clear();
  return made;
}

}  // namespace

TEST_F(CharacterWindowTest, TheSkillsFeatsSpellsAndNotesPagesOfAWizardUnderXvfb) {
  Start(true);
  const std::unique_ptr<character> hero = MakeWizardFive(ui);
  CharacterOnDisplay run(TempPath(""), *hero, "Ysolde Marr.xml", app);
  ASSERT_TRUE(run.written);
  ASSERT_FALSE(run.screen.Display().empty()) << "Xvfb could not be started";
  ASSERT_GT(run.program, 0);
  XvfbSession& screen = run.screen;
  const bool shown = run.shown;
  struct Shot {
    const char* key;
    const char* name;
  };
  const Shot shots[] = {{"k", "skills-page"}, {"t", "feats-page"}, {"p", "spells-page"}, {"o", "notes-page"}};
  std::vector<QImage> images;
  if (shown) {
    EXPECT_TRUE(run.FocusNameField()) << "the window did not take the keyboard";
    QImage before = screen.SettledScreenshot(TempPath("main-page.png"));
    // Alt+A opens the Character menu from the main page; Escape twice leaves it,
    // the first the menu, the second the menu bar, which then gives the keyboard
    // back to the name field.
    if (screen.PressKey("Alt_L", "a")) {
      EXPECT_TRUE(screen.PopupShown()) << "Alt+A opened no menu";
      const fs::path menu = TempPath("character-menu.png");
      EXPECT_NE(screen.SettledScreenshot(menu), before) << "Alt+A opened no menu";
      KeepScreenshot(menu);
      screen.PressKey("", "Escape");
      EXPECT_FALSE(screen.PopupShown()) << "Escape left the menu open";
      screen.PressKey("", "Escape");
      before = screen.SettledScreenshot(TempPath("main-page.png"));
    }
    for (const Shot& shot : shots) {
      if (!screen.PressKey("Alt_L", shot.key)) break;
      // Where the window opens on this screen: the spells page's first four level
      // boxes are ticked, and the notes page's first note is chosen.
      if (std::string(shot.key) == "p")
        for (int level = 0; level < 4; ++level) screen.Click(408, 70 + 20 * level);
      if (std::string(shot.key) == "o") screen.Click(600, 90);
      const fs::path png = TempPath(std::string(shot.name) + ".png");
      QImage image = screen.SettledScreenshot(png);
      EXPECT_NE(image, before) << shot.name << ": the page did not change";
      before = image;
      images.push_back(image);
      KeepScreenshot(png);
    }
  }
  run.Stop();
  ASSERT_TRUE(shown);
  ASSERT_EQ(images.size(), std::size(shots)) << "the keys could not be pressed on the display";
  for (const QImage& image : images) EXPECT_GT(SampledColours(image), 8u);
}
