#include "dungeons/ui/dungeon_pages.h"

#include "campaign/ui/page_host.h"

void RegisterDungeonPages(RGPageHost& /*host*/) {}
