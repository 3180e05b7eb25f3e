#include "charwindow/character_pages.h"

#include "charwindow/char_point_grid.h"
#include "charwindow/character_ids.h"
#include "charwindow/main_page.h"
#include "charwindow/placeholder_page.h"

namespace {

template <const char* Title>
RGPage* MakePlaceholder(RGCharacterMDIChild& window, int id) {
  return new RGPlaceholderPage(&window, id, QString::fromLatin1(Title));
}

RGPage* MakeMainPage(RGCharacterMDIChild& window, int id) {
  return new RGCharMain(&window, id, QStringLiteral("Main Character Screen"));
}

constexpr char kMiscTitle[] = "Misc";

// The misc page shows the character's custom points.
RGPage* MakeMiscPage(RGCharacterMDIChild& window, int id) {
  auto* page = new RGPlaceholderPage(&window, id, QString::fromLatin1(kMiscTitle));
  PlaceCharPointGrid(*page);
  return page;
}

constexpr char kSkillsTitle[] = "Skills and Languages";
constexpr char kFeatsTitle[] = "Feats";
constexpr char kSpellsTitle[] = "Spells";
constexpr char kGearTitle[] = "Gear";
constexpr char kNotesTitle[] = "Notes";
constexpr char kPrintTitle[] = "Character Sheet";

}  // namespace

const std::array<CharacterPageEntry, 8>& CharacterPageEntries() {
  using namespace charwindow;
  static const std::array<CharacterPageEntry, 8> entries{{
      {kMainPage, MakeMainPage},
      {kSkillsPage, MakePlaceholder<kSkillsTitle>},
      {kFeatsPage, MakePlaceholder<kFeatsTitle>},
      {kSpellsPage, MakePlaceholder<kSpellsTitle>},
      {kGearPage, MakePlaceholder<kGearTitle>},
      {kMiscPage, MakeMiscPage},
      {kNotesPage, MakePlaceholder<kNotesTitle>},
      {kPrintPage, MakePlaceholder<kPrintTitle>},
  }};
  return entries;
}
