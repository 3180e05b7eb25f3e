/*
 * Registers the dungeon pages with a host by passing the host on to the encounter pages'
 * registration.
 */
#include "dungeons/ui/dungeon_pages.h"

#include "campaign/ui/page_host.h"
#include "dungeons/ui/dungeon_encounter_pages.h"

void RegisterDungeonPages(RGPageHost& host) {
  RegisterDungeonEncounterPages(host);
}
