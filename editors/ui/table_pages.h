#pragma once
// The random table, table group and chart pages of the campaign editor window.
class RGPageHost;

// Registers them with the window's page host (see campaign/ui/page_host.h).
void RegisterTablePages(RGPageHost& host);
