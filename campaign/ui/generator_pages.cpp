#include "campaign/ui/generator_pages.h"

#include "campaign/ui/page_host.h"

void RegisterGeneratorPages(RGPageHost& /*host*/) {}
