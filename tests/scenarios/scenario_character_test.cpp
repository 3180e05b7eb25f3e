// A player's character from start to paper, in the whole program as a user runs
// it: an elf wizard of level 5 from the character wizard, made an evoker there, a
// spell learned on the spells page, a wand bought on the gear page, the character
// saved, closed and opened again from the File menu's recent files, and printed
// into a PDF file whose text names the character and the spell.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/scenarios/scenario_program.h"
#include "tests/scenarios/scenario_user_steps.h"
#include "tests/support/vellumar_test.h"
#include "xmldata/xml_config.h"

namespace fs = std::filesystem;

namespace {

class CharacterScenario : public VellumarTest {};

constexpr const char* kWizardCaption = "Character Wizard";

// The character window opens maximised, so its pages lie at fixed places in the
// main window: the first row of the spells page's list of spells to learn.
constexpr int kFirstSpellToLearnX = 30;
constexpr int kFirstSpellToLearnY = 70;

// The text of a PDF as a reader searches it: the printer joins "fi" and "fl" into
// one sign of the font, which the extracted text keeps.
std::string CharacterScenarioWithoutLigatures(std::string text) {
  const std::pair<const char*, const char*> ligatures[] = {
      {"\xEF\xAC\x80", "ff"}, {"\xEF\xAC\x81", "fi"}, {"\xEF\xAC\x82", "fl"},
      {"\xEF\xAC\x83", "ffi"}, {"\xEF\xAC\x84", "ffl"}};
  for (const auto& [sign, letters] : ligatures)
    for (std::size_t at = text.find(sign); at != std::string::npos; at = text.find(sign, at))
      text.replace(at, 3, letters);
  return text;
}

}  // namespace

TEST_F(CharacterScenario, AnElfWizardIsBuiltEquippedSavedReopenedAndPrinted) {
  ScenarioProgram program(Folder());
  ASSERT_TRUE(StartAsReturningUser(program, "Chargen Window")) << "no window titled " << program.MainCaption();

  // The wizard: gender left to chance, level 5, Elf, Wizard, the apprentice wizard's profession.
  ASSERT_TRUE(program.Press("ctrl+w"));
  ASSERT_TRUE(program.WaitForFocus(kWizardCaption)) << "no character wizard";
  for (const char* key : {"Tab", "Tab", "5", "Tab", "E", "Tab", "W", "Tab", "A"}) ASSERT_TRUE(program.Press(key));
  program.Screenshot("character-wizard");
  ASSERT_TRUE(program.Press("Return"));
  // The wizard specializes in evocation and gives up enchantment and illusion:
  // each pick list narrowed by the search, its choice taken with Return.
  const std::pair<const char*, const char*> picks[] = {{"Bonus Feat [1] (From School Specialization)", "Evoker"},
                                                       {"Choose the first school to give up", "Enchantment"},
                                                       {"Choose the second school to give up", "Illusion"}};
  for (const auto& [caption, choice] : picks) {
    ASSERT_TRUE(program.WaitForFocus(caption)) << "no pick list for " << choice;
    ASSERT_TRUE(program.Screen().TypeText(choice));
    program.Screenshot(std::string("character-wizard-picks-") + choice);
    ASSERT_TRUE(program.PressToClose("Return")) << choice << " was not taken";
  }
  ASSERT_TRUE(program.WaitUntilGone(kWizardCaption));
  std::string name;
  ASSERT_TRUE(WaitUntil([&] {
    const auto main = program.Screen().FindWindow(program.MainCaption());
    return main && !(name = MaximisedChildName(main->title)).empty();
  })) << "no character window opened maximised";
  EXPECT_TRUE(program.OtherWindows().empty()) << QuotedTitles(program.OtherWindows());

  // The spells page: first-level spells shown, the first one offered learned.
  ASSERT_TRUE(program.WaitForFocus(program.MainCaption()));
  ASSERT_TRUE(program.Press("alt+p"));
  const QImage noSpells = program.Screenshot("character-spells-page");
  // Back from the Spells button over the other page buttons and the export button
  // to the level boxes, from the ninth level down to the first.
  for (int i = 0; i < 14; ++i) ASSERT_TRUE(program.Press("shift+Tab"));
  ASSERT_TRUE(program.Press("space"));
  ASSERT_TRUE(program.WaitForScreenChange(noSpells)) << "no first-level spells offered";
  const auto main = program.Screen().FindWindow(program.MainCaption());
  ASSERT_TRUE(main.has_value());
  const int x = main->frame.x() + kFirstSpellToLearnX;
  const int y = main->frame.y() + kFirstSpellToLearnY;
  const QImage offered = program.Screenshot("character-spells-offered");
  ASSERT_TRUE(program.Screen().DoubleClick(x, y));
  ASSERT_TRUE(program.WaitForScreenChange(offered)) << "the spell was not learned";
  program.Screenshot("character-spell-learned");

  // The gear page: Magic, a minor item, a wand, the wand of magic missile.
  // Alt+G turns to the gear page; there the page's own "Ma&gic" answers it.
  ASSERT_TRUE(program.Press("alt+g"));
  ASSERT_TRUE(program.Press("alt+g"));
  for (const char* choice : {"Minor", "Wands", "Wand of Magic Missile (1st)"})
    ASSERT_TRUE(ChooseInSelectionBox(program, choice)) << "no choice of " << choice;
  program.Screenshot("character-gear-wand");
  EXPECT_TRUE(program.OtherWindows().empty()) << QuotedTitles(program.OtherWindows());

  // Saved under the name the save dialog proposes, then closed without a question.
  const std::string saved = SaveCharacterAsProposed(program, name);
  ASSERT_FALSE(saved.empty()) << "not saved as " << name;
  EXPECT_NE(saved.find(name), std::string::npos) << name;
  EXPECT_NE(saved.find("Wand of Magic Missile (1st)"), std::string::npos) << "the wand was not saved";
  EXPECT_NE(saved.find("Alarm"), std::string::npos) << "the spell was not saved";
  ASSERT_TRUE(program.FocusMainWindow());
  ASSERT_TRUE(program.Press("alt+f"));
  ASSERT_TRUE(program.Press("c"));
  ASSERT_TRUE(WaitUntil([&] {
    const auto now = program.Screen().FindWindow(program.MainCaption());
    return now && MaximisedChildName(now->title).empty();
  })) << "the character window did not close";
  EXPECT_TRUE(program.OtherWindows().empty()) << QuotedTitles(program.OtherWindows());

  // Opened again from the File menu's first recent file.
  ASSERT_TRUE(program.FocusMainWindow());
  ASSERT_TRUE(program.Press("alt+f"));
  ASSERT_TRUE(program.Press("1"));
  ASSERT_TRUE(WaitForMaximisedChild(program, name)) << "the character did not open again";

  // Printed into a PDF file: the notice, then the print dialog, whose printer
  // here is a PDF file in the Exports folder named after the character.
  const fs::path pdf = program.DataFolder() / "Exports" / (SafeOutputStem(name, "Print") + ".pdf");
  ASSERT_TRUE(program.FocusMainWindow());
  ASSERT_TRUE(program.Press("alt+f"));
  ASSERT_TRUE(program.Press("p"));
  // The notice has the keyboard, for the Return that answers it.
  ASSERT_TRUE(WaitUntil([&] {
    const auto others = program.OtherWindows();
    return others.size() == 1 && others.front() == "Vellumar" && program.Screen().FocusedWindowTitle() == "Vellumar";
  })) << "no notice: " << QuotedTitles(program.OtherWindows());
  program.Screenshot("character-print-notice");
  ASSERT_TRUE(program.Press("Return"));
  ASSERT_TRUE(WaitUntil([&] { return program.Screen().FocusedWindowTitle() == "Print"; })) << "no print dialog";
  program.Screenshot("character-print-dialog");
  ASSERT_TRUE(program.Press("Return"));
  // The file is read once it is whole: its text comes out only then.
  std::string text;
  ASSERT_TRUE(WaitUntil([&] {
    text = CharacterScenarioWithoutLigatures(CommandOutput("pdftotext '" + pdf.string() + "' - 2>/dev/null"));
    return text.find(name) != std::string::npos;
  })) << pdf << ":\n" << text;
  EXPECT_NE(text.find("Alarm"), std::string::npos) << text;
  EXPECT_NE(text.find("Wand of Magic Missile (1st)"), std::string::npos) << text;
  ASSERT_TRUE(WaitUntil([&] { return program.OtherWindows().empty(); }))
      << QuotedTitles(program.OtherWindows());
  program.Screenshot("character-printed");
}
