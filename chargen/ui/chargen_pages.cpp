#include "chargen/ui/chargen_pages.h"

#include "campaign/ui/page_host.h"

void RegisterChargenPages(RGPageHost& /*host*/) {}
