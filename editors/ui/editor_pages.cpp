/*
 * Registers every page group of the configuration editor with the window's page host, one
 * registration function per group, each called once in this order.
 */
#include "editors/ui/editor_pages.h"

#include "campaign/ui/page_host.h"
#include "editors/ui/affects_pages.h"
#include "editors/ui/class_editor_pages.h"
#include "editors/ui/domain_deity_pages.h"
#include "editors/ui/race_feat_skill_pages.h"
#include "editors/ui/requirement_and_item_pages.h"
#include "editors/ui/table_pages.h"

void RegisterEditorPages(RGPageHost& host) {
  RegisterClassEditorPages(host);
  RegisterAffectsPages(host);
  RegisterRaceFeatSkillPages(host);
  RegisterRequirementAndItemPages(host);
  RegisterTablePages(host);
  RegisterDomainDeityPages(host);
}
