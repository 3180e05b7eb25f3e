// The one list of page registrations: each ui folder adds its pages in its own function.
#include "campaign/ui/campaign_pages.h"
#include "campaign/ui/page_host.h"
#include "chargen/ui/chargen_pages.h"
#include "creatures/ui/creature_pages.h"
#include "dungeons/ui/dungeon_pages.h"
#include "editors/ui/editor_pages.h"
#include "campaign/ui/generator_pages.h"

void RegisterAllPages(RGPageHost& host) {
  RegisterCampaignPages(host);
  RegisterEditorPages(host);
  RegisterCreaturePages(host);
  RegisterDungeonPages(host);
  RegisterChargenPages(host);
  RegisterGeneratorPages(host);
}
