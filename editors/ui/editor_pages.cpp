#include "editors/ui/editor_pages.h"

#include "campaign/ui/page_host.h"
#include "editors/ui/domain_deity_pages.h"
#include "editors/ui/race_feat_skill_pages.h"

void RegisterEditorPages(RGPageHost& host) {
  RegisterRaceFeatSkillPages(host);
  RegisterDomainDeityPages(host);
}
