/*
 * Registers the encounter and treasure pages by name, each with a factory and a binder; the binder
 * hands the page the first page argument, untyped for the encounter page because Bind works out
 * its kind.
 */
#include "dungeons/ui/dungeon_encounter_pages.h"

#include "campaign/ui/page_host.h"
#include "dungeons/ui/dungeon_encounter_page.h"
#include "dungeons/ui/dungeon_treasure_page.h"
#include "generators/treasure.h"

namespace {

// The encounter and treasure pages are told apart by their registration.
constexpr int kDungeonEncounterPagesId = -1;

}  // namespace

void RegisterDungeonEncounterPages(RGPageHost& host) {
  host.Register<RGDungeonEncountersPage>(
      "RoomEncountersPage", [](QWidget* pane) { return new RGDungeonEncountersPage(pane, kDungeonEncounterPagesId); },
      [](RGDungeonEncountersPage& page, const PageArgs& args) { page.Bind(args.Object<void>(0)); });
  host.Register<RGDungeonTreasurePage>(
      "RoomTreasurePage", [](QWidget* pane) { return new RGDungeonTreasurePage(pane, kDungeonEncounterPagesId); },
      [](RGDungeonTreasurePage& page, const PageArgs& args) { page.SetTreasure(args.Object<RGTreasure>(0)); });
}
