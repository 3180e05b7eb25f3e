#pragma once
// The creature, encounter and monster pages of the campaign editor window.
class RGPageHost;

// Registers this folder's pages with the window's page host (see campaign/ui/page_host.h).
void RegisterCreaturePages(RGPageHost& host);
