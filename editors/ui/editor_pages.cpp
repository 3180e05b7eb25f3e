#include "editors/ui/editor_pages.h"

#include "campaign/ui/page_host.h"
#include "editors/ui/requirement_and_item_pages.h"

void RegisterEditorPages(RGPageHost& host) {
  RegisterRequirementAndItemPages(host);
}
