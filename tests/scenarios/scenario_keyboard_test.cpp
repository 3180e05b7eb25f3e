// A player who works without a mouse, in the whole program as a user runs it:
// an elf wizard from the character wizard, made an evoker there with every pick
// list answered by Down and Return; on the feats page a feat taken and given up,
// on the gear page a weapon bought and sold, each with keys alone and each kept
// by a save, so that the file shows it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/scenarios/scenario_program.h"
#include "tests/scenarios/scenario_user_steps.h"
#include "tests/support/qt_test_application.h"
#include "tests/support/vellumar_test.h"

namespace fs = std::filesystem;

namespace {

class KeyboardScenario : public VellumarTest {};

constexpr const char* kKeyboardWizardCaption = "Character Wizard";

// Tab presses from a page's button, which has the keyboard after its Alt
// letter, round the other buttons to the page's first list.
constexpr int kTabsFromFeatsButtonToFeatsOffered = 6;
constexpr int kTabsFromGearButtonToItemsTree = 4;
// From the items tree over the read-only price field to the inventory.
constexpr int kTabsFromItemsTreeToInventory = 2;

// How the file names a feat the character has, and an item it carries (a
// weapon's name stands in its proficiencies too).
std::string NamedInFile(const std::string& name) { return "Name=\"" + name + "\""; }
std::string CarriedInFile(const std::string& name) { return "Item Name=\"" + name + "\""; }

// Presses the key a number of times.
bool PressKeyTimes(ScenarioProgram& program, const std::string& key, int times) {
  for (int i = 0; i < times; ++i)
    if (!program.Press(key)) return false;
  return true;
}

// Escape closes the menu shown, which holds the keyboard while it is.
bool CloseMenu(ScenarioProgram& program) { return program.Press("Escape") && !program.Screen().PopupShown(); }

}  // namespace

TEST_F(KeyboardScenario, AnEvokerIsMadeAndGivenAFeatAndAWeaponAndRidOfThemByKeysAlone) {
  // The screenshots are read through the test's own application.
  TestApplication();
  ScenarioProgram program(Folder());
  ASSERT_TRUE(StartAsReturningUser(program, "Chargen Window")) << "no window titled " << program.MainCaption();

  ASSERT_TRUE(program.Press("ctrl+w"));
  ASSERT_TRUE(program.WaitForFocus(kKeyboardWizardCaption)) << "no character wizard";
  for (const char* key : {"Tab", "Tab", "1", "Tab", "E", "Tab", "W", "Tab", "A"}) ASSERT_TRUE(program.Press(key));
  ASSERT_TRUE(program.Press("Return"));
  // Each pick list opens on its first entry, which Down from the search reaches.
  struct Pick {
    const char* caption;
    int downs;  // Down presses: the first reaches the first entry
  };
  const Pick picks[] = {{"Bonus Feat [1] (From School Specialization)", 6},  // Evoker
                        {"Choose the first school to give up", 1},           // Abjuration
                        {"Choose the second school to give up", 1}};         // the first one left
  int picked = 0;
  for (const Pick& pick : picks) {
    ASSERT_TRUE(program.WaitForFocus(pick.caption)) << "no pick list " << pick.caption;
    ASSERT_TRUE(PressKeyTimes(program, "Down", pick.downs));
    program.Screenshot("keyboard-pick-" + std::to_string(++picked));
    ASSERT_TRUE(program.PressToClose("Return")) << pick.caption << " was not answered";
  }
  ASSERT_TRUE(program.WaitUntilGone(kKeyboardWizardCaption));
  std::string name;
  ASSERT_TRUE(WaitUntil([&] {
    const auto main = program.Screen().FindWindow(program.MainCaption());
    return main && !(name = MaximisedChildName(main->title)).empty();
  })) << "no character window opened maximised";
  EXPECT_TRUE(program.OtherWindows().empty()) << QuotedTitles(program.OtherWindows());

  // Saved once as it came from the wizard, then after every step with Ctrl+S.
  const fs::path file = program.DataFolder() / "Characters" / (name + ".XML");
  ASSERT_TRUE(program.WaitForFocus(program.MainCaption()));
  ASSERT_TRUE(program.Press("ctrl+s"));
  ASSERT_TRUE(program.WaitForFocus("Save As")) << "no save dialog";
  ASSERT_TRUE(program.Press("Return"));
  std::string saved;
  ASSERT_TRUE(WaitUntil([&] { return !(saved = ScenarioFileText(file)).empty(); })) << file;
  EXPECT_NE(saved.find("Evoker"), std::string::npos);
  ASSERT_TRUE(program.FocusMainWindow());
  const auto saveHolds = [&](const std::string& text, bool held) {
    const auto before = fs::last_write_time(file);
    if (!program.Press("ctrl+s")) return false;
    return WaitUntil([&] {
      if (fs::last_write_time(file) == before) return false;
      saved = ScenarioFileText(file);
      return !saved.empty() && (saved.find(text) != std::string::npos) == held;
    });
  };

  // The feats page: a saving throw feat the profession did not give, found by
  // typing its first letters in the list of feats offered, taken with Return;
  // in the character's feats, its menu from the keyboard, given up with Delete.
  std::string feat;
  for (const char* candidate : {"Iron Will", "Great Fortitude", "Lightning Reflexes"})
    if (feat.empty() && saved.find(NamedInFile(candidate)) == std::string::npos) feat = candidate;
  ASSERT_FALSE(feat.empty());
  ASSERT_TRUE(program.Press("alt+t"));
  ASSERT_TRUE(PressKeyTimes(program, "Tab", kTabsFromFeatsButtonToFeatsOffered));
  ASSERT_TRUE(program.Screen().TypeText(feat.substr(0, 4)));
  program.Screenshot("keyboard-feat-offered");
  ASSERT_TRUE(program.Press("Return"));
  ASSERT_TRUE(saveHolds(NamedInFile(feat), true)) << feat << " was not taken";
  ASSERT_TRUE(program.Press("Tab"));
  ASSERT_TRUE(program.Screen().TypeText(feat.substr(0, 4)));
  ASSERT_TRUE(program.Press("Menu"));
  ASSERT_TRUE(program.Screen().PopupShown()) << "no menu";
  program.Screenshot("keyboard-feat-menu");
  ASSERT_TRUE(CloseMenu(program));
  ASSERT_TRUE(program.Press("Delete"));
  ASSERT_TRUE(saveHolds(NamedInFile(feat), false)) << feat << " was not given up";
  program.Screenshot("keyboard-feat-given-up");

  // The gear page: the simple melee weapons found by typing and opened with
  // Return, a weapon the wizard did not come with reached with Down and bought
  // with Return; in the inventory, its menu with Shift+F10, sold with Delete and Yes.
  // The weapons a wizard knows, in the order the tree shows them:
  const std::pair<const char*, int> weapons[] = {{"Club", 1}, {"Dagger", 2}};
  std::string weapon;
  int downs = 0;
  for (const auto& [candidate, place] : weapons)
    if (weapon.empty() && saved.find(CarriedInFile(candidate)) == std::string::npos) {
      weapon = candidate;
      downs = place;
    }
  ASSERT_FALSE(weapon.empty());
  ASSERT_TRUE(program.Press("alt+g"));
  ASSERT_TRUE(PressKeyTimes(program, "Tab", kTabsFromGearButtonToItemsTree));
  ASSERT_TRUE(program.Screen().TypeText("Simple M"));
  ASSERT_TRUE(program.Press("Return"));
  ASSERT_TRUE(PressKeyTimes(program, "Down", downs));
  program.Screenshot("keyboard-gear-offered");
  ASSERT_TRUE(program.Press("Return"));
  ASSERT_TRUE(saveHolds(CarriedInFile(weapon), true)) << weapon << " was not bought";
  ASSERT_TRUE(PressKeyTimes(program, "Tab", kTabsFromItemsTreeToInventory));
  ASSERT_TRUE(program.Screen().TypeText(weapon));
  ASSERT_TRUE(program.Press("shift+F10"));
  ASSERT_TRUE(program.Screen().PopupShown()) << "no menu";
  program.Screenshot("keyboard-gear-menu");
  ASSERT_TRUE(CloseMenu(program));
  // Delete asks first; Yes sells it.
  ASSERT_TRUE(program.Press("Delete"));
  ASSERT_TRUE(program.WaitForFocus("Remove Item")) << "no question before " << weapon << " goes";
  // No, the default, has the focus: Yes is the button before it.
  ASSERT_TRUE(program.Press("shift+Tab"));
  ASSERT_TRUE(program.Press("space"));
  ASSERT_TRUE(program.WaitUntilGone("Remove Item"));
  ASSERT_TRUE(program.FocusMainWindow());
  ASSERT_TRUE(saveHolds(CarriedInFile(weapon), false)) << weapon << " was not sold";
  program.Screenshot("keyboard-gear-sold");
  EXPECT_TRUE(program.OtherWindows().empty()) << QuotedTitles(program.OtherWindows());
}
