/*
 * Registers the AffectsEdit page. One callback builds it in a pane, and the other shows the
 * affects list given as the first page argument.
 */
#include "editors/ui/affects_pages.h"

#include "campaign/ui/page_host.h"
#include "character/affects.h"
#include "editors/ui/affects_edit.h"

void RegisterAffectsPages(RGPageHost& host) {
  host.Register<RGAffectsEdit>(
      "AffectsEdit", [](QWidget* pane) { return new RGAffectsEdit(pane, RGAffectsEdit::kPageId); },
      [](RGAffectsEdit& page, const PageArgs& args) { page.SetItem(args.Object<RGAffects>(0)); });
}
