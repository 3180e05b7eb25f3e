#include "editors/ui/editor_pages.h"

#include "campaign/ui/page_host.h"

void RegisterEditorPages(RGPageHost& /*host*/) {}
