/*
 * Gives the page host two pages by name, each with a factory that builds the page in a pane and a
 * setter that shows the page's first argument object.
 */
#include "chargen/ui/character_list_pages.h"

#include "campaign/ui/page_host.h"
#include "chargen/character_lists.h"
#include "chargen/list_generators.h"
#include "chargen/ui/char_list_edit.h"
#include "chargen/ui/list_gen_edit.h"

void RegisterCharacterListPages(RGPageHost& host) {
  host.Register<RGCharListEdit>(
      "CharListEdit", [](QWidget* pane) { return new RGCharListEdit(pane, -1); },
      [](RGCharListEdit& page, const PageArgs& args) { page.SetList(args.Object<RGCharList>(0)); });
  host.Register<RGListGenEdit>(
      "ListGenEdit", [](QWidget* pane) { return new RGListGenEdit(pane, -1); },
      [](RGListGenEdit& page, const PageArgs& args) { page.SetItem(args.Object<RGListGen>(0)); });
}
