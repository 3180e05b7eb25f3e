/*
 * Registers the point method pages first, then the character list and list generator pages.
 */
#include "chargen/ui/chargen_pages.h"

#include "campaign/ui/page_host.h"
#include "chargen/ui/character_list_pages.h"
#include "chargen/ui/point_editor_pages.h"

void RegisterChargenPages(RGPageHost& host) {
  RegisterPointEditorPages(host);
  RegisterCharacterListPages(host);
}
