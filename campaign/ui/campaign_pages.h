#pragma once
// The campaign editor's own pages: the campaign page and the note editors.
class RGPageHost;

// Registers this folder's pages with the window's page host (see campaign/ui/page_host.h).
void RegisterCampaignPages(RGPageHost& host);
