/*
 * Registers the custom point and point method pages with the page host under their names. Each
 * gets a factory that builds the page in a pane and a binder that passes page argument 0 to
 * SetItem.
 */
#include "chargen/ui/point_editor_pages.h"

#include "campaign/ui/page_host.h"
#include "chargen/custom_points.h"
#include "chargen/point_methods.h"
#include "chargen/ui/custom_point_edit.h"
#include "chargen/ui/method_edit.h"

void RegisterPointEditorPages(RGPageHost& host) {
  host.Register<RGCustomPointEdit>(
      "CustomPointEdit", [](QWidget* pane) { return new RGCustomPointEdit(pane, RGCustomPointEdit::kPageId); },
      [](RGCustomPointEdit& page, const PageArgs& args) { page.SetItem(args.Object<RGCustomPoints>(0)); });
  host.Register<RGMethodEdit>(
      "MethodEdit", [](QWidget* pane) { return new RGMethodEdit(pane, RGMethodEdit::kPageId); },
      [](RGMethodEdit& page, const PageArgs& args) { page.SetItem(args.Object<RGMethods>(0)); });
}
