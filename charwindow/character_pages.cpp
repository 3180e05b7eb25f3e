/*
 * Maps each of the character window's eight page ids to a factory that creates the page on the
 * window with its title. The factories are template functions that take the page class and title
 * as template arguments, so each table entry is a plain function. Each page is created with the
 * window as its Qt parent, which deletes it along with the window.
 */
#include "charwindow/character_pages.h"

#include "charwindow/character_ids.h"
#include "charwindow/feats_page.h"
#include "charwindow/gear_page.h"
#include "charwindow/main_page.h"
#include "charwindow/misc_page.h"
#include "charwindow/notes_page.h"
#include "charwindow/placeholder_page.h"
#include "charwindow/printout_page.h"
#include "charwindow/skills_page.h"
#include "charwindow/spells_page.h"

namespace {

// A title must be a character array with static storage, such as the constants below, to be a
// template argument.
template <const char* Title>
RGPage* MakePlaceholder(RGCharacterMDIChild& window, int id) {
  return new RGPlaceholderPage(&window, id, QString::fromLatin1(Title));
}

RGPage* MakeMainPage(RGCharacterMDIChild& window, int id) {
  return new RGCharMain(&window, id, QStringLiteral("Main Character Screen"));
}

template <class Page, const char* Title>
RGPage* MakePage(RGCharacterMDIChild& window, int id) {
  // The window is the page's Qt parent, so Qt deletes the page with the window.
  return new Page(&window, id, QString::fromLatin1(Title));
}

constexpr char kSkillsTitle[] = "Character Skills";
constexpr char kFeatsTitle[] = "Feats";
constexpr char kMiscTitle[] = "Misc";
constexpr char kSpellsTitle[] = "Spells";
constexpr char kGearTitle[] = "Gear";
constexpr char kNotesTitle[] = "Notes";
constexpr char kPrintTitle[] = "Character Printout";

}  // namespace

const std::array<CharacterPageEntry, 8>& CharacterPageEntries() {
  using namespace charwindow;
  // The table is built once, on the first call.
  static const std::array<CharacterPageEntry, 8> entries{{
      {kMainPage, MakeMainPage},
      {kSkillsPage, MakePage<RGCharSkills, kSkillsTitle>},
      {kFeatsPage, MakePage<RGCharFeats, kFeatsTitle>},
      {kSpellsPage, MakePage<RGCharSpells, kSpellsTitle>},
      {kGearPage, MakePage<RGCharGear, kGearTitle>},
      {kMiscPage, MakePage<RGCharMisc, kMiscTitle>},
      {kNotesPage, MakePage<RGCharNotes, kNotesTitle>},
      {kPrintPage, MakePage<RGCharPrint, kPrintTitle>},
  }};
  // The reference stays valid for the rest of the program.
  return entries;
}
