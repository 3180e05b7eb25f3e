/*
 * Registers each creature, encounter and monster page with the page host under a string name. Each
 * registration gives a factory that builds the page in a pane and a setter that loads it from the
 * page arguments. Every page is built with the same shared id, so the host tells them apart only
 * by the registered name. The setters differ in which arguments they read: most take an object at
 * a position, and two read none and load from global state.
 */
#include "creatures/ui/creature_pages.h"

#include "campaign/ui/page_host.h"
#include "creatures/climate_terrain.h"
#include "creatures/creature.h"
#include "creatures/encounter_tables.h"
#include "creatures/ui/creature_attack_page.h"
#include "creatures/ui/creature_environment_pages.h"
#include "creatures/ui/creature_page.h"
#include "creatures/ui/creature_type_page.h"
#include "creatures/ui/encounter_page.h"
#include "creatures/ui/encounter_table_page.h"
#include "creatures/ui/monster_line_page.h"

namespace {

// Pages of the creature information share the editor's page id; they are told apart by their registration.
constexpr int kCreaturePagesId = -1;

}  // namespace

void RegisterCreaturePages(RGPageHost& host) {
  host.Register<RGEncounterTablePage>(
      "EncounterTablePage", [](QWidget* pane) { return new RGEncounterTablePage(pane, kCreaturePagesId); },
      [](RGEncounterTablePage& page, const PageArgs& args) {
        // The table is argument 1 and its number is argument 0, the opposite order from the
        // encounter page below.
        page.SetTable(args.Object<RGEncounterTable>(1), args.Number(0));
      });
  host.Register<RGEncounterPage>(
      "EncounterPage", [](QWidget* pane) { return new RGEncounterPage(pane, kCreaturePagesId); },
      [](RGEncounterPage& page, const PageArgs& args) {
        // The encounter is argument 0 and its index is argument 1; the page uses that index to
        // relabel the encounter nodes in the tree after a weight change.
        page.SetEncounter(args.Object<EncounterData>(0), args.Number(1));
      });
  host.Register<RGMonsterTablePage>(
      "MonsterTablePage", [](QWidget* pane) { return new RGMonsterTablePage(pane, kCreaturePagesId); },
      [](RGMonsterTablePage& page, const PageArgs& args) { page.SetItem(args.Object<MonsterData>(0)); });
  host.Register<RGCreaturePage>(
      "CreaturePage", [](QWidget* pane) { return new RGCreaturePage(pane, kCreaturePagesId); },
      [](RGCreaturePage& page, const PageArgs&) { page.SetItem(); });
  host.Register<RGCreatureAttackPage>(
      "CreatureAttackPage", [](QWidget* pane) { return new RGCreatureAttackPage(pane, kCreaturePagesId); },
      [](RGCreatureAttackPage& page, const PageArgs& args) { page.SetItem(args.Object<RGCreatureAttack>(0)); });
  host.Register<RGCreatureAlignmentsPage>(
      "CreatureAlignmentsPage", [](QWidget* pane) { return new RGCreatureAlignmentsPage(pane, kCreaturePagesId); },
      [](RGCreatureAlignmentsPage& page, const PageArgs& args) {
        page.SetItem(args.Object<RGCreatureAlignments>(0));
      });
  host.Register<RGClimateTerrainPage>(
      "ClimateTerrainPage", [](QWidget* pane) { return new RGClimateTerrainPage(pane, kCreaturePagesId); },
      [](RGClimateTerrainPage& page, const PageArgs& args) { page.SetItem(args.Object<RGClimateTerrains>(0)); });
  host.Register<RGCreatureTypePage>(
      "CreatureTypePage", [](QWidget* pane) { return new RGCreatureTypePage(pane, kCreaturePagesId); },
      [](RGCreatureTypePage& page, const PageArgs&) { page.SetItem(); });
}
