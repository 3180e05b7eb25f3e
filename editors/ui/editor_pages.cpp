#include "editors/ui/editor_pages.h"

#include "campaign/ui/page_host.h"
#include "editors/ui/table_pages.h"

void RegisterEditorPages(RGPageHost& host) { RegisterTablePages(host); }
