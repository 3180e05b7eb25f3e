/*
 * Registers this folder's three pages with the page host under their names. Each comes with a
 * factory that makes it in the given pane and a binder that hands it the first object of the page
 * arguments.
 */
#include "campaign/ui/campaign_pages.h"

#include "campaign/campaign.h"
#include "campaign/ui/campaign_edit.h"
#include "campaign/ui/note_edit.h"
#include "campaign/ui/page_host.h"
#include "rules/notes.h"

void RegisterCampaignPages(RGPageHost& host) {
  // Binders pass the object on as given; SetCampaign ignores a null campaign.
  host.Register<RGCampaignEdit>(
      "CampaignEdit", [](QWidget* pane) { return new RGCampaignEdit(pane, RGCampaignEdit::kPageId); },
      [](RGCampaignEdit& page, const PageArgs& args) { page.SetCampaign(args.Object<Campaign>(0)); });
  host.Register<RGNoteEdit>(
      "NoteEdit", [](QWidget* pane) { return new RGNoteEdit(pane, RGNoteEdit::kPageId); },
      [](RGNoteEdit& page, const PageArgs& args) { page.SetNote(args.Object<RGDungeonNote>(0)); });
  host.Register<RGTextEdit>(
      "TextEdit", [](QWidget* pane) { return new RGTextEdit(pane, RGTextEdit::kPageId); },
      [](RGTextEdit& page, const PageArgs& args) { page.SetText(args.Object<std::string>(0)); });
}
