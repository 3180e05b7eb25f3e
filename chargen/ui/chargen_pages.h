#pragma once
// The character-list, list-generation and point-method pages of the campaign editor window.
class RGPageHost;

// Registers this folder's pages with the window's page host (see campaign/ui/page_host.h).
void RegisterChargenPages(RGPageHost& host);
