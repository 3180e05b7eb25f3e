#pragma once
// The character list page and the list generator page of the campaign editor window.
class RGPageHost;

// Registers them with the window's page host (see campaign/ui/page_host.h).
void RegisterCharacterListPages(RGPageHost& host);
