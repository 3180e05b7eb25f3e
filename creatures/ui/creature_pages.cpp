#include "creatures/ui/creature_pages.h"

#include "campaign/ui/page_host.h"

void RegisterCreaturePages(RGPageHost& /*host*/) {}
